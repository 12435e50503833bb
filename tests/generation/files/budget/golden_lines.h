/*
 * Holds the expected records as strings put together from fixed-width pieces: T pads a text, L
 * joins pieces, and goldens() combines shared stems with the unit codes, complements and amounts
 * that vary by year and period. A stem serves several years and periods, so a change to it changes
 * each record built on it. The widths are written here by hand and not read from the record
 * tables, so a wrong width in a table shows up as a difference. The error cases use the same
 * periods.
 */
#pragma once

// The records the budget-planning writers must produce from the shared seed
// (budget_seed.h), written out field by field.

#include <QDate>
#include <QString>
#include <QStringList>
#include <initializer_list>

namespace golden {

// A text field: the text padded with blanks to its width.
inline QString T(const char* text, int width) { return QString::fromUtf8(text).leftJustified(width, u' '); }

// Adds no separator and no padding, so each piece must already have its full width. It also turns
// plain literals into QString, since two literals cannot be joined with a plus sign.
inline QString L(std::initializer_list<QString> fields)
{
    QString s;
    for (const QString& f : fields)
        s += f;
    return s;
}

// Index and dates are both needed: kPloa, kBudget and kJanuary have the same dates and differ only
// in their index.
struct Period {
    int index;
    QDate first;
    QDate last;
};

// The draft budget. Its 2026 files take the Ploa prefix and their records carry no complement.
inline const Period kPloa{0, QDate(2026, 1, 1), QDate(2026, 1, 31)};
inline const Period kBudget{1, QDate(2026, 1, 1), QDate(2026, 1, 31)};
inline const Period kJanuary{2, QDate(2026, 1, 1), QDate(2026, 1, 31)};
// A month's index is its number plus one, so March is 4.
inline const Period kMarch{4, QDate(2026, 3, 1), QDate(2026, 3, 31)};
// A single day, with equal first and last dates. In 2026 it takes in the decree of 10 March and
// leaves out the one of 20 March that kMarch also lists.
inline const Period kDay{-1, QDate(2026, 3, 10), QDate(2026, 3, 10)};

// The year is that of the layout only; the rows of 2020 to 2022 run over the same 2026 periods,
// which is why their decree numbers still end in 2026.
struct Golden {
    int year;
    const char* writer;
    Period period;
    const char* fileName;
    // An empty list is an expectation too: GerarAcao on kDay must give no record.
    QStringList lines; // in any order
};

inline QList<Golden> goldens()
{
    // One complement of six characters. Year and period decide how many a record takes:
    // GerarDotacao of 2026 has none in the draft, one in a month and two in the budget.
    const QString Z = QStringLiteral("000000");
    // The unit stems leave out the leading unit code, which the rows put in front. The stem is 128
    // characters, so code and stem make the 134 of the draft, and Z brings them to 140.
    const QString unitAdm = L({"02001", T("SECRETARIA DE ADMINISTRACAO", 50), T("JOSE DA SILVA", 60), "12345678909", "2", "2"});
    const QString unitCam = L({"01001", T("CAMARA MUNICIPAL", 50), T("ANTONIO PEREIRA", 60), "11122233396", "1", "1"});
    const QString unitPrev = L({"03001", T("INSTITUTO DE PREVIDENCIA", 50), T("MARIA SOUZA", 60), "22233344405", "3", "8"});
    const QString prog1 = L({"0001", T("GESTAO ADMINISTRATIVA", 70), T("MANTER A ADMINISTRACAO", 150), "01"});
    // This name is exactly 70 characters, so T adds nothing. T pads but does not cut, so a name
    // longer than its field has to be cut by hand here.
    const QString prog2 = L({"0002", T("ACAO LEGISLATIVA E FISCALIZACAO DO PODER EXECUTIVO MUNICIPAL PELA CAMA", 70),
                             T("NADA INFORMADO", 150), "08"});
    // The same name cut to 69 characters, which T fills with one blank to 70, as the 2022 layout
    // writes it.
    const QString prog2cut = L({"0002", T("ACAO LEGISLATIVA E FISCALIZACAO DO PODER EXECUTIVO MUNICIPAL PELA CAM", 70),
                                T("NADA INFORMADO", 150), "08"});
    const QString prog3 = L({"0003", T("PREVIDENCIA SOCIAL", 70), T("PAGAR BENEFICIOS", 150), "05"});
    // The pieces add up to 275 characters (4, 70, 1, 150 and 50), 281 with the unit code in front
    // and 287 with Z behind.
    const QString acao1 = L({"2001", T("MANUTENCAO DA ADMINISTRACAO", 70), "2", T("SERVICOS MANTIDOS", 150), T("PERCENTUAL", 50)});
    const QString acao2 = L({"2002", T("MANUTENCAO DA CAMARA", 70), "0", T("SESSOES REALIZADAS", 150), T("SESSAO", 50)});
    const QString acao3 = L({"2003", T("PAGAMENTO DE APOSENTADORIAS", 70), "1", T("BENEFICIOS PAGOS", 150), T("BENEFICIO", 50)});
    // Appropriation classification before and after the first complement.
    const QString dot1a = L({"201001", "2026", "02001", "04", "122", "0001", "2001"});
    // These ten characters, the 28 of the first half and the 16 of the amount make the bare 54.
    // The source of funds fills the last four, as use and group; 2020 and 2021 have a single code
    // there, so their rows write this half out.
    const QString dot1b = L({"3", "1", "90", "11", "1", "500"});
    const QString dot2a = L({"201002", "2026", "01001", "01", "031", "0002", "2002"});
    const QString dot2b = L({"3", "3", "90", "39", "1", "500"});
    // Goes with dot1a: the same unit and action under another expense. The line stands at zero in
    // GerarDotacao for March, so its update of kind 1 is coded 08, for a line opened with no
    // initial amount, and not 04.
    const QString dot3b = L({"4", "4", "90", "52", "1", "500"});
    // Has no stem for its second half, which the rows write out: the source is 2 and 800 in 2022
    // and 2026 but 1001 in 2020 and 2021.
    const QString dot4a = L({"201003", "2026", "03001", "09", "272", "0003", "2003"});

    // Two values change shape with the layout year. Decree 15 is 000152026 in 2026, five digits
    // and the year, but 00152026 in 2021 and 2022, with four digits. The deduction of 1920000 has
    // no sign in 2026, while in the 2021 and 2022 budget a minus takes the first of its 16 places,
    // so the width stays the same.
    return {
        // ---- 2026 -------------------------------------------------------
        {2026, "GerarUnidadeOrcamentaria", kBudget, "UnidadeOrcamentaria.txt",
         {"201001" + unitAdm + Z, "201002" + unitCam + Z, "201003" + unitPrev + Z}},
        {2026, "GerarUnidadeOrcamentaria", kMarch, "UnidadeOrcamentaria.txt", {"201003" + unitPrev + Z}},
        {2026, "GerarUnidadeOrcamentaria", kPloa, "PloaUnidadeOrcamentaria.txt", {"201001" + unitAdm}},
        {2026, "GerarProgramas", kBudget, "Programas.txt", {"201001" + prog1 + Z, "201002" + prog2 + Z, "201003" + prog3 + Z}},
        {2026, "GerarProgramas", kPloa, "PloaPrograma.txt", {"201001" + prog1}},
        {2026, "GerarAcao", kJanuary, "Acao.txt", {"201001" + acao1 + Z, "201002" + acao2 + Z, "201003" + acao3 + Z}},
        {2026, "GerarAcao", kDay, "Acao.txt", {}},
        {2026, "GerarAcao", kPloa, "PloaAcao.txt", {"201001" + acao1}},
        {2026, "GerarDotacao", kBudget, "Dotacao.txt",
         {dot1a + Z + dot1b + "0000001250000,50" + Z, dot2a + Z + dot2b + "0000000950000,00" + Z}},
        {2026, "GerarDotacao", kJanuary, "Dotacao.txt",
         {dot1a + Z + dot1b + "0000001250000,50", dot2a + Z + dot2b + "0000000950000,00"}},
        {2026, "GerarDotacao", kMarch, "Dotacao.txt",
         {dot1a + Z + dot3b + "0000000000000,00", dot4a + Z + L({"3", "3", "90", "01", "2", "800"}) + "0000000000000,00"}},
        {2026, "GerarDotacao", kPloa, "PloaDotacao.txt", {dot1a + dot1b + "0000001200000,00"}},
        {2026, "GerarAtualizacaoOrcamentaria", kMarch, "AtualizacaoOrcamentaria.txt",
         {dot1a + Z + "000152026" + "1" + "04" + dot1b + "0000000050000,00" + Z,
          dot2a + Z + "000152026" + "1" + "01" + dot2b + "0000000020000,00" + Z,
          dot1a + Z + "012342026" + "1" + "08" + dot3b + "0000000300000,00" + Z,
          dot1a + Z + "000172026" + "1" + "12" + dot1b + "0000000001500,25" + Z,
          dot4a + Z + "000152026" + "1" + "09" + L({"3", "3", "90", "01", "2", "800"}) + "0000000040000,00" + Z}},
        {2026, "GerarDecretoseOficios", kMarch, "DecretoseOficios.txt",
         {L({"201001", "2026", "000152026", "1180", "2025", "10032026", "1"}) + Z,
          L({"201001", "2026", "012342026", "1100", "0000", "20032026", "1"}) + Z}},
        {2026, "GerarDecretoseOficios", kDay, "DecretoseOficios.txt",
         {L({"201001", "2026", "000152026", "1180", "2025", "10032026", "1"}) + Z}},
        {2026, "GerarReceitaPrevista", kBudget, "ReceitaPrevista.txt",
         {L({"201001", "2026", "11125001", "1", "500", "1", "0000000850000,00"}) + Z,
          L({"201001", "2026", "17115111", "1", "600", "1", "0000009600000,00"}) + Z,
          L({"201001", "2026", "17115111", "1", "600", "3", "0000001920000,00"}) + Z}},
        {2026, "GerarReceitaPrevista", kMarch, "ReceitaPrevista.txt",
         {L({"201001", "2026", "11125001", "1", "500", "1", "0000000850000,00"}),
          L({"201001", "2026", "17115111", "1", "600", "1", "0000009600000,00"}),
          L({"201001", "2026", "17115111", "1", "600", "3", "0000001920000,00"})}},
        {2026, "GerarReceitaPrevista", kPloa, "PloaReceitaPrevista.txt",
         {L({"201001", "2026", "11125001", "1", "500", "1", "0000000800000,00"})}},

        // ---- 2022 (the 2022 and 2023 group; 2022's own differences) ------
        // Units from the draft budget's appropriations in every period.
        {2022, "GerarUnidadeOrcamentaria", kBudget, "UnidadeOrcamentaria.txt", {"201001" + unitAdm + Z}},
        {2022, "GerarUnidadeOrcamentaria", kJanuary, "UnidadeOrcamentaria.txt", {"201001" + unitAdm}},
        // Programmes of the actions (left join: one without actions gets the
        // run's unit code), names cut to 69.
        {2022, "GerarProgramas", kBudget, "Programas.txt", {"201001" + prog1 + Z, "201002" + prog2cut + Z, "201001" + prog3 + Z}},
        {2022, "GerarProgramas", kMarch, "Programas.txt", {"201001" + prog3}},
        {2022, "GerarAcao", kBudget, "Acao.txt", {"201001" + acao1 + Z, "201002" + acao2 + Z, "201003" + acao3 + Z}},
        {2022, "GerarAcao", kMarch, "Acao.txt", {"201003" + acao3}},
        {2022, "GerarDotacao", kBudget, "Dotacao.txt",
         {dot1a + Z + dot1b + "0000001250000,50" + Z, dot2a + Z + dot2b + "0000000950000,00" + Z}},
        {2022, "GerarDotacao", kMarch, "Dotacao.txt",
         {dot1a + dot3b + "0000000000000,00", dot4a + L({"3", "3", "90", "01", "2", "800"}) + "0000000000000,00"}},
        {2022, "GerarAtualizacaoOrcamentaria", kMarch, "AtualizacaoOrcamentaria.txt",
         {dot1a + Z + "00152026" + "1" + "04" + dot1b + "0000000050000,00" + Z,
          dot2a + Z + "00152026" + "1" + "01" + dot2b + "0000000020000,00" + Z,
          dot1a + Z + "12342026" + "1" + "08" + dot3b + "0000000300000,00" + Z,
          dot1a + Z + "00172026" + "1" + "12" + dot1b + "0000000001500,25" + Z,
          dot4a + Z + "00152026" + "1" + "09" + L({"3", "3", "90", "01", "2", "800"}) + "0000000040000,00" + Z}},
        {2022, "GerarDecretoseOficios", kMarch, "DecretoseOficios.txt",
         {L({"201001", "2025", "00152026", "11802026", "10032026", "1"}) + Z,
          L({"201001", "0000", "12342026", "11002026", "20032026", "1"}) + Z,
          L({"201001", "2026", "00172026", "11812026", "25032026", "1"}) + Z}},
        {2022, "GerarReceitaPrevista", kBudget, "ReceitaPrevista.txt",
         {L({"201001", "2026", "11125001", "1", "500", "1", "0000000850000,00"}) + Z,
          L({"201001", "2026", "17115111", "1", "600", "1", "0000009600000,00"}) + Z,
          L({"201001", "2026", "17115111", "1", "600", "3", "-000001920000,00"}) + Z}},
        // Later months: no deductions.
        {2022, "GerarReceitaPrevista", kMarch, "ReceitaPrevista.txt",
         {L({"201001", "2026", "11125001", "1", "500", "1", "0000000850000,00"}),
          L({"201001", "2026", "17115111", "1", "600", "1", "0000009600000,00"})}},
        // 2020 and 2021: one four-character source of funds; both
        // complements in every period (2021).
        {2021, "GerarDotacao", kMarch, "Dotacao.txt",
         {dot1a + Z + L({"4", "4", "90", "52", "1001"}) + "0000000000000,00" + Z,
          dot4a + Z + L({"3", "3", "90", "01", "1001"}) + "0000000000000,00" + Z}},
        {2020, "GerarDotacao", kMarch, "Dotacao.txt",
         {dot1a + Z + L({"4", "4", "90", "52", "1001"}) + "0000000000000,00",
          dot4a + Z + L({"3", "3", "90", "01", "1001"}) + "0000000000000,00"}},
        {2021, "GerarAtualizacaoOrcamentaria", kMarch, "AtualizacaoOrcamentaria.txt",
         {dot1a + Z + "00152026" + "1" + "04" + L({"3", "1", "90", "11", "1001"}) + "0000000050000,00" + Z,
          dot2a + Z + "00152026" + "1" + "01" + L({"3", "3", "90", "39", "1001"}) + "0000000020000,00" + Z,
          dot1a + Z + "12342026" + "1" + "08" + L({"4", "4", "90", "52", "1001"}) + "0000000300000,00" + Z,
          dot1a + Z + "00172026" + "1" + "12" + L({"3", "1", "90", "11", "1001"}) + "0000000001500,25" + Z,
          dot4a + Z + "00152026" + "1" + "09" + L({"3", "3", "90", "01", "1001"}) + "0000000040000,00" + Z}},
        {2021, "GerarReceitaPrevista", kBudget, "ReceitaPrevista.txt",
         {L({"201001", "2026", "11125001", "1001", "1", "0000000850000,00"}) + Z,
          L({"201001", "2026", "17115111", "1001", "1", "0000009600000,00"}) + Z,
          L({"201001", "2026", "17115111", "1001", "3", "-000001920000,00"}) + Z}},
    };
}

} // namespace golden
