// The court's retention type of a retention and of its reversal, by layout
// year; the valid-records switch of the commitment reversals; how the
// liquidation and payment reversals find what they reverse.

#include "ExpenditureRun.h"

#include <gtest/gtest.h>

TEST(ExpenditureRetentionTypes, ByLayoutYear)
{
    struct Case {
        int year;
        const char* stored;   // TIPO_RET_PB, or nullptr for NULL
        const char* ledger;   // BALCO_TCE
        const char* revenue;  // CODRE
        const char* type;
    } const cases[] = {
        {2026, "2", "218810108", "1113.03.11", "2"},        // the stored type wins
        {2026, nullptr, "218810108", "1113.03.11", "1"},    // then the ledger account
        {2026, nullptr, "218890000", "1114.51.00", "1"},    // then the revenue code
        {2026, nullptr, "218890000", "9999", "5"},          // else other consignments
        {2026, nullptr, "218810110", "9999", "7"},
        {2026, "", "218810108", "9999", " "},               // an empty stored type stays empty
        {2024, "3", "218810108", "1114.00", "1"},           // the revenue code goes first
        {2024, nullptr, "218810108", "9999", "5"},          // the ledger account plays no part
        {2022, "4", "218810104", "1114", "4"},
        {2021, "4", "218810102", "1114", "3"},              // the whole ledger account alone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + " " + c.ledger + " " + c.revenue);
        ExpenditureRun run(c.year);
        run.exec(QStringLiteral("UPDATE OR INSERT INTO RECTAB (CODRE) VALUES ('%1') MATCHING (CODRE)").arg(QLatin1String(c.revenue)));
        run.exec(QStringLiteral("UPDATE RECDIS SET TIPO_RET_PB = %1, BALCO_TCE = '%2', CODRE = '%3'")
                     .arg(c.stored ? QStringLiteral("'%1'").arg(QLatin1String(c.stored)) : QStringLiteral("NULL"),
                          QLatin1String(c.ledger), QLatin1String(c.revenue)));
        const QStringList retentions = run.run(QStringLiteral("GerarRetencao"));
        ASSERT_EQ(retentions.size(), 1);
        EXPECT_EQ(retentions[0].mid(45, 1), QLatin1String(c.type));
        const QStringList reversals = run.run(QStringLiteral("GerarEstornoRetencao"));
        ASSERT_EQ(reversals.size(), 1);
        EXPECT_EQ(reversals[0].mid(29, 1), QLatin1String(c.type));
    }
}

TEST(ExpenditureRetentionTypes, OnlyValidRecordsLeavesOutReversalsOfSuppliersWithoutDocument)
{
    ExpenditureRun run(2026);
    run.exec(QStringLiteral("UPDATE DESFOR SET INSMF = ''"));
    EXPECT_EQ(run.run(QStringLiteral("GerarEstorno")).size(), 1);
    run.dm().vars().wApenasValidos = true;
    EXPECT_TRUE(run.run(QStringLiteral("GerarEstorno")).isEmpty());
    run.exec(QStringLiteral("UPDATE DESFOR SET INSMF = '123'"));
    EXPECT_EQ(run.run(QStringLiteral("GerarEstorno")).size(), 1);
    run.dm().vars().wApenasValidos = false;
}

// Liquidation rows that name the reversal's own number do not multiply its
// amount (2024 and 2025 once joined them and added the amount once for each).
TEST(ExpenditureReversals, LiquidationReversalCountedOnce)
{
    ExpenditureRun run(2025);
    run.exec(QStringLiteral("INSERT INTO DESSUB (PKEMP, NUMSUB, NUMSUBA, DATAE, VADEM) VALUES (100, 3, 2, '2025-04-02', 10)"));
    run.exec(QStringLiteral("INSERT INTO DESSUB (PKEMP, NUMSUB, NUMSUBA, DATAE, VADEM) VALUES (100, 4, 2, '2025-04-03', 10)"));
    const QStringList lines = run.run(QStringLiteral("GerarEstornoLiquidacao"));
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].mid(164, 16), QStringLiteral("0000000000250,00"));
}

// 2026 pairs a payment reversal with the order it annuls: one record per
// payment number of that order; a reversal whose order annuls nothing gives
// none.
TEST(ExpenditureReversals, PaymentReversalPairedWithTheAnnulledOrder)
{
    ExpenditureRun run(2026);
    run.exec(QStringLiteral("UPDATE ORDPAG SET ORDPG_ANULA = NULL WHERE ORDPG = 501"));
    EXPECT_TRUE(run.run(QStringLiteral("GerarEstornoPagamento")).isEmpty());
    ExpenditureRun older(2025);
    older.exec(QStringLiteral("UPDATE ORDPAG SET ORDPG_ANULA = NULL WHERE ORDPG = 501"));
    const QStringList lines = older.run(QStringLiteral("GerarEstornoPagamento"));
    ASSERT_EQ(lines.size(), 1);
    // 2025: the split row's item and its sequence in the order.
    EXPECT_EQ(lines[0].mid(22, 7), QStringLiteral("0000002"));
    EXPECT_EQ(lines[0].mid(174, 7), QStringLiteral("0000001"));
}
