// Every carried-over commitment file of the 2022 layout and of the 2020
// layout, written from the demo's carried-over commitments of those layouts
// for March and for the day 15/03, compared record by record with the
// court's layout spelled out field by field. The rows the court rejects are
// taken away here (their checks are in CarryOverChecksOlder_test.cpp).
//
// The seed (tests/fixtures/seed/demo/host/930_carryover.sql) dates
// everything from the exercise: the commitments carried over into 2022 were
// made in 2021 and 2020, those into 2020 in 2019 and 2018.

#include "CarryOverRun.h"

#include <gtest/gtest.h>

namespace {

// The CNPJ of the education fund that owns account 5101, and of the city
// hall (the account without fund and the cash account, whose fund has none).
const QString kOlderFundo = QStringLiteral("10203040000150");
const QString kOlderPrefeitura = QStringLiteral("09012345000167");
// Fields 12 to 15 of the payments file: 11, 3, 6 and 13 zeros.
const QString kOlderZeros = QStringLiteral("00000000000" "000" "000000" "0000000000000");

// ----------------------------------------------------------------- 2022

std::vector<Golden> golden2022(bool month)
{
    // Payments: the office material's two shares of order 5001 summed, from
    // the fund's account (court code 111115000: type 5), its cheque (the
    // "DESCON" row passed over); the cash share of order 5005 with thirteen
    // zeros as account and no cheque (its discount share of order 5001 left
    // out); the maintenance on the 2nd from the account without fund, its
    // eight-digit cheque cut to six.
    QStringList pagamentos = {
        QStringLiteral("201001" "2021" "02001" "0000501" "0000001" "15032022" "0000000000800,00" "0000000005101"
                       "012345" "001" "123456") + kOlderZeros + QStringLiteral("500" "5" "1001") + kOlderFundo,
        QStringLiteral("201001" "2021" "02001" "0000501" "0000001" "15032022" "0000000000060,00" "0000000000000"
                       "000000" "000" "000000") + kOlderZeros + QStringLiteral("500" "1" "1001") + kOlderPrefeitura,
    };
    if (month)
        pagamentos << QStringLiteral("201001" "2021" "03001" "0000503" "0000001" "02032022" "0000000000450,00"
                                     "0000000005102" "000042" "104" "987654") + kOlderZeros
                          + QStringLiteral("500" "1" "1001") + kOlderPrefeitura;

    // Cancellations: the meals (made in 2020, liquidated), the text's line
    // break removed without a blank; the office material on the 2nd, no
    // text, never liquidated. The unit is the cancellation's own, even
    // without a TABUNIDADE row.
    QStringList cancelamentos = {QStringLiteral("201001" "2020" "03009" "0000502" "0000511" "15032022"
                                                "0000000000300,00")
                                 + pad(QStringLiteral("SALDO NAO UTILIZADOCANCELADO"), 120)
                                 + QStringLiteral("S" "000000")};
    if (month)
        cancelamentos << QStringLiteral("201001" "2021" "02001" "0000501" "0000512" "02032022" "0000000001234,56")
                             + pad(QStringLiteral("NAO INFORMADO"), 120) + QStringLiteral("N" "000000");

    // Retentions: ISS without a related type (5) and IRRF of type 1 on the
    // office material; the maintenance's ISS on the 2nd.
    QStringList retencoes = {
        QStringLiteral("201001" "2021" "02001" "0000501" "0000001" "0000000000024,00" "5" "000000"),
        QStringLiteral("201001" "2021" "02001" "0000501" "0000001" "0000000000016,00" "1" "000000"),
    };
    if (month)
        retencoes << QStringLiteral("201001" "2021" "03001" "0000503" "0000001" "0000000000010,00" "5" "000000");

    return {
        {"GerarPagamentosRestos", 136, pagamentos},
        {"GerarEstornoPagamentoRestos",
         187,
         {// The partial reversal of order 5001 and the meals' returned
          // payment: the commitment's year, unit and text, the order's
          // sequence, the value without sign.
          QStringLiteral("201001" "2021" "02001" "0000501" "0000001" "0000002" "15032022")
              + pad(QStringLiteral("AQUISICAO DE MATERIAL DE EXPEDIENTE"), 120)
              + QStringLiteral("S" "0000000000100,00" "000000"),
          QStringLiteral("201001" "2020" "03009" "0000502" "0000001" "0000006" "15032022")
              + pad(QStringLiteral("FORNECIMENTO DE REFEICOES"), 120) + QStringLiteral("S" "0000000000075,50" "000000")}},
        {"GerarCancelamentoRestos", 180, cancelamentos},
        {"GerarRetencaoRestos", 52, retencoes},
        {"GerarEstornoRetencaoRestos",
         193,
         {// The maintenance's ISS reversed on the 15th: type 5 in seven
          // digits, the sequence of the liquidation's payment share, the
          // commitment's history right-aligned.
          QStringLiteral("201001" "2021" "03001" "0000503" "0000001" "0000005" "0000003" "15032022")
              + right(QStringLiteral("MANUTENCAO DE EQUIPAMENTOS  2  SEMESTRE"), 120)
              + QStringLiteral("0000000000010,00" "000000")}},
        {"GerarLiquidacaoRestos",
         156,
         {// With its electronic invoice (type 55, the digits of "NF 001234").
          QStringLiteral("201001" "2021" "02001" "0000501" "0000001" "15032022" "55"
                         "25220323456789000104550010000012341000012344" "000000000001234")
              + pad(QStringLiteral("1"), 12) + QStringLiteral("14032022" "0000000000800,00" "0000000000800,00" "000000"),
          // Without invoice: not required for 39.41 from 2022.
          QStringLiteral("201001" "2020" "03009" "0000502" "0000001" "15032022" "00") + blanks(44 + 15 + 12 + 8)
              + QStringLiteral("0000000000000,00" "0000000000200,00" "000000"),
          // Appropriation 8502, a budget one: a commitment of the previous
          // exercise, carried over with the unit of its exercise.
          QStringLiteral("201001" "2021" "03001" "0000504" "0000001" "15032022" "01") + blanks(44)
              + QStringLiteral("000000000005678") + pad(QStringLiteral("A"), 12)
              + QStringLiteral("15032022" "0000000000700,00" "0000000000700,00" "000000")}},
        {"GerarEstornoLiquidacaoRestos",
         186,
         {QStringLiteral("201001" "2021" "02001" "0000501" "0000001" "0000003" "15032022")
              + pad(QStringLiteral("DEVOLUCAO PARCIAL  MATERIAL AVARIADO"), 120)
              + QStringLiteral("0000000000050,00" "000000"),
          // That of the commitment of the previous exercise on 8502.
          QStringLiteral("201001" "2021" "03001" "0000504" "0000001" "0000002" "15032022")
              + pad(QStringLiteral("DEVOLUCAO DE MATERIAL"), 120) + QStringLiteral("0000000000050,00" "000000")}},
    };
}

// The register of the 2022 layout outside January: the commitments of the
// budget of earlier exercises still to pay at the period's end.
QStringList restosInscritos2022()
{
    const QString head = right(QStringLiteral("PREFEITURA MUNICIPAL DE SAO JOAO DO EXEMPLO"), 250);
    const QString functional = right(QStringLiteral("SECRETARIA DE ADMINISTRACAO"), 250) + QStringLiteral("04")
                               + right(QStringLiteral("ADMINISTRACAO"), 100) + QStringLiteral("122")
                               + right(QStringLiteral("ADMINISTRACAO GERAL"), 100) + QStringLiteral("0001")
                               + right(QStringLiteral("GESTAO ADMINISTRATIVA"), 300) + QStringLiteral("2001")
                               + right(QStringLiteral("MANUTENCAO DA SECRETARIA DE ADMINISTRACAO"), 500);
    const QString nature = right(QStringLiteral("DESPESAS CORRENTES"), 50) + QStringLiteral("3")
                           + right(QStringLiteral("OUTRAS DESPESAS CORRENTES"), 50) + QStringLiteral("90")
                           + right(QStringLiteral("APLICACOES DIRETAS"), 100);
    return {
        // The accounting service, not yet liquidated (its 3.000,00 still to
        // pay, all unprocessed, as its movements give it): the register's
        // code 3.3.90.39.05 gives the sub-element; the person's CPF; a short
        // description gets "NAO INFORMADO" appended.
        QStringLiteral("201001") + head + QStringLiteral("2021" "02001") + functional + QStringLiteral("339039" "3")
            + nature + QStringLiteral("39") + right(QStringLiteral("OUTROS SERVICOS DE TERCEIROS  PESSOA JURIDICA"), 100)
            + QStringLiteral("005") + right(QStringLiteral("SERVICOS TECNICOS PROFISSIONAIS"), 100)
            + QStringLiteral("0000521" "10022021" "00098765432100") + right(QStringLiteral("MARIA DAS DORES SOUSA"), 150)
            + QStringLiteral("0500") + right(QStringLiteral("RECURSOS ORDINARIOS"), 150)
            + right(QStringLiteral("SERVICOS DE CONSULTORIA CONTABIL NAO INFORMADO"), 1000)
            + QStringLiteral("0000000003000,00" "0000000000000,00" "0000000003000,00" "201001" "500" "1001"),
        // The school meals: no court code, the sub-element 007 is not in the
        // court's table but 099 is; no source of the commitment (500, 0000).
        QStringLiteral("201001") + head + QStringLiteral("2021" "02001") + functional + QStringLiteral("339030" "3")
            + nature + QStringLiteral("30") + right(QStringLiteral("MATERIAL DE CONSUMO"), 100) + QStringLiteral("099")
            + right(QStringLiteral("GENEROS DE ALIMENTACAO"), 100)
            + QStringLiteral("0000522" "20012021" "23456789000104") + right(QStringLiteral("PAPELARIA CENTRAL LTDA"), 150)
            + QStringLiteral("0500") + blanks(150)
            + right(QStringLiteral("AQUISICAO DE GENEROS ALIMENTICIOS PARA A MERENDA ESCOLAR DA REDE MUNICIPAL DE ENSINO"),
                    1000)
            + QStringLiteral("0000000000640,00" "0000000000000,00" "0000000000640,00" "201001" "500" "0000"),
    };
}

// ----------------------------------------------------------------- 2020

std::vector<Golden> golden2020(bool month)
{
    // Payments: the order's sequence in field 5, the court's source of the
    // account's link (1500), the older account type (111115000: 2), the
    // period piece.
    QStringList pagamentos = {
        QStringLiteral("201001" "2019" "02001" "0000501" "0000001" "15032020" "0000000000800,00" "0000000005101"
                       "012345" "001" "123456") + kOlderZeros + QStringLiteral("1500" "2" "000000"),
        QStringLiteral("201001" "2019" "02001" "0000501" "0000005" "15032020" "0000000000060,00" "0000000000000"
                       "000000" "000" "000000") + kOlderZeros + QStringLiteral("1500" "1" "000000"),
    };
    if (month)
        pagamentos << QStringLiteral("201001" "2019" "03001" "0000503" "0000003" "02032020" "0000000000450,00"
                                     "0000000005102" "000042" "104" "987654") + kOlderZeros
                          + QStringLiteral("1500" "1" "000000");

    // Cancellations: the unit is the cancellation's own, as from 2022, even
    // without a TABUNIDADE row (never zeros).
    QStringList cancelamentos = {QStringLiteral("201001" "2018" "03009" "0000502" "0000511" "15032020"
                                                "0000000000300,00")
                                 + pad(QStringLiteral("SALDO NAO UTILIZADOCANCELADO"), 120)
                                 + QStringLiteral("S" "000000")};
    if (month)
        cancelamentos << QStringLiteral("201001" "2019" "02001" "0000501" "0000512" "02032020" "0000000001234,56")
                             + pad(QStringLiteral("NAO INFORMADO"), 120) + QStringLiteral("N" "000000");

    // Retentions: the type from the court ledger code (218810104: 2), then
    // from the revenue code (1118.02.3...: 1); the sequence of the discount
    // share with the same amount in the period, else the first share of the
    // retention's liquidation (never zeros).
    QStringList retencoes = {
        QStringLiteral("201001" "2019" "02001" "0000501" "0000001" "0000000000024,00" "2" "000000"),
        QStringLiteral("201001" "2019" "02001" "0000501" "0000001" "0000000000016,00" "1" "000000"),
    };
    if (month)
        retencoes << QStringLiteral("201001" "2019" "03001" "0000503" "0000003" "0000000000010,00" "2" "000000");

    return {
        {"GerarPagamentosRestos", 125, pagamentos},
        {"GerarEstornoPagamentoRestos",
         187,
         {// The exercise of the run, the share's own number, the order's
          // sequence and text; the commitment's own unit, even without a
          // TABUNIDADE row (never zeros).
          QStringLiteral("201001" "2020" "02001" "0000501" "0005010" "0000002" "15032020")
              + pad(QStringLiteral("ESTORNO PARCIAL DO PAGAMENTO DO MATERIAL"), 120)
              + QStringLiteral("S" "0000000000100,00" "000000"),
          QStringLiteral("201001" "2020" "03009" "0000502" "0005011" "0000006" "15032020")
              + pad(QStringLiteral("DEVOLUCAO DE PAGAMENTO EM DUPLICIDADE"), 120)
              + QStringLiteral("S" "0000000000075,50" "000000")}},
        {"GerarCancelamentoRestos", 180, cancelamentos},
        {"GerarRetencaoRestos", 52, retencoes},
        {"GerarEstornoRetencaoRestos",
         187,
         {// The sequence of the credit order's payment order, the type from
          // the court ledger code in seven digits, then the type of the
          // commitment's first revenue code (1113.05: 1).
          QStringLiteral("201001" "2019" "03001" "0000503" "0000004" "0000002" "1" "15032020")
              + right(QStringLiteral("MANUTENCAO DE EQUIPAMENTOS  2  SEMESTRE"), 120)
              + QStringLiteral("0000000000010,00" "000000")}},
        {"GerarLiquidacaoRestos",
         156,
         {// Appropriation 8502 (budget, 8000 to 8999): the exercise of the
          // run, the appropriation's unit, the invoice and its series.
          QStringLiteral("201001" "2020" "02001" "0000504" "0000001" "15032020" "01") + blanks(44)
              + QStringLiteral("000000000005678") + pad(QStringLiteral("A"), 12)
              + QStringLiteral("15032020" "0000000000700,00" "0000000000700,00" "000000")}},
        {"GerarEstornoLiquidacaoRestos",
         179,
         {QStringLiteral("201001" "2020" "02001" "0000504" "0000002" "15032020")
              + pad(QStringLiteral("DEVOLUCAO DE MATERIAL"), 120) + QStringLiteral("0000000000050,00" "000000")}},
    };
}

// The register of the 2020 layout: the commitment carried over that was
// liquidated in the exercise, as of the period's first day.
QString restosInscritos2020()
{
    return QStringLiteral("201001") + right(QStringLiteral("PREFEITURA MUNICIPAL DE SAO JOAO DO EXEMPLO"), 250)
           + QStringLiteral("2019" "02001") + right(QStringLiteral("SECRETARIA DE ADMINISTRACAO"), 250)
           + QStringLiteral("04") + right(QStringLiteral("ADMINISTRACAO"), 100) + QStringLiteral("122")
           + right(QStringLiteral("ADMINISTRACAO GERAL"), 100) + QStringLiteral("0001")
           + right(QStringLiteral("GESTAO ADMINISTRATIVA"), 300) + QStringLiteral("2001")
           + right(QStringLiteral("MANUTENCAO DA SECRETARIA DE ADMINISTRACAO"), 500)
           // The appropriation's nature; its category's name is the register's
           // name of the whole nature.
           + QStringLiteral("339030" "3") + right(QStringLiteral("MATERIAL DE EXPEDIENTE"), 50) + QStringLiteral("3")
           + right(QStringLiteral("OUTRAS DESPESAS CORRENTES"), 50) + QStringLiteral("90")
           + right(QStringLiteral("APLICACOES DIRETAS"), 100) + QStringLiteral("30")
           + right(QStringLiteral("MATERIAL DE CONSUMO"), 100)
           // Two-digit sub-element.
           + QStringLiteral("16") + right(QStringLiteral("MATERIAL DE EXPEDIENTE"), 100)
           + QStringLiteral("0000501" "10052019" "23456789000104") + right(QStringLiteral("PAPELARIA CENTRAL LTDA"), 150)
           // The appropriation's group and complement, with the group's name.
           + QStringLiteral("1001") + right(QStringLiteral("RECURSOS ORDINARIOS"), 150)
           + right(QStringLiteral("AQUISICAO DE MATERIAL DE EXPEDIENTE NAO INFORMADO"), 1000)
           + QStringLiteral("0000000003000,00" "0000000000800,00" "0000000002200,00" "000000");
}

} // namespace

TEST(CarryOverGoldenOlder, EveryFileOf2022ForTheMonthAndTheDay)
{
    CarryOverRun run(2022);
    checkGolden(run, golden2022(true));
    checkGolden(run, {{"GerarRestosInscritos", 3337, restosInscritos2022()}});
    run.setDay(15);
    checkGolden(run, golden2022(false));
}

TEST(CarryOverGoldenOlder, EveryFileOf2020ForTheMonthAndTheDay)
{
    CarryOverRun run(2020);
    checkGolden(run, golden2020(true));
    checkGolden(run, {{"GerarRestosInscritos", 3329, {restosInscritos2020()}}});
    run.setDay(15);
    checkGolden(run, golden2020(false));
}

TEST(CarryOverGoldenOlder, The2021RegisterHasThreeDigitSubElements)
{
    // The 2021 register reads extra-budget appropriations, and writes the
    // sub-element with three digits (a record one character longer).
    CarryOverRun run(2021);
    QString want = restosInscritos2020().replace(QStringLiteral("2019" "02001"), QStringLiteral("2020" "02001"));
    want.replace(QStringLiteral("10052019"), QStringLiteral("10052020"));
    want.insert(1840, u'0');
    checkGolden(run, {{"GerarRestosInscritos", 3330, {want}}});
}
