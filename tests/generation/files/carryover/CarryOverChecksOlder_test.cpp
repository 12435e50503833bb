// The records the court rejects in the carried-over files of the 2020 to
// 2022 layouts: the demo's rejected rows, the register's code-table checks,
// the liquidation checks, and what the program does where the older
// layouts stopped the run or wrote a wrong year (a missing amount, a
// sub-element that is not a number, a cancellation without its commitment).

#include "CarryOverRun.h"

#include "platform/dataset/ClientDataSet.h"

#include <gtest/gtest.h>

namespace {

const char* const kLiquidacao = "INFORME NO MODULO LAVRIS MENU \"DESPESA\", 2-LIQUIDAÇÃO";
const char* const kEmpenhos = "INFORME NO MODULO LAVRIS MENU \"DESPESA\", 1-EMPENHOS";
const char* const kFornecedores =
    "INFORME NO MODULO LAVRIS MENU CADASTROS AUXILIARES > 3. FORNECEDORES > FORNECEDORES";

} // namespace

TEST(CarryOverChecksOlder, TheDemosRejectedRows)
{
    // 2022: the cesspit cleaning still to pay from the 16th, whose company
    // has no CNPJ: the register keeps it out, naming its amount, and is
    // deleted.
    // The seed's cleaning is a commitment of the month, which the register
    // leaves to the commitments file: here it is one of the year before.
    {
        CarryOverRun run(2022, CarryOverRun::Rejects::Kept);
        run.exec(QStringLiteral("UPDATE DESPES SET DATAE = '2021-03-16' WHERE PKEMP = 5091"));
        run.run(QStringLiteral("GerarRestosInscritos"));
        expectRows(run.errors(), {{17, "RESTOS INSCRITOS", "5003",
                                   "CPF/CNPJ CREDOR INVALIDO; VALOR FORA DO ARQUIVO: R$ 250,00", kFornecedores}});
        expectRejected(run, "GerarRestosInscritos", 2);
    }
    // 2020: the meals liquidated on the 20th without invoice, whose element
    // 39 always needs one in the older table (the message names the
    // element).
    {
        CarryOverRun run(2020, CarryOverRun::Rejects::Kept);
        run.run(QStringLiteral("GerarLiquidacaoRestos"));
        expectRows(run.errors(), {{16, "LIQUIDACAO", "592",
                                   "INFORME O NÚMERO DA NOTA FISCAL PARA O EMPENHO/FICHA/ELEMENTO - [592/8502/39] ; VALOR FORA DO ARQUIVO: R$ 300,00",
                                   kLiquidacao}});
        expectRejected(run, "GerarLiquidacaoRestos", 1);
    }
}

TEST(CarryOverChecksOlder, AMissingAmountIsWrittenZero)
{
    // The host's procedure gives no processed part for the accounting
    // service: its record carries 0,00 and the run goes on.
    CarryOverRun run(2022);
    run.exec(QStringLiteral("DELETE FROM STUB_CALCULA_APAGAR WHERE PKEMP = 5021"));
    run.exec(QStringLiteral("INSERT INTO STUB_CALCULA_APAGAR (PKEMP, FICHA, CODIF, VADEM, APAGAR, PROCESSADO, NPROCESSADO)"
                            " VALUES (5021, 5611, 5002, 3000.00, 1800.00, NULL, 800.00)"));
    const QStringList lines = run.run(QStringLiteral("GerarRestosInscritos"));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(run.errors().empty());
    bool seen = false;
    for (const QString& l : lines) {
        if (l.mid(1943, 7) != QLatin1String("0000521"))
            continue;
        seen = true;
        EXPECT_EQ(l.mid(3276, 48).toStdString(), "0000000001800,00" "0000000000000,00" "0000000000800,00");
    }
    EXPECT_TRUE(seen);
}

TEST(CarryOverChecksOlder, RegisterCodeTableChecks)
{
    struct Case {
        const char* name;
        int year;
        int month;
        const char* change;
        std::vector<LogRow> rows;
    };
    const Case cases[] = {
        {"fonte fora da tabela de 2022", 2022, 3, "UPDATE DESDIS SET FONGRUPO = '999' WHERE FICHA = 5611",
         {{17, "RESTOS INSCRITOS", "521", "FONTE DE RECURSO INFORMADA NO EMPENHO - [999] NÃO É VÁLIDO; VALOR FORA DO ARQUIVO: R$ 3.000,00",
           kEmpenhos}}},
        // In January the register reads the source groups through the
        // court's older codes, checked against the 2019 table; the
        // treasury source against the 2022 one.
        {"janeiro: fonte do tesouro fora da tabela de 2022", 2022, 1,
         "UPDATE DESPES SET FRG = '999' WHERE PKEMP = 5001",
         {{17, "RESTOS INSCRITOS", "501", "FONTE DE RECURSO (2022) INFORMADA NO EMPENHO - [999] NÃO É VÁLIDO; VALOR FORA DO ARQUIVO: R$ 3.000,00",
           kEmpenhos}}},
        {"2020: fonte fora da tabela de 2019", 2020, 3, "UPDATE DESDIS SET FONCODIGO = '009' WHERE FICHA = 8501",
         {{17, "RESTOS INSCRITOS", "501", "FONTE DE RECURSO INFORMADA NO EMPENHO - [1009] NÃO É VÁLIDO; VALOR FORA DO ARQUIVO: R$ 3.000,00",
           kEmpenhos}}},
        {"2020: sem ordenador", 2020, 3, "DELETE FROM ZUDAZ_ORDENADOR",
         {{18, "RESTOS INSCRITOS", "2001", "UNIDADE ORÇ. SEM ORDENADOR DE DESPESA; VALOR FORA DO ARQUIVO: R$ 3.000,00",
           "INFORME NESSE MÓDULO NO MENU CADASTROS AUXILIARES > CADASTRO DE ORDENADORES POR UNIDADE"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CarryOverRun run(c.year);
        run.exec(QString::fromUtf8(c.change));
        run.setMonth(c.month);
        run.run(QStringLiteral("GerarRestosInscritos"));
        expectRows(run.errors(), c.rows);
    }
}

TEST(CarryOverChecksOlder, TheSubElementOfTheRegister)
{
    // The school meals have no court code: their unfolding 07 is sought in
    // the court's table. With neither it nor 099 for element 30, the row
    // names the nature and the unfolding; without the table nothing is
    // checked.
    CarryOverRun run(2022);
    run.writeSubElements({QStringLiteral("39.005")});
    run.run(QStringLiteral("GerarRestosInscritos"));
    expectRows(run.errors(), {{17, "RESTOS INSCRITOS", "522",
                               "SUBELEMENTO INFORMADO NO EMPENHO - [3.3.90.30 (07) ] NÃO É VÁLIDO; VALOR FORA DO ARQUIVO: R$ 640,00", kEmpenhos}});
    expectRejected(run, "GerarRestosInscritos", 1);

    run.removeCodeTable(gentest::codeTablesOf(2022).subelementosDespesa);
    EXPECT_EQ(run.run(QStringLiteral("GerarRestosInscritos")).size(), 2);
    EXPECT_TRUE(run.errors().empty());
}

TEST(CarryOverChecksOlder, ANonNumericSubElementNeverNeedsTheInvoiceIn2022)
{
    // The meals' liquidation, without invoice, under a court code whose
    // sub-element is not a number: in 2022 it matches no entry of the
    // invoice table, so nothing is required (2023 requires it). (The third
    // record is the cleaning material's, on the budget appropriation 8502.)
    CarryOverRun run(2022);
    run.exec(QStringLiteral("UPDATE TABCATEC SET COD_TCE = '3.3.90.30.AB' WHERE CATEC = '3.3.90.39.41'"));
    EXPECT_EQ(run.run(QStringLiteral("GerarLiquidacaoRestos")).size(), 3);
    EXPECT_TRUE(run.errors().empty());
}

TEST(CarryOverChecksOlder, ACancellationWithoutItsCommitmentLogsARow)
{
    // Instead of the year 1899 of an empty date: a row of the log under the
    // file's own box, naming the cancellation's amount as the file writes
    // it (without sign; it was named "R$ -300,00"), kept out; the other
    // cancellation is written all the same and the file is deleted.
    CarryOverRun run(2022);
    run.exec(QStringLiteral("UPDATE DESPES SET PKEMPA = 5099 WHERE PKEMP = 5011"));
    run.run(QStringLiteral("GerarCancelamentoRestos"));
    expectRows(run.errors(), {{24, "CANCELAMENTORESTOS", "511",
                               "EMPENHO CANCELADO NÃO ENCONTRADO PARA O CANCELAMENTO - [511] ; VALOR FORA DO ARQUIVO: R$ 300,00",
                               "INFORME NO MÓDULO LAVRIS MENU \"DESPESA\", 1-EMPENHOS"}});
    expectRejected(run, "GerarCancelamentoRestos", 1);
}

TEST(CarryOverChecksOlder, LiquidationChecksOf2020And2022)
{
    struct Case {
        const char* name;
        int year;
        const char* writer;
        const char* change;
        std::vector<LogRow> rows;
    };
    const Case cases[] = {
        {"série em branco", 2022, "GerarLiquidacaoRestos", "UPDATE NOTA SET SERIE = ' ' WHERE PK_NOTA = 5001",
         {{16, "LIQUIDACAO", "501", "INFORME A SÉRIE DA NOTA FISCAL PARA O EMPENHO/FICHA - [501/8501] ; VALOR FORA DO ARQUIVO: R$ 800,00", kLiquidacao}}},
        {"2022: 30.16 sem nota exige nota", 2022, "GerarLiquidacaoRestos", "DELETE FROM NOTA WHERE PK_NOTA = 5001",
         {{16, "LIQUIDACAO", "501",
           "INFORME O NÚMERO DA NOTA FISCAL PARA O EMPENHO/FICHA/ELEMENTO - [501/8501/30] ; VALOR FORA DO ARQUIVO: R$ 800,00", kLiquidacao}}},
        {"2020: 30.16 sem nota passa", 2020, "GerarLiquidacaoRestos", "DELETE FROM NOTA WHERE PK_NOTA = 5002", {}},
        {"folha sem agrupamento", 2020, "GerarLiquidacaoRestos",
         "UPDATE TABCATEC SET COD_TCE = '3.1.90.11.01' WHERE CATEC = '3.3.90.30.16'",
         {{16, "LIQUIDACAO", "504",
           "INFORME O AGRUPAMENTO DA FOLHA DE PAGAMENTO PARA O EMPENHO/FICHA - [504/8502] ; VALOR FORA DO ARQUIVO: R$ 700,00", kLiquidacao}}},
        // The reversals take the older table in every year: element 39
        // always needs the invoice, which a reversal row has none of.
        {"estorno de 39 em 2022", 2022, "GerarEstornoLiquidacaoRestos",
         "UPDATE DESPES SET CATEC_ANT = '3.3.90.39.41' WHERE PKEMP = 5001",
         {{16, "LIQUIDACAO", "501",
           "INFORME O NÚMERO DA NOTA FISCAL PARA O EMPENHO/FICHA/ELEMENTO - [501/8501/39] ; VALOR FORA DO ARQUIVO: R$ 50,00", kLiquidacao}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CarryOverRun run(c.year);
        run.exec(QString::fromUtf8(c.change));
        run.run(QString::fromLatin1(c.writer));
        expectRows(run.errors(), c.rows);
    }
}

TEST(CarryOverChecksOlder, ACodeTableWithoutItsFieldsIsSaidSo)
{
    // Another table saved under the sub-elements' name: the run stops with
    // a message naming the file and the field, before any record.
    CarryOverRun run(2020);
    ClientDataSet t(QStringLiteral("cdsSUB"));
    t.addField(FieldDef::text(QStringLiteral("CODIGO"), 20));
    t.createDataSet();
    t.saveToFile(run.fx().tablesFolder() + QStringLiteral("ZUDAZ_SUBELEMDESP_2019.XML"));
    try {
        run.run(QStringLiteral("GerarRestosInscritos"));
        FAIL() << "the run went on";
    } catch (const AppError& e) {
        EXPECT_EQ(e.message().toStdString(),
                  "A tabela do tribunal \"ZUDAZ_SUBELEMDESP_2019.XML\" não tem o campo ELEMENTO. Substitua o arquivo "
                  "pelo publicado pelo TCE-PB.");
    }
    EXPECT_FALSE(run.fileExists(QStringLiteral("GerarRestosInscritos")));
}
