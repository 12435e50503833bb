// The records the court rejects: the error-log rows of the liquidation and
// liquidation-reversal files and of the register of commitments carried
// over, the cancellation that names no commitment, and what the demo's
// rejected rows give in each layout year.

#include "CarryOverRun.h"

#include <gtest/gtest.h>

namespace {

const char* const kLiquidacao2023 = "INFORME NO MODULO LAVRIS MENU \"DESPESA\", 2-LIQUIDAÇÃO";
const char* const kLiquidacao2025 = "INFORME NO MÓDULO LAVRIS MENU \"DESPESA\", 2-LIQUIDAÇÃO";
const char* const kEmpenhos2023 = "INFORME NO MODULO LAVRIS MENU \"DESPESA\", 1-EMPENHOS";
const char* const kEmpenhos2026 = "INFORME NO MÓDULO LAVRIS MENU \"DESPESA\", 1-EMPENHOS";

// The row a cancellation whose commitment is missing logs (in place of
// writing the year 1899 of an empty date): the file's own number and
// keyword, the cancellation's number, and the cancellation's amount, kept
// out of the file, named as the file writes it: without sign (the host
// stores it below zero; it was named "R$ -40,00").
LogRow cancelamentoSemEmpenho(const char* erro)
{
    return {30, "CANCELAMENTORESTOS", "193", erro, "INFORME NO MÓDULO LAVRIS MENU \"DESPESA\", 1-EMPENHOS"};
}
const LogRow kCancelamentoSemEmpenho = cancelamentoSemEmpenho(
    "EMPENHO CANCELADO NÃO ENCONTRADO PARA O CANCELAMENTO - [193] ; VALOR FORA DO ARQUIVO: R$ 40,00");

} // namespace

// ------------------------------------------------- the demo's rejected rows

TEST(CarryOverChecks, RejectedRowsOf2026)
{
    CarryOverRun run(2026, CarryOverRun::Rejects::Kept);

    // Fuel (element 30, sub-element 1) liquidated without invoice number.
    // The bracket ends with the element of the nature 3.3.90.30: 30, as
    // every liquidation file names it.
    run.run(QStringLiteral("GerarLiquidacaoRestos"));
    expectRows(run.errors(),
               {{31, "LIQUIDACAORESTOS", "191",
                 "INFORME O NÚMERO DA NOTA FISCAL PARA O EMPENHO/FICHA/ELEMENTO - [191/8601/30] ; VALOR FORA DO ARQUIVO: R$ 200,00", kLiquidacao2025}});
    expectRejected(run, "GerarLiquidacaoRestos", 3);

    // The travel allowances' register code is empty: the code looked up is
    // 000, and neither it nor 099 is listed for element 14. The record is
    // kept out with its amount.
    run.run(QStringLiteral("GerarRestosInscritos"));
    expectRows(run.errors(), {{40, "RESTOS INSCRITOS", "294",
                               "SUBELEMENTO INFORMADO NO EMPENHO - [3.3.90.14 (000) ] NÃO É VÁLIDO; VALOR FORA DO ARQUIVO: R$ 90,00", kEmpenhos2026}});
    expectRejected(run, "GerarRestosInscritos", 2);

    run.run(QStringLiteral("GerarCancelamentoRestos"));
    expectRows(run.errors(), {kCancelamentoSemEmpenho});
    expectRejected(run, "GerarCancelamentoRestos", 2);

    // From 2025 the liquidation reversals are not checked: the reversal
    // without invoice is written.
    EXPECT_EQ(run.run(QStringLiteral("GerarEstornoLiquidacaoRestos")).size(), 2);
    EXPECT_TRUE(run.errors().empty());
}

TEST(CarryOverChecks, RejectedRowsOf2023)
{
    CarryOverRun run(2023, CarryOverRun::Rejects::Kept);

    run.run(QStringLiteral("GerarLiquidacaoRestos"));
    expectRows(run.errors(),
               {{16, "LIQUIDACAO", "191",
                 "INFORME O NÚMERO DA NOTA FISCAL PARA O EMPENHO/FICHA/ELEMENTO - [191/8601/30] ; VALOR FORA DO ARQUIVO: R$ 200,00", kLiquidacao2023}});
    expectRejected(run, "GerarLiquidacaoRestos", 2);

    // The suite's own sub-element 02 (no register code), neither it nor
    // 099 in the 2022 table: the record is kept out with its amount.
    run.run(QStringLiteral("GerarRestosInscritos"));
    expectRows(run.errors(), {{17, "RESTOS INSCRITOS", "294",
                               "SUBELEMENTO INFORMADO NO EMPENHO - [3.3.90.14 (02) ] NÃO É VÁLIDO; VALOR FORA DO ARQUIVO: R$ 90,00", kEmpenhos2023}});
    expectRejected(run, "GerarRestosInscritos", 2);
}

TEST(CarryOverChecks, RejectedRowsOf2024)
{
    CarryOverRun run(2024, CarryOverRun::Rejects::Kept);
    // The liquidations file and the reversals file share the keyword
    // LIQUIDACAO; each logs its own commitment here. The reversal of a
    // service liquidation (element 39) needs an invoice in 2024.
    run.runBoxes({QStringLiteral("GerarLiquidacaoRestos"), QStringLiteral("GerarEstornoLiquidacaoRestos")});
    expectRows(run.errors(),
               {{16, "LIQUIDACAO", "191",
                 "INFORME O NÚMERO DA NOTA FISCAL PARA O EMPENHO/FICHA/ELEMENTO - [191/8601/30] ; VALOR FORA DO ARQUIVO: R$ 200,00", kLiquidacao2023},
                {16, "LIQUIDACAO", "192",
                 "INFORME O NÚMERO DA NOTA FISCAL PARA O EMPENHO/FICHA/ELEMENTO - [192/8601/39] ; VALOR FORA DO ARQUIVO: R$ 60,00", kLiquidacao2023}});
    expectRejected(run, "GerarLiquidacaoRestos", 2);
    expectRejected(run, "GerarEstornoLiquidacaoRestos", 1);

    run.run(QStringLiteral("GerarCancelamentoRestos"));
    expectRows(run.errors(), {kCancelamentoSemEmpenho});
}

TEST(CarryOverChecks, TheDayBeforeTheRejectedRowsIsClean)
{
    for (int year : {2023, 2024, 2026}) {
        SCOPED_TRACE(year);
        CarryOverRun run(year, CarryOverRun::Rejects::Kept);
        run.setDay(15);
        QStringList writers = {QStringLiteral("GerarPagamentosRestos"), QStringLiteral("GerarRetencaoRestos"),
                               QStringLiteral("GerarEstornoRetencaoRestos"), QStringLiteral("GerarRestosInscritos"),
                               QStringLiteral("GerarLiquidacaoRestos")};
        if (year >= 2024)
            writers << QStringLiteral("GerarEstornoPagamentoRestos") << QStringLiteral("GerarCancelamentoRestos")
                    << QStringLiteral("GerarEstornoLiquidacaoRestos");
        ASSERT_EQ(run.runBoxes(writers), GeneratorDataModule::RunOutcome::Finished);
        EXPECT_TRUE(run.errors().empty());
        for (const QString& w : writers) {
            SCOPED_TRACE(w.toStdString());
            ASSERT_NE(run.statusRow(w), nullptr);
            EXPECT_EQ(run.statusRow(w)->state, TStatusArquivo::stGeradoComSucesso);
        }
    }
}

// ------------------------------------------------------ the rulings

TEST(CarryOverChecks, ACancellationWithoutItsCommitmentLogsARow)
{
    // Instead of the year 1899 of an empty date the cancellation logs a row
    // naming its amount, kept out; the other cancellations of the file are
    // written all the same and the file is deleted.
    CarryOverRun run(2026);
    run.exec(QStringLiteral("UPDATE DESPES SET PKEMPA = 6099, NEMPG = '193' WHERE PKEMP = 6013"));
    run.setDay(15);
    run.run(QStringLiteral("GerarCancelamentoRestos"));
    expectRows(run.errors(), {cancelamentoSemEmpenho("EMPENHO CANCELADO NÃO ENCONTRADO PARA O CANCELAMENTO - [193] ; "
                                                     "VALOR FORA DO ARQUIVO: R$ 1.234,56")});
    expectRejected(run, "GerarCancelamentoRestos", 1);
}

TEST(CarryOverChecks, ANonNumericSubElementFailsTheInvoiceCheck)
{
    // The liquidation of the second lot without its invoice, under a
    // register code whose sub-element is not a number: the invoice check
    // fails for it and the run goes on to the next file.
    for (int year : {2023, 2026}) {
        SCOPED_TRACE(year);
        CarryOverRun run(year);
        run.exec(QStringLiteral("UPDATE TABCATEC SET COD_TCE = '3.3.90.30.AB' WHERE CATEC = '3.3.90.30.01'"));
        run.exec(QStringLiteral("DELETE FROM NOTA WHERE PK_NOTA = 6001"));
        ASSERT_EQ(run.runBoxes({QStringLiteral("GerarLiquidacaoRestos"), QStringLiteral("GerarRetencaoRestos")}),
                  GeneratorDataModule::RunOutcome::Finished);
        expectRows(run.errors(),
                   {{year >= 2025 ? 31 : 16, year >= 2025 ? "LIQUIDACAORESTOS" : "LIQUIDACAO", "101",
                     "INFORME O NÚMERO DA NOTA FISCAL PARA O EMPENHO/FICHA/ELEMENTO - [101/8601/30] ; VALOR FORA DO ARQUIVO: R$ 1.000,00",
                     year >= 2025 ? kLiquidacao2025 : kLiquidacao2023}});
        expectRejected(run, "GerarLiquidacaoRestos", year >= 2025 ? 2 : 1);
        ASSERT_NE(run.statusRow(QStringLiteral("GerarRetencaoRestos")), nullptr);
        EXPECT_EQ(run.statusRow(QStringLiteral("GerarRetencaoRestos"))->state, TStatusArquivo::stGeradoComSucesso);
    }
}

TEST(CarryOverChecks, ANonNumericSubElementWithItsInvoicePasses)
{
    // The reading taken where the ruling is silent: a sub-element that is
    // not a number counts as one that requires the invoice, so a
    // liquidation that has its invoice number passes.
    CarryOverRun run(2026);
    run.exec(QStringLiteral("UPDATE TABCATEC SET COD_TCE = '3.3.90.30.AB' WHERE CATEC = '3.3.90.30.01'"));
    EXPECT_EQ(run.run(QStringLiteral("GerarLiquidacaoRestos")).size(), 3);
    EXPECT_TRUE(run.errors().empty());
}

// ------------------------------------------------ liquidation checks

TEST(CarryOverChecks, LiquidationChecks)
{
    struct Case {
        const char* name;
        int year;
        const char* change;
        std::vector<LogRow> rows;
    };
    const Case cases[] = {
        {"série em branco com número de nota", 2026,
         "UPDATE NOTA SET SERIE = '  ' WHERE PK_NOTA = 6001",
         {{31, "LIQUIDACAORESTOS", "101", "INFORME A SÉRIE DA NOTA FISCAL PARA O EMPENHO/FICHA - [101/8601] ; VALOR FORA DO ARQUIVO: R$ 1.000,00",
           kLiquidacao2025}}},
        {"nota sem dígitos: nenhuma nota, nenhuma série exigida", 2026,
         "UPDATE NOTA SET NOTA = 'S/N', SERIE = NULL WHERE PK_NOTA = 6001",
         {{31, "LIQUIDACAORESTOS", "101",
           "INFORME O NÚMERO DA NOTA FISCAL PARA O EMPENHO/FICHA/ELEMENTO - [101/8601/30] ; VALOR FORA DO ARQUIVO: R$ 1.000,00", kLiquidacao2025}}},
        {"folha sem agrupamento em 2023", 2023,
         "UPDATE TABCATEC SET COD_TCE = '3.1.90.11.01' WHERE CATEC = '3.3.90.39.41'",
         {{16, "LIQUIDACAO", "102",
           "INFORME O AGRUPAMENTO DA FOLHA DE PAGAMENTO PARA O EMPENHO/FICHA - [102/8601] ; VALOR FORA DO ARQUIVO: R$ 300,00", kLiquidacao2023}}},
        {"folha sem agrupamento passa em 2026", 2026,
         "UPDATE TABCATEC SET COD_TCE = '3.1.90.11.01' WHERE CATEC = '3.3.90.39.41'", {}},
        {"modalidade 91 sem agrupamento em 2023", 2023,
         "UPDATE TABCATEC SET COD_TCE = '3.3.91.39.41' WHERE CATEC = '3.3.90.39.41'",
         {{16, "LIQUIDACAO", "102",
           "INFORME O AGRUPAMENTO DA FOLHA DE PAGAMENTO PARA O EMPENHO/FICHA - [102/8601] ; VALOR FORA DO ARQUIVO: R$ 300,00", kLiquidacao2023}}},
        {"elemento 39, subelemento 42 exige nota", 2023,
         "UPDATE TABCATEC SET COD_TCE = '3.3.90.39.42' WHERE CATEC = '3.3.90.39.41'",
         {{16, "LIQUIDACAO", "102",
           "INFORME O NÚMERO DA NOTA FISCAL PARA O EMPENHO/FICHA/ELEMENTO - [102/8601/39] ; VALOR FORA DO ARQUIVO: R$ 300,00", kLiquidacao2023}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CarryOverRun run(c.year);
        run.exec(QString::fromUtf8(c.change));
        run.run(QStringLiteral("GerarLiquidacaoRestos"));
        expectRows(run.errors(), c.rows);
    }
}

TEST(CarryOverChecks, TheLiquidationKeywordIsSharedIn2024)
{
    // In 2024 the reversals file logs under the liquidations file's
    // keyword: a commitment number the liquidations file logged is not
    // logged again, though the reversals file is rejected too. The second
    // lot becomes a service of sub-element 42 without invoice: the
    // liquidation needs one, and so does its reversal (every element 39).
    CarryOverRun run(2024);
    run.exec(QStringLiteral("DELETE FROM NOTA WHERE PK_NOTA = 6001"));
    run.exec(QStringLiteral("UPDATE TABCATEC SET COD_TCE = '3.3.90.39.42' WHERE CATEC = '3.3.90.30.01'"));
    run.runBoxes({QStringLiteral("GerarLiquidacaoRestos"), QStringLiteral("GerarEstornoLiquidacaoRestos")});
    expectRows(run.errors(),
               {{16, "LIQUIDACAO", "101",
                 "INFORME O NÚMERO DA NOTA FISCAL PARA O EMPENHO/FICHA/ELEMENTO - [101/8601/39] ; VALOR FORA DO ARQUIVO: R$ 1.100,00 = R$ 1.000,00 + R$ 100,00", kLiquidacao2023}});
    expectRejected(run, "GerarLiquidacaoRestos", 1);
    expectRejected(run, "GerarEstornoLiquidacaoRestos", 0);
}

// ------------------------------- register of commitments carried over, 2023

TEST(CarryOverChecks, RegisterChecksOf2023And2024)
{
    struct Case {
        const char* name;
        int year;
        const char* change;
        std::vector<LogRow> rows;
    };
    const Case cases[] = {
        {"credor de tipo 01 sem CPF", 2023, "UPDATE DESFOR SET INSMF = NULL WHERE CODIF = 6002",
         {{17, "RESTOS INSCRITOS", "6002", "CPF/CNPJ CREDOR INVALIDO; VALOR FORA DO ARQUIVO: R$ 1.234,50",
           "INFORME NO MODULO LAVRIS MENU CADASTROS AUXILIARES > 3. FORNECEDORES > FORNECEDORES"}}},
        {"mandato do ordenador termina antes do fim do período", 2023,
         "UPDATE ZUDAZ_ORDENADOR SET DTPRESTACAO_FIM = '2023-03-30' WHERE PK_ZUDAZ_ORDENADOR = 6001",
         // Both commitments are of unit 02001: one row for the unit.
         {{18, "RESTOS INSCRITOS", "2001",
           "UNIDADE ORÇ. SEM ORDENADOR DE DESPESA; VALOR FORA DO ARQUIVO: R$ 2.034,50 = R$ 800,00 + R$ 1.234,50",
           "INFORME NESSE MÓDULO NO MENU CADASTROS AUXILIARES > CADASTRO DE ORDENADORES POR UNIDADE"}}},
        {"programa funcional vazio", 2023, "UPDATE DESDIS SET CFPRO = NULL WHERE FICHA = 6612",
         {{17, "RESTOS INSCRITOS", "202", "EMPENHO - FUNCAO, SUB, PROG, PROJATIV IVALIDO; VALOR FORA DO ARQUIVO: R$ 800,00",
           "INFORME NO MODULO LAVRIS CADASTRO DE EMPENHO -> FUNCIONAL"}}},
        {"fonte fora da tabela de 2023", 2023, "UPDATE DESPES SET FRG = '999' WHERE PKEMP = 6022",
         {{17, "RESTOS INSCRITOS", "202", "FONTE DE RECURSO INFORMADA NO EMPENHO - [999] NÃO É VÁLIDO; VALOR FORA DO ARQUIVO: R$ 800,00",
           kEmpenhos2023}}},
        // The 2024 layout checks the same source against the 2024 table
        // twice, under one identifier: one row.
        {"fonte fora da tabela de 2024", 2024, "UPDATE DESPES SET FRG = '999' WHERE PKEMP = 6022",
         {{17, "RESTOS INSCRITOS", "202", "FONTE DE RECURSO INFORMADA NO EMPENHO - [999] NÃO É VÁLIDO; VALOR FORA DO ARQUIVO: R$ 800,00",
           kEmpenhos2023}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CarryOverRun run(c.year);
        run.exec(QString::fromUtf8(c.change));
        run.run(QStringLiteral("GerarRestosInscritos"));
        expectRows(run.errors(), c.rows);
    }
}

TEST(CarryOverChecks, RegisterWithoutCodeTables)
{
    // A code table whose file is missing is not checked; nothing says so.
    CarryOverRun run(2023, CarryOverRun::Rejects::Kept);
    run.removeCodeTable(gentest::codeTablesOf(2023).subelementosDespesa);
    run.exec(QStringLiteral("UPDATE DESPES SET FRG = '999' WHERE PKEMP = 6022"));
    run.removeCodeTable(QStringLiteral("ZUDAZ_FONTE_RECURSO_2023.XML"));
    run.removeCodeTable(QStringLiteral("ZUDAZ_FONTE_RECURSO_2024.XML"));
    EXPECT_EQ(run.run(QStringLiteral("GerarRestosInscritos")).size(), 3);
    EXPECT_TRUE(run.errors().empty());
}

TEST(CarryOverChecks, TheRegisterSubElementAndCreditorDocument)
{
    // A nature without register row (no court code) whose own sub-element 07
    // the table lacks for element 39, which lists 099: written 099, nothing
    // logged. A creditor of kind 03: fourteen zeros, no check.
    CarryOverRun run(2023);
    run.exec(QStringLiteral("UPDATE DESPES SET CATEC = '3.3.90.39.07' WHERE PKEMP = 6021"));
    run.exec(QStringLiteral("UPDATE DESFOR SET CODTIP = '03', INSMF = NULL WHERE CODIF = 6002"));
    const QStringList lines = run.run(QStringLiteral("GerarRestosInscritos"));
    EXPECT_TRUE(run.errors().empty());
    ASSERT_EQ(lines.size(), 2);
    for (const QString& l : lines) {
        SCOPED_TRACE(l.mid(1943, 7).toStdString());
        EXPECT_EQ(l.mid(1958, 14).toStdString(), "00000000000000");
        if (l.mid(1943, 7) == QLatin1String("0000201")) {
            EXPECT_EQ(l.mid(1840, 3).toStdString(), "099");
            EXPECT_EQ(l.mid(1843, 100).toStdString(), blanks(100).toStdString());
        }
    }
}

// A carried-over payment entry paid on two days is one key to the court and
// cannot be one record: the file is refused, and the error row tells what to
// change: the entry's shares, each with its date, account and amount, and
// one payment entry per account and day (before, the generic text on
// repeated keys). 2020 and 2021 key the entry by the order's sequence.
TEST(CarryOverChecks, APaymentEntryOnTwoDaysListsItsShares)
{
    struct Case {
        int year;
        const char* share; // %Y: the year
        const char* shares;
    } const cases[] = {
        {2026,
         "INSERT INTO RATEIO_PAGAMENTO (ITEM, ID, ORDPG, ORDPGSEQ, PKEMP, NEMPG, NUMSUB, EMPRESA, DTLAN, CONTA, CONTAD,"
         " CHEQN, VALOR) VALUES (6013, 6013, 6001, 1, 6001, '101', 1, 1, '%Y-03-16', '6101', '1', '4444', 80.00)",
         "PARCELAS DO PAGAMENTO 101/1 NO PERÍODO: 15/03/2026, CONTA 6101/1, R$ 1.000,00; 16/03/2026, CONTA 6101/1, "
         "R$ 80,00."},
        {2024,
         "INSERT INTO RATEIO_PAGAMENTO (ITEM, ID, ORDPG, ORDPGSEQ, PKEMP, NEMPG, NUMSUB, EMPRESA, DTLAN, CONTA, CONTAD,"
         " CHEQN, VALOR) VALUES (6013, 6013, 6001, 1, 6001, '101', 1, 1, '%Y-03-16', '6101', '1', '4444', 80.00)",
         "PARCELAS DO PAGAMENTO 101/1 NO PERÍODO: 15/03/2024, CONTA 6101/1, R$ 1.000,00; 16/03/2024, CONTA 6101/1, "
         "R$ 80,00."},
        {2022,
         "INSERT INTO RATEIO_PAGAMENTO (ITEM, ID, ORDPG, ORDPGSEQ, PKEMP, NEMPG, NUMSUB, EMPRESA, DTLAN, CONTA, CONTAD,"
         " CHEQN, VALOR) VALUES (5013, 5013, 5001, 1, 5001, '501', 1, 1, '%Y-03-16', '5101', '1', '4444', 80.00)",
         "PARCELAS DO PAGAMENTO 501/1 NO PERÍODO: 15/03/2022, CONTA 5101/1, R$ 800,00; 15/03/2022, CONTA 5103/1, "
         "R$ 60,00; 15/03/2022, RETENÇÃO, R$ 24,00; 16/03/2022, CONTA 5101/1, R$ 80,00."},
        {2021,
         "INSERT INTO RATEIO_PAGAMENTO (ITEM, ID, ORDPG, ORDPGSEQ, PKEMP, NEMPG, NUMSUB, EMPRESA, DTLAN, CONTA, CONTAD,"
         " CHEQN, VALOR) VALUES (5013, 5013, 5001, 1, 5001, '501', 1, 1, '%Y-03-16', '5101', '1', '4444', 80.00)",
         "PARCELAS DO PAGAMENTO 501/1 NO PERÍODO: 15/03/2021, CONTA 5101/1, R$ 800,00; 15/03/2021, RETENÇÃO, "
         "R$ 24,00; 16/03/2021, CONTA 5101/1, R$ 80,00."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        CarryOverRun run(c.year);
        run.exec(QString::fromUtf8(c.share).replace(QLatin1String("%Y"), QString::number(c.year)));
        EXPECT_TRUE(run.run(QStringLiteral("GerarPagamentosRestos")).isEmpty()) << "the file is refused";
        ASSERT_EQ(run.errors().size(), 1u);
        const ErrorLogRow& e = run.errors()[0];
        EXPECT_TRUE(e.id.startsWith(QStringLiteral("PAGAMENTO: "))) << e.id.toStdString();
        EXPECT_TRUE(e.erro.contains(QStringLiteral("TEM PARCELAS EM CONTAS OU DIAS DIFERENTES; A PARCELA DE ")))
            << e.erro.toStdString();
        EXPECT_TRUE(e.texto.endsWith(QStringLiteral(" NÃO FOI GRAVADA"))) << e.erro.toStdString();
        EXPECT_TRUE(ErrorLog::amountIn(e.erro).has_value()) << e.erro.toStdString();
        EXPECT_TRUE(e.solucao.contains(QString::fromUtf8(c.shares))) << e.solucao.toStdString();
        EXPECT_TRUE(e.solucao.endsWith(QStringLiteral("REGISTRE UM PAGAMENTO (COM NÚMERO PRÓPRIO) PARA CADA CONTA E "
                                                      "CADA DIA.")));
    }
}

// The carried-over payments and their reversals come in a fixed order, by
// entity and the record's key, whatever order the engine reads the shares
// in: numbering the payment orders backwards (which the texts group by
// first) changes no byte of either file.
TEST(CarryOverOrder, PaymentsInTheOrderOfTheirKeyWhateverTheOrderNumbers)
{
    for (int year : {2021, 2022, 2025, 2026}) {
        SCOPED_TRACE(year);
        CarryOverRun run(year);
        const QStringList writers{QStringLiteral("GerarPagamentosRestos"), QStringLiteral("GerarEstornoPagamentoRestos")};
        std::vector<QByteArray> before;
        for (const QString& w : writers) {
            run.run(w);
            before.push_back(run.bytes(w));
        }
        ASSERT_GT(before[0].count('\n'), 1) << "the seed has payments to order";
        for (const char* table : {"RATEIO_PAGAMENTO", "CHEQORD"})
            run.exec(QStringLiteral("UPDATE %1 SET ORDPG = 900000 - ORDPG").arg(QLatin1String(table)));
        run.exec(QStringLiteral("UPDATE ORDPAG SET ORDPG = 900000 - ORDPG, ORDPG_ANULA = 900000 - ORDPG_ANULA"));
        for (qsizetype i = 0; i < writers.size(); ++i) {
            run.run(writers[i]);
            EXPECT_EQ(run.bytes(writers[i]).toStdString(), before[static_cast<std::size_t>(i)].toStdString()) << writers[i].toStdString();
        }
    }
}
