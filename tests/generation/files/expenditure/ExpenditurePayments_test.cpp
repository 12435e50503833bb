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
    // The unit register emptied: the budget unit is written as the
    // appropriation names it (five zeros before, a key the court cannot
    // match).
    run.exec(QStringLiteral("DELETE FROM TABUNIDADE"));
    run.exec(QStringLiteral("INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, CATEC, DATAE, VADEM, VINGRUPO, VINCODIGO)"
                            " VALUES (102, '130', 10, 7, '339030', '2025-03-02', 80.00, '1', '500')"));
    run.exec(QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (ITEM, PKEMP, NEMPG, NUMSUB, DTLAN, CONTA, CONTAD, CHEQN,"
                            " VALOR, DESCO, ORDPG) VALUES (3, 102, '130', 1, '2025-03-18', '77', '1', ' ', 80.00, 0, 500)"));
    const QStringList lines = run.run(QStringLiteral("GerarPagamentos"));
    ASSERT_EQ(lines.size(), 2);
    // Ordered by commitment number as text: "123/025" before "130".
    EXPECT_EQ(lines[0].left(53).toStdString(),
              "201001" "2025" "02001" "0123025" "0000001" "15032025" "0000000001000,00");
    EXPECT_EQ(lines[1].left(53).toStdString(),
              "201001" "2025" "02001" "0000130" "0000001" "18032025" "0000000000080,00");
    // An empty cheque number is written as zeros.
    EXPECT_EQ(lines[1].mid(75, 6), QStringLiteral("000000"));
    EXPECT_TRUE(run.dm().errorLog().isEmpty());
}

// One payment number on two days and two accounts is one key to the court
// and cannot be one record: the file is refused, the error row naming the
// share left out and its amount, and telling the user what to change: the
// entry's shares, each with its date, account and amount, and one payment
// entry per account and day (before, the generic text on repeated keys).
TEST(ExpenditurePayments, OnePaymentOnTwoDaysAndAccountsIsRefused)
{
    ExpenditureRun run(2026);
    run.exec(QStringLiteral("INSERT INTO DESCON (CONTA, AGENCIA, BANCO) VALUES ('78', '999', '104')"));
    run.exec(QStringLiteral("INSERT INTO DESCON_DETALHE (CONTA, CONTAD, BALCO_TCE, FONTE_STN)"
                            " VALUES ('78', '1', '111111900', '1.500')"));
    run.exec(QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (ITEM, PKEMP, NEMPG, NUMSUB, DTLAN, CONTA, CONTAD, CHEQN,"
                            " VALOR, DESCO, ORDPG) VALUES (3, 100, '123', 1, '2026-03-16', '78', '1', '4569', 1250.00,"
                            " 0, 500)"));
    EXPECT_TRUE(run.run(QStringLiteral("GerarPagamentos")).isEmpty());
    EXPECT_FALSE(run.fileExists(QStringLiteral("Pagamentos.txt")));
    ASSERT_EQ(run.dm().errorLog().count(), 1);
    const ErrorLogRow& e = run.dm().errorLog().rows()[0];
    EXPECT_EQ(e.id.toStdString(), "PAGAMENTO: 123/1 DE 16/03/2026 CONTA 78");
    EXPECT_EQ(e.texto.toStdString(), "O PAGAMENTO 123/1 DO EMPENHO 123 TEM PARCELAS EM CONTAS OU DIAS DIFERENTES; A "
                                    "PARCELA DE 16/03/2026 NA CONTA 78 NÃO FOI GRAVADA");
    // Neither share is sent: the row names both.
    EXPECT_EQ(e.erro.toStdString(),
              e.texto.toStdString() + "; VALOR FORA DO ARQUIVO: R$ 2.250,00 = R$ 1.000,00 + R$ 1.250,00");
    EXPECT_EQ(e.solucao.toStdString(),
              "O TRIBUNAL RECEBE UMA SÓ CONTA E UMA SÓ DATA POR PAGAMENTO. PARCELAS DO PAGAMENTO 123/1 NO PERÍODO: "
              "15/03/2026, CONTA 77/1, R$ 1.000,00; 16/03/2026, CONTA 78/1, R$ 1.250,00. REGISTRE UM PAGAMENTO "
              "(COM NÚMERO PRÓPRIO) PARA CADA CONTA E CADA DIA.");
}

// Two entities of one court unit that gave one commitment and payment
// number, on one account and day, make one key to the court: the error row
// says they share the number and lists both entities' shares (it said the
// payment had shares on different accounts or days, and listed one).
TEST(ExpenditurePayments, TwoEntitiesOfOneCourtUnitWithOnePaymentNumberAreToldSo)
{
    ExpenditureRun run(2026);
    run.exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, CGC)"
                            " VALUES (3, 'FUNDO MUNICIPAL', 201001, '08.765.434/0001-08')"));
    run.exec(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, FONTE_STN, EXTRA, COMPFR_STN)"
                            " VALUES (11, 3, '02001', '1.500', 'N', '1001')"));
    run.exec(QStringLiteral("INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, CATEC, ELEMENTO, CONTRATO_TCE, DATAE,"
                            " VADEM, TPEM) VALUES (110, '123', 11, 7, '339030', '30', '1', '2026-03-07', 50.00, 'OR')"));
    run.exec(QStringLiteral("INSERT INTO DESSUB (PKEMP, NUMSUB, DATAE, VADEM) VALUES (110, 1, '2026-03-08', 50.00)"));
    run.exec(QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (ITEM, PKEMP, NEMPG, NUMSUB, DTLAN, CONTA, CONTAD, CHEQN,"
                            " VALOR, DESCO, ORDPG) VALUES (5, 110, '123', 1, '2026-03-15', '77', '1', '4570', 50.00,"
                            " 0, 500)"));
    run.setCourtUnit(QStringLiteral("201001"), {1, 3});
    EXPECT_TRUE(run.run(QStringLiteral("GerarPagamentos")).isEmpty());
    ASSERT_EQ(run.dm().errorLog().count(), 1);
    const ErrorLogRow& e = run.dm().errorLog().rows()[0];
    EXPECT_EQ(e.id.toStdString(), "PAGAMENTO: 123/1 DE 15/03/2026 CONTA 77 ENTIDADE 3");
    EXPECT_EQ(e.texto.toStdString(), "O PAGAMENTO 123/1 DO EMPENHO 123 TEM O MESMO NÚMERO EM MAIS DE UMA ENTIDADE DA "
                                    "UNIDADE GESTORA; A PARCELA DA ENTIDADE 3 DE 15/03/2026 NA CONTA 77 NÃO FOI "
                                    "GRAVADA");
    EXPECT_EQ(e.solucao.toStdString(),
              "O TRIBUNAL RECEBE UM SÓ PAGAMENTO POR UNIDADE ORÇAMENTÁRIA, EMPENHO E NÚMERO EM CADA UNIDADE "
              "GESTORA. PARCELAS DO PAGAMENTO 123/1 NO PERÍODO: ENTIDADE 1, 15/03/2026, CONTA 77/1, R$ 1.000,00; "
              "ENTIDADE 3, 15/03/2026, CONTA 77/1, R$ 50,00. DÊ NÚMEROS DIFERENTES AOS EMPENHOS DAS ENTIDADES DA "
              "MESMA UNIDADE GESTORA.");
    // Neither entity's share is sent: 1.000,00 and 50,00.
    ASSERT_TRUE(e.valor.has_value());
    EXPECT_EQ(e.valor->toString().toStdString(), "1050.00");
}

// Records refused because they share a key (a payment or a payment
// reversal on two days) keep their amounts out of the file, the first
// with the later one: the key's error row names both, so that the file's
// total and the amounts its error rows name add up to the movements (it
// named none).
TEST(ExpenditurePayments, ARecordRefusedForItsKeyNamesTheAmountItKeepsOut)
{
    struct Case {
        const char* writer;
        int year;
        const char* change;
        const char* valor;
    } const cases[] = {
        {"GerarPagamentos", 2026,
         "INSERT INTO RATEIO_PAGAMENTO (ITEM, PKEMP, NEMPG, NUMSUB, DTLAN, CONTA, CONTAD, CHEQN, VALOR, DESCO, ORDPG)"
         " VALUES (3, 100, '123', 1, '%Y-03-16', '77', '1', '4569', 1250.00, 0, 500)",
         "2250.00"},
        {"GerarPagamentos", 2020,
         "INSERT INTO RATEIO_PAGAMENTO (ITEM, PKEMP, NEMPG, NUMSUB, DTLAN, CONTA, CONTAD, CHEQN, VALOR, DESCO, ORDPG)"
         " VALUES (3, 100, '123', 1, '%Y-03-16', '77', '1', '4569', 1250.00, 0, 500)",
         "2250.00"},
        // The reversal's second row, of the same order sequence, a day later.
        {"GerarEstornoPagamento", 2022,
         "INSERT INTO RATEIO_PAGAMENTO (ITEM, PKEMP, NEMPG, NUMSUB, DTLAN, CONTA, CONTAD, CHEQN, VALOR, DESCO, ORDPG,"
         " ORDPGSEQ) VALUES (3, 100, '123', 3, '%Y-03-21', '77', '1', '4569', -400.00, 0, 501, 1)",
         "800.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.writer) + " " + std::to_string(c.year));
        ExpenditureRun run(c.year);
        run.exec(QString::fromLatin1(c.change).replace(QLatin1String("%Y"), QString::number(c.year)));
        EXPECT_TRUE(run.run(QString::fromLatin1(c.writer)).isEmpty());
        ASSERT_EQ(run.dm().errorLog().count(), 1);
        const ErrorLogRow& e = run.dm().errorLog().rows()[0];
        ASSERT_TRUE(e.valor.has_value()) << e.erro.toStdString();
        EXPECT_EQ(e.valor->toString().toStdString(), c.valor);
    }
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
    run.exec(QStringLiteral("INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, CATEC, ELEMENTO, CONTRATO_TCE, DATAE, VADEM,"
                            " TPEM) VALUES (110, '900', 11, 7, '339030', '30', '1', '2026-03-07', 10.00, 'OR')"));
    run.exec(QStringLiteral("INSERT INTO ZUDAZ_ORDENADOR (PK_ZUDAZ_ORDENADOR, UNIDADE, CODIGO, DTPRESTACAO,"
                            " DTPRESTACAO_FIM) VALUES (2, 2, '99988877766', '2026-01-01', '2026-12-31')"));
    EXPECT_EQ(run.run(QStringLiteral("GerarEmpenhos")).size(), 1);
    run.setConsolidated(true);
    const QStringList lines = run.run(QStringLiteral("GerarEmpenhos"));
    ASSERT_EQ(lines.size(), 2);
    // The chamber's court unit code comes from its own register row.
    EXPECT_EQ(lines[1].left(6), QStringLiteral("201002"));
}

// A payment is one record (the court's key: unit, exercise, budget unit,
// commitment and payment number): its split rows add up to its total once,
// whatever the number of cheques, and the first cheque is the one written.
// Split rows of one payment that the record cannot hold together (two
// accounts, two sources) are an error row naming the payment and what
// differs, and the file is refused. A split row without a cheque (cash) is
// no discount and is paid like any other. The seeded payment is cheque 4567
// of 1000,00 on 15/03 from account 77, sub-account 1 (source 1.500).
TEST(ExpenditurePayments, OneRecordPerPaymentWhateverItsCheques)
{
    struct Record {
        const char* date;
        const char* value;
        const char* cheque;
        const char* source; // fields 16 and 17 (2022 on)
    };
    struct Case {
        const char* name;
        int year;
        std::vector<const char*> changes;
        std::vector<Record> records;
        const char* error = nullptr;  // the error row's text: the file is refused
        const char* shares = nullptr; // the shares its solution lists
    };
    const char* secondCheque = "INSERT INTO RATEIO_PAGAMENTO (ITEM, PKEMP, NEMPG, NUMSUB, DTLAN, CONTA, CONTAD, CHEQN,"
                               " VALOR, DESCO, ORDPG) VALUES (3, 100, '123', 1, '%Y-03-15', '77', '1', '4570', 300.00,"
                               " 0, 500)";
    const char* otherSubAccount = "INSERT INTO RATEIO_PAGAMENTO (ITEM, PKEMP, NEMPG, NUMSUB, DTLAN, CONTA, CONTAD, CHEQN,"
                                  " VALOR, DESCO, ORDPG) VALUES (3, 100, '123', 1, '%Y-03-15', '77', '2', '4567',"
                                  " 200.00, 0, 500)";
    const char* discount = "INSERT INTO RATEIO_PAGAMENTO (ITEM, PKEMP, NEMPG, NUMSUB, DTLAN, CONTA, CONTAD, CHEQN,"
                           " VALOR, DESCO, ORDPG) VALUES (4, 100, '123', 1, '%Y-03-15', '77', '1', 'DESCONTO', 50.00,"
                           " 50.00, 500)";
    const char* cash = "INSERT INTO RATEIO_PAGAMENTO (ITEM, PKEMP, NEMPG, NUMSUB, DTLAN, CONTA, CONTAD, CHEQN,"
                       " VALOR, DESCO, ORDPG) VALUES (5, 100, '123', 2, '%Y-03-20', '77', '1', NULL, 40.00, 0, 500)";
    const char* otherAccount[] = {
        "INSERT INTO DESCON (CONTA, AGENCIA, BANCO) VALUES ('78', '999', '104')",
        "INSERT INTO DESCON_DETALHE (CONTA, CONTAD, BALCO_TCE, FONTE_STN) VALUES ('78', '1', '111111900', '1.500')",
        "INSERT INTO RATEIO_PAGAMENTO (ITEM, PKEMP, NEMPG, NUMSUB, DTLAN, CONTA, CONTAD, CHEQN,"
        " VALOR, DESCO, ORDPG) VALUES (3, 100, '123', 1, '%Y-03-15', '78', '1', '4570', 300.00, 0, 500)",
    };
    const std::vector<Case> cases = {
        {"two cheques of one day and account", 2026, {secondCheque},
         {{"15032026", "0000000001300,00", "004567", "1500"}}},
        {"two cheques (2021)", 2021, {secondCheque}, {{"15032021", "0000000001300,00", "004567", nullptr}}},
        {"a payment without cheque", 2026, {cash},
         {{"15032026", "0000000001000,00", "004567", "1500"}, {"20032026", "0000000000040,00", "000000", "1500"}}},
        {"a payment without cheque (2023)", 2023, {cash},
         {{"15032023", "0000000001000,00", "004567", "1500"}, {"20032023", "0000000000040,00", "000000", "1500"}}},
        {"a payment without cheque (2020)", 2020, {cash},
         {{"15032020", "0000000001000,00", "004567", nullptr}, {"20032020", "0000000000040,00", "000000", nullptr}}},
        {"a second sub-account of the same source and ledger account is the same record", 2026,
         {"INSERT INTO DESCON_DETALHE (CONTA, CONTAD, BALCO_TCE, FONTE_STN) VALUES ('77', '2', '111111900', '1.500')",
          otherSubAccount},
         {{"15032026", "0000000001200,00", "004567", "1500"}}},
        {"a second sub-account of another ledger account but written alike merges", 2025,
         {"INSERT INTO DESCON_DETALHE (CONTA, CONTAD, BALCO_TCE, FONTE_STN) VALUES ('77', '2', '111111901', '1.500')",
          otherSubAccount},
         {{"15032025", "0000000001200,00", "004567", "1500"}}},
        // 2023: a discount row is never a record; its amount goes to the
        // payment's last record.
        {"a discount that is no record of its own", 2023, {secondCheque, discount},
         {{"15032023", "0000000001350,00", "004567", "1500"}}},
        {"a second sub-account with its own source", 2026,
         {"INSERT INTO DESCON_DETALHE (CONTA, CONTAD, BALCO_TCE, FONTE_STN) VALUES ('77', '2', '111111900', '2.600')",
          otherSubAccount},
         {},
         // One account and day: the shares differ in the source of funds of
         // their sub-accounts, and the row says so (it spoke of accounts or
         // days).
         "O PAGAMENTO 123/1 DO EMPENHO 123 TEM PARCELAS QUE DIFEREM EM INDICADOR DE USO DA FONTE (\"1\" E \"2\"), "
         "GRUPO DA FONTE (\"500\" E \"600\"); A PARCELA DE 15/03/2026 NA CONTA 77 NÃO FOI GRAVADA",
         "15/03/2026, CONTA 77/1, R$ 1.000,00; 15/03/2026, CONTA 77/2, R$ 200,00"},
        {"two accounts", 2024, {otherAccount[0], otherAccount[1], otherAccount[2]}, {},
         "O PAGAMENTO 123/1 DO EMPENHO 123 TEM PARCELAS EM CONTAS OU DIAS DIFERENTES; A PARCELA DE 15/03/2024 NA "
         "CONTA 78 NÃO FOI GRAVADA",
         "15/03/2024, CONTA 77/1, R$ 1.000,00; 15/03/2024, CONTA 78/1, R$ 300,00"},
        // A retention share without account adds to its payment's total
        // (left out of it before: 1.000,00 written for 1.050,00); a payment
        // wholly retained is a record of its own, without account, with the
        // appropriation's source (none before).
        {"a retention share without bank account", 2026,
         {"INSERT INTO RATEIO_PAGAMENTO (ITEM, PKEMP, NEMPG, NUMSUB, DTLAN, CONTA, CONTAD, CHEQN, VALOR, DESCO, ORDPG)"
          " VALUES (4, 100, '123', 1, '%Y-03-15', NULL, NULL, 'DESCONTO', 50.00, 50.00, 500)"},
         {{"15032026", "0000000001050,00", "004567", "1500"}}},
        {"a retention share without bank account (2022)", 2022,
         {"INSERT INTO RATEIO_PAGAMENTO (ITEM, PKEMP, NEMPG, NUMSUB, DTLAN, CONTA, CONTAD, CHEQN, VALOR, DESCO, ORDPG)"
          " VALUES (4, 100, '123', 1, '%Y-03-15', NULL, NULL, 'DESCONTO', 50.00, 50.00, 500)"},
         {{"15032022", "0000000001050,00", "004567", "1500"}}},
        {"a payment wholly retained", 2026,
         {"INSERT INTO RATEIO_PAGAMENTO (ITEM, PKEMP, NEMPG, NUMSUB, DTLAN, CONTA, CONTAD, CHEQN, VALOR, DESCO, ORDPG)"
          " VALUES (4, 100, '123', 4, '%Y-03-22', NULL, NULL, 'DESCONTO', 70.00, 70.00, 500)"},
         {{"15032026", "0000000001000,00", "004567", "1500"}, {"22032026", "0000000000070,00", "000000", "1500"}}},
        {"a payment wholly retained (2023)", 2023,
         {"INSERT INTO RATEIO_PAGAMENTO (ITEM, PKEMP, NEMPG, NUMSUB, DTLAN, CONTA, CONTAD, CHEQN, VALOR, DESCO, ORDPG)"
          " VALUES (4, 100, '123', 4, '%Y-03-22', '77', '1', 'DESCONTO', 70.00, 70.00, 500)"},
         {{"15032023", "0000000001000,00", "004567", "1500"}, {"22032023", "0000000000070,00", "000000", "1500"}}},
        {"a payment wholly retained (2021)", 2021,
         {"INSERT INTO RATEIO_PAGAMENTO (ITEM, PKEMP, NEMPG, NUMSUB, DTLAN, CONTA, CONTAD, CHEQN, VALOR, DESCO, ORDPG)"
          " VALUES (4, 100, '123', 4, '%Y-03-22', NULL, NULL, 'DESCONTO', 70.00, 70.00, 500)"},
         {{"15032021", "0000000001000,00", "004567", nullptr}, {"22032021", "0000000000070,00", "000000", nullptr}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpenditureRun run(c.year);
        for (const char* sql : c.changes)
            run.exec(QString::fromLatin1(sql).replace(QLatin1String("%Y"), QString::number(c.year)));
        const QStringList lines = run.run(QStringLiteral("GerarPagamentos"));
        if (c.error) {
            EXPECT_FALSE(run.fileExists(QStringLiteral("Pagamentos.txt")));
            ASSERT_EQ(run.dm().errorLog().count(), 1);
            const ErrorLogRow& e = run.dm().errorLog().rows()[0];
            EXPECT_EQ(e.texto.toStdString(), c.error);
            EXPECT_TRUE(e.solucao.contains(QString::fromUtf8(c.shares))) << e.solucao.toStdString();
            EXPECT_TRUE(e.solucao.contains(QStringLiteral("REGISTRE UM PAGAMENTO (COM NÚMERO PRÓPRIO) PARA CADA ")));
            continue;
        }
        EXPECT_TRUE(run.dm().errorLog().isEmpty());
        ASSERT_EQ(lines.size(), static_cast<qsizetype>(c.records.size()));
        for (size_t i = 0; i < c.records.size(); ++i) {
            const Record& r = c.records[i];
            const QString& line = lines[static_cast<qsizetype>(i)];
            EXPECT_EQ(line.mid(29, 8).toStdString(), r.date) << i;
            EXPECT_EQ(line.mid(37, 16).toStdString(), r.value) << i;
            EXPECT_EQ(line.mid(75, 6).toStdString(), r.cheque) << i;
            if (r.source) {
                EXPECT_EQ(line.mid(114, 4).toStdString(), r.source) << i;
            }
        }
    }
}

// A second sub-account without a source of funds is a record of its own,
// so its check is not skipped: the file is refused.
TEST(ExpenditurePayments, SubAccountWithoutSourceIsCheckedNotHidden)
{
    ExpenditureRun run(2026);
    run.exec(QStringLiteral("INSERT INTO DESCON_DETALHE (CONTA, CONTAD, BALCO_TCE, FONTE_STN) VALUES ('77', '2', '111111900', NULL)"));
    run.exec(QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (ITEM, PKEMP, NEMPG, NUMSUB, DTLAN, CONTA, CONTAD, CHEQN,"
                            " VALOR, DESCO, ORDPG) VALUES (3, 100, '123', 1, '2026-03-15', '77', '2', '4567', 200.00,"
                            " 0, 500)"));
    EXPECT_TRUE(run.run(QStringLiteral("GerarPagamentos")).isEmpty());
    EXPECT_FALSE(run.fileExists(QStringLiteral("Pagamentos.txt")));
    const StatusRow& status = run.dm().statusList().at(run.dm().statusList().count() - 1);
    EXPECT_EQ(status.state, TStatusArquivo::stDadosIncorretos);
    // The share without a source is checked, and kept out with its amount
    // (never one record with the first, whose source it lacks); the first
    // is written in the refused file.
    EXPECT_EQ(status.linhas, QStringLiteral("1"));
    const auto& log = run.dm().errorLog().rows();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].seq, 12);
    EXPECT_EQ(log[0].tipo, QStringLiteral("PAGAMENTOS"));
    EXPECT_EQ(log[0].id, QStringLiteral("EMPENHO: 123"));
    EXPECT_EQ(log[0].erro,
              QStringLiteral("EXERCÍCIO DA FONTE DE RECURSO NÃO PREENCHIDO; VALOR FORA DO ARQUIVO: R$ 200,00"));
}
