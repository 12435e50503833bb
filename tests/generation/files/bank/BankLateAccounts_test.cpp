// An account registered after the period's last day (DESCON.DT_INSERIR) is
// not in the court's register of the period, so no bank file of that period
// sends money under it: its statement balance, its balance by code, its
// opening balance, its pending items and its transfers are each refused by
// the account, the day it was registered and their amount, and the file is
// refused, in every layout year and in a day's run. The monthly balances
// sent the balances (12.500,00) while the reconciliation refused the same
// account's items: two files of one run disagreed.

#include "BankGolden.h"
#include "shell/LayoutYears.h"

#include <gtest/gtest.h>

using namespace bankgolden;

// A namespace of its own: the test program is compiled as one unit.
namespace lateaccounts {

struct LateCase {
    const char* writer;
    int from, to;       // layout years of the file
    const char* conta;  // the account registered late
    const char* amount; // what its refusal keeps out of March's file
    const char* id;     // the error row's id
};

const LateCase kCases[] = {
    {"GerarSaldoMensal", kFirstLayoutYear, kLastLayoutYear, "77", "R$ 12.500,00", "CONTA: 77"},
    // A cash account's balance, summed into the cash record otherwise.
    {"GerarSaldoMensal", kFirstLayoutYear, kLastLayoutYear, "901", "R$ 35,50", "CONTA: 901"},
    {"GerarSaldoMensalCoConciliado", 2022, 2024, "77", "R$ 12.500,00", "CONTA: 77"},
    {"GerarSaldoInicial", kFirstLayoutYear, kLastLayoutYear, "77", "R$ 10.000,00", "CONTA: 77"},
    {"GerarSaldoInicial", kFirstLayoutYear, kLastLayoutYear, "901", "R$ 35,50", "CONTA: 901"},
    {"GerarConciliacaoBancaria", kFirstLayoutYear, kLastLayoutYear, "77", "R$ 607,50", "CONTA: 77"},
    // The transfer 42 of 2.000,00 from 77 (to 88), and 12345678 of 10,00
    // into the cash account 901 (from 55): as origin and as destination.
    {"GerarMovimentacaoEntreContasBancarias", 2025, kLastLayoutYear, "77", "R$ 2.000,00", "TRANSFERÊNCIA: 42"},
    {"GerarMovimentacaoEntreContasBancarias", 2025, kLastLayoutYear, "901", "R$ 10,00", "TRANSFERÊNCIA: 12345678"},
};

QString rowsOf(BankRun& run)
{
    QStringList rows;
    for (const ErrorLogRow& e : run.errors())
        rows << e.id + QStringLiteral(" | ") + e.erro;
    return rows.join(u'\n');
}

} // namespace lateaccounts

TEST(BankLateAccounts, EveryBankFileRefusesTheMoneyOfAnAccountRegisteredAfterThePeriod)
{
    for (const lateaccounts::LateCase& c : lateaccounts::kCases) {
        for (int year = c.from; year <= c.to; ++year) {
            SCOPED_TRACE(std::string(c.writer) + ' ' + c.conta + ' ' + std::to_string(year));
            const QString writer = QString::fromLatin1(c.writer);
            BankRun run(year);
            // Registered on the period's last day: the period's account.
            run.exec(QStringLiteral("UPDATE DESCON SET DT_INSERIR = '%1-03-31' WHERE CONTA = '%2'")
                         .arg(year)
                         .arg(QLatin1String(c.conta)));
            const QStringList sent = run.run(writer);
            EXPECT_FALSE(sent.isEmpty());
            EXPECT_EQ(run.statusRow(writer)->state, TStatusArquivo::stGeradoComSucesso) << lateaccounts::rowsOf(run).toStdString();

            // Registered the day after: refused by the account and amount.
            run.exec(QStringLiteral("UPDATE DESCON SET DT_INSERIR = '%1-04-01' WHERE CONTA = '%2'")
                         .arg(year)
                         .arg(QLatin1String(c.conta)));
            run.dm().resetErrorLog();
            run.dm().statusList().clear();
            EXPECT_TRUE(run.run(writer).isEmpty());
            EXPECT_EQ(run.statusRow(writer)->state, TStatusArquivo::stDadosIncorretos);
            ASSERT_EQ(run.errors().size(), 1u) << lateaccounts::rowsOf(run).toStdString();
            const ErrorLogRow& e = run.errors()[0];
            EXPECT_EQ(e.id, QString::fromUtf8(c.id));
            EXPECT_TRUE(e.erro.contains(QStringLiteral("FOI CADASTRADA EM 01/04/%1, DEPOIS DO FIM DO PERÍODO").arg(year)))
                << e.erro.toStdString();
            EXPECT_TRUE(e.erro.endsWith(QStringLiteral("; VALOR FORA DO ARQUIVO: ") + QLatin1String(c.amount)))
                << e.erro.toStdString();
            EXPECT_TRUE(e.solucao.startsWith(
                QStringLiteral("CORRIJA A DATA DE CADASTRO DA CONTA BANCÁRIA ") + QLatin1String(c.conta)))
                << e.solucao.toStdString();
        }
    }
}

// A day's run: the statement balance of 15/03 (11.000,00) of an account
// registered on 16/03 is refused the same way; registered on 15/03 it is
// sent.
TEST(BankLateAccounts, ADaysRunRefusesTheBalanceOfAnAccountRegisteredTheDayAfter)
{
    for (int year : {kFirstLayoutYear, 2022, 2024, kLastLayoutYear}) {
        SCOPED_TRACE(year);
        const QString writer = QStringLiteral("GerarSaldoMensal");
        BankRun run(year);
        run.setDay(3, 15);
        run.exec(QStringLiteral("UPDATE DESCON SET DT_INSERIR = '%1-03-15' WHERE CONTA = '77'").arg(year));
        EXPECT_FALSE(run.run(writer).isEmpty());
        EXPECT_TRUE(run.errors().empty()) << lateaccounts::rowsOf(run).toStdString();
        run.exec(QStringLiteral("UPDATE DESCON SET DT_INSERIR = '%1-03-16' WHERE CONTA = '77'").arg(year));
        run.dm().resetErrorLog();
        run.dm().statusList().clear();
        EXPECT_TRUE(run.run(writer).isEmpty());
        ASSERT_EQ(run.errors().size(), 1u) << lateaccounts::rowsOf(run).toStdString();
        EXPECT_TRUE(run.errors()[0].erro.startsWith(
            QStringLiteral("O SALDO DA CONTA BANCÁRIA 77 EM 15/03/%1: A CONTA FOI CADASTRADA EM 16/03/%1").arg(year)))
            << run.errors()[0].erro.toStdString();
        EXPECT_TRUE(run.errors()[0].erro.endsWith(QStringLiteral("; VALOR FORA DO ARQUIVO: R$ 11.000,00")))
            << run.errors()[0].erro.toStdString();
    }
}
