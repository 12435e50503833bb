// The payments file's value query and the period rules of the family: a
// text commitment number, a budget unit missing from the unit register, a
// payment split over two accounts, and a daily run.

#include "ExpenditureRun.h"

#include <QFile>
#include <gtest/gtest.h>

TEST(ExpenditurePayments, TextCommitmentNumberAndMissingUnitRowKeepThePayment)
{
    ExpenditureRun run(2025);
    // A second payment with a numeric commitment number stands beside the
    // text one: one bad row must not spoil the others.
    run.exec(QStringLiteral("UPDATE DESPES SET NEMPG = '123/025' WHERE PKEMP = 100"));
    run.exec(QStringLiteral("UPDATE RATEIO_PAGAMENTO SET NEMPG = '123/025'"));
    run.exec(QStringLiteral("DELETE FROM TABUNIDADE"));
    run.exec(QStringLiteral("INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, CATEC, DATAE, VADEM, VINGRUPO, VINCODIGO)"
                            " VALUES (102, '130', 10, 7, '339030', '2025-03-02', 80.00, '1', '500')"));
    run.exec(QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (ITEM, PKEMP, NEMPG, NUMSUB, DTLAN, CONTA, CONTAD, CHEQN,"
                            " VALOR, DESCO, ORDPG) VALUES (3, 102, '130', 1, '2025-03-18', '77', '1', ' ', 80.00, 0, 500)"));
    const QStringList lines = run.run(QStringLiteral("GerarPagamentos"));
    ASSERT_EQ(lines.size(), 2);
    // Ordered by commitment number as text: "123/025" before "130".
    EXPECT_EQ(lines[0].left(53).toStdString(),
              "201001" "2025" "00000" "0123025" "0000001" "15032025" "0000000001000,00");
    EXPECT_EQ(lines[1].left(53).toStdString(),
              "201001" "2025" "00000" "0000130" "0000001" "18032025" "0000000000080,00");
    // An empty cheque number is written as zeros.
    EXPECT_EQ(lines[1].mid(75, 6), QStringLiteral("000000"));
    EXPECT_TRUE(run.dm().errorLog().isEmpty());
}

TEST(ExpenditurePayments, SplitPaymentGivesEachRecordItsOwnPart)
{
    ExpenditureRun run(2026);
    run.exec(QStringLiteral("INSERT INTO DESCON (CONTA, AGENCIA, BANCO) VALUES ('78', '999', '104')"));
    run.exec(QStringLiteral("INSERT INTO DESCON_DETALHE (CONTA, CONTAD, BALCO_TCE, FONTE_STN)"
                            " VALUES ('78', '1', '111111900', '1.500')"));
    run.exec(QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (ITEM, PKEMP, NEMPG, NUMSUB, DTLAN, CONTA, CONTAD, CHEQN,"
                            " VALOR, DESCO, ORDPG) VALUES (3, 100, '123', 1, '2026-03-16', '78', '1', '4569', 250.00,"
                            " 0, 500)"));
    const QStringList lines = run.run(QStringLiteral("GerarPagamentos"));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].mid(29, 37).toStdString(), "15032026" "0000000001000,00" "0000000000077");
    EXPECT_EQ(lines[1].mid(29, 37).toStdString(), "16032026" "0000000000250,00" "0000000000078");
}

TEST(ExpenditurePayments, NegativeSplitRowsAloneWriteNothing)
{
    ExpenditureRun run(2026);
    run.exec(QStringLiteral("DELETE FROM RATEIO_PAGAMENTO WHERE ITEM = 1"));
    const QStringList lines = run.run(QStringLiteral("GerarPagamentos"));
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_TRUE(run.fileExists(QStringLiteral("Pagamentos.txt")));
    EXPECT_TRUE(run.dm().vars().wGerouDados);
}

TEST(ExpenditurePeriod, DailyRunWritesOnlyTheDay)
{
    ExpenditureRun run(2026);
    run.writeCodeTables();
    run.setPeriod(QDate(2026, 3, 15), QDate(2026, 3, 15), true);
    struct Expect {
        const char* writer;
        const char* file;
        int lines;
    } const expected[] = {
        {"GerarEmpenhos", "Empenhos.txt", 0},     {"GerarEstorno", "Estorno.txt", 0},
        {"GerarLiquidacao", "Liquidacao.txt", 0}, {"GerarEstornoLiquidacao", "EstornoLiquidacao.txt", 0},
        {"GerarPagamentos", "Pagamentos.txt", 1}, {"GerarEstornoPagamento", "EstornoPagamento.txt", 0},
        {"GerarRetencao", "Retencao.txt", 1},     {"GerarEstornoRetencao", "EstornoRetencao.txt", 0},
    };
    for (const Expect& e : expected) {
        SCOPED_TRACE(e.writer);
        const QStringList lines = run.run(QString::fromLatin1(e.writer));
        EXPECT_EQ(lines.size(), e.lines);
        // The day's file name: court unit and ddmmyyyy; an empty file stays.
        EXPECT_TRUE(QFile::exists(run.dm().vars().wCaminho + QStringLiteral("20100115032026") + QLatin1String(e.file)));
    }
    const QStringList retention = run.run(QStringLiteral("GerarRetencao"));
    EXPECT_EQ(retention[0].mid(29, 16), QStringLiteral("0000000000100,00"));
}

TEST(ExpenditurePeriod, EmptyPeriodLeavesEmptyFilesAndNoData)
{
    ExpenditureRun run(2026);
    run.setPeriod(QDate(2026, 4, 1), QDate(2026, 4, 30));
    for (const char* w : {"GerarEmpenhos", "GerarEstorno", "GerarLiquidacao", "GerarEstornoLiquidacao",
                          "GerarPagamentos", "GerarEstornoPagamento", "GerarRetencao", "GerarEstornoRetencao"}) {
        SCOPED_TRACE(w);
        EXPECT_TRUE(run.run(QString::fromLatin1(w)).isEmpty());
        EXPECT_FALSE(run.dm().vars().wGerouDados);
    }
    EXPECT_FALSE(run.dm().vars().wGerouDados);
    EXPECT_TRUE(run.fileExists(QStringLiteral("Empenhos.txt")));
}

TEST(ExpenditurePeriod, OnlyTheCourtUnitsEntitiesUnlessConsolidated)
{
    ExpenditureRun run(2026);
    run.removeCodeTables();
    run.exec(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, EXTRA) VALUES (11, 2, '02001', 'N')"));
    run.exec(QStringLiteral("INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, CATEC, ELEMENTO, CONTRATO_TCE, DATAE, VADEM)"
                            " VALUES (110, '900', 11, 7, '339030', '30', '1', '2026-03-07', 10.00)"));
    run.exec(QStringLiteral("INSERT INTO ZUDAZ_ORDENADOR (PK_ZUDAZ_ORDENADOR, UNIDADE, CODIGO, DTPRESTACAO,"
                            " DTPRESTACAO_FIM) VALUES (2, 2, '99988877766', '2026-01-01', '2026-12-31')"));
    EXPECT_EQ(run.run(QStringLiteral("GerarEmpenhos")).size(), 1);
    run.setConsolidated(true);
    const QStringList lines = run.run(QStringLiteral("GerarEmpenhos"));
    ASSERT_EQ(lines.size(), 2);
    // The chamber's court unit code comes from its own register row.
    EXPECT_EQ(lines[1].left(6), QStringLiteral("201002"));
}
