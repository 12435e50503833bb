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

// A namespace of its own: the test program is compiled as one unit.
namespace refusals {

// The run logged one error row: of `id`, whose text holds `says` and ends
// naming `amount` as kept out of the file.
void expectOneRefusal(ExpenditureRun& run, const QString& id, const QString& says, const char* amount)
{
    const auto& rows = run.dm().errorLog().rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].id, id);
    EXPECT_TRUE(rows[0].erro.contains(says)) << rows[0].erro.toStdString();
    EXPECT_TRUE(rows[0].erro.endsWith(QStringLiteral("; VALOR FORA DO ARQUIVO: ") + QLatin1String(amount)))
        << rows[0].erro.toStdString();
}

} // namespace refusals

// The share of the reversing order 501 (which annuls 500) stored with a
// positive 20,00 on 20/03: a reversal is negative, so it is neither the
// reversal nor a payment. The day's run sent it as a payment of 20,00 while
// the month's refused it: both refuse it by its amount, in every layout
// year, and no reversal file sends it either. The payment of 15/03 is
// still sent in the month.
TEST(ExpenditureReversals, AReversalShareStoredPositiveIsRefusedByTheDayAndTheMonth)
{
    for (int year = 2020; year <= 2026; ++year) {
        for (bool day : {true, false}) {
            SCOPED_TRACE(std::to_string(year) + (day ? " 20/03" : " março"));
            ExpenditureRun run(year);
            if (day)
                run.setPeriod(QDate(year, 3, 20), QDate(year, 3, 20), true);
            run.exec(QStringLiteral("UPDATE RATEIO_PAGAMENTO SET VALOR = 20.00 WHERE ITEM = 2"));
            run.dm().resetErrorLog();
            EXPECT_TRUE(run.run(QStringLiteral("GerarPagamentos")).isEmpty());
            refusals::expectOneRefusal(
                run, QStringLiteral("PAGAMENTO: 123/3"),
                QStringLiteral("É DA ORDEM DE PAGAMENTO 501, QUE ANULA A ORDEM 500, MAS TEM VALOR POSITIVO"), "R$ 20,00");
            EXPECT_FALSE(run.fileExists(QStringLiteral("Pagamentos.txt")));
            if (!day) {
                // The payment's own share stands: without the wrong one the
                // file is the payment of 1.000,00 alone.
                run.exec(QStringLiteral("DELETE FROM RATEIO_PAGAMENTO WHERE ITEM = 2"));
                run.dm().resetErrorLog();
                const QStringList lines = run.run(QStringLiteral("GerarPagamentos"));
                ASSERT_EQ(lines.size(), 1);
                EXPECT_EQ(lines[0].mid(37, 16), QStringLiteral("0000000001000,00"));
                run.exec(QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (ITEM, PKEMP, NEMPG, NUMSUB, DTLAN, CONTA, CONTAD,"
                                        " CHEQN, VALOR, DESCO, ORDPG, ORDPGSEQ) VALUES (2, 100, '123', 3, '%1-03-20',"
                                        " '77', '1', '4568', 20.00, 0, 501, 1)")
                             .arg(year));
            }
            run.dm().resetErrorLog();
            EXPECT_TRUE(run.run(QStringLiteral("GerarEstornoPagamento")).isEmpty());
            EXPECT_TRUE(run.dm().errorLog().rows().empty());
        }
    }
}

// An annulment of 0,0049 (a host that keeps amounts with four decimals) is
// nothing at the cent: no record of 0,00 goes out, nothing is refused, and
// the run holds every other money at the cent. One of 0,005 is a cent.
TEST(ExpenditureReversals, AnAnnulmentBelowHalfACentIsNoRecord)
{
    for (int year = 2020; year <= 2026; ++year) {
        SCOPED_TRACE(year);
        ExpenditureRun run(year);
        run.fx().host().executeRaw(QStringLiteral("ALTER TABLE DESPES ALTER COLUMN VADEM TYPE NUMERIC(18, 4)"));
        run.exec(QStringLiteral("UPDATE DESPES SET VADEM = -0.0049 WHERE PKEMP = 101"));
        run.dm().resetErrorLog();
        EXPECT_TRUE(run.run(QStringLiteral("GerarEstorno")).isEmpty());
        EXPECT_TRUE(run.dm().errorLog().rows().empty());
        run.exec(QStringLiteral("UPDATE DESPES SET VADEM = -0.005 WHERE PKEMP = 101"));
        const QStringList lines = run.run(QStringLiteral("GerarEstorno"));
        ASSERT_EQ(lines.size(), 1);
        EXPECT_TRUE(lines[0].contains(QLatin1String("0000000000000,01"))) << lines[0].toStdString();
        EXPECT_TRUE(run.dm().errorLog().rows().empty());
    }
}

// A liquidation that takes its commitment beyond what was committed by its
// day (the commitment, its reinforcements and annulments up to then) went
// out without a word; the court rejects it. It is refused by its amount.
// Commitment 123 of 100,00 (its annulment gone), liquidated on 10/03.
TEST(ExpenditureLiquidations, ALiquidationBeyondItsCommitmentIsRefusedByItsAmount)
{
    const struct Case {
        const char* name;
        const char* liquidated;
        const char* reinforcedOn; // a reinforcement of 50,00 on that day, or none
        const char* refused;      // the amount named, or nullptr when sent
    } cases[] = {
        {"150,00 on 100,00", "150.00", nullptr, "R$ 150,00"},
        {"100,00 on 100,00", "100.00", nullptr, nullptr},
        {"150,00 on 100,00 reinforced before", "150.00", "05", nullptr},
        {"150,00 on 100,00 reinforced on the day", "150.00", "10", nullptr},
        {"150,00 on 100,00 reinforced after", "150.00", "20", "R$ 150,00"},
    };
    for (int year : {2020, 2022, 2024, 2026}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(year) + ' ' + c.name);
            ExpenditureRun run(year);
            run.exec(QStringLiteral("DELETE FROM DESPES WHERE PKEMP = 101"));
            run.exec(QStringLiteral("UPDATE DESPES SET VADEM = 100.00 WHERE PKEMP = 100"));
            run.exec(QStringLiteral("UPDATE DESSUB SET VADEM = %1 WHERE PKEMP = 100 AND NUMSUB = 1")
                         .arg(QLatin1String(c.liquidated)));
            if (c.reinforcedOn)
                run.exec(QStringLiteral("INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, CODIF, CATEC, TPEM, DATAE,"
                                        " VADEM, REFORCO, VINGRUPO, VINCODIGO) VALUES (103, 100, '125', 10, 7,"
                                        " '339030', 'OR', '%1-03-%2', 50.00, 'S', '1', '500')")
                             .arg(year)
                             .arg(QLatin1String(c.reinforcedOn)));
            run.dm().resetErrorLog();
            const QStringList lines = run.run(QStringLiteral("GerarLiquidacao"));
            const auto& rows = run.dm().errorLog().rows();
            if (!c.refused) {
                ASSERT_EQ(lines.size(), 1);
                EXPECT_TRUE(rows.empty()) << rows[0].erro.toStdString();
                continue;
            }
            EXPECT_TRUE(lines.isEmpty());
            refusals::expectOneRefusal(run, QStringLiteral("LIQUIDAÇÃO: 123/1"),
                                       QStringLiteral("A LIQUIDAÇÃO 123/1 DE 10/03/%1 PASSA DO VALOR EMPENHADO: COM "
                                                      "ELA, O EMPENHO 123 TEM MAIS LIQUIDADO DO QUE EMPENHADO")
                                           .arg(year),
                                       c.refused);
            EXPECT_TRUE(rows[0].solucao.contains(QStringLiteral("EMPENHADO ATÉ O DIA, COM REFORÇOS E ANULAÇÕES: R$ "
                                                                "100,00; LIQUIDADO COM ELA: R$ 150,00")))
                << rows[0].solucao.toStdString();
        }
    }
}

// A payment dated before the liquidation it pays went out without a word;
// the court rejects it. The payment of 15/03 of the liquidation moved to
// 16/03 is refused by its amount in the month and on its day; on the
// liquidation's own day it is sent.
TEST(ExpenditurePayments, APaymentBeforeItsLiquidationIsRefusedByItsAmount)
{
    for (int year = 2020; year <= 2026; ++year) {
        for (bool day : {false, true}) {
            SCOPED_TRACE(std::to_string(year) + (day ? " 15/03" : " março"));
            ExpenditureRun run(year);
            if (day)
                run.setPeriod(QDate(year, 3, 15), QDate(year, 3, 15), true);
            run.exec(QStringLiteral("UPDATE DESSUB SET DATAE = '%1-03-15' WHERE PKEMP = 100 AND NUMSUB = 1").arg(year));
            run.dm().resetErrorLog();
            EXPECT_EQ(run.run(QStringLiteral("GerarPagamentos")).size(), 1);
            EXPECT_TRUE(run.dm().errorLog().rows().empty());
            run.exec(QStringLiteral("UPDATE DESSUB SET DATAE = '%1-03-16' WHERE PKEMP = 100 AND NUMSUB = 1").arg(year));
            run.dm().resetErrorLog();
            EXPECT_TRUE(run.run(QStringLiteral("GerarPagamentos")).isEmpty());
            refusals::expectOneRefusal(
                run, QStringLiteral("PAGAMENTO: 123/1"),
                QStringLiteral("O PAGAMENTO 123/1 DE 15/03/%1 É ANTERIOR À SUA LIQUIDAÇÃO, DE 16/03/%1").arg(year),
                "R$ 1.000,00");
        }
    }
}

// A reversal takes back what the part it reverses was sent as. Liquidation
// 1 and payment order 500 of 500,0025 each went as 500,00, the other half
// (liquidation 4, order 502) as 500,01 (the commitment's running total at
// the cent); each reversed whole (the liquidation reversal 2 of
// liquidation 1, the order 501 annulling 500) is 500,00, in the month and
// on its day. Rounded by the commitment's running total it was 500,01: a
// cent more than what it reversed.
TEST(ExpenditureReversals, AReversalOfASubCentPartTakesBackWhatThePartWasSentAs)
{
    for (int year = 2020; year <= 2026; ++year) {
        for (bool day : {false, true}) {
            SCOPED_TRACE(std::to_string(year) + (day ? " (dia)" : " (mês)"));
            ExpenditureRun run(year);
            Connection& c = run.fx().host();
            c.executeRaw(QStringLiteral("ALTER TABLE DESSUB ALTER COLUMN VADEM TYPE NUMERIC(18, 4)"));
            c.executeRaw(QStringLiteral("ALTER TABLE RATEIO_PAGAMENTO ALTER COLUMN VALOR TYPE NUMERIC(18, 4)"));
            run.exec(QStringLiteral("UPDATE DESSUB SET VADEM = 500.0025 WHERE PKEMP = 100 AND NUMSUB = 1"));
            run.exec(QStringLiteral("INSERT INTO DESSUB (PKEMP, NUMSUB, DATAE, VADEM, PRODU) VALUES (100, 4, '%1-03-11',"
                                    " 500.0025, 'Liquidação parcial')")
                         .arg(year));
            run.exec(QStringLiteral("INSERT INTO NOTA (PK_NOTA, PKEMP, NUMSUB, NOTA, SERIE, DTLAN, VALOR, TIPO_PB)"
                                    " VALUES (2, 100, 4, 'NF-00124', 'A1', '%1-03-11', 500.00, '01')")
                         .arg(year));
            run.exec(QStringLiteral("UPDATE DESSUB SET VADEM = -500.0025 WHERE PKEMP = 100 AND NUMSUB = 2"));
            run.exec(QStringLiteral("UPDATE RATEIO_PAGAMENTO SET VALOR = 500.0025 WHERE ITEM = 1"));
            run.exec(QStringLiteral("INSERT INTO ORDPAG (ORDPG, VALOR, COMP, EMPRESA, PRODU) VALUES (502, 500.0025, 'N', 1,"
                                    " 'Pagamento')"));
            run.exec(QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (ITEM, PKEMP, NEMPG, NUMSUB, DTLAN, CONTA, CONTAD, CHEQN,"
                                    " VALOR, DESCO, ORDPG, ORDPGSEQ) VALUES (3, 100, '123', 1, '%1-03-15', '77', '1',"
                                    " '4567', 500.0025, 0, 502, 2)")
                         .arg(year));
            run.exec(QStringLiteral("UPDATE RATEIO_PAGAMENTO SET VALOR = -500.0025 WHERE ITEM = 2"));
            const struct {
                const char* writer;
                int at;      // the value field
                int dayOf;   // the reversal's day
            } files[] = {{"GerarEstornoLiquidacao", 164, 12}, {"GerarEstornoPagamento", 158, 20}};
            for (const auto& f : files) {
                SCOPED_TRACE(f.writer);
                if (day)
                    run.setPeriod(QDate(year, 3, f.dayOf), QDate(year, 3, f.dayOf), true);
                const QStringList lines = run.run(QString::fromLatin1(f.writer));
                ASSERT_EQ(lines.size(), 1);
                EXPECT_EQ(lines[0].mid(f.at, 16), QStringLiteral("0000000000500,00"));
            }
            if (day)
                continue;
            // The parts as sent: 500,00 and 500,01 liquidated, 1.000,01
            // paid in one record.
            QStringList liquidated;
            for (const QString& l : run.run(QStringLiteral("GerarLiquidacao")))
                liquidated << l.mid(134, 16);
            liquidated.sort();
            EXPECT_EQ(liquidated.join(u' ').remove(u'-'), QStringLiteral("0000000000500,00 0000000000500,01"));
            const QStringList paid = run.run(QStringLiteral("GerarPagamentos"));
            ASSERT_EQ(paid.size(), 1);
            EXPECT_EQ(paid[0].mid(37, 16), QStringLiteral("0000000001000,01"));
        }
    }
}
