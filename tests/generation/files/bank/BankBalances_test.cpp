// The opening and monthly balances: the cash record of a court unit with
// two entities, the cases where there is no cash record or no file at all,
// closed accounts, accounts whose details map to two type codes, and
// groups without a balance.

#include "BankGolden.h"

#include <QFileInfo>
#include <QTemporaryDir>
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

TEST(BankBalances, AUnitWithCashButNoBankBalanceSendsItsCash)
{
    // Without a statement balance line of any bank account the unit's cash
    // (70,00: 35,50 of the city hall, 34,50 of the health fund) is sent
    // alone: the cash record needs no bank record. It was left out, the
    // file ending "Nenhuma Informação", so that the cash went nowhere and
    // no error row named it. Cash lines of zero, or none, are still no
    // file content, and such a run has generated nothing.
    const struct Case {
        int year;
        QString writer;
        QStringList cash; // the cash records, from the account field on
    } cases[] = {
        {2026, kMensal, {QStringLiteral("0000000000000" "000000" "000" "0000000000070,00" "1") + kPrefeitura}},
        {2024, kMensal, {QStringLiteral("0000000000000" "000000" "000" "0000000000070,00" "1") + kPrefeitura}},
        {2022, kMensal, {QStringLiteral("0000000000000" "000000" "000" "0000000000070,00" "1") + kPrefeitura}},
        {2021, kMensal, {QStringLiteral("0000000000000" "000000" "000" "0000000000070,00" "1" "000000")}},
        {2024, kMensalCo,
         {QStringLiteral("032024" "000" "000000" "0000000000000" "1" "500" "1001" "0000000000050,00") + kPrefeitura,
          QStringLiteral("032024" "000" "000000" "0000000000000" "1" "600" "1002" "0000000000020,00") + kPrefeitura}},
        {2022, kMensalCo,
         {QStringLiteral("032022" "000" "000000" "0000000000000" "1" "500" "1001" "0000000000050,00") + kPrefeitura,
          QStringLiteral("032022" "000" "000000" "0000000000000" "1" "600" "1002" "0000000000020,00") + kPrefeitura}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        SCOPED_TRACE(c.writer.toStdString());
        BankRun run(c.year);
        run.exec(QStringLiteral("DELETE FROM STUB_CONCILIA WHERE CONTA IN ('77', '88', '55', '66')"));
        run.dm().vars().wGerouDados = false;
        QStringList cash;
        for (const QString& l : run.run(c.writer))
            cash << l.mid(6);
        EXPECT_EQ(cash, c.cash);
        EXPECT_EQ(run.statusRow(c.writer)->state, TStatusArquivo::stGeradoComSucesso);
        EXPECT_TRUE(run.dm().vars().wGerouDados);
        EXPECT_TRUE(run.errors().empty());
        // No money in the cash lines: nothing to send.
        for (const char* without : {"UPDATE STUB_CONCILIA SET SALDO = 0 WHERE CONTA IN ('901', '902', '903')",
                                    "DELETE FROM STUB_CONCILIA WHERE CONTA IN ('901', '902', '903')"}) {
            SCOPED_TRACE(without);
            run.exec(QString::fromLatin1(without));
            run.dm().vars().wGerouDados = false;
            run.dm().statusList().clear();
            EXPECT_TRUE(run.run(c.writer).isEmpty());
            EXPECT_TRUE(run.fileExists(c.writer));
            EXPECT_EQ(run.statusRow(c.writer)->state, TStatusArquivo::stNenhumaInformacao);
            EXPECT_FALSE(run.dm().vars().wGerouDados);
        }
    }
}

TEST(BankBalances, TheMoneyOfAClosedAccountIsNamed)
{
    // 66, closed by the period's last day (on 20/03, on 31/03, or before
    // the period on 10/02), still has a statement balance of 321,00 and a
    // pending cheque of 45,00 on 31/03. The register says the account no
    // longer holds money: its balance and items are refused by the account,
    // its closing day and amount, and the file with them; they were left
    // out of the file and of the error rows. Of zero (the balance line of
    // 0,00, no item), the closed account stays out with nothing to name.
    const QString conciliacao = QStringLiteral("GerarConciliacaoBancaria");
    const struct Case {
        int year;
        QString writer;
        const char* says;   // the refusal's words
        const char* amount; // what it keeps out
    } cases[] = {
        {2026, kMensal, "CONTA ENCERRADA COM SALDO", "R$ 321,00"},
        {2024, kMensal, "CONTA ENCERRADA COM SALDO", "R$ 321,00"},
        {2022, kMensal, "CONTA ENCERRADA COM SALDO", "R$ 321,00"},
        {2021, kMensal, "CONTA ENCERRADA COM SALDO", "R$ 321,00"},
        {2024, kMensalCo, "CONTA ENCERRADA COM SALDO", "R$ 321,00"},
        {2022, kMensalCo, "CONTA ENCERRADA COM SALDO", "R$ 321,00"},
        {2026, conciliacao, "CONTA ENCERRADA COM ITENS PENDENTES", "R$ 45,00"},
        {2023, conciliacao, "CONTA ENCERRADA COM ITENS PENDENTES", "R$ 45,00"},
        {2021, conciliacao, "CONTA ENCERRADA COM ITENS PENDENTES", "R$ 45,00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        SCOPED_TRACE(c.writer.toStdString());
        for (const char* closed : {"03-20", "03-31", "02-10"}) {
            SCOPED_TRACE(closed);
            BankRun run(c.year);
            QTemporaryDir refused;
            ASSERT_TRUE(refused.isValid());
            run.dm().setRefusedFilesFolder(refused.path() + u'/');
            run.exec(QStringLiteral("UPDATE DESCON SET DATA_ENCERRA = '%1-%2' WHERE CONTA = '66'")
                         .arg(c.year)
                         .arg(QLatin1String(closed)));
            run.exec(QStringLiteral("UPDATE STUB_CONCILIA SET SALDO = 321.00 WHERE CONTA = '66' AND GRUPO = 0"));
            run.exec(QStringLiteral("INSERT INTO STUB_CONCILIA (DATA, CONTA, GRUPO, NOME, DTLAN, CHEQN, CREDI, DEBIT)"
                                    " VALUES ('%1-03-31', '66', 2, 'Cheque 900', '%1-03-18', '900', NULL, 45.00)")
                         .arg(c.year));
            EXPECT_TRUE(run.run(c.writer).isEmpty());
            EXPECT_EQ(run.statusRow(c.writer)->state, TStatusArquivo::stDadosIncorretos);
            QStringList rows;
            for (const ErrorLogRow& e : run.errors())
                rows << e.id + QStringLiteral(" | ") + e.erro;
            ASSERT_EQ(rows.size(), 1) << rows.join(u'\n').toStdString();
            EXPECT_TRUE(rows[0].startsWith(QStringLiteral("CONTA: 66 | "))) << rows[0].toStdString();
            EXPECT_TRUE(rows[0].contains(QString::fromUtf8(c.says))) << rows[0].toStdString();
            EXPECT_TRUE(rows[0].contains(QStringLiteral("ENCERRADA EM %1/%2/%3")
                                             .arg(QLatin1String(closed).right(2), QLatin1String(closed).left(2))
                                             .arg(c.year)))
                << rows[0].toStdString();
            EXPECT_TRUE(rows[0].endsWith(QStringLiteral("VALOR FORA DO ARQUIVO: ") + QLatin1String(c.amount)))
                << rows[0].toStdString();
            // The rest of the file is kept as it was, 66 in no record.
            for (const QString& l : gentest::crlfRecordsOf(
                     gentest::fileBytes(refused.path() + u'/' + QFileInfo(run.path(c.writer)).fileName())))
                EXPECT_FALSE(l.contains(QLatin1String("0000000000066"))) << l.toStdString();

            // Nothing left in it: out in silence, as before.
            run.exec(QStringLiteral("UPDATE STUB_CONCILIA SET SALDO = 0 WHERE CONTA = '66' AND GRUPO = 0"));
            run.exec(QStringLiteral("DELETE FROM STUB_CONCILIA WHERE CONTA = '66' AND GRUPO = 2"));
            run.dm().resetErrorLog();
            run.dm().statusList().clear();
            const QStringList lines = run.run(c.writer);
            EXPECT_FALSE(lines.isEmpty());
            EXPECT_EQ(run.statusRow(c.writer)->state, TStatusArquivo::stGeradoComSucesso);
            EXPECT_TRUE(run.errors().empty());
            for (const QString& l : lines)
                EXPECT_FALSE(l.contains(QLatin1String("0000000000066"))) << l.toStdString();
        }
    }
}

TEST(BankBalances, TheMoneyOfAnAccountWhoseDetailsAreAllClosedIsNamed)
{
    // Up to 2021 only the open details of an account count in the monthly
    // balance, and in every year in the reconciliation: 55, open, with its
    // one detail closed on 01/02, has no type to write its balance
    // (5.200,00) or its pending cheque (100,00) with. Both are refused by
    // the account and amount; they were left out with "Gerado com Sucesso".
    const QString conciliacao = QStringLiteral("GerarConciliacaoBancaria");
    const struct Case {
        int year;
        QString writer;
        const char* row;
    } cases[] = {
        {2021, kMensal,
         "CONTA: 55 | O SALDO DA CONTA BANCÁRIA 55: OS DETALHAMENTOS DA CONTA BANCÁRIA ESTÃO ENCERRADOS, E O TIPO DE "
         "CONTA DO SALDO NÃO PODE SER DADO; O REGISTRO NÃO FOI GRAVADO; VALOR FORA DO ARQUIVO: R$ 5.200,00"},
        {2020, kMensal,
         "CONTA: 55 | O SALDO DA CONTA BANCÁRIA 55: OS DETALHAMENTOS DA CONTA BANCÁRIA ESTÃO ENCERRADOS, E O TIPO DE "
         "CONTA DO SALDO NÃO PODE SER DADO; O REGISTRO NÃO FOI GRAVADO; VALOR FORA DO ARQUIVO: R$ 5.200,00"},
        {2021, conciliacao,
         "CONTA: 55 | OS ITENS PENDENTES DA CONCILIAÇÃO DA CONTA BANCÁRIA 55 EM 31/03/2021: OS DETALHAMENTOS DA "
         "CONTA BANCÁRIA ESTÃO ENCERRADOS, E O TIPO DE CONTA DOS ITENS NÃO PODE SER DADO; OS REGISTROS NÃO FORAM "
         "GRAVADOS; VALOR FORA DO ARQUIVO: R$ 100,00"},
        {2026, conciliacao,
         "CONTA: 55 | OS ITENS PENDENTES DA CONCILIAÇÃO DA CONTA BANCÁRIA 55 EM 31/03/2026: OS DETALHAMENTOS DA "
         "CONTA BANCÁRIA ESTÃO ENCERRADOS, E O TIPO DE CONTA DOS ITENS NÃO PODE SER DADO; OS REGISTROS NÃO FORAM "
         "GRAVADOS; VALOR FORA DO ARQUIVO: R$ 100,00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        SCOPED_TRACE(c.writer.toStdString());
        BankRun run(c.year);
        run.exec(QStringLiteral("UPDATE DESCON_DETALHE SET DATA_ENCERRA = '%1-02-01' WHERE CONTA = '55'").arg(c.year));
        EXPECT_TRUE(run.run(c.writer).isEmpty());
        EXPECT_EQ(run.statusRow(c.writer)->state, TStatusArquivo::stDadosIncorretos);
        QStringList rows;
        for (const ErrorLogRow& e : run.errors())
            rows << e.id + QStringLiteral(" | ") + e.erro;
        EXPECT_EQ(rows.join(u'\n').toStdString(), c.row);
    }
}

TEST(BankBalances, TheCashFollowsTheBankBalancesTheFileRefuses)
{
    // Every bank account of the unit without its detail (77, 88, 55): their
    // balances are refused by account and amount, and the file with them.
    // The cash (70,00) is still in the file the run refused, as it follows
    // any bank balance; it was left out of it and of the error rows (the
    // cash went only after a written record), so that neither the file nor
    // the log had it.
    const std::vector<YearAndWriter> cases{{2026, kMensal}, {2021, kMensal}, {2024, kMensalCo}};
    for (const YearAndWriter& c : cases) {
        SCOPED_TRACE(c.year);
        SCOPED_TRACE(c.writer.toStdString());
        BankRun run(c.year);
        QTemporaryDir refused;
        ASSERT_TRUE(refused.isValid());
        run.dm().setRefusedFilesFolder(refused.path() + u'/');
        run.exec(QStringLiteral("DELETE FROM DESCON_DETALHE WHERE CONTA IN ('77', '88', '55')"));
        EXPECT_TRUE(run.run(c.writer).isEmpty());
        EXPECT_EQ(run.statusRow(c.writer)->state, TStatusArquivo::stDadosIncorretos);
        QStringList named;
        for (const ErrorLogRow& e : run.errors())
            named << e.id + QStringLiteral(" | ") + e.erro.section(QStringLiteral("VALOR FORA DO ARQUIVO: "), 1);
        // A negative balance is named as the year's file writes it: with
        // its sign up to 2022, by its size since 2023.
        const QString overdrawn = c.year <= 2022 ? QStringLiteral("R$ -150,00") : QStringLiteral("R$ 150,00");
        EXPECT_EQ(named, (QStringList{"CONTA: 55 | R$ 5.200,00", "CONTA: 77 | R$ 12.500,00", "CONTA: 88 | " + overdrawn}));
        const QStringList kept = gentest::crlfRecordsOf(
            gentest::fileBytes(refused.path() + u'/' + QFileInfo(run.path(c.writer)).fileName()));
        const bool byCode = c.writer == kMensalCo;
        QStringList cash;
        for (const QString& l : cashRecords(kept, byCode ? 21 : 6))
            cash << (byCode ? l.mid(35, 23) : l.mid(28, 16));
        if (byCode)
            EXPECT_EQ(cash, (QStringList{"500" "1001" "0000000000050,00", "600" "1002" "0000000000020,00"}));
        else
            EXPECT_EQ(cash, QStringList{"0000000000070,00"});
        EXPECT_EQ(kept.size(), cash.size());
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
        // Named as the year's file writes it: with its sign up to 2022, by
        // its size since 2023.
        EXPECT_EQ(rows[1].toStdString(),
                  std::string("CONTA: 5001 | O SALDO DA CONTA BANCÁRIA 5001: A CONTA BANCÁRIA 5001 NÃO ESTÁ CADASTRADA; "
                              "O REGISTRO NÃO FOI GRAVADO; VALOR FORA DO ARQUIVO: R$ ")
                      + (c.year <= 2022 ? "-45,10" : "45,10"));
        EXPECT_EQ(rows[2].toStdString(),
                  "CONTA: 6001 | O SALDO DA CONTA BANCÁRIA 6001: A CONTA BANCÁRIA NÃO TEM DETALHAMENTO, E O "
                  "TIPO DE CONTA DO SALDO NÃO PODE SER DADO; O REGISTRO NÃO FOI GRAVADO; VALOR FORA DO ARQUIVO: R$ 50,00");
        EXPECT_EQ(rows[3].toStdString(),
                  "CONTA: 9001 | O SALDO DA CONTA BANCÁRIA 9001: A CONTA BANCÁRIA 9001 NÃO ESTÁ CADASTRADA; "
                  "O REGISTRO NÃO FOI GRAVADO; VALOR FORA DO ARQUIVO: R$ 123,45");
    }
}

TEST(BankBalances, AnAccountWithoutItsLedgerAccountIsNeitherCashNorBank)
{
    // 88's ledger account not given: NULL, blank or all zeros, as hosts
    // keep it. Whether 88 is cash or a bank account cannot be told, so its
    // statement balance (-150,00) and its opening balance (250,00) are
    // refused by the account, with their amounts; a blank or zero account
    // was taken for a bank account and written.
    const struct Case {
        int year;
        QStringList writers;
    } cases[] = {{2026, {kMensal, kInicial}}, {2021, {kMensal, kInicial}}, {2024, {kMensalCo}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        BankRun run(c.year);
        for (const char* balco : {"NULL", "''", "'   '", "'0000000'"}) {
            SCOPED_TRACE(balco);
            run.exec(QStringLiteral("UPDATE DESCON SET BALCO = %1 WHERE CONTA = '88'").arg(QLatin1String(balco)));
            for (const QString& writer : c.writers) {
                SCOPED_TRACE(writer.toStdString());
                run.dm().resetErrorLog();
                run.dm().statusList().clear();
                EXPECT_TRUE(run.run(writer).isEmpty());
                EXPECT_EQ(run.statusRow(writer)->state, TStatusArquivo::stDadosIncorretos);
                QStringList rows;
                for (const ErrorLogRow& e : run.errors())
                    rows << e.id + QStringLiteral(" | ") + e.erro;
                const bool inicial = writer == kInicial;
                EXPECT_EQ(rows.join(u'\n').toStdString(),
                          QStringLiteral("CONTA: 88 | %1 DA CONTA BANCÁRIA 88: A CONTA BANCÁRIA NÃO TEM CONTA "
                                         "CONTÁBIL, E NÃO SE SABE SE É CAIXA OU BANCO; O REGISTRO NÃO FOI GRAVADO; "
                                         "VALOR FORA DO ARQUIVO: %2")
                              .arg(inicial ? QStringLiteral("O SALDO INICIAL") : QStringLiteral("O SALDO"),
                                   inicial ? QStringLiteral("R$ 250,00")
                                   : c.year <= 2022 ? QStringLiteral("R$ -150,00")
                                                    : QStringLiteral("R$ 150,00"))
                              .toStdString());
            }
        }
    }
}

// The cash accounts' ledger account (3111...) given with zeros or spaces
// before it, as hosts keep accounts typed by hand: still the cash. Read as
// it stands, '03111001' was a bank account in one text and the cash in the
// next (a cash discount share sent as a bank's payment, the cash written
// as a bank account without bank). Every bank file is the same as with the
// account written plainly, and nothing is logged.
TEST(BankBalances, ACashAccountIsReadWhateverItsLeadingZerosOrSpaces)
{
    const QString conciliacao = QStringLiteral("GerarConciliacaoBancaria");
    const QString cadastro = QStringLiteral("GerarCadastroContaBancaria");
    const struct Case {
        int year;
        QStringList writers;
    } cases[] = {{2026, {kMensal, kInicial, conciliacao, cadastro}},
                 {2024, {kMensalCo, kInicial, conciliacao, cadastro}},
                 {2022, {kMensal, kInicial, conciliacao, cadastro}},
                 {2021, {kMensal, kInicial, conciliacao}}};
    const QString cash = QStringLiteral("CONTA IN ('901', '902', '903')");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        BankRun run(c.year);
        std::vector<QStringList> plain;
        for (const QString& writer : c.writers) {
            run.dm().resetErrorLog();
            run.dm().statusList().clear();
            plain.push_back(run.run(writer));
            ASSERT_TRUE(run.errors().empty()) << writer.toStdString() << ": " << run.errors().front().erro.toStdString();
        }
        for (const char* before : {"0", " ", "  00"}) {
            SCOPED_TRACE(std::string("'") + before + "'");
            run.exec(QStringLiteral("UPDATE DESCON SET BALCO = '%1' || TRIM(LEADING '0' FROM TRIM(BALCO)) WHERE %2")
                         .arg(QLatin1String(before), cash));
            for (qsizetype i = 0; i < c.writers.size(); ++i) {
                const QString& writer = c.writers[i];
                SCOPED_TRACE(writer.toStdString());
                run.dm().resetErrorLog();
                run.dm().statusList().clear();
                EXPECT_EQ(run.run(writer).join(u'\n').toStdString(), plain[static_cast<size_t>(i)].join(u'\n').toStdString());
                QStringList rows;
                for (const ErrorLogRow& e : run.errors())
                    rows << e.id + QStringLiteral(" | ") + e.erro;
                EXPECT_TRUE(rows.isEmpty()) << rows.join(u'\n').toStdString();
            }
        }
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
    // A closed bank account of zero balance has no record (66); a closed
    // cash account still counts in the cash sum. In 2020 and 2021 an
    // account whose details are all closed has no record either (its
    // balance is refused: TheMoneyOfAnAccountWhoseDetailsAreAllClosedIsNamed);
    // from 2022 the detail's closing date plays no part.
    for (int year : {2026, 2021}) {
        SCOPED_TRACE(year);
        BankRun run(year);
        QTemporaryDir refused;
        ASSERT_TRUE(refused.isValid());
        run.dm().setRefusedFilesFolder(refused.path() + u'/');
        run.exec(QStringLiteral("UPDATE DESCON SET DATA_ENCERRA = '%1-02-01' WHERE CONTA = '902'").arg(year));
        run.exec(QStringLiteral("UPDATE DESCON_DETALHE SET DATA_ENCERRA = '%1-02-01' WHERE CONTA = '55'").arg(year));
        QStringList lines = run.run(kMensal);
        if (year < 2022)
            lines = gentest::crlfRecordsOf(
                gentest::fileBytes(refused.path() + u'/' + QFileInfo(run.path(kMensal)).fileName()));
        QStringList accounts;
        for (const QString& l : lines)
            accounts << l.mid(6, 13);
        if (year >= 2022)
            EXPECT_EQ(accounts, (QStringList{"0000000000077", "0000000000088", "0000000000055", "0000000000000"}));
        else
            EXPECT_EQ(accounts, (QStringList{"0000000000077", "0000000000088", "0000000000000"}));
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(lines.last().mid(28, 16).toStdString(), "0000000000070,00");
    }
}

TEST(BankBalances, AnAccountClosedAfterThePeriodIsOpenInIt)
{
    // 66 with a statement balance of 321,00 on 31/03, an opening balance of
    // 10,00 and a pending cheque of 45,00. Closed on 01/04, after March, it
    // was open in March: its balances and its item are the month's, in
    // every layout year and file, as those of an account never closed (they
    // were left out, the files ending "Gerado com Sucesso" short of them).
    // Closed on 31/03, the period's last day, it is closed in March: its
    // statement balance and item, money the register says it no longer
    // holds, are refused by the account and amount (the opening balance of
    // the year is not the month's).
    const struct Case {
        int year;
        bool byCode;
    } cases[] = {{2020, false}, {2021, false}, {2022, true}, {2023, true}, {2024, true}, {2025, false}, {2026, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        BankRun run(c.year);
        run.exec(QStringLiteral("UPDATE STUB_CONCILIA SET SALDO = 321.00 WHERE CONTA = '66' AND GRUPO = 0"));
        run.exec(QStringLiteral("UPDATE DESCON_DETALHE SET SALDOINICIAL = 10.00 WHERE CONTA = '66'"));
        run.exec(QStringLiteral("INSERT INTO STUB_CONCILIA (DATA, CONTA, GRUPO, NOME, DTLAN, CHEQN, CREDI, DEBIT)"
                                " VALUES ('%1-03-31', '66', 2, 'Cheque 900', '%1-03-18', '900', NULL, 45.00)")
                     .arg(c.year));
        for (const char* closed : {"04-01", "03-31"}) {
            SCOPED_TRACE(closed);
            const bool open = QLatin1String(closed) == QLatin1String("04-01");
            run.exec(QStringLiteral("UPDATE DESCON SET DATA_ENCERRA = '%1-%2' WHERE CONTA = '66'").arg(c.year).arg(
                QLatin1String(closed)));
            run.dm().statusList().clear();
            // The account's records: account (13 digits) and amount.
            const auto of66 = [](const QStringList& lines, int accountAt, int amountAt, int width) {
                QStringList out;
                for (const QString& l : lines)
                    if (l.mid(accountAt, 13) == QLatin1String("0000000000066"))
                        out << l.mid(amountAt, width);
                return out;
            };
            const TStatusArquivo refusedIfClosed =
                open ? TStatusArquivo::stGeradoComSucesso : TStatusArquivo::stDadosIncorretos;
            const QStringList mensal = of66(run.run(kMensal), 6, 28, 16);
            EXPECT_EQ(run.statusRow(kMensal)->state, refusedIfClosed);
            EXPECT_EQ(mensal, open ? QStringList{QStringLiteral("0000000000321,00")} : QStringList{});
            if (c.byCode) {
                // By code: bank, branch, account from the 13th character,
                // the amount after the source and complementary code.
                const QStringList co = of66(run.run(kMensalCo), 21, 42, 16);
                EXPECT_EQ(run.statusRow(kMensalCo)->state, refusedIfClosed);
                EXPECT_EQ(co, open ? QStringList{QStringLiteral("0000000000321,00")} : QStringList{});
            }
            const QStringList inicial = of66(run.run(kInicial), 6, 28, 16);
            EXPECT_EQ(run.statusRow(kInicial)->state, TStatusArquivo::stGeradoComSucesso);
            EXPECT_EQ(inicial, open ? QStringList{QStringLiteral("0000000000010,00")} : QStringList{});
            // The reconciliation: the cheque (element 5) and the statement
            // balance line (1).
            QStringList itens;
            for (const QString& l : run.run(QStringLiteral("GerarConciliacaoBancaria")))
                if (l.mid(6, 13) == QLatin1String("0000000000066"))
                    itens << l.mid(36, 1);
            EXPECT_EQ(run.statusRow(QStringLiteral("GerarConciliacaoBancaria"))->state, refusedIfClosed);
            EXPECT_EQ(itens, open ? (QStringList{QStringLiteral("5"), QStringLiteral("1")}) : QStringList{});
            QStringList named;
            for (const ErrorLogRow& e : run.errors())
                named << e.id + QStringLiteral(" | ") + e.erro.section(QStringLiteral("VALOR FORA DO ARQUIVO: "), 1);
            QStringList expected;
            if (!open) {
                expected << QStringLiteral("CONTA: 66 | R$ 321,00");
                if (c.byCode)
                    expected << QStringLiteral("CONTA: 66 | R$ 321,00");
                expected << QStringLiteral("CONTA: 66 | R$ 45,00");
            }
            EXPECT_EQ(named, expected);
        }
    }
}

TEST(BankBalances, ADetailClosedAfterThePeriodIsOpenInIt)
{
    // Up to 2021 only the open details of an account count: 55's one detail
    // closed on 01/04 was open in March, and 55 keeps its record (closed on
    // 31/03, the account has no open detail and no record: its balance is
    // refused by the account and amount).
    for (const char* closed : {"04-01", "03-31"}) {
        SCOPED_TRACE(closed);
        BankRun run(2021);
        run.exec(QStringLiteral("UPDATE DESCON_DETALHE SET DATA_ENCERRA = '2021-%1' WHERE CONTA = '55'")
                     .arg(QLatin1String(closed)));
        QStringList accounts;
        for (const QString& l : run.run(kMensal))
            accounts << l.mid(6, 13);
        if (QLatin1String(closed) == QLatin1String("04-01")) {
            EXPECT_EQ(accounts, (QStringList{"0000000000077", "0000000000088", "0000000000055", "0000000000000"}));
            EXPECT_TRUE(run.errors().empty());
        } else {
            EXPECT_TRUE(accounts.isEmpty());
            ASSERT_EQ(run.errors().size(), 1u);
            EXPECT_EQ(run.errors()[0].id.toStdString(), "CONTA: 55");
            EXPECT_TRUE(run.errors()[0].erro.endsWith(QStringLiteral("R$ 5.200,00")));
        }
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

TEST(BankBalances, TheAccountsOfTwoTypesAreReadAfreshInEachRun)
{
    // 2020 and 2021: the monthly balances and the reconciliation ask the
    // register the same question, answered once in a run. A detail of
    // another type given to account 77 after a run refuses the account in
    // both files of the next run.
    const QString conciliacao = QStringLiteral("GerarConciliacaoBancaria");
    BankRun run(2021);
    EXPECT_FALSE(run.run(kMensal).isEmpty());
    EXPECT_TRUE(run.errors().empty());
    run.exec(QStringLiteral("INSERT INTO DESCON_DETALHE (CONTA, CONTAD, PK_DESCON_DETALHE, BALCO_TCE, FONTE_STN)"
                            " VALUES ('77', '2', 10, '111111900', '1.500')"));
    run.dm().resetErrorLog();
    QStringList rows;
    for (const QString& writer : {kMensal, conciliacao}) {
        SCOPED_TRACE(writer.toStdString());
        run.run(writer);
        EXPECT_FALSE(run.fileExists(writer));
    }
    for (const ErrorLogRow& e : run.errors())
        rows << e.id + QStringLiteral(" | ") + e.erro;
    ASSERT_EQ(rows.size(), 2) << rows.join(u'\n').toStdString();
    for (const QString& r : rows)
        EXPECT_TRUE(r.startsWith(QStringLiteral("CONTA: 77 | A CONTA BANCÁRIA 77 TEM DETALHAMENTOS"))) << r.toStdString();
}
