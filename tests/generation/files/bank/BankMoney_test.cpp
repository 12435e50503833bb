// Every amount once in the balance, reconciliation and transfer files: for
// each money file, its amounts for the period against a total computed
// from the source rows by a query of the test's own, on the golden exercise
// and on the shapes that doubled or lost money (an account whose details
// carry two type codes, two equal pending items of one account).

#include "BankGolden.h"

#include <gtest/gtest.h>

using namespace bankgolden;

namespace {

// Court unit 201001 is entities 1 and 3. An account without its opening
// date holds its opening balance all the same.
const char* const kOpening =
    "SELECT SUM(W.SALDOINICIAL) FROM DESCON A JOIN DESCON_DETALHE W ON W.CONTA = A.CONTA"
    " WHERE A.EMPRESA IN (1, 3) AND A.DATA_ENCERRA IS NULL AND COALESCE(A.DTLAN, :ATE) <= :ATE";
// The statement balances of the open bank accounts and of every cash
// account (a closed cash account still counts in the cash record), each
// account's balance line once.
const char* const kMonthly =
    "SELECT SUM(S.SALDO) FROM (SELECT DISTINCT DATA, CONTA, GRUPO, SALDO FROM STUB_CONCILIA) S"
    " JOIN DESCON B ON B.CONTA = S.CONTA"
    " WHERE S.DATA = :ATE AND S.GRUPO = 0 AND B.EMPRESA IN (1, 3)"
    "   AND (B.BALCO LIKE '3111%' OR B.DATA_ENCERRA IS NULL)";
// The pending items of the open accounts entered up to the period's end.
const char* const kPendingItems =
    "SELECT SUM(COALESCE(S.CREDI, 0) + COALESCE(S.DEBIT, 0)) FROM STUB_CONCILIA S JOIN DESCON B ON B.CONTA = S.CONTA"
    " WHERE S.DATA = :ATE AND S.GRUPO BETWEEN 1 AND 4 AND B.EMPRESA IN (1, 3)"
    "   AND B.DATA_ENCERRA IS NULL AND B.DT_INSERIR <= :ATE";
const char* const kTransfers =
    "SELECT SUM(ABS(T.VALOR)) FROM TRANSFERENCIA T JOIN DESCON O ON O.CONTA = T.CONTAORIGEM"
    " WHERE O.EMPRESA IN (1, 3) AND T.DTLAN BETWEEN :DE AND :ATE";

// Account 77 gets a second detail on a court code of another type (type 1),
// with its own opening balance.
const char* const kTwoTypes =
    "INSERT INTO DESCON_DETALHE (CONTA, CONTAD, PK_DESCON_DETALHE, BALCO_TCE, FONTE_STN, SALDOINICIAL)"
    " VALUES ('77', '2', 10, '111111900', '1.500', 125.00)";
// 88 gets a second detail of its own type.
const char* const kTwoDetailsOfOneType =
    "INSERT INTO DESCON_DETALHE (CONTA, CONTAD, PK_DESCON_DETALHE, BALCO_TCE, SALDOINICIAL)"
    " VALUES ('88', '3', 10, '111111900', 5.00)";
// Bank account 77, open, has no opening date.
const char* const kOpenedWithoutDate = "UPDATE DESCON SET DTLAN = NULL WHERE CONTA = '77'";
// The statement balance lines of the day given twice by the reconciliation
// (a cash account's summed into the cash record, a bank account's written).
const char* const kBalanceLinesTwice =
    "INSERT INTO STUB_CONCILIA (DATA, CONTA, GRUPO, SALDO) SELECT DATA, CONTA, GRUPO, SALDO FROM STUB_CONCILIA"
    " WHERE GRUPO = 0";
// A second cheque of 100,00 of 55 on the same day, equal to the first.
const char* const kEqualItems =
    "INSERT INTO STUB_CONCILIA (DATA, CONTA, GRUPO, NOME, DTLAN, CHEQN, CREDI, DEBIT)"
    " SELECT DATA, CONTA, GRUPO, NOME, DTLAN, CHEQN, CREDI, DEBIT FROM STUB_CONCILIA WHERE CONTA = '55' AND GRUPO = 2";

struct Case {
    const char* name;
    int year;
    const char* writer;
    const char* shape;   // nullptr: the golden exercise as it is
    int position;        // the amount's first character, from 1
    const char* source;
};

} // namespace

TEST(BankMoney, EachFileAddsUpToItsSourceRows)
{
    // The monthly balance and the reconciliation are checked in the layouts
    // that write the sign (2021, 2022): an overdrawn account is negative.
    const std::vector<Case> cases{
        {"saldo inicial 2026", 2026, "GerarSaldoInicial", nullptr, 29, kOpening},
        {"saldo inicial 2026, dois tipos", 2026, "GerarSaldoInicial", kTwoTypes, 29, kOpening},
        {"saldo inicial 2021, dois detalhes de um tipo", 2021, "GerarSaldoInicial", kTwoDetailsOfOneType, 29, kOpening},
        {"saldo inicial 2026, conta sem data de abertura", 2026, "GerarSaldoInicial", kOpenedWithoutDate, 29, kOpening},
        {"saldo inicial 2021, conta sem data de abertura", 2021, "GerarSaldoInicial", kOpenedWithoutDate, 29, kOpening},
        {"saldo mensal 2022", 2022, "GerarSaldoMensal", nullptr, 29, kMonthly},
        {"saldo mensal 2021, dois detalhes de um tipo", 2021, "GerarSaldoMensal", kTwoDetailsOfOneType, 29, kMonthly},
        {"saldo mensal 2021, linhas de saldo repetidas", 2021, "GerarSaldoMensal", kBalanceLinesTwice, 29, kMonthly},
        {"saldo mensal 2022, linhas de saldo repetidas", 2022, "GerarSaldoMensal", kBalanceLinesTwice, 29, kMonthly},
        {"conciliação 2022", 2022, "GerarConciliacaoBancaria", nullptr, 213, kPendingItems},
        {"conciliação 2021, itens iguais", 2021, "GerarConciliacaoBancaria", kEqualItems, 213, kPendingItems},
        {"conciliação 2022, dois detalhes de um tipo", 2022, "GerarConciliacaoBancaria", kTwoDetailsOfOneType, 213,
         kPendingItems},
        {"movimentação entre contas 2026", 2026, "GerarMovimentacaoEntreContasBancarias", nullptr, 53, kTransfers},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BankRun run(c.year);
        if (c.shape)
            run.exec(QString::fromLatin1(c.shape));
        const QStringList lines = run.run(QString::fromLatin1(c.writer));
        EXPECT_FALSE(lines.isEmpty());
        EXPECT_TRUE(run.errors().empty());
        EXPECT_EQ(fileCents(lines, c.position), run.sourceCents(QString::fromLatin1(c.source)));
    }
}

TEST(BankMoney, TransferOnAnAccountNotRegisteredIsLoggedWithItsAmount)
{
    // The record names the bank, branch and type of both accounts, which
    // only the register gives: a transfer whose account row is gone is an
    // error row naming it, the account and its amount, and the file is
    // refused, never sent short of it. An origin that is not registered
    // has no entity to choose the run by, so every run logs it.
    struct Logged {
        const char* id;
        std::vector<const char*> says;
    };
    struct LoggedCase {
        const char* name;
        int year;
        bool consolidated;
        const char* shape;
        std::vector<Logged> logged;
    };
    const std::vector<LoggedCase> cases{
        {"conta 88 sem cadastro, 2026", 2026, false, "DELETE FROM DESCON WHERE CONTA = '88'",
         {{"TRANSFERÊNCIA: 42", {"R$ 2.000,00", "A CONTA BANCÁRIA DE DESTINO 88 NÃO ESTÁ CADASTRADA"}},
          {"TRANSFERÊNCIA: 43", {"R$ 250,00", "A CONTA BANCÁRIA DE ORIGEM 88 NÃO ESTÁ CADASTRADA"}}}},
        {"conta 55 sem cadastro, 2025", 2025, false, "DELETE FROM DESCON WHERE CONTA = '55'",
         {{"TRANSFERÊNCIA: 43", {"R$ 250,00", "CADASTRE A CONTA BANCÁRIA DE DESTINO 55"}},
          {"TRANSFERÊNCIA: 12345678", {"R$ 10,00", "CADASTRE A CONTA BANCÁRIA DE ORIGEM 55"}}}},
        {"origem sem cadastro, exportação consolidada", 2026, true, "DELETE FROM DESCON WHERE CONTA = '99'",
         {{"TRANSFERÊNCIA: 45", {"R$ 500,00", "A CONTA BANCÁRIA DE ORIGEM 99 NÃO ESTÁ CADASTRADA"}}}},
    };
    const QString writer = QStringLiteral("GerarMovimentacaoEntreContasBancarias");
    for (const LoggedCase& c : cases) {
        SCOPED_TRACE(c.name);
        BankRun run(c.year);
        run.setConsolidated(c.consolidated);
        run.exec(QString::fromLatin1(c.shape));
        run.run(writer);
        for (const Logged& l : c.logged) {
            bool says = false;
            QStringList rows;
            for (const ErrorLogRow& e : run.errors()) {
                rows << e.id + QStringLiteral(" | ") + e.erro;
                if (e.id != QString::fromUtf8(l.id))
                    continue;
                bool all = true;
                for (const char* text : l.says)
                    all = all && rowSays(e, QString::fromUtf8(text));
                says = says || all;
            }
            EXPECT_TRUE(says) << "no error row " << l.id << " that names the account and the amount:\n"
                              << rows.join(u'\n').toStdString();
        }
        EXPECT_EQ(run.errors().size(), c.logged.size());
        const StatusRow* row = run.statusRow(writer);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->state, TStatusArquivo::stDadosIncorretos);
        EXPECT_FALSE(run.fileExists(writer));
    }
}

TEST(BankMoney, MoneyNoRecordHoldsIsNamedWithItsAmount)
{
    // A balance, pending item or transfer the file cannot hold is an error
    // row naming it and the amount it keeps out, and the file is refused:
    // never left out of every run in silence, nor named without its amount.
    struct Refused {
        const char* name;
        int year;
        const char* writer;
        const char* shape;
        const char* id;      // the error row naming it
        const char* amount;  // the amount it keeps out
    };
    const std::vector<Refused> cases{
        // An account that names no entity belongs to no run: every run
        // names its money.
        {"saldo mensal 2021, conta 88 sem entidade", 2021, "GerarSaldoMensal",
         "UPDATE DESCON SET EMPRESA = NULL WHERE CONTA = '88'", "CONTA: 88", "-150.00"},
        {"saldo mensal 2021, caixa 901 sem entidade", 2021, "GerarSaldoMensal",
         "UPDATE DESCON SET EMPRESA = NULL WHERE CONTA = '901'", "CONTA: 901", "35.50"},
        {"saldo inicial 2021, conta 77 sem entidade", 2021, "GerarSaldoInicial",
         "UPDATE DESCON SET EMPRESA = NULL WHERE CONTA = '77'", "CONTA: 77", "10000.00"},
        {"conciliação 2020, conta 77 sem entidade", 2020, "GerarConciliacaoBancaria",
         "UPDATE DESCON SET EMPRESA = NULL WHERE CONTA = '77'", "CONTA: 77", "607.50"},
        {"movimentação 2025, origem 77 sem entidade", 2025, "GerarMovimentacaoEntreContasBancarias",
         "UPDATE DESCON SET EMPRESA = NULL WHERE CONTA = '77'", "TRANSFERÊNCIA: 42", "2000.00"},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.name);
        BankRun run(c.year);
        run.exec(QString::fromUtf8(c.shape));
        const QString writer = QString::fromLatin1(c.writer);
        run.run(writer);
        const StatusRow* row = run.statusRow(writer);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->state, TStatusArquivo::stDadosIncorretos);
        const ErrorLogRow* named = nullptr;
        QStringList rows;
        for (const ErrorLogRow& e : run.errors()) {
            rows << e.id + QStringLiteral(" | ") + e.erro;
            if (e.id == QString::fromUtf8(c.id))
                named = &e;
        }
        ASSERT_NE(named, nullptr) << rows.join(u'\n').toStdString();
        ASSERT_TRUE(named->valor.has_value()) << named->erro.toStdString();
        EXPECT_EQ(named->valor->rescaled(2).toString(2, u'.').toStdString(), c.amount) << named->erro.toStdString();
    }
}
