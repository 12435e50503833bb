// The host suite's procedures that the revenue, extra-budget, bank and
// carried-over files read, as the fixture provides them: the rows and
// columns each writer relies on, for the argument forms the writers pass.

#include "fixtures/ExerciseFixture.h"
#include "platform/db/Query.h"

#include <QDate>
#include <gtest/gtest.h>
#include <map>

namespace {

// Seeds a few accounting tables, calls the selectable procedures RECEITA_NIVEL, CALCULA_SITUACAO,
// CALCULA_APAGAR and CONCILIA, and compares the rows they answer with literal expectations. One
// fixture database serves the whole suite, and the tables the tests fill are emptied before each
// test, so a test sees only its own rows. Results are turned into text or a map first, which lets
// one comparison cover several columns and the two decimals of each amount. Where a procedure is
// called in several argument forms, the same expectation is held against the bound date and the
// quoted text.
class HostProcedures : public ::testing::Test {
public:
    // Built once for the suite with exercise 2026, so the dates the tests seed and ask for lie in
    // that year.
    static void SetUpTestSuite() { fixture = new ExerciseFixture(2026); }
    static void TearDownTestSuite()
    {
        delete fixture;
        fixture = nullptr;
    }
    void SetUp() override
    {
        // The database outlives each test, so rows left by an earlier one would enter the next
        // one's sums. A test that seeds another table needs that table in this list.
        for (const char* t :
             {"RECEIT", "RECDIS", "RATEIO_PAGAMENTO", "DESSUB", "DESPES", "STUB_CONCILIA", "STUB_CALCULA_APAGAR"})
            fixture->exec(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
    }
    // Decodes as UTF-8 because seeded text may hold accents, as 'Cheque não compensado' does.
    static void exec(const char* sql) { fixture->exec(QString::fromUtf8(sql)); }
    // Static and public because amountsToPay, a free function outside the class, opens its query
    // on the same fixture.
    static ExerciseFixture* fixture;
};

ExerciseFixture* HostProcedures::fixture = nullptr;

// FICHA -> MES of RECEITA_NIVEL for a statement.
std::map<qint64, QString> amountsMoved(Query& q)
{
    // Keyed by FICHA, so the order in which the procedure answers does not matter. If a FICHA came
    // twice, the later row would stand.
    std::map<qint64, QString> out;
    for (q.open(); !q.eof(); q.next())
        out[q.value("FICHA").asInt()] = q.value("MES").asDecimal().toString();
    return out;
}

// The rows CALCULA_APAGAR answers on the day, one text each, sorted.
QStringList amountsToPay(const QDate& day)
{
    Query q(HostProcedures::fixture->host(), QStringLiteral("SELECT * FROM CALCULA_APAGAR(:D)"));
    q.setParam(QStringLiteral("D"), DbValue(day));
    QStringList out;
    for (q.open(); !q.eof(); q.next())
        out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                   .arg(q.value("PKEMP").asInt())
                   .arg(q.value("FICHA").asInt())
                   .arg(q.value("CODIF").asInt())
                   .arg(q.value("VADEM").asDecimal().toString(), q.value("APAGAR").asDecimal().toString(),
                        q.value("PROCESSADO").asDecimal().toString(), q.value("NPROCESSADO").asDecimal().toString());
    // The query has no ORDER BY, so the texts are sorted to give a fixed order. It is text order:
    // a PKEMP of 10 would come before 2, and the expected lists must follow that.
    out.sort();
    return out;
}

} // namespace

TEST_F(HostProcedures, RevenueLevelGivesEachLineTheAmountMovedBetweenBothDaysIncluded)
{
    exec("INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA, TOTOR) VALUES (1, 1, '1112.50.01.00', 'N', 850000.00)");
    exec("INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA, TOTOR) VALUES (2, 1, '1711.51.11.00', 'N', 9600.00)");
    exec("INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA, TOTOR) VALUES (3, 1, '1321.00.00.00', 'N', 10.00)");
    // Entries 1 and 5 fall one day outside March on either side, and entries 2 and 4 on its first
    // and last day, so a bound that slips by a day changes the sum.
    exec("INSERT INTO RECEIT (NLANC, FICHA, DTLAN, VAREC) VALUES (1, 1, '2026-02-28', 1000.00)");
    exec("INSERT INTO RECEIT (NLANC, FICHA, DTLAN, VAREC) VALUES (2, 1, '2026-03-01', 100.00)");
    exec("INSERT INTO RECEIT (NLANC, FICHA, DTLAN, VAREC) VALUES (3, 1, '2026-03-15', 20.50)");
    exec("INSERT INTO RECEIT (NLANC, FICHA, DTLAN, VAREC) VALUES (4, 1, '2026-03-31', -0.50)");
    exec("INSERT INTO RECEIT (NLANC, FICHA, DTLAN, VAREC) VALUES (5, 1, '2026-04-01', 7.00)");
    exec("INSERT INTO RECEIT (NLANC, FICHA, DTLAN, VAREC) VALUES (6, 2, '2026-03-10', -20.00)");

    // FICHA 1 sums 100.00 + 20.50 - 0.50 = 120.00, leaving out the 1000.00 of February and the
    // 7.00 of April. FICHA 3 has no entry and must still be answered, with 0.00.
    const std::map<qint64, QString> march{{1, "120.00"}, {2, "-20.00"}, {3, "0.00"}};
    Query bound(fixture->host(), QStringLiteral("SELECT FICHA, MES FROM RECEITA_NIVEL(:INI, :FIM)"));
    bound.setParam(QStringLiteral("INI"), QDate(2026, 3, 1));
    bound.setParam(QStringLiteral("FIM"), QDate(2026, 3, 31));
    EXPECT_EQ(amountsMoved(bound), march);
    // The quoted literals the generator's run state holds.
    Query literal(fixture->host(), QStringLiteral("SELECT FICHA, MES FROM RECEITA_NIVEL('01.03.2026', '31.03.2026')"));
    EXPECT_EQ(amountsMoved(literal), march);
    // A single day.
    Query day(fixture->host(), QStringLiteral("SELECT FICHA, MES FROM RECEITA_NIVEL('15.03.2026', '15.03.2026')"));
    // Both bounds on the same day still take that day in: 20.50 for FICHA 1. The entry of FICHA 2
    // is of the 10th, so it drops to 0.00.
    EXPECT_EQ(amountsMoved(day), (std::map<qint64, QString>{{1, "20.50"}, {2, "0.00"}, {3, "0.00"}}));

    // The budget files read the initial forecast from the same rows.
    Query forecast(fixture->host(), QStringLiteral("SELECT ORCADA_INICIAL FROM RECEITA_NIVEL('01.03.2026', '31.03.2026') WHERE FICHA = 1"));
    forecast.open();
    // Stops the test here when no row came, since the next line reads a column of the current row.
    ASSERT_FALSE(forecast.eof());
    // The amount is the TOTOR seeded in RECDIS for FICHA 1, not anything taken from its entries.
    EXPECT_EQ(forecast.value(0).asDecimal().toString(), QStringLiteral("850000.00"));
}

TEST_F(HostProcedures, PaymentSituationGivesEachPaymentMovementUpToTheDay)
{
    // The payment shares carry no FICHA or CODIF; the procedure has to bring them from the
    // commitment with the same PKEMP.
    exec("INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF) VALUES (1, '1', 8500, 7)");
    exec("INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF) VALUES (2, '2', 8501, 8)");
    // One payment order split in two shares, a reversal on its own
    // sub-item, a payment of another commitment, and one after the day.
    exec("INSERT INTO RATEIO_PAGAMENTO (ITEM, ID, PKEMP, NUMSUB, DTLAN, VALOR, ORDPG, ORDPGSEQ) VALUES (1, 11, 1, 1, '2026-03-10', 100.00, 10, 1)");
    // Same commitment, sub-item, day and order as the share before it, so the two are answered as
    // one row of 100.00 + 50.00 = 150.00.
    exec("INSERT INTO RATEIO_PAGAMENTO (ITEM, ID, PKEMP, NUMSUB, DTLAN, VALOR, ORDPG, ORDPGSEQ) VALUES (2, 12, 1, 1, '2026-03-10', 50.00, 10, 1)");
    exec("INSERT INTO RATEIO_PAGAMENTO (ITEM, ID, PKEMP, NUMSUB, DTLAN, VALOR, ORDPG, ORDPGSEQ) VALUES (3, 13, 1, 2, '2026-03-20', -30.00, 11, 2)");
    exec("INSERT INTO RATEIO_PAGAMENTO (ITEM, ID, PKEMP, NUMSUB, DTLAN, VALOR, ORDPG, ORDPGSEQ) VALUES (4, 14, 2, 1, '2026-03-31', 80.00, 12, 1)");
    exec("INSERT INTO RATEIO_PAGAMENTO (ITEM, ID, PKEMP, NUMSUB, DTLAN, VALOR, ORDPG, ORDPGSEQ) VALUES (5, 15, 1, 3, '2026-04-02', 70.00, 13, 1)");

    auto rows = [](Query& q) {
        QStringList out;
        for (q.open(); !q.eof(); q.next())
            out << QStringLiteral("%1/%2 ficha %3 credor %4 %5 %6 ordem %7-%8")
                       .arg(q.value("PKEMP").asInt())
                       .arg(q.value("NUMSUB").asInt())
                       .arg(q.value("FICHA").asInt())
                       .arg(q.value("CODIF").asInt())
                       .arg(q.value("DATAE").asDate().toString(Qt::ISODate))
                       .arg(q.value("VAPAG").asDecimal().toString())
                       .arg(q.value("ORDPG").asInt())
                       .arg(q.value("ORDPGSEQ").asInt());
        out.sort();
        return out;
    };
    // Five shares give three rows: two are joined, and the one of 2 April is after the day asked.
    // The share of 31 March stays, so the day itself is included.
    const QStringList march{"1/1 ficha 8500 credor 7 2026-03-10 150.00 ordem 10-1",
                            "1/2 ficha 8500 credor 7 2026-03-20 -30.00 ordem 11-2",
                            "2/1 ficha 8501 credor 8 2026-03-31 80.00 ordem 12-1"};
    Query bound(fixture->host(), QStringLiteral("SELECT * FROM CALCULA_SITUACAO(:DIA)"));
    bound.setParam(QStringLiteral("DIA"), QDate(2026, 3, 31));
    EXPECT_EQ(rows(bound), march);
    Query literal(fixture->host(), QStringLiteral("SELECT * FROM CALCULA_SITUACAO('31.03.2026')"));
    EXPECT_EQ(rows(literal), march);
    // The 2020 and 2021 files pass the last day of the exercise as text.
    Query endOfYear(fixture->host(), QStringLiteral("SELECT * FROM CALCULA_SITUACAO('12/31/2026')"));
    // The slashed text puts the month first, unlike the dotted form, which puts the day first. At
    // the year's end the April payment joins the March rows.
    QStringList all = march;
    all << "1/3 ficha 8500 credor 7 2026-04-02 70.00 ordem 13-1";
    // The added row begins with "1/3" and belongs before "2/1", so the list is sorted again to
    // match what the lambda returns.
    all.sort();
    EXPECT_EQ(rows(endOfYear), all);
}

TEST_F(HostProcedures, AmountsToPayAreThoseOfTheDay)
{
    // DESDE and ATE bound the days on which a stored row answers, and NULL leaves that side open.
    // Commitment 1 has one row up to 31 January and another from 1 February, while commitment 2
    // answers on both days asked.
    exec("INSERT INTO STUB_CALCULA_APAGAR (PKEMP, DESDE, ATE, FICHA, CODIF, VADEM, APAGAR, PROCESSADO, NPROCESSADO)"
         " VALUES (1, NULL, '2026-01-31', 10, 7, 1000.00, 1000.00, 0, 1000.00)");
    exec("INSERT INTO STUB_CALCULA_APAGAR (PKEMP, DESDE, ATE, FICHA, CODIF, VADEM, APAGAR, PROCESSADO, NPROCESSADO)"
         " VALUES (1, '2026-02-01', NULL, 10, 7, 1000.00, 400.00, 400.00, 0)");
    exec("INSERT INTO STUB_CALCULA_APAGAR (PKEMP, DESDE, ATE, FICHA, CODIF, VADEM, APAGAR, PROCESSADO, NPROCESSADO)"
         " VALUES (2, NULL, NULL, 11, 8, 50.00, 50.00, 50.00, 0)");
    EXPECT_EQ(amountsToPay(QDate(2026, 1, 1)),
              (QStringList{"1 10 7 1000.00 1000.00 0.00 1000.00", "2 11 8 50.00 50.00 50.00 0.00"}));
    EXPECT_EQ(amountsToPay(QDate(2026, 3, 31)),
              (QStringList{"1 10 7 1000.00 400.00 400.00 0.00", "2 11 8 50.00 50.00 50.00 0.00"}));
}

// A commitment marked to be answered from its movements: committed with its
// reinforcements, less what was annulled (on it and on its reinforcement)
// and paid up to the day; processed is liquidated and not paid. A
// commitment made after the day, or with nothing left to pay, is not
// answered; a row with stored amounts answers beside them.
TEST_F(HostProcedures, AmountsToPayFromTheMovementsOfTheDay)
{
    exec("INSERT INTO DESPES (PKEMP, FICHA, CODIF, DATAE, VADEM) VALUES (3, 10, 7, '2026-01-10', 1000.00)");
    exec("INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, CODIF, DATAE, VADEM, REFORCO)"
         " VALUES (31, 3, 10, 7, '2026-02-01', 200.00, 'S')");
    // Without the REFORCO mark this negative row is an annulment: it lowers what is left to pay
    // but not VADEM, which stays at 1200.00.
    exec("INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, CODIF, DATAE, VADEM) VALUES (32, 3, 10, 7, '2026-02-15', -100.00)");
    // Its PKEMPA is the reinforcement 31, not commitment 3, so it reaches commitment 3 only
    // through a second step.
    exec("INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, CODIF, DATAE, VADEM) VALUES (33, 31, 10, 7, '2026-03-05', -50.00)");
    exec("INSERT INTO DESSUB (PKEMP, NUMSUB, DATAE, VADEM) VALUES (3, 1, '2026-02-10', 600.00)");
    exec("INSERT INTO DESSUB (PKEMP, NUMSUB, DATAE, VADEM) VALUES (3, 2, '2026-03-02', -100.00)");
    exec("INSERT INTO RATEIO_PAGAMENTO (ITEM, PKEMP, NUMSUB, DTLAN, VALOR) VALUES (1, 3, 1, '2026-02-20', 350.00)");
    exec("INSERT INTO RATEIO_PAGAMENTO (ITEM, PKEMP, NUMSUB, DTLAN, VALOR) VALUES (2, 3, 1, '2026-02-21', -50.00)");
    exec("INSERT INTO DESPES (PKEMP, FICHA, CODIF, DATAE, VADEM) VALUES (4, 11, 8, '2026-03-20', 90.00)");
    exec("INSERT INTO DESPES (PKEMP, FICHA, CODIF, DATAE, VADEM) VALUES (5, 12, 9, '2026-01-05', 80.00)");
    exec("INSERT INTO DESSUB (PKEMP, NUMSUB, DATAE, VADEM) VALUES (5, 1, '2026-01-15', 80.00)");
    exec("INSERT INTO RATEIO_PAGAMENTO (ITEM, PKEMP, NUMSUB, DTLAN, VALOR) VALUES (3, 5, 1, '2026-01-20', 80.00)");
    // Commitment 6 is marked but has no row in DESPES, and none of the days expects it. The rows
    // 31 to 33 are not marked, as they count within commitment 3.
    for (int pk : {3, 4, 5, 6})
        fixture->exec(QStringLiteral("INSERT INTO STUB_CALCULA_APAGAR (PKEMP, MOVIMENTOS) VALUES (%1, 'S')").arg(pk));
    exec("INSERT INTO STUB_CALCULA_APAGAR (PKEMP, FICHA, CODIF, VADEM, APAGAR, PROCESSADO, NPROCESSADO)"
         " VALUES (2, 11, 8, 50.00, 50.00, 50.00, 0)");
    // For commitment 3 on 28 February: 1000 + 200 = 1200 committed, less 100 annulled and 350 - 50
    // = 300 paid, leaves 800; processed is 600 - 300 = 300 and the other 500 is not. By 31 March a
    // further 50 is annulled and 100 of the liquidation reversed, giving 750, 200 and 550.
    // Commitment 5 disappears once paid on 20 January, and commitment 4 appears only after 20
    // March.
    const std::pair<const char*, QStringList> casos[] = {
        {"2026-01-10", {"2 11 8 50.00 50.00 50.00 0.00", "3 10 7 1000.00 1000.00 0.00 1000.00", "5 12 9 80.00 80.00 0.00 80.00"}},
        {"2026-01-31", {"2 11 8 50.00 50.00 50.00 0.00", "3 10 7 1000.00 1000.00 0.00 1000.00"}},
        {"2026-02-28", {"2 11 8 50.00 50.00 50.00 0.00", "3 10 7 1200.00 800.00 300.00 500.00"}},
        {"2026-03-31",
         {"2 11 8 50.00 50.00 50.00 0.00", "3 10 7 1200.00 750.00 200.00 550.00", "4 11 8 90.00 90.00 0.00 90.00"}},
    };
    for (const auto& [dia, esperado] : casos)
        EXPECT_EQ(amountsToPay(QDate::fromString(QString::fromLatin1(dia), Qt::ISODate)), esperado) << dia;
}

TEST_F(HostProcedures, ReconciliationGivesTheRowsOfTheDayWithTheirItems)
{
    exec("INSERT INTO STUB_CONCILIA (DATA, CONTA, GRUPO, SALDO) VALUES ('2026-03-31', '77', 0, 1500.00)");
    exec("INSERT INTO STUB_CONCILIA (DATA, CONTA, GRUPO, NOME, DTLAN, CHEQN, CREDI, DEBIT)"
         " VALUES ('2026-03-31', '77', 2, 'Cheque não compensado', '2026-03-28', '000123', 0, 250.00)");
    exec("INSERT INTO STUB_CONCILIA (DATA, CONTA, GRUPO, SALDO) VALUES ('2026-03-31', '77', 5, 1250.00)");
    // Same account and group as the first row but another day, so it must not be answered for 31
    // March.
    exec("INSERT INTO STUB_CONCILIA (DATA, CONTA, GRUPO, SALDO) VALUES ('2026-02-28', '77', 0, 900.00)");
    Query q(fixture->host(), QStringLiteral("SELECT CONTA, GRUPO, NOME, DTLAN, CHEQN, CREDI, DEBIT, SALDO"
                                            " FROM CONCILIA('31.03.2026') ORDER BY GRUPO"));
    // Not sorted afterwards: the query's ORDER BY GRUPO already fixes the order.
    QStringList got;
    for (q.open(); !q.eof(); q.next())
        got << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8")
                   .arg(q.value("CONTA").asString(), q.value("GRUPO").asString(), q.value("NOME").asString(),
                        q.value("DTLAN").isNull() ? QStringLiteral("-") : q.value("DTLAN").asDate().toString(Qt::ISODate),
                        q.value("CHEQN").asString(), q.value("CREDI").asString(), q.value("DEBIT").asString(),
                        q.value("SALDO").asString());
    // A null column becomes empty text and a null DTLAN a dash, so the spaces count: the balance
    // rows have two before the dash and four after it, and the cheque row ends in a space because
    // it has no SALDO.
    EXPECT_EQ(got, (QStringList{"77 0  -    1500.00", "77 2 Cheque não compensado 2026-03-28 000123 0.00 250.00 ",
                                "77 5  -    1250.00"}));
}
