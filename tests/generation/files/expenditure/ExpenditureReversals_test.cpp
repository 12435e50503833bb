// The court's retention type of a retention and of its reversal, by layout
// year; the valid-records switch of the commitment reversals; how the
// liquidation and payment reversals find what they reverse, and how a
// liquidation meets its invoices.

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
        // A blank stored type is not given, as a NULL one: the court takes
        // no blank type (it was written blank, a key the court matches).
        {2026, "", "218810108", "9999", "1"},
        {2026, " ", "218890000", "1114.51.00", "1"},
        {2025, " ", "218810108", "9999", "5"},
        {2024, " ", "218810108", "9999", "5"},
        {2023, " ", "218810104", "1114", "5"},
        {2022, "", "218810104", "1114", "5"},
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
// none, and its error row names the amount it keeps out of the file.
TEST(ExpenditureReversals, PaymentReversalPairedWithTheAnnulledOrder)
{
    ExpenditureRun run(2026);
    run.exec(QStringLiteral("UPDATE ORDPAG SET ORDPG_ANULA = NULL WHERE ORDPG = 501"));
    EXPECT_TRUE(run.run(QStringLiteral("GerarEstornoPagamento")).isEmpty());
    ASSERT_EQ(run.dm().errorLog().rows().size(), 1u);
    ASSERT_TRUE(run.dm().errorLog().rows()[0].valor.has_value()) << run.dm().errorLog().rows()[0].erro.toStdString();
    EXPECT_FALSE(run.dm().errorLog().rows()[0].valor->isZero());
    ExpenditureRun older(2025);
    older.exec(QStringLiteral("UPDATE ORDPAG SET ORDPG_ANULA = NULL WHERE ORDPG = 501"));
    const QStringList lines = older.run(QStringLiteral("GerarEstornoPagamento"));
    ASSERT_EQ(lines.size(), 1);
    // 2025: the split row's item and its sequence in the order.
    EXPECT_EQ(lines[0].mid(22, 7), QStringLiteral("0000002"));
    EXPECT_EQ(lines[0].mid(174, 7), QStringLiteral("0000001"));
}

// 2026: the annulled order paid the commitment from two accounts and also
// paid a second commitment. The reversal of 400,00 is paired with its own
// commitment's payment alone and counted once, as the 2025 layout writes it.
TEST(ExpenditureReversals, PaymentReversalCountedOnceAgainstASplitOrder)
{
    for (int year : {2026, 2025}) {
        SCOPED_TRACE(year);
        ExpenditureRun run(year);
        const QString y = QString::number(year);
        run.exec(QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (ITEM, PKEMP, NEMPG, NUMSUB, DTLAN, CONTA, CONTAD, CHEQN,"
                                " VALOR, DESCO, ORDPG, ORDPGSEQ) VALUES (3, 100, '123', 1, '%1-03-15', '78', '1',"
                                " '4569', 500.00, 0, 500, 2)").arg(y));
        run.exec(QStringLiteral("INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, CATEC, DATAE, VADEM, VINGRUPO, VINCODIGO)"
                                " VALUES (102, '130', 10, 7, '339030', '%1-03-02', 200.00, '1', '500')").arg(y));
        run.exec(QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (ITEM, PKEMP, NEMPG, NUMSUB, DTLAN, CONTA, CONTAD, CHEQN,"
                                " VALOR, DESCO, ORDPG, ORDPGSEQ) VALUES (4, 102, '130', 4, '%1-03-15', '77', '1',"
                                " '4569', 200.00, 0, 500, 3)").arg(y));
        const QStringList lines = run.run(QStringLiteral("GerarEstornoPagamento"));
        ASSERT_EQ(lines.size(), 1);
        EXPECT_EQ(lines[0].mid(15, 7), QStringLiteral("0000123"));
        EXPECT_EQ(lines[0].mid(158, 16), QStringLiteral("0000000000400,00"));
        if (year == 2026) {
            EXPECT_EQ(lines[0].mid(22, 7), QStringLiteral("0000001")); // the payment reversed
            EXPECT_EQ(lines[0].mid(174, 7), QStringLiteral("0000003")); // the reversal's own number
        }
    }
}

// An invoice row stored twice is one invoice: the liquidated value is the
// liquidation's, not twice it.
TEST(ExpenditureLiquidations, DuplicatedInvoiceRowCountsTheLiquidationOnce)
{
    for (int year : {2026, 2025, 2021}) {
        SCOPED_TRACE(year);
        ExpenditureRun run(year);
        run.exec(QStringLiteral("INSERT INTO NOTA (PK_NOTA, PKEMP, NUMSUB, NOTA, SERIE, DTLAN, VALOR, TIPO_PB,"
                                " NFE_CHAVE_ACESSO) SELECT 2, PKEMP, NUMSUB, NOTA, SERIE, DTLAN, VALOR, TIPO_PB,"
                                " NFE_CHAVE_ACESSO FROM NOTA WHERE PK_NOTA = 1"));
        const QStringList lines = run.run(QStringLiteral("GerarLiquidacao"));
        ASSERT_EQ(lines.size(), 1);
        EXPECT_EQ(lines[0].mid(118, 16), QStringLiteral("0000000001000,00")); // the invoice
        EXPECT_EQ(lines[0].mid(134, 16), QStringLiteral("0000000001000,00")); // the liquidation
    }
}

// Two invoices on one liquidation: the court's record holds one, so the
// second is refused with a row that says, in full, that each invoice needs
// its own liquidation (the duplicate-key text was cut in the middle of an
// invoice's value); the liquidation's value is in the file once.
TEST(ExpenditureLiquidations, TwoInvoicesOnOneLiquidationAreRefusedWithAWholeText)
{
    for (int year : {2026, 2025, 2021}) {
        SCOPED_TRACE(year);
        ExpenditureRun run(year);
        run.exec(QStringLiteral("INSERT INTO NOTA (PK_NOTA, PKEMP, NUMSUB, NOTA, SERIE, DTLAN, VALOR, TIPO_PB,"
                                " NFE_CHAVE_ACESSO) VALUES (2, 100, 1, 'NF-00124', 'A1', '%1-03-09', 300.00, '01',"
                                " '25260312345678000190550010000045681000045689')")
                     .arg(year));
        run.run(QStringLiteral("GerarLiquidacao"));
        EXPECT_FALSE(run.fileExists(QStringLiteral("Liquidacao.txt")));
        const std::vector<StatusRow>& status = run.dm().statusList().rows();
        ASSERT_FALSE(status.empty());
        EXPECT_TRUE(status.back().caption.endsWith(QStringLiteral("Liquidacao.txt"), Qt::CaseInsensitive));
        EXPECT_EQ(status.back().state, TStatusArquivo::stDadosIncorretos);
        EXPECT_EQ(status.back().linhas, QStringLiteral("1")) << "the liquidation with its first invoice";
        const std::vector<ErrorLogRow>& log = run.dm().errorLog().rows();
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0].id.toStdString(), "LIQUIDAÇÃO: 123/1");
        EXPECT_EQ(log[0].erro.toStdString(),
                  "A LIQUIDAÇÃO 1 DO EMPENHO 123 TEM MAIS DE UMA NOTA FISCAL (NF-00123 E NF-00124), E O REGISTRO DE "
                  "LIQUIDAÇÃO DO TRIBUNAL LEVA UMA SÓ NOTA");
        EXPECT_EQ(log[0].solucao.toStdString(),
                  "REGISTRE UMA LIQUIDAÇÃO PARA CADA NOTA FISCAL NO MÓDULO LAVRIS MENU \"DESPESA\", 2-LIQUIDAÇÃO");
    }
}

// A payment reversal share that names no commitment key (RATEIO_PAGAMENTO.PKEMP
// NULL) cannot be placed: each file that may own it (the exercise's, the
// carried-over and the extra-budget reversals) refuses it once, in every
// layout year, naming the amount the record would have sent (400,00, never
// its stored negative) and the share by what it does name: its commitment's
// number, else its order and liquidation, never a name built from nothing
// ("/3", "SUBEMPENHO /3", "ESTORNO: ").
TEST(ExpenditureReversals, KeylessReversalShareNamedWithItsAmount)
{
    struct Case {
        const char* change;
        const char* named;
    };
    const Case cases[] = {
        {"UPDATE RATEIO_PAGAMENTO SET PKEMP = NULL WHERE ITEM = 2", "123/3"},
        {"UPDATE RATEIO_PAGAMENTO SET PKEMP = NULL, NEMPG = NULL WHERE ITEM = 2", "OP 501, LIQ. 3"},
    };
    for (int year : {2020, 2021, 2022, 2024, 2025, 2026}) {
        for (const char* writer : {"GerarEstornoPagamento", "GerarEstornoPagamentoRestos", "GerarEstornoDespesaExtra"}) {
            for (const Case& c : cases) {
                SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(year).arg(QLatin1String(writer), QLatin1String(c.change)).toStdString());
                ExpenditureRun run(year);
                run.exec(QString::fromLatin1(c.change));
                EXPECT_TRUE(run.run(QString::fromLatin1(writer)).isEmpty());
                const auto& rows = run.dm().errorLog().rows();
                ASSERT_EQ(rows.size(), 1u);
                const ErrorLogRow& e = rows[0];
                const QString date = QStringLiteral(" DE 20/03/%1").arg(year);
                EXPECT_TRUE(e.id.contains(QLatin1String(c.named) + date)) << e.id.toStdString();
                EXPECT_TRUE(e.erro.contains(QLatin1String(c.named))) << e.erro.toStdString();
                for (const QString& nothing : {QStringLiteral(" /"), QStringLiteral("  "), QStringLiteral(": DE")})
                    EXPECT_FALSE(e.id.contains(nothing) || e.erro.contains(nothing))
                        << e.id.toStdString() << " | " << e.erro.toStdString();
                ASSERT_TRUE(e.valor.has_value()) << e.erro.toStdString();
                EXPECT_EQ(e.valor->toString(), QStringLiteral("400.00"));
                EXPECT_TRUE(e.erro.endsWith(QStringLiteral("; VALOR FORA DO ARQUIVO: R$ 400,00"))) << e.erro.toStdString();
            }
        }
    }
}
