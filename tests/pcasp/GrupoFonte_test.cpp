/*
 * Tests the fund-source group conditions at three depths: their exact SQL text, the entries they
 * pick, and whether they run at all. The filter functions take a group number; certain numbers
 * past the last group instead fill a CheckListModel with captions or compose the condition of its
 * ticked groups. Alias A is the main table and P an optional second one. The text tests need no
 * rows, while the last two tests call semeiaGrupoFonte first and read CONDIA_TCE joined to itself.
 */
#include "PlanoFixture.h"
#include "pcasp/ComponentesLista.h"
#include "pcasp/GrupoFonte.h"
#include "platform/services/Errors.h"

#include <QListView>
#include <QSet>
#include <gtest/gtest.h>

namespace {

QStringList legendas(const CheckListModel& m)
{
    QStringList l;
    for (int i = 0; i < m.quantidade(); ++i)
        l << m.legenda(i);
    return l;
}

} // namespace

TEST(GrupoFonte, PreencheAListaComAsLegendas)
{
    CheckListModel lista;
    // An entry left from before shows that filling replaces the list: antigo is not among the
    // captions expected below.
    lista.adiciona("antigo");
    const RegrasPCASP r = regras("PB", "2024");
    // With eight groups numbered 0 to 7, 8 composes from the ticks and 9 fills the list and
    // returns no condition. The sixteen-group function does the same with 16 and 17, and the
    // amendments one fills its three captions on 4.
    EXPECT_EQ(FiltroGrupoFonte(r, "A", 9, &lista), QString());
    EXPECT_EQ(legendas(lista), (QStringList{"Ensino R.Próprios (25%)", "Ensino Vinculado (100%)", "Fundeb Magistério",
                                            "Fundeb Outros", "COVID-19", "Saúde R.Próprios (15%)",
                                            "Saúde Vínculado (100%)", "Recurso não Vinculado"}));
    FiltroGrupoFonteEmendas(r, "A", 4, &lista);
    EXPECT_EQ(legendas(lista), (QStringList{"COVID-19", "Transf.União Emenda Parlam. individual",
                                            "Transf.União Emenda Parlam. bancada"}));
    FiltroGrupoFonte16(r, "A", "P", 17, &lista);
    ASSERT_EQ(lista.quantidade(), 16);
    EXPECT_EQ(lista.legenda(6), "Fundeb Prof .Educação Básica - Fundamental");
    EXPECT_EQ(lista.legenda(12), "Saúde Vínculado(100%)");
    EXPECT_EQ(NomeGrupoFonte(16), QString());
    // The list shows as a check list in a list view, and the user's ticks are
    // what the compose value reads.
    QListView vista;
    vista.setModel(&lista);
    // The tick comes in by setData and the check-state role, the way a view sets it, and must
    // reach the same state that marcado and the compose value read.
    lista.setData(lista.index(14, 0), Qt::Checked, Qt::CheckStateRole);
    EXPECT_TRUE(lista.marcado(14));
    EXPECT_EQ(FiltroGrupoFonte16(r, "A", "", 16, &lista), "((A.FUNCAO IS NOT NULL AND A.compfr_stn = '3110'))");
    // Any other object is left alone and gives no condition.
    QObject outro;
    EXPECT_EQ(FiltroGrupoFonte(r, "A", 8, &outro), QString());
    EXPECT_EQ(FiltroGrupoFonte(r, "A", 8, nullptr), QString());
}

TEST(GrupoFonte, CondicoesDosOitoGrupos)
{
    CheckListModel lista;
    const RegrasPCASP r2021 = regras("PB", "2021");
    FiltroGrupoFonte(r2021, "A", 9, &lista);
    // A filled list without ticks gives no condition, not one that matches nothing.
    EXPECT_EQ(FiltroGrupoFonte(r2021, "A", 8, &lista), QString());
    lista.marca(0);
    lista.marca(2);
    // Ticked groups are joined by OR in list order inside one outer pair of parentheses, which
    // lets a caller put AND in front.
    EXPECT_EQ(FiltroGrupoFonte(r2021, "A", 8, &lista),
              "( ((A.FONTE_STN LIKE '_.111%') OR (A.FONTE_STN LIKE '_.001%' AND A.TIPO_MSC = 'ED')) OR "
              "((A.FONTE_STN LIKE '_.112%') OR (A.FONTE_STN LIKE '_.114%') OR (A.FONTE_STN LIKE '_.116.0060%') OR "
              "(A.FONTE_STN LIKE '_.117.0060%') OR (A.FONTE_STN LIKE '_.118%') OR (A.FONTE_STN LIKE '_.129.0060%')))");
    // A number below 8 gives that group directly and needs no list. In LIKE the underscore stands
    // for one character, so '_.54%' takes 1.540 and 2.540 alike.
    EXPECT_EQ(FiltroGrupoFonte(regras("PB", "2022"), "E", 2, nullptr),
              "(((E.FONTE_STN LIKE '_.54%') AND (E.COMPFR_STN = '1070')))");
    EXPECT_EQ(FiltroGrupoFonte(regras("PB", "2022"), "E", 5, nullptr),
              "((((E.FONTE_STN LIKE '1.500%') OR (E.FONTE_STN LIKE '1.502%')  OR (E.FONTE_STN LIKE '1.503%') AND "
              "COALESCE(E.COMPFR_STN,0) = 1002)) )");
    // Group 4 depends on the state as well as the year: MT tests a list of FONRO values, while RN
    // below accepts fund code 919 or a marked fund pair besides the FONTE_STN prefixes.
    EXPECT_EQ(FiltroGrupoFonte(regras("MT", "2021"), "E", 4, nullptr),
              "(E.FONRO IN (72000,73000,74000,75000,76000,77000,80000))");
    EXPECT_EQ(FiltroGrupoFonte(regras("RN", "2022"), "E", 4, nullptr),
              "(((exists (select z.vingrupo from vincodigo z where z.vingrupo = E.vingrupo and z.vincodigo = "
              "E.vincodigo and upper(filtropadrao) = 'COVID19') OR E.FONCODIGO = '919') OR E.FONTE_STN LIKE '_.602%' "
              "OR E.FONTE_STN LIKE '_.603%' ))");
    EXPECT_EQ(FiltroGrupoFonte(r2021, "A", 8, nullptr), QString());
    EXPECT_EQ(FiltroGrupoFonte(r2021, "A", 12, nullptr), QString());
    // The exercise here holds a letter O in place of the zero. It is converted to a number, and a
    // bad one must raise an error, not fall to some default year's rules.
    EXPECT_THROW(FiltroGrupoFonte(regras("PB", "2O21"), "A", 0, nullptr), ConversionError);
    EXPECT_THROW(FiltroGrupoFonte(r2021, "A) OR (1=1", 0, nullptr), AppError);
}

TEST(GrupoFonte, CondicoesDasEmendas)
{
    EXPECT_EQ(FiltroGrupoFonteEmendas(regras("PB", "2021"), "A", 1, nullptr), "( (A.compfr_stn = '3110') )");
    EXPECT_EQ(FiltroGrupoFonteEmendas(regras("PB", "2021"), "A", 7, nullptr), QString());
    // A blank alias keeps the marked-pair test, not MT's fund list.
    EXPECT_EQ(FiltroGrupoFonteEmendas(regras("MT", "2021"), "", 0, nullptr),
              "( (exists (select z.vingrupo from vincodigo z where z.vingrupo = .vingrupo and z.vincodigo = .vincodigo "
              "and upper(filtropadrao) = 'COVID19')) )");
    EXPECT_EQ(FiltroGrupoFonteEmendas(regras("MT", "2021"), "A", 0, nullptr),
              "((A.FONRO IN (72000,73000,74000,75000,76000,77000,80000) ))");
}

TEST(GrupoFonte, CondicoesDosDezesseisGrupos)
{
    const RegrasPCASP r2021 = regras("PB", "2021");
    EXPECT_EQ(CondicaoGrupoFonte16(r2021, "A", "", 0),
              "((((A.CFPRO LIKE '12.365%') OR (A.CFPRO LIKE '12.367%') OR (A.CFPRO LIKE '12.368%') OR (A.CFPRO LIKE "
              "'12.122%') OR (A.CFPRO LIKE '12.272%')) AND A.TIPO_ZOBE IN ('CR')) AND ((A.FONTE_STN LIKE '1.111%') OR "
              "(A.FONTE_STN LIKE '_.001%' AND A.TIPO_MSC = 'ED')))");
    // Giving P appends a second branch after OR. It repeats the tests on P's columns, with
    // CFPRO_ANT in place of CFPRO, and is held to entries whose main-table ledger account starts
    // with 3211.
    EXPECT_EQ(CondicaoGrupoFonte16(r2021, "A", "P", 0),
              CondicaoGrupoFonte16(r2021, "A", "", 0)
                  + " OR (A.BALCO LIKE '3211%' AND (((P.CFPRO_ANT LIKE '12.365%') OR (P.CFPRO_ANT LIKE '12.367%') OR "
                    "(P.CFPRO_ANT LIKE '12.368%') OR (P.CFPRO_ANT LIKE '12.122%') OR (P.CFPRO_ANT LIKE '12.272%')) AND "
                    "P.TIPO_ZOBE IN ('CR')) AND ((P.FONTE_STN LIKE '1.111%') OR (P.FONTE_STN LIKE '_.001%' AND "
                    "P.TIPO_MSC = 'ED')))");
    EXPECT_EQ(CondicaoGrupoFonte16(regras("PB", "2025"), "A", "P", 11),
              "(A.FUNCAO = '10' AND (((A.FONTE_STN LIKE '1.500%') OR (A.FONTE_STN LIKE '1.502%') OR (A.FONTE_STN LIKE "
              "'1.503%')) AND COALESCE(A.COMPFR_STN,0) = 1002)) OR (A.BALCO LIKE '3211%' AND P.CFPRO_ANT LIKE '10%' "
              "AND (((P.FONTE_STN LIKE '1.500%') OR (P.FONTE_STN LIKE '1.502%') OR (P.FONTE_STN LIKE '1.503%')) AND "
              "COALESCE(P.COMPFR_STN,0) = 1002))");
    // Only P: the main table's ledger test keeps its (empty) alias.
    EXPECT_EQ(CondicaoGrupoFonte16(r2021, "", "P", 14), "(.BALCO LIKE '3211%' AND P.compfr_stn = '3110')");
    EXPECT_EQ(CondicaoGrupoFonte16(r2021, "", "", 14), QString());
    EXPECT_EQ(CondicaoGrupoFonte16(r2021, "A", "P", 16), QString());
    // Group 10 reads the state, not the exercise.
    EXPECT_NO_THROW(CondicaoGrupoFonte16(regras("PB", "x"), "A", "P", 10));
    EXPECT_THROW(CondicaoGrupoFonte16(regras("PB", "x"), "A", "P", 0), ConversionError);
    // A list of group numbers: values without a caption are skipped.
    GroupNumberList grupos;
    grupos.grupos = {3, 99, 10};
    EXPECT_EQ(FiltroGrupoFonte16(r2021, "A", "P", 16, &grupos),
              "(" + CondicaoGrupoFonte16(r2021, "A", "P", 3) + " OR " + CondicaoGrupoFonte16(r2021, "A", "P", 10) + ")");
}

namespace {

// One CONDIA_TCE row reduced to the columns the tests fill. A null zobe, complemento or msc, and
// an invalid fonro, are stored as SQL NULL; the other text fields are passed on without such a
// check.
struct Lancamento {
    int seq;
    const char* balco;
    const char* cfpro;
    const char* funcao;
    const char* subfuncao;
    const char* zobe;
    const char* fonte;
    const char* complemento;
    const char* msc;
    QVariant fonro;
};

void semeiaGrupoFonte()
{
    static bool feito = false;
    if (feito)
        return;
    feito = true;
    ExerciseFixture& f = planoFx();
    // Entries 503 and 504 share source 1.540 but differ in TIPO_ZOBE and complement. 505 has FONRO
    // 99999 while its P row has 72000, so MT picks it through P; 506 has no P row and counts by
    // its own 72000; 507 has 72000 but its P row has 11111, so it is left out.
    const Lancamento lancamentos[] = {
        {501, "321110100", "12.365", "12", "365", "CR", "1.500.0000", "1001", nullptr, QVariant()},
        {502, "331110100", "04.122", "04", "122", nullptr, "1.001.0000", nullptr, "ED", QVariant()},
        {503, "331110100", "12.361", "12", "361", "EF", "1.540.0000", "1001", nullptr, QVariant()},
        {504, "331110100", "12.365", "12", "365", "CR", "1.540.0000", "0", nullptr, QVariant()},
        {505, "331110100", "10.301", "10", "301", nullptr, "1.600.0000", nullptr, nullptr, 99999},
        {506, "331110100", "10.301", "10", "301", nullptr, "1.600.0000", nullptr, nullptr, 72000},
        {507, "331110100", "10.301", "10", "301", nullptr, "1.600.0000", nullptr, nullptr, 72000},
        // The P rows of 505 and 507.
        {1505, "331110100", "10.301", "10", "301", nullptr, "1.600.0000", nullptr, nullptr, 72000},
        {1507, "331110100", "10.301", "10", "301", nullptr, "1.600.0000", nullptr, nullptr, 11111},
    };
    // The same value goes to CFPRO and CFPRO_ANT, so a row can be read as A through the first or
    // as P through the second.
    for (const Lancamento& l : lancamentos)
        f.exec("INSERT INTO CONDIA_TCE (SEQUENCIA, UG, BALCO, CFPRO, CFPRO_ANT, FUNCAO, SUBFUNCAO, TIPO_ZOBE, "
               "FONTE_STN, COMPFR_STN, TIPO_MSC, FONRO) VALUES (:S, 1, :B, :C, :C, :F, :SF, :Z, :FO, :CO, :M, :R)",
               {{"S", l.seq}, {"B", l.balco}, {"C", l.cfpro}, {"F", l.funcao}, {"SF", l.subfuncao},
                {"Z", l.zobe ? DbValue(l.zobe) : DbValue()}, {"FO", l.fonte},
                {"CO", l.complemento ? DbValue(l.complemento) : DbValue()},
                {"M", l.msc ? DbValue(l.msc) : DbValue()},
                {"R", l.fonro.isValid() ? DbValue(l.fonro.toInt()) : DbValue()}});
}

// The entries of 501 to 507 that a condition picks; P is the row 1000
// after A, when there is one.
QSet<int> escolhidos(const QString& condicao)
{
    Query q(planoFx().host(), "SELECT A.SEQUENCIA FROM CONDIA_TCE A LEFT JOIN CONDIA_TCE P ON P.SEQUENCIA = "
                              "A.SEQUENCIA + 1000 WHERE A.SEQUENCIA BETWEEN 501 AND 507 AND " + condicao);
    QSet<int> s;
    for (q.open(); !q.eof(); q.next())
        s.insert(static_cast<int>(q.value(0).asInt()));
    return s;
}

} // namespace

TEST(GrupoFonte, CondicoesEscolhemOsLancamentos)
{
    semeiaGrupoFonte();
    // Group 3 of 2020 takes a budget-free own-resources entry of any function.
    EXPECT_TRUE(escolhidos(CondicaoGrupoFonte16(regras("PB", "2020"), "A", "", 3)).contains(502));
    // From 2022, Fundeb others of the fundamental school: anything but 1070;
    // of the creche: only complement 0.
    EXPECT_EQ(escolhidos(CondicaoGrupoFonte16(regras("PB", "2022"), "A", "", 9)), QSet<int>{503});
    EXPECT_EQ(escolhidos(CondicaoGrupoFonte16(regras("PB", "2022"), "A", "", 7)), QSet<int>{504});
    // COVID-19 of MT with both tables: P's fund source where it has one.
    EXPECT_EQ(escolhidos(CondicaoGrupoFonte16(regras("MT", "2022"), "A", "P", 10)), (QSet<int>{505, 506}));
    // Own resources of the creche: the P side counts on ledger group 3211 only.
    EXPECT_EQ(escolhidos(CondicaoGrupoFonte16(regras("PB", "2022"), "A", "P", 0)), QSet<int>{501});
}

// Every condition of every group and year runs, with the main table alone
// and with both; the COVID-19 conditions in every state that has its own.
TEST(GrupoFonte, TodaCondicaoRoda)
{
    semeiaGrupoFonte();
    QStringList condicoes;
    for (const char* ano : {"2019", "2020", "2021", "2022"}) {
        const RegrasPCASP r = regras("PB", QLatin1String(ano));
        // The loop covers the sixteen groups; the other two lists end at 7 and 2, hence the
        // guards. Past them a call can return empty text, which would break the CASE built below.
        for (int g = 0; g < 16; ++g) {
            condicoes << FiltroGrupoFonte16(r, "A", "P", g, nullptr) << FiltroGrupoFonte16(r, "A", "", g, nullptr);
            if (g < 8)
                condicoes << FiltroGrupoFonte(r, "A", g, nullptr);
            if (g < 3)
                condicoes << FiltroGrupoFonteEmendas(r, "A", g, nullptr);
        }
    }
    for (const char* uf : {"MT", "RS", "SP", "RN"})
        for (const char* ano : {"2021", "2022"}) {
            const RegrasPCASP r = regras(QLatin1String(uf), QLatin1String(ano));
            // Without a main alias the ledger test comes out as '(.BALCO', which is no valid SQL;
            // the replacement puts A back so that the P-only form can run in the same join.
            condicoes << FiltroGrupoFonte16(r, "A", "P", 10, nullptr) << FiltroGrupoFonte16(r, "A", "", 10, nullptr)
                      << FiltroGrupoFonte16(r, "", "P", 10, nullptr).replace("(.", "(A.")
                      << FiltroGrupoFonte(r, "A", 4, nullptr) << FiltroGrupoFonteEmendas(r, "A", 0, nullptr);
        }
    condicoes.removeDuplicates();
    for (qsizetype i = 0; i < condicoes.size(); i += 40) {
        // Many conditions to a query; one by one when the engine refuses.
        const QStringList lote = condicoes.mid(i, 40);
        QStringList colunas;
        // As a CASE column a condition is parsed and run by itself, whatever AND or OR it holds,
        // and its result does not matter, only that the engine accepts it.
        for (const QString& c : lote)
            colunas << "CASE WHEN " + c + " THEN 1 END";
        try {
            linhas("SELECT " + colunas.join(", ") + " FROM CONDIA_TCE A LEFT JOIN CONDIA_TCE P ON "
                   "P.SEQUENCIA = A.SEQUENCIA + 1000 WHERE A.SEQUENCIA BETWEEN 501 AND 507");
        } catch (const std::exception&) {
            // One bad condition sinks the whole batch, so its members are run one at a time and
            // the message names the culprit. If each runs alone, the batch's error is not counted
            // as a failure.
            for (const QString& c : lote)
                EXPECT_NO_THROW(escolhidos(c)) << c.toStdString();
        }
    }
}
