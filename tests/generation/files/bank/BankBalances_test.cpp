// The opening and monthly balances: the cash record of a court unit with
// two entities, the cases where there is no cash record or no file at all,
// closed accounts, accounts whose details map to two type codes, and
// groups without a balance.

#include "BankGolden.h"

#include <gtest/gtest.h>

using namespace bankgolden;

namespace {

const QString kMensal = QStringLiteral("GerarSaldoMensal");
const QString kMensalCo = QStringLiteral("GerarSaldoMensalCoConciliado");
const QString kInicial = QStringLiteral("GerarSaldoInicial");

// A file of a layout year.
struct YearAndWriter {
    int year;
    QString writer;
};

QStringList cashRecords(const QStringList& lines, int accountAt)
{
    QStringList out;
    for (const QString& l : lines)
        if (l.mid(accountAt, 13) == QLatin1String("0000000000000"))
            out << l;
    return out;
}

} // namespace

TEST(BankBalances, TheCashRecordOfAUnitWithTwoEntities)
{
    // Both entities of unit 201001 have cash accounts: 35,50 for the city
    // hall (901), 14,50 and 20,00 for the health fund (902, 903).
    {
        SCOPED_TRACE("2026");
        BankRun run(2026);
        const QStringList cash = cashRecords(run.run(kMensal), 6);
        ASSERT_EQ(cash.size(), 1);
        EXPECT_EQ(cash[0].toStdString(),
                  (QStringLiteral("201001" "0000000000000" "000000" "000" "0000000000070,00" "1") + kPrefeitura)
                      .toStdString());
        // Only the health fund's cash left: one record still, with the
        // unit's first entity's CNPJ.
        run.exec(QStringLiteral("DELETE FROM STUB_CONCILIA WHERE CONTA = '901'"));
        const QStringList fund = cashRecords(run.run(kMensal), 6);
        ASSERT_EQ(fund.size(), 1);
        EXPECT_EQ(fund[0].mid(28, 16).toStdString(), "0000000000034,50");
    }
    {
        SCOPED_TRACE("2024 by complementary code");
        BankRun run(2024);
        const QStringList cash = cashRecords(run.run(kMensalCo), 21);
        ASSERT_EQ(cash.size(), 2);
        EXPECT_EQ(cash[0].mid(35, 23).toStdString(), "500" "1001" "0000000000050,00");
        EXPECT_EQ(cash[1].mid(35, 23).toStdString(), "600" "1002" "0000000000020,00");
        for (const QString& c : cash)
            EXPECT_EQ(c.right(14), kPrefeitura);
    }
    {
        SCOPED_TRACE("2021");
        BankRun run(2021);
        const QStringList lines = run.run(kMensal);
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(lines.last().toStdString(), "201001" "0000000000000" "000000" "000" "0000000000070,00" "1" "000000");
    }
}

TEST(BankBalances, CashIsNeverWrittenAlone)
{
    // Without a statement balance line of a bank account there is no file
    // content, whatever the cash accounts hold.
    // Nor has such a run generated anything ("Nenhum Arquivo para Ser
    // Exportado!" when no other file has lines).
    for (int year : {2026, 2024, 2021}) {
        SCOPED_TRACE(year);
        BankRun run(year);
        run.exec(QStringLiteral("DELETE FROM STUB_CONCILIA WHERE CONTA IN ('77', '88', '55')"));
        run.dm().vars().wGerouDados = false;
        EXPECT_TRUE(run.run(kMensal).isEmpty());
        EXPECT_TRUE(run.fileExists(kMensal));
        EXPECT_EQ(run.statusRow(kMensal)->state, TStatusArquivo::stNenhumaInformacao);
        EXPECT_FALSE(run.dm().vars().wGerouDados);
        if (year >= 2022 && year <= 2024) {
            EXPECT_TRUE(run.run(kMensalCo).isEmpty());
            EXPECT_EQ(run.statusRow(kMensalCo)->state, TStatusArquivo::stNenhumaInformacao);
            EXPECT_FALSE(run.dm().vars().wGerouDados);
        }
    }
}

TEST(BankBalances, EveryBalanceNoRecordHoldsIsLoggedOnceInAccountOrder)
{
    // In one file: 77 of two types; the statement balances of the accounts
    // 5001 and 9001, which are not registered (9001 in two lines, and a
    // ledger line of group 5 that is no balance), of 7001, not registered
    // either but of zero in all, and of 6001, an open bank account of the
    // city hall without a detail. Each non-zero balance is one error row
    // with its sum, after the accounts of two types and in the accounts'
    // order, whichever its kind; the cash and the other accounts change
    // nothing of it, and the file is refused.
    const std::vector<YearAndWriter> cases{{2026, kMensal}, {2021, kMensal}, {2022, kMensal}, {2024, kMensalCo}, {2022, kMensalCo}};
    for (const YearAndWriter& c : cases) {
        SCOPED_TRACE(c.year);
        SCOPED_TRACE(c.writer.toStdString());
        BankRun run(c.year);
        run.exec(QStringLiteral("INSERT INTO DESCON_DETALHE (CONTA, CONTAD, PK_DESCON_DETALHE, BALCO_TCE, FONTE_STN)"
                                " VALUES ('77', '2', 10, '111111900', '1.500')"));
        run.exec(QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA, RECUR, BANCO, AGENCIA, BALCO, BALCO_TCE, DT_INSERIR,"
                                " DTLAN, FONGRUPO, FONCODIGO) VALUES ('6001', 1, 'Conta sem detalhe', '001', '1234-5',"
                                " '1111101', '111111900', '%1-01-02', '%1-01-01', '500', '1001')")
                     .arg(c.year));
        for (const char* line : {"'9001', 0, 100.00", "'5001', 0, -45.10", "'9001', 0, 23.45", "'9001', 5, 999.00",
                                 "'6001', 0, 50.00", "'7001', 0, 10.00", "'7001', 0, -10.00"})
            run.exec(QStringLiteral("INSERT INTO STUB_CONCILIA (DATA, CONTA, GRUPO, SALDO) VALUES ('%1-03-31', %2)")
                         .arg(c.year)
                         .arg(QLatin1String(line)));
        EXPECT_TRUE(run.run(c.writer).isEmpty());
        EXPECT_FALSE(run.fileExists(c.writer));
        EXPECT_EQ(run.statusRow(c.writer)->state, TStatusArquivo::stDadosIncorretos);
        QStringList rows;
        for (const ErrorLogRow& e : run.errors())
            rows << e.id + QStringLiteral(" | ") + e.erro;
        EXPECT_EQ(rows.size(), 4) << rows.join(u'\n').toStdString();
        ASSERT_GE(rows.size(), 4);
        EXPECT_TRUE(rows[0].startsWith(QStringLiteral("CONTA: 77 | A CONTA BANCÁRIA 77 TEM DETALHAMENTOS")));
        EXPECT_EQ(rows[1].toStdString(),
                  "CONTA: 5001 | O SALDO DA CONTA BANCÁRIA 5001: A CONTA BANCÁRIA 5001 NÃO ESTÁ CADASTRADA; "
                  "O REGISTRO NÃO FOI GRAVADO; VALOR FORA DO ARQUIVO: R$ -45,10");
        EXPECT_EQ(rows[2].toStdString(),
                  "CONTA: 6001 | O SALDO DA CONTA BANCÁRIA 6001: A CONTA BANCÁRIA NÃO TEM DETALHAMENTO, E O "
                  "TIPO DE CONTA DO SALDO NÃO PODE SER DADO; O REGISTRO NÃO FOI GRAVADO; VALOR FORA DO ARQUIVO: R$ 50,00");
        EXPECT_EQ(rows[3].toStdString(),
                  "CONTA: 9001 | O SALDO DA CONTA BANCÁRIA 9001: A CONTA BANCÁRIA 9001 NÃO ESTÁ CADASTRADA; "
                  "O REGISTRO NÃO FOI GRAVADO; VALOR FORA DO ARQUIVO: R$ 123,45");
    }
}

TEST(BankBalances, WithoutCashBalancesTheCashRecordIsLeftOutFrom2022)
{
    // From 2022 a unit whose cash accounts have no balance line has no cash
    // record; in 2020 and 2021 the file always ends with one, of zero.
    for (int year : {2026, 2024, 2022, 2021}) {
        SCOPED_TRACE(year);
        BankRun run(year);
        run.exec(QStringLiteral("DELETE FROM STUB_CONCILIA WHERE CONTA IN ('901', '902', '903')"));
        const QStringList lines = run.run(kMensal);
        ASSERT_EQ(lines.size(), year >= 2022 ? 3 : 4);
        if (year < 2022) {
            EXPECT_EQ(lines[3].toStdString(), "201001" "0000000000000" "000000" "000" "0000000000000,00" "1" "000000");
        }
        if (year >= 2022 && year <= 2024) {
            EXPECT_EQ(run.run(kMensalCo).size(), 3);
        }
    }
}

TEST(BankBalances, ClosedAccountsAndDetails)
{
    // A closed bank account has no record (66); a closed cash account still
    // counts in the cash sum. In 2020 and 2021 an account whose details are
    // all closed has no record either; from 2022 the detail's closing date
    // plays no part.
    for (int year : {2026, 2021}) {
        SCOPED_TRACE(year);
        BankRun run(year);
        run.exec(QStringLiteral("UPDATE DESCON SET DATA_ENCERRA = '%1-02-01' WHERE CONTA = '902'").arg(year));
        run.exec(QStringLiteral("UPDATE DESCON_DETALHE SET DATA_ENCERRA = '%1-02-01' WHERE CONTA = '55'").arg(year));
        const QStringList lines = run.run(kMensal);
        QStringList accounts;
        for (const QString& l : lines)
            accounts << l.mid(6, 13);
        if (year >= 2022)
            EXPECT_EQ(accounts, (QStringList{"0000000000077", "0000000000088", "0000000000055", "0000000000000"}));
        else
            EXPECT_EQ(accounts, (QStringList{"0000000000077", "0000000000088", "0000000000000"}));
        EXPECT_EQ(lines.last().mid(28, 16).toStdString(), "0000000000070,00");
    }
}

TEST(BankBalances, AnAccountWhoseDetailsHaveTwoTypeCodes)
{
    // 77 gets a second detail on a court code of type 1. The opening
    // balance gives each code the sum of its own details. The statement
    // balance and the reconciliation are the account's, which no detail row
    // splits: they were written once per type code, the whole balance in
    // each, so the court counted the account twice. Now the account is an
    // error row of its own (once per file) and the file is refused.
    const std::vector<YearAndWriter> cases{{2026, kMensal}, {2021, kMensal}, {2024, kMensalCo}, {2022, kMensalCo},
                                  {2026, QStringLiteral("GerarConciliacaoBancaria")},
                                  {2021, QStringLiteral("GerarConciliacaoBancaria")}};
    for (const YearAndWriter& c : cases) {
        SCOPED_TRACE(c.year);
        SCOPED_TRACE(c.writer.toStdString());
        BankRun run(c.year);
        run.exec(QStringLiteral("INSERT INTO DESCON_DETALHE (CONTA, CONTAD, PK_DESCON_DETALHE, BALCO_TCE, FONTE_STN, SALDOINICIAL)"
                                " VALUES ('77', '2', 10, '111111900', '1.500', 125.00)"));
        EXPECT_TRUE(run.run(c.writer).isEmpty());
        EXPECT_FALSE(run.fileExists(c.writer));
        int rows = 0;
        for (const ErrorLogRow& e : run.errors())
            rows += e.id == QLatin1String("CONTA: 77") ? 1 : 0;
        EXPECT_EQ(rows, 1);
        ASSERT_EQ(run.errors().size(), 1u);
        // The row keeps out what the account's records held: its statement
        // balance, or its four pending items, once.
        const bool items = c.writer == QLatin1String("GerarConciliacaoBancaria");
        ASSERT_TRUE(run.errors()[0].valor.has_value());
        EXPECT_EQ(run.errors()[0].valor->rescaled(2).toString(2, u'.').toStdString(), items ? "607.50" : "12500.00");
    }

    BankRun run(2026);
    run.exec(QStringLiteral("INSERT INTO DESCON_DETALHE (CONTA, CONTAD, PK_DESCON_DETALHE, BALCO_TCE, FONTE_STN, SALDOINICIAL)"
                            " VALUES ('77', '2', 10, '111111900', '1.500', 125.00)"));
    const QStringList opening = run.run(kInicial);
    EXPECT_TRUE(opening.contains(QStringLiteral("201001" "0000000000077" "012345" "001" "0000000010000,00" "7") + kFundo));
    EXPECT_TRUE(opening.contains(QStringLiteral("201001" "0000000000077" "012345" "001" "0000000000125,00" "1") + kFundo));
    EXPECT_TRUE(run.errors().empty());

    // Two details of one code (88) are one type: its balance once.
    BankRun co(2024);
    co.exec(QStringLiteral("INSERT INTO DESCON_DETALHE (CONTA, CONTAD, PK_DESCON_DETALHE, BALCO_TCE, FONTE_STN)"
                           " VALUES ('77', '3', 11, '111115001', '1.540')"));
    QStringList values;
    for (const QString& l : co.run(kMensalCo))
        if (l.mid(21, 13) == QLatin1String("0000000000077"))
            values << l.mid(34, 1) + u' ' + l.mid(42, 16);
    EXPECT_EQ(values, (QStringList{"7 0000000012500,00"}));
    EXPECT_TRUE(co.errors().empty());
}

TEST(BankBalances, GroupsWithoutOpeningBalanceHaveNoRecord)
{
    BankRun run(2026);
    run.exec(QStringLiteral("UPDATE DESCON_DETALHE SET SALDOINICIAL = NULL WHERE CONTA IN ('77', '902', '903')"));
    QStringList accounts;
    for (const QString& l : run.run(kInicial))
        accounts << l.mid(6, 13) + u' ' + l.right(14);
    accounts.sort();
    EXPECT_EQ(accounts, (QStringList{QStringLiteral("0000000000000 ") + kPrefeitura,
                                     QStringLiteral("0000000000055 ") + kFundoSaude,
                                     QStringLiteral("0000000000088 ") + kPrefeitura}));

    // Every group skipped: an empty file, with nothing to report, although
    // the query had rows.
    run.exec(QStringLiteral("UPDATE DESCON_DETALHE SET SALDOINICIAL = NULL"));
    run.dm().vars().wGerouDados = false;
    run.dm().statusList().clear(); // the status row of this run, not of the first
    EXPECT_TRUE(run.run(kInicial).isEmpty());
    EXPECT_TRUE(run.fileExists(kInicial));
    EXPECT_EQ(run.statusRow(kInicial)->state, TStatusArquivo::stNenhumaInformacao);
    EXPECT_TRUE(run.dm().vars().wGerouDados);
}

TEST(BankBalances, SignOfTheBalancesByLayoutYear)
{
    // A negative balance keeps its sign up to 2022 and loses it from 2023.
    const struct {
        int year;
        const char* value;
    } cases[] = {{2020, "-000000000150,00"}, {2022, "-000000000150,00"}, {2023, "0000000000150,00"},
                 {2025, "0000000000150,00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year);
        BankRun run(c.year);
        run.exec(QStringLiteral("UPDATE DESCON_DETALHE SET SALDOINICIAL = -150 WHERE CONTA = '88' AND CONTAD = '1'"));
        QString monthly, opening;
        for (const QString& l : run.run(kMensal))
            if (l.mid(6, 13) == QLatin1String("0000000000088"))
                monthly = l.mid(28, 16);
        for (const QString& l : run.run(kInicial))
            if (l.mid(6, 13) == QLatin1String("0000000000088"))
                opening = l.mid(28, 16);
        EXPECT_EQ(monthly.toStdString(), c.value);
        EXPECT_EQ(opening.toStdString(), c.value);
    }
}
