// Every bank-account and balance file of the 2026 layout and of the 2021
// layout (the 2020-2021 group), and the balance by complementary code of
// 2024 and 2022, written from the same exercise (tests/fixtures/seed/bank)
// for March and for the day 15/03, compared record by record with the
// court's layout spelled out field by field.

#include "BankGolden.h"

#include <gtest/gtest.h>

using namespace bankgolden;

namespace {

std::vector<Golden> golden2026()
{
    return {
        {"GerarCadastroContaBancaria",
         104,
         Order::None,
         {// Only the accounts entered in March; 66 was closed after the
          // period's first day (indicator 0), 88 is open (1).
          QStringLiteral("201001" "0000000000088" "1" "104" "000042") + pad(QStringLiteral("CONTA ARRECADACAO"), 60)
              + QStringLiteral("1") + kPrefeitura,
          QStringLiteral("201001" "0000000000066" "0" "001" "012345") + pad(QStringLiteral("CONVENIO ENCERRADO"), 60)
              + QStringLiteral("7") + kPrefeitura}},
        {"GerarRelacionamentoCCorrenteFontePagadora",
         47,
         Order::FirstLine,
         {// The fixed record of account zero, then the pairs whose first
          // treasury movement (opening balances aside) is in March.
          QStringLiteral("201001" "0000000000000" "000000" "000" "1" "500" "1") + kPrefeitura,
          QStringLiteral("201001" "0000000000088" "000042" "104" "1" "540" "1") + kPrefeitura,
          QStringLiteral("201001" "0000000000088" "000042" "104" "1" "500" "1") + kPrefeitura,
          QStringLiteral("201001" "0000000000066" "012345" "001" "1" "500" "7") + kPrefeitura,
          QStringLiteral("201001" "0000000000055" "012345" "001" "1" "600" "7") + kFundoSaude}},
        {"GerarSaldoInicial",
         59,
         Order::None,
         {// The detail balances summed per account (88: 250,00 and a null);
          // the cash accounts summed per entity, branch and bank; 66 closed.
          QStringLiteral("201001" "0000000000077" "012345" "001" "0000000010000,00" "7") + kFundo,
          QStringLiteral("201001" "0000000000088" "000042" "104" "0000000000250,00" "1") + kPrefeitura,
          QStringLiteral("201001" "0000000000055" "012345" "001" "0000000005000,00" "7") + kFundoSaude,
          QStringLiteral("201001" "0000000000000" "000000" "000" "0000000000035,50" "1") + kPrefeitura,
          QStringLiteral("201001" "0000000000000" "000000" "000" "0000000000034,50" "1") + kFundoSaude}},
        {"GerarSaldoMensal",
         59,
         Order::Exact,
         {// The statement balances of the bank accounts (88 negative, no
          // sign), then one cash record for both entities' cash accounts
          // with the unit's first entity's CNPJ.
          QStringLiteral("201001" "0000000000077" "012345" "001" "0000000012500,00" "7") + kFundo,
          QStringLiteral("201001" "0000000000088" "000042" "104" "0000000000150,00" "1") + kPrefeitura,
          QStringLiteral("201001" "0000000000055" "012345" "001" "0000000005200,00" "7") + kFundoSaude,
          QStringLiteral("201001" "0000000000000" "000000" "000" "0000000000070,00" "1") + kPrefeitura}},
        {"GerarConciliacaoBancaria", 243, Order::Exact, reconciliation2026()},
        {"GerarMovimentacaoEntreContasBancarias",
         83,
         Order::Exact,
         {// By transfer number; the one of zero, the chamber's and April's
          // are left out; the negative amount has no sign; the number of
          // eight digits keeps its first seven.
          QStringLiteral("201001" "001" "012345" "0000000000077" "7" "104" "000042" "0000000000088" "1"
                         "0000000002000,00" "15032026" "0000042"),
          QStringLiteral("201001" "104" "000042" "0000000000088" "1" "001" "012345" "0000000000055" "7"
                         "0000000000250,00" "20032026" "0000043"),
          QStringLiteral("201001" "001" "012345" "0000000000055" "7" "000" "000000" "0000000000901" "1"
                         "0000000000010,00" "31032026" "1234567")}},
    };
}

std::vector<Golden> golden2021()
{
    return {
        {"GerarCadastroContaBancaria",
         96,
         Order::None,
         {QStringLiteral("201001" "0000000000088" "1" "104" "000042") + pad(QStringLiteral("CONTA ARRECADACAO"), 60)
              + QStringLiteral("1" "000000"),
          QStringLiteral("201001" "0000000000066" "0" "001" "012345") + pad(QStringLiteral("CONVENIO ENCERRADO"), 60)
              + QStringLiteral("7" "000000")}},
        {"GerarRelacionamentoCCorrenteFontePagadora",
         39,
         Order::FirstLine,
         {// The fixed record as long as the data records, its fields lined
          // up with theirs; the pairs of the accounts entered in March, with
          // the court code of the link ("0000" for a link without one).
          QStringLiteral("201001" "0000000000000" "000000" "000" "0000" "1" "000000"),
          QStringLiteral("201001" "0000000000088" "000042" "104" "1214" "1" "000000"),
          QStringLiteral("201001" "0000000000088" "000042" "104" "1001" "1" "000000"),
          QStringLiteral("201001" "0000000000066" "012345" "001" "0000" "7" "000000")}},
        {"GerarSaldoInicial",
         51,
         Order::None,
         {QStringLiteral("201001" "0000000000077" "012345" "001" "0000000010000,00" "3" "000000"),
          QStringLiteral("201001" "0000000000088" "000042" "104" "0000000000250,00" "1" "000000"),
          QStringLiteral("201001" "0000000000055" "012345" "001" "0000000005000,00" "4" "000000"),
          // The two entities' cash records share the court's key (no CNPJ
          // in this layout): one record, their sum (as the monthly balance).
          QStringLiteral("201001" "0000000000000" "000000" "000" "0000000000070,00" "1" "000000")}},
        {"GerarSaldoMensal",
         51,
         Order::Exact,
         {// Signed money; the cash record sums every cash account.
          QStringLiteral("201001" "0000000000077" "012345" "001" "0000000012500,00" "3" "000000"),
          QStringLiteral("201001" "0000000000088" "000042" "104" "-000000000150,00" "1" "000000"),
          QStringLiteral("201001" "0000000000055" "012345" "001" "0000000005200,00" "4" "000000"),
          QStringLiteral("201001" "0000000000000" "000000" "000" "0000000000070,00" "1" "000000")}},
        {"GerarConciliacaoBancaria", 235, Order::Exact, reconciliation2021()},
    };
}

std::vector<Golden> goldenDay2026()
{
    // Nothing was entered on 15/03; the pairs that first moved that day;
    // the opening balances as in the month, and 66's (0,00): closed on
    // 20/03, it is open on the day; the reconciliation of the day.
    return {
        {"GerarCadastroContaBancaria", 104, Order::None, {}},
        {"GerarRelacionamentoCCorrenteFontePagadora",
         47,
         Order::FirstLine,
         {QStringLiteral("201001" "0000000000000" "000000" "000" "1" "500" "1") + kPrefeitura,
          QStringLiteral("201001" "0000000000088" "000042" "104" "1" "500" "1") + kPrefeitura,
          QStringLiteral("201001" "0000000000055" "012345" "001" "1" "600" "7") + kFundoSaude}},
        {"GerarSaldoInicial",
         59,
         Order::None,
         {QStringLiteral("201001" "0000000000077" "012345" "001" "0000000010000,00" "7") + kFundo,
          QStringLiteral("201001" "0000000000088" "000042" "104" "0000000000250,00" "1") + kPrefeitura,
          QStringLiteral("201001" "0000000000066" "012345" "001" "0000000000000,00" "7") + kPrefeitura,
          QStringLiteral("201001" "0000000000055" "012345" "001" "0000000005000,00" "7") + kFundoSaude,
          QStringLiteral("201001" "0000000000000" "000000" "000" "0000000000035,50" "1") + kPrefeitura,
          QStringLiteral("201001" "0000000000000" "000000" "000" "0000000000034,50" "1") + kFundoSaude}},
        {"GerarSaldoMensal",
         59,
         Order::Exact,
         {QStringLiteral("201001" "0000000000077" "012345" "001" "0000000011000,00" "7") + kFundo,
          QStringLiteral("201001" "0000000000055" "012345" "001" "0000000005000,00" "7") + kFundoSaude,
          QStringLiteral("201001" "0000000000000" "000000" "000" "0000000000040,00" "1") + kPrefeitura}},
        {"GerarConciliacaoBancaria", 243, Order::Exact, reconciliationOfTheDay2026()},
        {"GerarMovimentacaoEntreContasBancarias",
         83,
         Order::Exact,
         {QStringLiteral("201001" "001" "012345" "0000000000077" "7" "104" "000042" "0000000000088" "1"
                         "0000000002000,00" "15032026" "0000042")}},
    };
}

// 2024: the account's balance once although 88 has two detail rows of one
// type code; one cash record per source and complementary code, summed
// over both entities, with the unit's first entity's CNPJ.
std::vector<Golden> goldenByCode2024()
{
    return {{"GerarSaldoMensalCoConciliado",
             72,
             Order::Exact,
             {QStringLiteral("201001" "032024" "001" "012345" "0000000000077" "7" "500" "1001" "0000000012500,00") + kFundo,
              QStringLiteral("201001" "032024" "104" "000042" "0000000000088" "1" "540" "1070" "0000000000150,00")
                  + kPrefeitura,
              QStringLiteral("201001" "032024" "001" "012345" "0000000000055" "7" "600" "1002" "0000000005200,00")
                  + kFundoSaude,
              QStringLiteral("201001" "032024" "000" "000000" "0000000000000" "1" "500" "1001" "0000000000050,00")
                  + kPrefeitura,
              QStringLiteral("201001" "032024" "000" "000000" "0000000000000" "1" "600" "1002" "0000000000020,00")
                  + kPrefeitura}}};
}

// 2022: the 2022 type codes and signed money.
std::vector<Golden> goldenByCode2022()
{
    return {{"GerarSaldoMensalCoConciliado",
             72,
             Order::Exact,
             {QStringLiteral("201001" "032022" "001" "012345" "0000000000077" "3" "500" "1001" "0000000012500,00") + kFundo,
              QStringLiteral("201001" "032022" "104" "000042" "0000000000088" "1" "540" "1070" "-000000000150,00")
                  + kPrefeitura,
              QStringLiteral("201001" "032022" "001" "012345" "0000000000055" "4" "600" "1002" "0000000005200,00")
                  + kFundoSaude,
              QStringLiteral("201001" "032022" "000" "000000" "0000000000000" "1" "500" "1001" "0000000000050,00")
                  + kPrefeitura,
              QStringLiteral("201001" "032022" "000" "000000" "0000000000000" "1" "600" "1002" "0000000000020,00")
                  + kPrefeitura}}};
}

} // namespace

TEST(BankGolden, ExpectedRecordsHaveTheLayoutLengths)
{
    // Every record written out here is as long as its layout says: a slip
    // in a literal shows here, before any writer runs.
    for (const auto& table : {golden2026(), golden2021(), goldenDay2026(), goldenByCode2024(), goldenByCode2022()})
        for (const Golden& g : table)
            for (const QString& l : g.lines)
                EXPECT_EQ(l.size(), g.width) << g.writer << ": " << l.toStdString();
}

TEST(BankGolden, TheExerciseFollowsItsYear)
{
    // The test exercise of every layout group: the unit's two entities, the
    // month of March, the reconciliation of the month's last day and of the
    // 15th, and no file before a writer runs.
    for (int year : {2021, 2024, 2026}) {
        SCOPED_TRACE(year);
        BankRun run(year);
        const RunVariables& v = run.dm().vars();
        EXPECT_EQ(v.wListaEmpresas, QStringLiteral("1,3"));
        EXPECT_EQ(v.wPrefixo, QStringLiteral("20100103%1").arg(year));
        EXPECT_TRUE(run.path(QStringLiteral("GerarSaldoMensal"))
                        .endsWith(QStringLiteral("20100103%1SaldoMensal.txt").arg(year)));
        EXPECT_FALSE(run.fileExists(QStringLiteral("GerarSaldoMensal")));
        EXPECT_EQ(run.statusRow(QStringLiteral("GerarSaldoMensal")), nullptr);
        for (const auto& [day, rows] : {std::pair{31, 8}, std::pair{15, 4}})
            EXPECT_EQ(run.fx()
                          .host()
                          .scalar(QStringLiteral("SELECT COUNT(*) FROM CONCILIA(:DIA) WHERE GRUPO = 0"),
                                  {{QStringLiteral("DIA"), DbValue(QDate(year, 3, day))}})
                          .asInt(),
                      rows)
                << day;
    }
}

TEST(BankGolden, EveryFileOf2026)
{
    BankRun run(2026);
    check(run, golden2026());
}

TEST(BankGolden, EveryFileOf2021)
{
    BankRun run(2021);
    check(run, golden2021());
}

TEST(BankGolden, DayOf2026)
{
    BankRun run(2026);
    run.setDay(3, 15);
    check(run, goldenDay2026());
    EXPECT_EQ(run.statusRow(QStringLiteral("GerarSaldoMensal"))->caption,
              QStringLiteral("20100115032026SaldoMensal.txt"));
}

TEST(BankGolden, MonthlyBalanceByComplementaryCode)
{
    {
        BankRun run(2024);
        check(run, goldenByCode2024());
        // The day writes the month of the day.
        run.setDay(3, 15);
        const QStringList day = run.run(QStringLiteral("GerarSaldoMensalCoConciliado"));
        ASSERT_EQ(day.size(), 3);
        for (const QString& l : day)
            EXPECT_EQ(l.mid(6, 6).toStdString(), "032024");
    }
    BankRun run(2022);
    check(run, goldenByCode2022());
}

TEST(BankGolden, ConsolidatedExport)
{
    // Every entity's accounts; the chamber's records carry its own unit.
    BankRun run(2026);
    run.setConsolidated(true);
    const QStringList balances = run.run(QStringLiteral("GerarSaldoMensal"));
    ASSERT_EQ(balances.size(), 5);
    EXPECT_EQ(balances[2].toStdString(),
              (QStringLiteral("201002" "0000000000099" "000042" "104" "0000000000999,99" "1") + kCamara).toStdString());
    EXPECT_EQ(balances[4].toStdString(),
              (QStringLiteral("201001" "0000000000000" "000000" "000" "0000000000070,00" "1") + kPrefeitura)
                  .toStdString());
    const QStringList transfers = run.run(QStringLiteral("GerarMovimentacaoEntreContasBancarias"));
    ASSERT_EQ(transfers.size(), 4);
    EXPECT_EQ(transfers[2].toStdString(), "201002" "104" "000042" "0000000000099" "1" "001" "012345" "0000000000077"
                                          "7" "0000000000500,00" "25032026" "0000045");
    // The reconciliation numbers the chamber's record in the one sequence.
    const QStringList reconciliation = run.run(QStringLiteral("GerarConciliacaoBancaria"));
    ASSERT_EQ(reconciliation.size(), 13);
    EXPECT_EQ(reconciliation[8].left(37).toStdString(), "201002" "0000000000099" "000042" "104" "00000009" "1");
}
