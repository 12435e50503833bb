// The bank reconciliation with pending items: which accounts and elements
// reach the file, their order and numbering, and the value's sign by
// layout year.

#include "BankGolden.h"
#include "shell/LayoutYears.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace bankgolden;

namespace {

const QString kConciliacao = QStringLiteral("GerarConciliacaoBancaria");

// Account, sequence and record type of each record: "77 00000001 5".
QStringList outline(const QStringList& lines)
{
    QStringList out;
    for (const QString& l : lines)
        out << l.mid(6, 13).remove(QRegularExpression(QStringLiteral("^0+"))) + u' ' + l.mid(28, 8) + u' '
                   + l.mid(36, 1);
    return out;
}

} // namespace

TEST(BankReconciliation, PendingItemsOfTheMonth)
{
    BankRun run(2026);
    const QStringList lines = run.run(kConciliacao);
    const QStringList want = reconciliation2026();
    ASSERT_EQ(lines.size(), want.size());
    for (int i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].toStdString(), want[i].toStdString()) << "record " << i;
    // The pending items of 77 with their description, date, document and
    // value, one of each group of the reconciliation.
    EXPECT_EQ(outline(lines).mid(0, 5),
              (QStringList{"77 00000001 5", "77 00000002 4", "77 00000003 2", "77 00000004 3", "77 00000005 1"}));
}

TEST(BankReconciliation, WhichAccountsAndElementsAreWritten)
{
    const struct Case {
        const char* name;
        const char* change;
        QStringList outline;
    } cases[] = {
        // Registered on the period's last day: the account of the period,
        // its items written (after it: ItemsOfAnAccountRegisteredAfterThe…).
        {"conta incluída no último dia do período",
         "UPDATE DESCON SET DT_INSERIR = '2026-03-31' WHERE CONTA = '88'",
         {"77 00000001 5", "77 00000002 4", "77 00000003 2", "77 00000004 3", "77 00000005 1", "88 00000006 3",
          "88 00000007 1", " 00000008 1", "55 00000009 5", "55 00000010 1", " 00000011 1", " 00000012 1"}},
        // 55's one detail closed: its pending cheque has no type, and is
        // refused with the file (BankBalances.TheMoneyOfAnAccountWhose…).
        {"detalhe encerrado",
         "UPDATE DESCON_DETALHE SET DATA_ENCERRA = '2026-03-31' WHERE CONTA = '55'",
         {}},
        // Two equal pending items of one account (two cheques of 100,00 on
        // one day) are two items: both written (they were folded into one).
        {"item repetido",
         "INSERT INTO STUB_CONCILIA (DATA, CONTA, GRUPO, NOME, DTLAN, CHEQN, CREDI, DEBIT)"
         " VALUES ('2026-03-31', '55', 2, 'Cheque 77', '2026-03-31', '77', NULL, 100.00)",
         {"77 00000001 5", "77 00000002 4", "77 00000003 2", "77 00000004 3", "77 00000005 1", "88 00000006 3",
          "88 00000007 1", " 00000008 1", "55 00000009 5", "55 00000010 5", "55 00000011 1", " 00000012 1",
          " 00000013 1"}},
        // Two details of one type: the account's items once.
        {"dois detalhes de um tipo",
         "INSERT INTO DESCON_DETALHE (CONTA, CONTAD, PK_DESCON_DETALHE, BALCO_TCE) VALUES ('88', '3', 10, '111111900')",
         {"77 00000001 5", "77 00000002 4", "77 00000003 2", "77 00000004 3", "77 00000005 1", "88 00000006 3",
          "88 00000007 1", " 00000008 1", "55 00000009 5", "55 00000010 1", " 00000011 1", " 00000012 1"}},
        // Two type codes: each item was written once per type, the whole
        // amount in each; the account is an error row and the file is
        // refused (BankBalances.AnAccountWhoseDetailsHaveTwoTypeCodes).
        {"dois códigos de tipo",
         "INSERT INTO DESCON_DETALHE (CONTA, CONTAD, PK_DESCON_DETALHE, BALCO_TCE) VALUES ('88', '3', 10, '111115001')",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BankRun run(2026);
        run.exec(QString::fromUtf8(c.change));
        EXPECT_EQ(outline(run.run(kConciliacao)), c.outline);
    }
}

TEST(BankReconciliation, ItemValuesBySignAndLayoutYear)
{
    // 88's negative item: signed up to 2022, without sign from 2023; an
    // item with a credit and a debit is written with their sum.
    const struct {
        int year;
        const char* value;
    } cases[] = {{2020, "-000000000020,00"}, {2022, "-000000000020,00"}, {2023, "0000000000020,00"},
                 {2026, "0000000000020,00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year);
        BankRun run(c.year);
        const QStringList lines = run.run(kConciliacao);
        ASSERT_EQ(lines.size(), 12);
        EXPECT_EQ(lines[5].mid(212, 16).toStdString(), c.value);
        EXPECT_EQ(lines[1].mid(212, 16).toStdString(), "0000000000045,00");
    }
}

TEST(BankReconciliation, TheDayIsTheReconciliationOfThatDay)
{
    BankRun run(2026);
    run.setDay(3, 15);
    EXPECT_EQ(run.run(kConciliacao), reconciliationOfTheDay2026());
    // A day without reconciliation rows: an empty file, nothing to report.
    run.setDay(3, 16);
    EXPECT_TRUE(run.run(kConciliacao).isEmpty());
    EXPECT_EQ(run.statusRow(kConciliacao)->state, TStatusArquivo::stNenhumaInformacao);
}

TEST(BankReconciliation, ItemsNoRecordCanHoldAreLoggedWithTheirAmount)
{
    // The bank, branch and entity of an account are its register's, its
    // type its detail's: the pending items of an account no longer
    // registered, or of an open account without any detail, are one error
    // row naming the account and the items' amount, and the file is
    // refused instead of sent short of them (77: 300,00 + 250,00 + 12,50 +
    // 45,00; 88: -20,00).
    const struct Case {
        const char* name;
        int year;
        const char* change;
        const char* id;
        std::vector<const char*> says;
    } cases[] = {
        {"conta sem cadastro", 2026, "DELETE FROM DESCON WHERE CONTA = '77'", "CONTA: 77",
         {"R$ 607,50", "A CONTA BANCÁRIA 77 NÃO ESTÁ CADASTRADA"}},
        {"conta sem detalhamento", 2022, "DELETE FROM DESCON_DETALHE WHERE CONTA = '88'", "CONTA: 88",
         {"R$ 20,00", "NÃO TEM DETALHAMENTO", "INFORME O DETALHAMENTO DA CONTA BANCÁRIA"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BankRun run(c.year);
        run.exec(QString::fromUtf8(c.change));
        run.run(kConciliacao);
        ASSERT_EQ(run.errors().size(), 1u);
        const ErrorLogRow& e = run.errors()[0];
        EXPECT_EQ(e.id, QString::fromUtf8(c.id));
        for (const char* text : c.says)
            EXPECT_TRUE((e.erro + u' ' + e.solucao).contains(QString::fromUtf8(text)))
                << text << " in " << e.erro.toStdString() << " / " << e.solucao.toStdString();
        const StatusRow* row = run.statusRow(kConciliacao);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->state, TStatusArquivo::stDadosIncorretos);
        EXPECT_FALSE(run.fileExists(kConciliacao));
    }
}

// An account registered after the period's end (DT_INSERIR) has not been
// told to the court by the period's register of accounts, so its pending
// items have no account to go under: in every layout year they are one
// error row naming the account, the day it was registered and their amount
// (88: -20,00), and the file is refused. They were left out, and the file
// ended "Gerado com Sucesso".
TEST(BankReconciliation, ItemsOfAnAccountRegisteredAfterThePeriodAreRefusedWithTheirAmount)
{
    for (int year = kFirstLayoutYear; year <= kLastLayoutYear; ++year) {
        SCOPED_TRACE(year);
        BankRun run(year);
        ASSERT_EQ(run.run(kConciliacao).size(), 12);
        run.exec(QStringLiteral("UPDATE DESCON SET DT_INSERIR = '%1-04-01' WHERE CONTA = '88'").arg(year));
        run.dm().statusList().clear();
        EXPECT_TRUE(run.run(kConciliacao).isEmpty());
        ASSERT_EQ(run.errors().size(), 1u);
        const ErrorLogRow& e = run.errors()[0];
        EXPECT_EQ(e.id, QStringLiteral("CONTA: 88"));
        EXPECT_TRUE(e.erro.contains(QStringLiteral("DA CONTA BANCÁRIA 88 EM 31/03/%1: A CONTA FOI CADASTRADA EM "
                                                   "01/04/%1, DEPOIS DO FIM DO PERÍODO")
                                        .arg(year)))
            << e.erro.toStdString();
        EXPECT_TRUE(e.erro.endsWith(QStringLiteral("; VALOR FORA DO ARQUIVO: R$ 20,00"))) << e.erro.toStdString();
        EXPECT_TRUE(e.solucao.contains(QStringLiteral("CORRIJA A DATA DE CADASTRO DA CONTA BANCÁRIA 88")))
            << e.solucao.toStdString();
        const StatusRow* row = run.statusRow(kConciliacao);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->state, TStatusArquivo::stDadosIncorretos);
        EXPECT_FALSE(run.fileExists(kConciliacao));
    }
}
