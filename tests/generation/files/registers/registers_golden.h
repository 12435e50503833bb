/*
 * Holds the expected output of the writers as fixed-width text, to be set against what
 * RegistersExercise::run returns. T pads one field, L joins fields into a record, and the named
 * constants are whole records that goldens() groups by layout year, writer and period.
 * recordLength gives the width such a record must have, so a changed field width has to be changed
 * both in the constants and there. The constants are built from the 2026 exercise whatever the
 * layout year, which is why one constant often serves several layouts.
 */
#pragma once

// The records the register, relationship, fleet, pharmacy and payroll
// writers must produce from the shared exercise (tests/fixtures/seed/
// registers), written out field by field, for 2026 and an older layout.

#include "RegistersRun.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <initializer_list>

namespace registers::golden {

// A text field as written: the text (already cleaned, or as stored for the
// plain fields) padded with blanks to its width.
inline QString T(const char* text, int width)
{
    // The last argument makes leftJustified cut a longer text, so the result is exactly width
    // characters. Width counts decoded characters, not UTF-8 bytes: "á" takes one place. T("CX",
    // 10) is CX and eight blanks.
    return QString::fromUtf8(text).leftJustified(width, u' ', true);
}

// Joins the fields with no separator, so a record is as long as its widths added up and a field
// one character short shifts all that follow it. Nothing is padded here: plain literals must
// already have their full width.
inline QString L(std::initializer_list<QString> fields)
{
    QString s;
    for (const QString& f : fields)
        s += f;
    return s;
}

// Must stay above the records that use it: these constants are initialised at run time in the
// order of their definitions.
inline const QString Z6 = QStringLiteral("000000");

// The software supplier's identification the program writes in every SIAFIC
// responsible record: CNPJ (14 digits), company name (80), telephone (11
// digits), e-mail (30) and product name (30). These are the program's own
// fixed values; keep them in step with the ones it settles on.
inline const QString kSupplierCnpj = QStringLiteral("00000000000000");
// Goes through T so that the field keeps its 80 characters whatever the text.
inline const QString kSupplierName = T("", 80);
inline const QString kSupplierPhone = QStringLiteral("00000000000");
inline const QString kSupplierEmail = T("", 30);
inline const QString kSupplierProduct = T("", 30);
inline QString softwareSupplier()
{
    // The order is that of the record, and the widths 14 + 80 + 11 + 30 + 30 make 165 characters.
    return kSupplierCnpj + kSupplierName + kSupplierPhone + kSupplierEmail + kSupplierProduct;
}

// One expected run: year is the layout year, not the exercise year, and writer is the name that
// run() looks up in that layout. Empty lines mean that the run yields no records.
struct Golden {
    int year;
    const char* writer;
    Period period;
    QStringList lines;
    // Left out of an entry, it stays false, and the order in which lines are listed then promises
    // nothing about the order in the file.
    bool ordered = false; // the query orders its rows (by commitment number)
};

// ---- records shared by several layouts --------------------------------------

// Suppliers.
inline QString supplier(const char* doc, const char* name, const char* kind)
{
    // doc must come with 14 characters: an 11-digit number is given with three leading zeros and
    // goes with kind 1, a 14-digit one with kind 2. The record has 6 + 14 + 80 + 1 + 6 = 107
    // characters.
    return L({"201001", doc, T(name, 80), kind, Z6});
}
inline const QString S501 = supplier("00012345678909", "JOSE DA CONCEICAO", "1");
// The two blanks inside the name are part of the expected text, since T adds blanks only at the
// end.
inline const QString S502 = supplier("11222333000181", "COMERCIO DE PECAS LTDA  ME", "2");
inline const QString S503 = supplier("33444555000190", "CONSTRUTORA ALFA S A", "2");
inline const QString S504 = supplier("00098765432100", "MARIA DAS DORES", "1");
inline const QString S505 = supplier("44555666000102", "FORNECEDOR DA CAMARA", "2");
inline const QString S506 = supplier("55666777000113", "SEM MOVIMENTO LTDA", "2");
inline const QString S507 = supplier("66777888000124", "LOCADORA DE VEICULOS BETA LTDA", "2");
inline const QString S508 = supplier("00011122233396", "PEDRO LOCADOR", "1");

// Orderers.
inline const QString O1 = L({"201001", "11122233396", T("ANA MARIA ORDENADORA", 50), Z6});
// Expected for 15/03 together with O1, but not for the month of March.
inline const QString O2 = L({"201001", "22233344405", T("CARLOS INTERINO", 50), Z6});
inline const QString O3 = L({"201002", "44455566619", T("BRUNO DA CAMARA", 50), Z6});

// SIAFIC responsible of the city hall.
inline QString R1()
{
    // Unit 6, supplier block 165, then 11 + 60 + 30 + 11 for the person: 283 characters. Here the
    // name keeps its mixed case, unlike the supplier and orderer names above.
    return L({"201001", softwareSupplier(), "12345678909", T("Joana Souza", 60), T("joana@exemplo.pb.gov.br", 30),
              "83999998888"});
}

// Budget laws (2025 and 2026 record; 2024 record).
inline const QString N1 = L({"201001", "2026", "01200", "2025", "15122025", "0", "000100/25", "0", "0000001250000,00"});
// Dated 25/02/2026 (day, month, year without separators), yet GerarNormasOrcamentarias expects it
// in March beside N3 of 05/03. GerarAlteracaoLoa has the same law in February alone.
inline const QString N2 = L({"201001", "2026", "01250", "2026", "25022026", "2", "000123/26", "0", "0000000020000,00"});
inline const QString N3 = L({"201001", "2026", "01261", "2026", "05032026", "1", "000157/26", "1", "0000000000010,00"});
// The 2024 layout has one field of nine characters where N2 has two, of five and four: 01250 and
// 2026 become 012502026. The finished records come out the same, 54 characters long.
inline const QString A2 = L({"201001", "2026", "012502026", "25022026", "2", "000123/26", "0", "0000000020000,00"});
inline const QString A3 = L({"201001", "2026", "012612026", "05032026", "1", "000157/26", "1", "0000000000010,00"});

// Contracting nature.
inline const QString NA101 = L({"201001", "02001", "2026", "0000101", "1"});
// The budget unit is the commitment's own: 0000102 is under 02099 and the others under 02001, here
// as in the bidding, works and liquidation records.
inline const QString NA102 = L({"201001", "02099", "2026", "0000102", "2"});
inline const QString NA103 = L({"201001", "02001", "2026", "0000103", "3"});
inline const QString NA104 = L({"201001", "02001", "2026", "0000104", "1"});
// 106, of 0,00, is a commitment all the same: related as any other.
inline const QString NA106 = L({"201001", "02001", "2026", "0000106", "1"});

// Biddings.
inline const QString LIC101 = L({"201001", "02001", "0000101", "201001", "000122024", "01", Z6});
// A name without suffix is the record of the newest layout; _23, _24 and _20 mark the layout year
// from which a differing record is taken. For commitment 103 the nine-character protocol is
// 000004519 in 2026 and all zeros in 2023 and 2020.
inline const QString LIC103 = L({"201001", "02001", "0000103", "201001", "000004519", "09", Z6});
inline const QString LIC103_23 = L({"201001", "02001", "0000103", "201001", "000000000", "09", Z6});
// In 2020 the protocol ends in 2023 rather than 2024 and the code after it is 03 instead of 01;
// commitment 103 likewise goes from 09 to 10.
inline const QString LIC101_20 = L({"201001", "02001", "0000101", "201001", "000122023", "03", Z6});
inline const QString LIC103_20 = L({"201001", "02001", "0000103", "201001", "000000000", "10", Z6});
inline const QString LIC106 = L({"201001", "02001", "0000106", "201001", "000122024", "01", Z6});
inline const QString LIC106_20 = L({"201001", "02001", "0000106", "201001", "000122023", "03", Z6});

// Works.
inline const QString OB102 = L({"201001", "02099", "0000102", "201001", "20260012", "2026"});
inline const QString OB103 = L({"201001", "02001", "0000103", "201001", "20260013", "2026"});
// Up to 2024 the record ends in six zeros where later layouts have the four-digit year, hence 38
// characters against 36.
inline const QString OB102_24 = L({"201001", "02099", "0000102", "201001", "20260012", Z6});
inline const QString OB103_24 = L({"201001", "02001", "0000103", "201001", "20260013", Z6});
inline const QString OB106 = L({"201001", "02001", "0000106", "201001", "20260012", "2026"});
inline const QString OB106_24 = L({"201001", "02001", "0000106", "201001", "20260012", Z6});

// Goal type (2022 to 2024: the fixed year 2021; 2020 and 2021: 2020).
inline QString meta(const char* unit, const char* year, const char* nempg, const char* goal)
{
    // year is the year written in the record and varies by row: with the 2024 layout, commitment
    // 0000101 has 2021 and goal 7, while 0000104 keeps 2026 and goal 1. In the 2020 layout the
    // first becomes 2020 and the second stays as it is.
    return L({"201001", unit, year, nempg, goal});
}

// Liquidation to payment.
inline const QString LP101 = L({"201001", "2026", "02001", "0000101", "0000001", "0000003"});
inline const QString LP102 = L({"201001", "2026", "02099", "0000102", "0000001", "0000001"});
// Comes after 101 and 102 in the expected list because the commitment number is sorted as text,
// where "90" follows "102". The zero-filled 0000090 seen in the record is not the sort key. It is
// also the one row here from 2025.
inline const QString LP90 = L({"201001", "2025", "02050", "0000090", "0000001", "0000001"});

// Vehicles and machines (2024 records are these without the lessor field).
inline const QString VE1 = L({"201001", "QFX1A23", "2021", "01234567890", "012345", "1", "08765432000110"});
inline const QString VE2 = L({"201001", "ABC1D23", "2023", "98765432109", "054321", "2", "66777888000124"});
inline const QString VE3 = L({"201001", "OLD9X99", "2010", "11111111111", "000111", "1", "08765432000110"});
// The number fills the same seven places as a vehicle's plate, so 77 is followed by five blanks.
// Without the lessor the record has 82 characters, with it 96.
inline const QString MQ77 = L({"201001", "77     ", "2019", T("Retroescavadeira 416F", 50), "2", "00011122233396"});
inline const QString MQ78 = L({"201001", "78     ", "2020", T("Motoniveladora", 50), "1", "08765432000110"});
inline const QString kNoLessor = QStringLiteral("00000000000000");

// Owners and lessors.
inline const QString OW1 = L({"201001", "08765432000110", T("PREFEITURA MUNICIPAL", 80)});
// The name keeps its case and accents, whereas the supplier record S507 for the same document
// number has it in capitals without accents.
inline const QString LO507 = L({"201001", "66777888000124", T("Locadora de Veículos Beta Ltda", 80)});
inline const QString LO508 = L({"201001", "00011122233396", T("Pedro Locador", 80)});

// Fleet situation.
inline const QString SI_QFX = L({"201001", "30121899", "1", "1", "QFX1A23"});
inline const QString SI_77 = L({"201001", "30121899", "1", "2", "77     "});
inline const QString SI_78 = L({"201001", "30121899", "1", "2", "78     "});
// The date field stays at 30121899 for situations 1 and 2; of these records only SI_OLD, with
// situation 3, has another date, 20/03/2026.
inline const QString SI_ABC = L({"201001", "30121899", "2", "1", "ABC1D23"});
inline const QString SI_OLD = L({"201001", "20032026", "3", "1", "OLD9X99"});
// The same vehicle as SI_OLD seen before 20/03/2026, so a run for 15/03 expects situation 1 and a
// run for the whole of March expects situation 3.
inline const QString SI_OLD1 = L({"201001", "30121899", "1", "1", "OLD9X99"}); // still in service on 15/03

// Fuelling in March.
inline const QString kZero = QStringLiteral("0000000000000,00");
inline QString fuel(const QString& qty, const char* fuelCode, const char* kind, const char* id)
{
    // Year and month are fixed, so this serves only runs within March 2026, the month or a day of
    // it. qty must already have its 16 characters, as kZero has; id is padded to seven, so it can
    // be passed as "77".
    return L({"201001", "2026", "03", qty, fuelCode, kind, T(id, 7)});
}

// Pharmacy and its stock.
inline const QString PH20 = L({"201001", "0000101", T("Farmácia Básica Municipal", 60), T("Rua da Matriz, 100", 120),
                               T("Dra. Lúcia Helena", 120), "12345678909", "0000004521"});
inline const QString ST_MED1 = L({"201001", "03", "0000101", "07891234567895", T("Dipirona Sódica 500mg", 60), T("CX", 10),
                                  "0000000000069,50"});
// An item without a bar code in the record still fills those 14 places, with zeros. The fields add
// up to 6 + 2 + 7 + 14 + 60 + 10 + 16 = 115.
inline const QString ST_MED2 = L({"201001", "03", "0000101", "00000000000000", T("Soro Fisiológico 0,9%", 60), T("FR", 10),
                                  "0000000000010,00"});

// Liquidations and payroll grouping codes (March: prefix 05).
inline const QString FO109 = L({"201001", "02001", "0000109", "0000001", "0500000042", Z6});
// Ten zeros fill the place of the grouping code; the liquidation is still listed.
inline const QString FO103 = L({"201001", "02001", "0000103", "0000001", "0000000000", Z6});
inline const QString FO110 = L({"201001", "02001", "0000110", "0000001", "0500000007", Z6});
// Expected only with the 2024 and 2020 layouts; the 2025 and 2026 lists leave commitment 102 out.
// Its budget unit is 00000 here, although the other files give 02099 for it.
inline const QString FO102_24 = L({"201001", "00000", "0000102", "0000001", "0000000000", Z6});
inline const QString CF42_MAR = L({"201001", "0500000042", T("FOLHA DOS EFETIVOS  SECRETARIA DE SAUDE", 80), Z6});
inline const QString CF42_JAN = L({"201001", "0300000042", T("FOLHA DOS EFETIVOS  SECRETARIA DE SAUDE", 80), Z6});
inline const QString CF07_JAN = L({"201001", "0300000007", T("FOLHA DOS COMISSIONADOS", 80), Z6});

// Builds the whole list anew at each call. Every period is in 2026, also for the older layouts,
// because the exercise data does not change with the layout year.
inline QList<Golden> goldens()
{
    // A day is not always a subset of its month. kMarch starts on 01/03 and expects suppliers S501
    // and S502, while kDay, 15/03, expects S503 and S504. A new entry needs a matching range in
    // recordLength, or its length is reported as -1.
    return {
        // ---- Fornecedores: suppliers registered on the period's first day
        {2026, "GerarFornecedores", kMarch, {S501, S502}},
        {2026, "GerarFornecedores", kDay, {S503, S504}},
        {2022, "GerarFornecedores", kMarch, {S501, S502, S505, S506}},
        {2022, "GerarFornecedores", kDay, {S503, S504}},
        // ---- Ordenador
        {2026, "GerarOrdenador", kMarch, {O1}},
        {2026, "GerarOrdenador", kDay, {O1, O2}},
        {2020, "GerarOrdenador", kMarch, {O1}},
        // ---- ResponsavelSiafic
        {2026, "GerarResponsavelSiafic", kMarch, {R1()}},
        {2023, "GerarResponsavelSiafic", kDay, {R1()}},
        // ---- NormasOrcamentarias / AlteracaoLoa
        {2026, "GerarNormasOrcamentarias", kMarch, {N2, N3}},
        {2026, "GerarNormasOrcamentarias", kJanuary, {N1}},
        {2026, "GerarNormasOrcamentarias", kDay, {}},
        {2025, "GerarNormasOrcamentarias", kMarch, {N2, N3}},
        {2024, "GerarAlteracaoLoa", kMarch, {A3}},
        {2024, "GerarAlteracaoLoa", kFebruary, {A2}},
        {2024, "GerarAlteracaoLoa", kJanuary, {}},
        // ---- RelacionamentoEmpenhoNaturezaContratacao
        {2026, "GerarRelacionamentoEmpenhoNaturezaContratacao", kMarch, {NA101, NA102, NA103, NA104, NA106}, true},
        {2026, "GerarRelacionamentoEmpenhoNaturezaContratacao", kDay, {NA103}, true},
        {2025, "GerarRelacionamentoEmpenhoNaturezaContratacao", kMarch, {NA101, NA102, NA103, NA104, NA106}, true},
        // ---- RelacionamentoEmpenhoLicitacao
        {2026, "GerarRelacionamentoEmpenhoLicitacao", kMarch, {LIC101, LIC103, LIC106}, true},
        {2026, "GerarRelacionamentoEmpenhoLicitacao", kDay, {LIC103}, true},
        {2023, "GerarRelacionamentoEmpenhoLicitacao", kMarch, {LIC101, LIC103_23, LIC106}, true},
        {2020, "GerarRelacionamentoEmpenhoLicitacao", kMarch, {LIC101_20, LIC103_20, LIC106_20}, true},
        // ---- RelacionamentoEmpenhoObra
        {2026, "GerarRelacionamentoEmpenhoObra", kMarch, {OB102, OB103, OB106}, true},
        {2026, "GerarRelacionamentoEmpenhoObra", kDay, {OB103}, true},
        {2024, "GerarRelacionamentoEmpenhoObra", kMarch, {OB102_24, OB103_24, OB106_24}, true},
        {2020, "GerarRelacionamentoEmpenhoObra", kMarch, {OB102_24, OB103_24, OB106_24}, true},
        // ---- RelacionamentoEmpenhoTipoMeta (sub-element tables written by the test)
        {2024, "GerarRelacionamentoEmpenhoTipoMeta", kMarch,
         {meta("02001", "2021", "0000101", "7"), meta("02099", "2021", "0000102", "7"),
          meta("02001", "2021", "0000103", "7"), meta("02001", "2026", "0000104", "1"),
          meta("02001", "2021", "0000106", "7")}, true},
        {2024, "GerarRelacionamentoEmpenhoTipoMeta", kDay, {meta("02001", "2021", "0000103", "7")}, true},
        {2020, "GerarRelacionamentoEmpenhoTipoMeta", kMarch,
         {meta("02001", "2020", "0000101", "7"), meta("02099", "2020", "0000102", "7"),
          meta("02001", "2020", "0000103", "7"), meta("02001", "2026", "0000104", "1"),
          meta("02001", "2020", "0000106", "7")}, true},
        // ---- RelacionamentoLiquidacaoPagamento (ordered by the commitment number as text)
        {2026, "GerarRelacionamentoLiquidacaoPagamento", kMarch, {LP101, LP102, LP90}, true},
        {2026, "GerarRelacionamentoLiquidacaoPagamento", kDay, {}},
        {2025, "GerarRelacionamentoLiquidacaoPagamento", kMarch, {LP101, LP102, LP90}, true},
        // ---- Veiculos / Maquinas
        {2026, "GerarVeiculos", kMarch, {VE1 + kNoLessor, VE2 + QStringLiteral("66777888000124")}},
        {2026, "GerarVeiculos", kDay, {VE1 + kNoLessor, VE3 + kNoLessor}},
        {2024, "GerarVeiculos", kMarch, {VE1, VE2}},
        {2026, "GerarMaquinas", kMarch, {MQ77 + QStringLiteral("00011122233396"), MQ78 + kNoLessor}},
        {2024, "GerarMaquinas", kMarch, {MQ77, MQ78}},
        // ---- ProprietarioFrota / LocadorPrestador
        {2026, "GerarProprietarioFrota", kMarch, {OW1}},
        {2026, "GerarProprietarioFrota", kJanuary, {OW1}},
        {2024, "GerarProprietarioFrota", kMarch, {OW1}},
        {2026, "GerarLocadorPrestador", kMarch, {LO507, LO508}},
        {2026, "GerarLocadorPrestador", kDay, {LO508}},
        {2024, "GerarLocadorPrestador", kMarch, {LO507, LO508}},
        // ---- SituacaoFrota
        {2026, "GerarSituacaoFrota", kMarch, {SI_QFX, SI_77, SI_78, SI_ABC, SI_OLD}},
        {2026, "GerarSituacaoFrota", kDay, {SI_QFX, SI_77, SI_78, SI_OLD1}},
        {2024, "GerarSituacaoFrota", kMarch, {SI_QFX, SI_77, SI_78, SI_ABC, SI_OLD}},
        // ---- Abastecimento
        {2026, "GerarAbastecimento", kMarch,
         {fuel(QStringLiteral("0000000000050,75"), "1", "1", "QFX1A23"), fuel(kZero, "2", "1", "ABC1D23"),
          fuel(kZero, "1", "1", "OLD9X99"), fuel(kZero, "3", "1", "JAN2B22"),
          fuel(kZero, "2", "2", "77"), fuel(kZero, "4", "2", "78")}},
        {2026, "GerarAbastecimento", kDay,
         {fuel(kZero, "1", "1", "QFX1A23"), fuel(kZero, "2", "1", "ABC1D23"),
          fuel(kZero, "3", "1", "JAN2B22"), fuel(kZero, "2", "2", "77"),
          fuel(kZero, "4", "2", "78")}},
        {2024, "GerarAbastecimento", kMarch,
         {fuel(QStringLiteral("0000000000050,75"), "1", "1", "QFX1A23"), fuel(kZero, "2", "1", "ABC1D23"),
          fuel(kZero, "1", "1", "OLD9X99"), fuel(kZero, "3", "1", "JAN2B22"),
          fuel(kZero, "2", "2", "77"), fuel(kZero, "4", "2", "78")}},
        // ---- Farmacia / EstoqueFarmacia
        {2026, "GerarFarmacia", kMarch, {PH20}},
        {2024, "GerarFarmacia", kMarch, {PH20}},
        {2026, "GerarEstoqueFarmacia", kMarch, {ST_MED1, ST_MED2}},
        {2026, "GerarEstoqueFarmacia", kDay, {ST_MED1, ST_MED2}},
        {2024, "GerarEstoqueFarmacia", kMarch, {ST_MED1, ST_MED2}},
        // ---- RelacionamentoLiquidacaoCodigoAgrupamentoFolhaPagamento
        {2026, "GerarRelacionamentoLiquidacaoCodigoAgrupamentoFolhaPagamento", kMarch, {FO109, FO103, FO110}},
        {2025, "GerarRelacionamentoLiquidacaoCodigoAgrupamentoFolhaPagamento", kMarch, {FO109, FO103, FO110}},
        {2024, "GerarRelacionamentoLiquidacaoCodigoAgrupamentoFolhaPagamento", kMarch, {FO109, FO103, FO110, FO102_24}},
        {2020, "GerarRelacionamentoLiquidacaoCodigoAgrupamentoFolhaPagamento", kMarch, {FO109, FO103, FO110, FO102_24}},
        // ---- CodigoAgrupamentoFolhaPagamento
        {2021, "GerarCodigoAgrupamentoFolhaPagamento", kMarch, {CF42_MAR}},
        {2021, "GerarCodigoAgrupamentoFolhaPagamento", kDay, {}},
        {2020, "GerarCodigoAgrupamentoFolhaPagamento", kJanuary, {CF42_JAN, CF07_JAN}},
    };
}

// The record length of each file in a layout year, the widths of its
// fields added up (with six-digit court unit codes and a protocol of nine).
inline int recordLength(const QString& writer, int year)
{
    // from and to are both inclusive. A writer whose record changed has one row per width, and the
    // year ranges of such rows do not overlap, so the order of the rows does not matter. Keep it
    // so when adding a layout year.
    const struct {
        const char* writer;
        int from, to, length;
    } kLengths[] = {
        {"GerarFornecedores", 2020, 2026, 107},
        {"GerarOrdenador", 2020, 2026, 73},
        {"GerarResponsavelSiafic", 2023, 2026, 283},
        {"GerarAlteracaoLoa", 2024, 2024, 54},
        {"GerarNormasOrcamentarias", 2025, 2026, 54},
        {"GerarRelacionamentoEmpenhoNaturezaContratacao", 2025, 2026, 23},
        {"GerarRelacionamentoEmpenhoLicitacao", 2020, 2026, 41},
        {"GerarRelacionamentoEmpenhoObra", 2020, 2024, 38},
        {"GerarRelacionamentoEmpenhoObra", 2025, 2026, 36},
        {"GerarRelacionamentoEmpenhoTipoMeta", 2020, 2024, 23},
        {"GerarRelacionamentoLiquidacaoPagamento", 2025, 2026, 36},
        {"GerarVeiculos", 2024, 2024, 49},
        {"GerarVeiculos", 2025, 2026, 63},
        {"GerarMaquinas", 2024, 2024, 82},
        {"GerarMaquinas", 2025, 2026, 96},
        {"GerarProprietarioFrota", 2024, 2026, 100},
        {"GerarLocadorPrestador", 2024, 2026, 100},
        {"GerarSituacaoFrota", 2024, 2026, 23},
        {"GerarAbastecimento", 2024, 2026, 37},
        {"GerarFarmacia", 2024, 2026, 334},
        {"GerarEstoqueFarmacia", 2024, 2026, 115},
        {"GerarRelacionamentoLiquidacaoCodigoAgrupamentoFolhaPagamento", 2020, 2026, 41},
        {"GerarCodigoAgrupamentoFolhaPagamento", 2020, 2021, 102},
    };
    // The first row with this name and a range holding the year decides: GerarVeiculos gives 49
    // for 2024 and 63 for 2026, the 14 between them being the lessor.
    for (const auto& l : kLengths)
        if (writer == QLatin1String(l.writer) && year >= l.from && year <= l.to)
            return l.length;
    // Unknown writer, or a year outside its ranges, such as GerarVeiculos in 2023. Callers must
    // tell this from a real length.
    return -1;
}

} // namespace registers::golden
