// The records the court would reject: each check of the commitments,
// liquidations and payments files, with the error-log row it leaves and the
// file deleted; and the code-table checks with and without the table files.

#include "ExpenditureRun.h"

#include "platform/services/Errors.h"
#include "shell/LayoutYears.h"

#include <QFile>
#include <algorithm>
#include <map>
#include <gtest/gtest.h>

namespace {

struct LoggedRow {
    int seq;
    const char* tipo;
    const char* id;
    const char* erro;
    const char* solucao;
};

struct CheckCase {
    const char* name;
    int year;
    const char* writer;
    std::vector<const char*> changes;   // statements run on the seeded exercise
    QStringList subElements;            // the sub-elements table ("" rows: no tables at all)
    std::vector<LoggedRow> logged;
};

const QStringList kSubs = {QStringLiteral("30.001"), QStringLiteral("39.005")};
const QStringList kNoTables = {QString()};

std::vector<CheckCase> cases()
{
    const char* despesa26 = "INFORME NO MÓDULO LAVRIS MENU \"DESPESA\", 1-EMPENHOS";
    const char* despesa24 = "INFORME NO MODULO LAVRIS MENU \"DESPESA\", 1-EMPENHOS";
    const char* liquidacao26 = "INFORME NO MÓDULO LAVRIS MENU \"DESPESA\", 2-LIQUIDAÇÃO";
    return {
        {"creditor without document", 2026, "GerarEmpenhos", {"UPDATE DESFOR SET INSMF = NULL"}, kSubs,
         {{8, "EMPENHOS", "7", "CPF/CNPJ DO CREDOR INVÁLIDO",
           "INFORME NO MÓDULO LAVRIS MENU CADASTROS AUXILIARES, 3-FORNECEDORES"}}},
        {"sub-element and 099 missing from the table", 2026, "GerarEmpenhos", {}, {QStringLiteral("39.005")},
         {{8, "EMPENHOS", "123", "SUBELEMENTO INFORMADO NO EMPENHO - [ (099) ] NÃO É VÁLIDO", despesa26}}},
        {"nature 0 for element 30", 2026, "GerarEmpenhos", {"UPDATE DESPES SET CONTRATO_TCE = '0'"}, kSubs,
         {{8, "EMPENHOS", "123", "INFORME A NATUREZA DA CONTRATAÇÃO PARA O EMPENHO/ELEMENTO/NAT.CONTR. - [123/30/0] ",
           despesa26}}},
        {"nature 0 with a group that is not a number", 2026, "GerarEmpenhos",
         {"UPDATE DESPES SET CONTRATO_TCE = '0', GRUPO = 'X', ELEMENTO = '40'"}, kNoTables,
         {{8, "EMPENHOS", "123", "INFORME A NATUREZA DA CONTRATAÇÃO PARA O EMPENHO/ELEMENTO/NAT.CONTR. - [123/40/0] ",
           despesa26}}},
        {"element missing from the table", 2026, "GerarEmpenhos",
         {"UPDATE DESPES SET ELEMENTO = '40'", "UPDATE TABCATEC SET COD_TCE = '3.3.90.40.01'"},
         {QStringLiteral("30.001"), QStringLiteral("40.001")},
         {{8, "EMPENHOS", "123", "ELEMENTO INFORMADO NO EMPENHO - [40] NÃO É VÁLIDO", despesa26}}},
        {"no orderer for the date", 2026, "GerarEmpenhos", {"DELETE FROM ZUDAZ_ORDENADOR"}, kSubs,
         {{8, "EMPENHOS", "123", "CPF DO ORDENADOR INVÁLIDO PARA ENTIDADE: 1",
           "INFORME NESSE MÓDULO, MENU CADASTROS, CADASTRO DE ORDENADORES DE DESPESAS (POR UNIDADE ORÇAMENTÁRIA)"}}},
        {"classification without the court's sub-element", 2026, "GerarEmpenhos",
         {"UPDATE TABCATEC SET COD_TCE = ''"}, kSubs,
         {{8, "EMPENHOS", "123", "SUBELEMENTO INFORMADO NO EMPENHO - [ (099) ] NÃO É VÁLIDO", despesa26},
          {8, "EMPENHOS", "3.3.90.30", "SUBELEMENTO DO TCE NÃO INFORMADO",
           "INFORME NESSE MÓDULO, MENU RELACIONAMENTO SAGRES > RELACIONAMENTO DOS SUBELEMENTOS DE DESPESA"}}},
        {"2024: creditor, and element with its own sequence", 2024, "GerarEmpenhos",
         {"UPDATE DESFOR SET INSMF = NULL", "UPDATE DESPES SET ELEMENTO = '40'",
          "UPDATE TABCATEC SET COD_TCE = '3.3.90.40.01'"},
         {QStringLiteral("40.001")},
         {{15, "EMPENHOS", "7", "CPF/CNPJ DO CREDOR INVALIDO",
           "INFORME NO MODULO LAVRIS MENU CADASTROS AUXILIARES, 3-FORNECEDORES"},
          {14, "EMPENHOS", "123", "ELEMENTO INFORMADO NO EMPENHO - [40] NÃO É VÁLIDO", despesa24}}},
        {"2021: bidding without modality", 2021, "GerarEmpenhos", {"UPDATE CADLIC SET ESPECIETCE = ''"}, kSubs,
         {{21, "LICITAÇÃO", "000122021", "MODALICADE DA LICITAÇÃO NÃO INFORMADA",
           "INFORME NO MODULO VOSTRIM MENU \"LICITAÇÃO\", CAD. LICITAÇÃO, ABA 9.TRIBUNAL DE CONTAS."}}},
        {"2020: works missing for element 39, sub-element 44", 2020, "GerarEmpenhos",
         {"UPDATE DESPES SET ELEMENTO = '39', CODOBRA = NULL", "UPDATE TABCATEC SET COD_TCE = '3.3.90.39.44'"},
         {QStringLiteral("39.44")},
         {{15, "EMPENHOS", "123",
           "PARA EMPENHAR NO ELEMENTO DE DESPESA \"39\" E NO SUBELEMENTO 44 OU 47 OU NO ELEMENTO DE DESPESA \"51\", "
           "DEVERÁ SER INFORMADO O Nº DA OBRA",
           despesa24}}},
        // The court takes 1, 2 or 3 as the commitment's type and refuses a
        // blank: a type not recorded (NULL or blank), or one it has no code
        // for, is named with the commitment's amount, which it keeps out.
        {"commitment without type", 2026, "GerarEmpenhos", {"UPDATE DESPES SET TPEM = NULL"}, kSubs,
         {{8, "EMPENHOS", "123",
           "O EMPENHO 123: TIPO DO EMPENHO NÃO INFORMADO OU INVÁLIDO - []; O REGISTRO NÃO FOI GRAVADO",
           despesa26}}},
        {"commitment of a type without the court's code", 2026, "GerarEmpenhos", {"UPDATE DESPES SET TPEM = 'XX'"},
         kSubs,
         {{8, "EMPENHOS", "123",
           "O EMPENHO 123: TIPO DO EMPENHO NÃO INFORMADO OU INVÁLIDO - [XX]; O REGISTRO NÃO FOI GRAVADO",
           despesa26}}},
        {"2024: commitment without type", 2024, "GerarEmpenhos", {"UPDATE DESPES SET TPEM = NULL"}, kSubs,
         {{15, "EMPENHOS", "123",
           "O EMPENHO 123: TIPO DO EMPENHO NAO INFORMADO OU INVALIDO - []; O REGISTRO NÃO FOI GRAVADO",
           despesa24}}},
        {"2020: commitment without type", 2020, "GerarEmpenhos", {"UPDATE DESPES SET TPEM = NULL"}, kSubs,
         {{15, "EMPENHOS", "123",
           "O EMPENHO 123: TIPO DO EMPENHO NAO INFORMADO OU INVALIDO - []; O REGISTRO NÃO FOI GRAVADO",
           despesa24}}},
        {"invoice without series", 2026, "GerarLiquidacao", {"UPDATE NOTA SET SERIE = '  '"}, kSubs,
         {{10, "LIQUIDACAO", "123", "INFORME A SÉRIE DA NOTA FISCAL PARA O EMPENHO/FICHA - [123/10] ", liquidacao26}}},
        {"invoice required and missing", 2026, "GerarLiquidacao",
         {"DELETE FROM NOTA", "UPDATE TABCATEC SET COD_TCE = '3.3.90.30.05'"}, kSubs,
         {{10, "LIQUIDACAO", "123", "INFORME O NÚMERO DA NOTA FISCAL PARA O EMPENHO/FICHA/ELEMENTO - [123/10/30] ",
           liquidacao26}}},
        {"sub-element that is not a number", 2026, "GerarLiquidacao",
         {"DELETE FROM NOTA", "UPDATE TABCATEC SET COD_TCE = '3.3.90.30.AB'"}, kSubs,
         {{10, "LIQUIDACAO", "123", "INFORME O NÚMERO DA NOTA FISCAL PARA O EMPENHO/FICHA/ELEMENTO - [123/10/30] ",
           liquidacao26}}},
        {"payroll without grouping code", 2024, "GerarLiquidacao", {"UPDATE TABCATEC SET COD_TCE = '3.1.90.11.01'"},
         kSubs,
         {{16, "LIQUIDACAO", "123", "INFORME O AGRUPAMENTO DA FOLHA DE PAGAMENTO PARA O EMPENHO/FICHA - [123/10] ",
           "INFORME NO MODULO LAVRIS MENU \"DESPESA\", 2-LIQUIDAÇÃO"}}},
        {"payment without source of funds", 2026, "GerarPagamentos",
         {"UPDATE DESCON_DETALHE SET FONTE_STN = NULL"}, kSubs,
         {{12, "PAGAMENTOS", "EMPENHO: 123", "EXERCÍCIO DA FONTE DE RECURSO NÃO PREENCHIDO",
           "INFORME NA FICHA DO EMPENHO A FONTE STN."}}},
        {"2025: payment without source group", 2025, "GerarPagamentos", {"UPDATE DESDIS SET FONGRUPO = NULL"}, kSubs,
         {{12, "PAGAMENTOS", "EMPENHO: 123", "CÓDIGO DA FONTE DE RECURSO NÃO PREENCHIDO",
           "INFORME NA FICHA DO EMPENHO A FONTE GRUPO."}}},
        {"2021: payment without application link", 2021, "GerarPagamentos",
         {"UPDATE VINCODIGO SET VINCODIGO_TCE = NULL"}, kSubs,
         {{17, "PAGAMENTOS", "EMPENHO: 123", "RELACIONAMENTO DOS VINCULOS DE APLICAÇÃO NÃO PREENCHIDOS",
           "INFORME NESSE MÓDULO NO MENU \"RELACIONAMENTO SAGRES\"> \"RELACIONAMENTO DOS VINCULOS DE APLICAÇÃO\""}}},
    };
}

} // namespace

TEST(ExpenditureChecks, EachConditionLogsItsRowAndDeletesTheFile)
{
    for (const CheckCase& c : cases()) {
        SCOPED_TRACE(c.name);
        ExpenditureRun run(c.year);
        for (const char* s : c.changes)
            run.exec(QString::fromUtf8(s));
        if (c.subElements != kNoTables)
            run.writeCodeTables(c.subElements);
        const QString writer = QString::fromLatin1(c.writer);
        run.run(writer);
        const auto& rows = run.dm().errorLog().rows();
        ASSERT_EQ(rows.size(), c.logged.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].seq, c.logged[i].seq);
            EXPECT_EQ(rows[i].status, QStringLiteral("E"));
            EXPECT_EQ(rows[i].tipo, QString::fromUtf8(c.logged[i].tipo));
            EXPECT_EQ(rows[i].id, QString::fromUtf8(c.logged[i].id));
            EXPECT_EQ(rows[i].texto.toStdString(), c.logged[i].erro);
            EXPECT_EQ(rows[i].solucao.toStdString(), c.logged[i].solucao);
        }
        const int box = run.dm().layout().boxOfWriter(writer);
        EXPECT_FALSE(run.fileExists(run.dm().layout().box(box)->fileName));
    }
}

// The commitment's expense orderer (commitment 123 of entity 1, 5 March, at
// a time of day below): the first in the register of its entity whose
// accountability period holds the commitment's day, the last day to its
// last second; none gives the orderer's error row and no file.
TEST(ExpenditureChecks, OrdererIsTheFirstOfTheEntityWhosePeriodHoldsTheDay)
{
    const char* const insert = "INSERT INTO ZUDAZ_ORDENADOR (PK_ZUDAZ_ORDENADOR, UNIDADE, CODIGO, DTPRESTACAO,"
                               " DTPRESTACAO_FIM) VALUES ";
    struct Case {
        const char* name;
        std::vector<QString> orderers;  // after the seed's own is removed, in this order
        const char* written;            // the orderer's digits in the record; nullptr: refused
    } cases[] = {
        {"period ending on the day, the commitment late in it",
         {"(2, 1, '222.333.444-55', '2026-01-01', '2026-03-05')"}, "22233344455"},
        {"period starting on the day", {"(2, 1, '222.333.444-55', '2026-03-05', '2026-12-31')"}, "22233344455"},
        {"period ending the day before", {"(2, 1, '222.333.444-55', '2026-01-01', '2026-03-04')"}, nullptr},
        {"another entity's orderer only", {"(2, 2, '222.333.444-55', '2026-01-01', '2026-12-31')"}, nullptr},
        {"a period without its end", {"(2, 1, '222.333.444-55', '2026-01-01', NULL)"}, nullptr},
        {"two periods holding the day: the register's first",
         {"(7, 2, '999.888.777-66', '2026-01-01', '2026-12-31')", "(3, 1, '333.444.555-66', '2026-03-01', '2026-03-31')",
          "(2, 1, '222.333.444-55', '2026-01-01', '2026-12-31')"},
         "33344455566"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpenditureRun run(2026);
        run.exec(QStringLiteral("UPDATE DESPES SET DATAE = '2026-03-05 23:59:59' WHERE PKEMP = 100"));
        run.exec(QStringLiteral("DELETE FROM ZUDAZ_ORDENADOR"));
        for (const QString& o : c.orderers)
            run.exec(QString::fromLatin1(insert) + o);
        run.writeCodeTables(kSubs);
        const QStringList lines = run.run(QStringLiteral("GerarEmpenhos"));
        if (c.written) {
            EXPECT_TRUE(run.dm().errorLog().isEmpty());
            ASSERT_EQ(lines.size(), 1);
            EXPECT_TRUE(lines[0].contains(QString::fromLatin1(c.written))) << lines[0].toStdString();
        } else {
            const auto& rows = run.dm().errorLog().rows();
            ASSERT_EQ(rows.size(), 1u);
            EXPECT_EQ(rows[0].texto, QStringLiteral("CPF DO ORDENADOR INVÁLIDO PARA ENTIDADE: 1"));
            EXPECT_FALSE(run.fileExists(QStringLiteral("Empenhos.txt")));
        }
    }
}

TEST(ExpenditureChecks, SubElementFallsBackSilentlyTo099)
{
    ExpenditureRun run(2026);
    run.exec(QStringLiteral("UPDATE TABCATEC SET COD_TCE = '3.3.90.30.5'"));
    run.writeCodeTables({QStringLiteral("30.099")});
    const QStringList lines = run.run(QStringLiteral("GerarEmpenhos"));
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].mid(40, 3), QStringLiteral("099"));
    EXPECT_TRUE(run.dm().errorLog().isEmpty());
}

TEST(ExpenditureChecks, WithoutTheCodeTablesTheirChecksAreSkipped)
{
    ExpenditureRun run(2026);
    // Neither element 40 nor its sub-element is known; with no table files
    // nothing is looked up, and a one-character sub-element is written with
    // three digits, as it would be searched.
    run.exec(QStringLiteral("UPDATE DESPES SET ELEMENTO = '40'"));
    run.exec(QStringLiteral("UPDATE TABCATEC SET COD_TCE = '3.3.90.40.5'"));
    run.removeCodeTables();
    const QStringList lines = run.run(QStringLiteral("GerarEmpenhos"));
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].mid(38, 2), QStringLiteral("40"));
    EXPECT_EQ(lines[0].mid(40, 3), QStringLiteral("005"));
    EXPECT_TRUE(run.dm().errorLog().isEmpty());
    EXPECT_TRUE(run.fileExists(QStringLiteral("Empenhos.txt")));
}

TEST(ExpenditureChecks, CreditorCodeStandsInForAMissingDocument)
{
    ExpenditureRun run(2026);
    run.exec(QStringLiteral("UPDATE DESFOR SET INSMF = ''"));
    run.removeCodeTables();
    run.run(QStringLiteral("GerarEmpenhos"));
    // The file is deleted, but the record was made: check it through the log
    // and a run with the check satisfied by a blank document.
    ASSERT_EQ(run.dm().errorLog().count(), 1);
    run.exec(QStringLiteral("UPDATE DESFOR SET INSMF = ' '"));
    const QStringList lines = run.run(QStringLiteral("GerarEmpenhos"));
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].mid(596, 14), QStringLiteral("00000000000007"));
}

TEST(ExpenditureChecks, PayrollGroupingCodeIsWritten)
{
    ExpenditureRun run(2026);
    run.exec(QStringLiteral("UPDATE TABCATEC SET COD_TCE = '3.1.90.11.01'"));
    run.exec(QStringLiteral("UPDATE DESSUB SET TCMCE_TIPOFOLHA = '123'"));
    const QStringList lines = run.run(QStringLiteral("GerarLiquidacao"));
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].mid(150, 10), QStringLiteral("0000000123"));
    EXPECT_TRUE(run.dm().errorLog().isEmpty());
}

// The city hall's court unit code typed with seven digits: every record
// would be one character too long, each later field shifted. No record is
// kept, each file names the field once and is deleted.
TEST(ExpenditureChecks, CourtUnitCodeLongerThanItsFieldKeepsEveryRecordOut)
{
    ExpenditureRun run(2026);
    run.exec(QStringLiteral("UPDATE TABEMPRESA SET CODAUDESP = 2010011 WHERE EMPRESA = 1"));
    struct Case {
        const char* writer;
        const char* file;
        int seq;
        const char* tipo;
    } const cases[] = {
        {"GerarEmpenhos", "Empenhos.txt", 8, "EMPENHOS"},
        {"GerarEstorno", "Estorno.txt", 9, "ESTORNO"},
        {"GerarLiquidacao", "Liquidacao.txt", 10, "LIQUIDACAO"},
        {"GerarEstornoLiquidacao", "EstornoLiquidacao.txt", 11, "ESTORNOLIQUIDACAO"},
        {"GerarPagamentos", "Pagamentos.txt", 12, "PAGAMENTOS"},
        {"GerarEstornoPagamento", "EstornoPagamento.txt", 13, "ESTORNOPAGAMENTO"},
        {"GerarRetencao", "Retencao.txt", 14, "RETENCAO"},
        {"GerarEstornoRetencao", "EstornoRetencao.txt", 15, "ESTORNORETENCAO"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.writer);
        EXPECT_TRUE(run.run(QString::fromLatin1(c.writer)).isEmpty());
        EXPECT_FALSE(run.fileExists(QString::fromLatin1(c.file)));
        const StatusRow& status = run.dm().statusList().at(run.dm().statusList().count() - 1);
        EXPECT_EQ(status.state, TStatusArquivo::stDadosIncorretos);
        bool found = false;
        for (const ErrorLogRow& e : run.dm().errorLog().rows()) {
            if (e.tipo != QLatin1String(c.tipo))
                continue;
            found = true;
            EXPECT_EQ(e.seq, c.seq);
            EXPECT_EQ(e.id, QStringLiteral("UNIDADE GESTORA: 2010011"));
            EXPECT_TRUE(e.erro.startsWith(QStringLiteral("O VALOR \"2010011\" NÃO CABE NO CAMPO 1 - UNIDADE GESTORA")))
                << e.erro.toStdString();
        }
        EXPECT_TRUE(found);
    }
}

// A court code table that no platform packet could be: the run stops with
// a message that names the file and what is wrong.
TEST(ExpenditureChecks, MalformedCodeTableIsNamedInTheMessage)
{
    ExpenditureRun run(2026);
    run.writeCodeTables();
    const QString path = run.fx().tablesFolder() + gentest::codeTablesOf(2026).subelementosDespesa;
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("<?xml version=\"1.0\" standalone=\"yes\"?><DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
            "<FIELD attrname=\"ELEMENTO\" fieldtype=\"string\" WIDTH=\"2\"/>"
            "<FIELD attrname=\"SUB\" fieldtype=\"string\" WIDTH=\"3\"/>"
            "<FIELD attrname=\"TAXA\" fieldtype=\"fixed\" DECIMALS=\"19\" WIDTH=\"20\"/>"
            "</FIELDS><PARAMS/></METADATA><ROWDATA><ROW ELEMENTO=\"30\" SUB=\"001\" TAXA=\"0.5\"/></ROWDATA>"
            "</DATAPACKET>");
    f.close();
    try {
        run.run(QStringLiteral("GerarEmpenhos"));
        ADD_FAILURE() << "the run went on";
    } catch (const AppError& e) {
        EXPECT_TRUE(e.message().contains(path)) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("DECIMALS 19"))) << e.message().toStdString();
    }
}

// The commitment's type is a mark, read as every mark is: upper case,
// without blanks ("or" is "OR"). One not recorded (NULL or blank) or
// without the court's code is refused with the commitment's amount and the
// type as stored, and the commitment is not written: it was written with a
// blank type, the file refused by a row that named no amount, in every
// layout year.
TEST(ExpenditureChecks, CommitmentTypeIsReadAsAMark)
{
    for (int year = kFirstLayoutYear; year <= kLastLayoutYear; ++year) {
        SCOPED_TRACE(year);
        ExpenditureRun run(year);
        // 2020's sub-elements are of two digits.
        run.writeCodeTables(year == 2020 ? QStringList{QStringLiteral("30.01")} : kSubs);
        const QStringList upper = run.run(QStringLiteral("GerarEmpenhos"));
        ASSERT_TRUE(run.dm().errorLog().rows().empty()) << run.dm().errorLog().rows()[0].erro.toStdString();
        ASSERT_EQ(upper.size(), 1);
        for (const char* stored : {"'or'", "'Or'"}) {
            SCOPED_TRACE(stored);
            run.exec(QStringLiteral("UPDATE DESPES SET TPEM = %1 WHERE PKEMP = 100").arg(QLatin1String(stored)));
            run.dm().resetErrorLog();
            EXPECT_EQ(run.run(QStringLiteral("GerarEmpenhos")), upper);
            EXPECT_TRUE(run.dm().errorLog().rows().empty());
        }
        for (const char* stored : {"''", "' '", "'o'"}) {
            SCOPED_TRACE(stored);
            run.exec(QStringLiteral("UPDATE DESPES SET TPEM = %1 WHERE PKEMP = 100").arg(QLatin1String(stored)));
            run.dm().resetErrorLog();
            EXPECT_TRUE(run.run(QStringLiteral("GerarEmpenhos")).isEmpty());
            ASSERT_EQ(run.dm().errorLog().rows().size(), 1u);
            const ErrorLogRow& e = run.dm().errorLog().rows()[0];
            EXPECT_TRUE(e.erro.startsWith(QStringLiteral("O EMPENHO 123: TIPO DO EMPENHO N"))) << e.erro.toStdString();
            EXPECT_TRUE(e.erro.endsWith(QStringLiteral("; VALOR FORA DO ARQUIVO: R$ 1.234,50"))) << e.erro.toStdString();
            ASSERT_TRUE(e.valor.has_value());
            EXPECT_EQ(e.valor->toString(2, u','), QStringLiteral("1234,50"));
        }
    }
}

// An appropriation's kind is a mark: 'n' is an ordinary appropriation, whose
// movements the budget files send as with 'N'; a letter that is neither S
// nor N is refused by every file that reads the appropriation, each
// movement with its amount and the letter named (it was sent as an
// ordinary appropriation's), in every layout year.
TEST(ExpenditureChecks, AppropriationOfAnUnreadableKindIsRefusedByName)
{
    const char* const writers[] = {"GerarEmpenhos",         "GerarEstorno",  "GerarLiquidacao",
                                   "GerarEstornoLiquidacao", "GerarPagamentos", "GerarEstornoPagamento",
                                   "GerarRetencao",          "GerarEstornoRetencao"};
    for (int year = kFirstLayoutYear; year <= kLastLayoutYear; ++year) {
        ExpenditureRun run(year);
        run.writeCodeTables(year == 2020 ? QStringList{QStringLiteral("30.01")} : kSubs);
        std::map<std::string, QStringList> ordinary;
        for (const char* w : writers) {
            run.dm().resetErrorLog();
            ordinary[w] = run.run(QString::fromLatin1(w));
        }
        run.exec(QStringLiteral("UPDATE DESDIS SET EXTRA = 'n' WHERE FICHA = 10"));
        for (const char* w : writers) {
            SCOPED_TRACE(testing::Message() << year << " " << w << " 'n'");
            run.dm().resetErrorLog();
            EXPECT_EQ(run.run(QString::fromLatin1(w)), ordinary[w]);
        }
        run.exec(QStringLiteral("UPDATE DESDIS SET EXTRA = 'X' WHERE FICHA = 10"));
        for (const char* w : writers) {
            SCOPED_TRACE(testing::Message() << year << " " << w << " 'X'");
            ASSERT_FALSE(ordinary[w].isEmpty());
            run.dm().resetErrorLog();
            EXPECT_TRUE(run.run(QString::fromLatin1(w)).isEmpty());
            const auto& rows = run.dm().errorLog().rows();
            const bool named = std::any_of(rows.begin(), rows.end(), [](const ErrorLogRow& e) {
                return e.valor.has_value()
                       && e.erro.contains(QStringLiteral("A DOTAÇÃO 10 INFORMA \"X\" NO CAMPO EXTRAORÇAMENTÁRIA"));
            });
            EXPECT_TRUE(named) << (rows.empty() ? std::string("no error row") : rows.front().erro.toStdString());
        }
    }
}
