// A copy of the prepared demo kept for many shape cases is the prepared
// demo again after each: what a case wrote in its transaction is rolled
// back, rows stay in their places (a case names a row by its place), the
// sequences it moved are set back, a statement of the schema is seen (a
// transaction makes it only at its commit: such a case needs a fresh copy),
// and a copy that is not the prepared demo again is given up.

#include "MoneyFiles.h"
#include "ShapeExercise.h"

#include "platform/db/Query.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace shapes;

namespace {

constexpr int kYear = 2026;

// A case's changes, each of one row named by its place: a payment share
// taken away, a commitment's date taken away.
const char* const kTakeAShareAway = "DELETE FROM RATEIO_PAGAMENTO WHERE RDB$DB_KEY = (SELECT FIRST 1 RDB$DB_KEY"
                                    " FROM RATEIO_PAGAMENTO)";
const char* const kUndateACommitment = "UPDATE DESPES SET DATAE = NULL WHERE RDB$DB_KEY = (SELECT FIRST 1 SKIP 5"
                                       " RDB$DB_KEY FROM DESPES)";

// The rows of a table as stored: each row's place and columns, in order.
QStringList rowsOf(Connection& c, const QString& table)
{
    QStringList rows;
    Query q(c, QStringLiteral("SELECT RDB$DB_KEY, T.* FROM %1 T").arg(table));
    for (q.open(); !q.eof(); q.next()) {
        QStringList row;
        for (int i = 0; i < q.columnCount(); ++i)
            row << (q.value(i).isNull() ? QStringLiteral("<null>") : QString::fromLatin1(q.value(i).asBytes().toHex()));
        rows << row.join(u'|');
    }
    return rows;
}

// A sequence of the host's, and its value.
QString aSequence(Connection& c)
{
    return c.scalar(QStringLiteral("SELECT FIRST 1 TRIM(RDB$GENERATOR_NAME) FROM RDB$GENERATORS"
                                   " WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1"))
        .asString();
}
qint64 valueOf(Connection& c, const QString& sequence)
{
    return c.scalar(QStringLiteral("SELECT GEN_ID(%1, 0) FROM RDB$DATABASE").arg(sequence)).asInt();
}

} // namespace

TEST(KeptRun, IsThePreparedDemoAgainAfterACase)
{
    KeptRun kept(kYear);
    Connection& host = kept.run().host();
    const QString sequence = aSequence(kept.monitor());
    ASSERT_FALSE(sequence.isEmpty()) << "the host has no sequence";
    const QStringList commitments = rowsOf(kept.monitor(), QStringLiteral("DESPES"));
    const QStringList payments = rowsOf(kept.monitor(), QStringLiteral("RATEIO_PAGAMENTO"));
    const QStringList classes = rowsOf(kept.monitor(), QStringLiteral("ZZ_DESDIS"));
    const qint64 undated = kept.monitor().scalar(QStringLiteral("SELECT COUNT(*) FROM DESPES WHERE DATAE IS NULL")).asInt();
    ASSERT_GT(commitments.size(), 6);
    const qint64 at = valueOf(kept.monitor(), sequence);
    // Two cases one after the other: a row taken away, one changed, one
    // stored again, a sequence moved; the second sees none of the first's.
    for (int round = 0; round < 2; ++round) {
        kept.begin();
        EXPECT_EQ(host.execute(QString::fromLatin1(kTakeAShareAway)), 1);
        EXPECT_EQ(host.execute(QString::fromLatin1(kUndateACommitment)), 1);
        host.execute(QStringLiteral("INSERT INTO ZZ_DESDIS SELECT FIRST 1 * FROM ZZ_DESDIS"));
        host.scalar(QStringLiteral("SELECT GEN_ID(%1, 7) FROM RDB$DATABASE").arg(sequence));
        // What the case wrote is the case's: the writers and the check read
        // it in its transaction.
        EXPECT_EQ(host.scalar(QStringLiteral("SELECT COUNT(*) FROM ZZ_DESDIS")).asInt(), classes.size() + 1);
        EXPECT_EQ(host.scalar(QStringLiteral("SELECT COUNT(*) FROM DESPES WHERE DATAE IS NULL")).asInt(), undated + 1);
        EXPECT_FALSE(kept.wroteTheSchema());
        ASSERT_TRUE(kept.end()) << "round " << round;
        EXPECT_TRUE(kept.held());
        EXPECT_EQ(rowsOf(kept.monitor(), QStringLiteral("DESPES")), commitments) << "round " << round;
        EXPECT_EQ(rowsOf(kept.monitor(), QStringLiteral("RATEIO_PAGAMENTO")), payments) << "round " << round;
        EXPECT_EQ(rowsOf(kept.monitor(), QStringLiteral("ZZ_DESDIS")), classes) << "round " << round;
        EXPECT_EQ(valueOf(kept.monitor(), sequence), at) << "round " << round;
    }
}

TEST(KeptRun, SeesAStatementOfTheSchema)
{
    KeptRun kept(kYear);
    kept.begin();
    EXPECT_FALSE(kept.wroteTheSchema());
    kept.run().host().executeRaw(QStringLiteral("ALTER TABLE DESPES ADD ZZ_KEPT_TEST INTEGER"));
    EXPECT_TRUE(kept.wroteTheSchema());
    EXPECT_TRUE(kept.end());
}

TEST(KeptRun, GivesUpACopyThatIsNotThePreparedDemo)
{
    KeptRun kept(kYear);
    kept.begin();
    kept.run().host().execute(QStringLiteral("UPDATE DESPES SET DATAE = NULL WHERE RDB$DB_KEY = (SELECT FIRST 1"
                                             " RDB$DB_KEY FROM DESPES)"));
    // Committed: the rollback cannot take it back.
    kept.run().host().commit();
    EXPECT_FALSE(kept.end());
    EXPECT_FALSE(kept.held());
}

// Which columns a case changed, table by table, as a case's files are
// chosen from them: a column set to another value, and no other; a row
// taken away or stored again changes every column of its table; a column
// set to what it held changes nothing.
TEST(KeptRun, TellsTheColumnsACaseChanged)
{
    KeptRun kept(kYear);
    Connection& host = kept.run().host();
    const QSet<QString> tables{QStringLiteral("DESPES"), QStringLiteral("RATEIO_PAGAMENTO"), QStringLiteral("DESDIS")};
    kept.begin();
    ASSERT_EQ(host.execute(QString::fromLatin1(kUndateACommitment)), 1);
    ASSERT_EQ(host.execute(QString::fromLatin1(kTakeAShareAway)), 1);
    ASSERT_EQ(host.execute(QStringLiteral("UPDATE DESDIS SET EXTRA = EXTRA WHERE RDB$DB_KEY = (SELECT FIRST 1"
                                          " RDB$DB_KEY FROM DESDIS)")),
              1);
    const auto changed = kept.changedColumns(tables);
    ASSERT_EQ(changed.size(), 3u);
    ASSERT_TRUE(changed.at(QStringLiteral("DESPES")).has_value());
    EXPECT_EQ(*changed.at(QStringLiteral("DESPES")), QSet<QString>{QStringLiteral("DATAE")});
    EXPECT_FALSE(changed.at(QStringLiteral("RATEIO_PAGAMENTO")).has_value()) << "a row taken away";
    ASSERT_TRUE(changed.at(QStringLiteral("DESDIS")).has_value());
    EXPECT_TRUE(changed.at(QStringLiteral("DESDIS"))->isEmpty()) << "a column set to what it held";
    EXPECT_TRUE(kept.end());
    // The next case starts from the prepared demo: a row stored again.
    kept.begin();
    host.execute(QStringLiteral("INSERT INTO ZZ_DESDIS SELECT FIRST 1 * FROM ZZ_DESDIS"));
    const auto added = kept.changedColumns({QStringLiteral("ZZ_DESDIS"), QStringLiteral("DESPES")});
    EXPECT_FALSE(added.at(QStringLiteral("ZZ_DESDIS")).has_value()) << "a row stored again";
    ASSERT_TRUE(added.at(QStringLiteral("DESPES")).has_value());
    EXPECT_TRUE(added.at(QStringLiteral("DESPES"))->isEmpty()) << "the earlier case's change is rolled back";
    EXPECT_TRUE(kept.end());
}

// What a file's statements read, as its case is chosen: the words they name
// outside what a source total reads through the prepared demo's copies,
// and the tables they read whole.
TEST(KeptRun, TellsWhatStatementsNameAndReadWhole)
{
    KeptRun kept(kYear);
    Connection& c = kept.monitor();
    const QSet<QString> named = columnsNamedBy(
        {QStringLiteral("SELECT SUM(A.VADEM) FROM (/*ZZ_COPY{*/ SELECT L.HISTO, L.DATAE FROM DESPES L /*}ZZ_COPY*/) A"
                        " WHERE A.ELEMENTO = 1")});
    for (const char* word : {"VADEM", "ELEMENTO", "SUM"})
        EXPECT_TRUE(named.contains(QLatin1String(word))) << word;
    for (const char* word : {"HISTO", "DATAE", "L"})
        EXPECT_FALSE(named.contains(QLatin1String(word))) << word << ": read through the copy";
    const struct {
        const char* statement;
        std::vector<const char*> whole;
        std::vector<const char*> notWhole;
    } cases[] = {
        {"SELECT D.NEMPG, D.VADEM FROM DESPES D JOIN DESDIS X ON X.FICHA = D.FICHA", {}, {"DESPES", "DESDIS"}},
        {"SELECT COUNT(*) FROM DESPES", {}, {"DESPES"}},
        {"SELECT D.VADEM * 2 FROM DESPES D", {}, {"DESPES"}},
        {"SELECT * FROM DESPES", {"DESPES"}, {}},
        {"SELECT X.FICHA, D.* FROM DESPES D JOIN DESDIS X ON X.FICHA = D.FICHA", {"DESPES", "DESDIS"}, {}},
    };
    for (const auto& k : cases) {
        const QSet<QString> whole = tablesReadWhole(c, {QString::fromLatin1(k.statement)});
        for (const char* t : k.whole)
            EXPECT_TRUE(whole.contains(QLatin1String(t))) << k.statement << ": " << t;
        for (const char* t : k.notWhole)
            EXPECT_FALSE(whole.contains(QLatin1String(t))) << k.statement << ": " << t;
    }
    // What a procedure reads, it reads whole, whichever of its columns the
    // statement names.
    const QSet<QString> behind = tablesReadBy(c, {QStringLiteral("CALCULA_APAGAR")});
    ASSERT_FALSE(behind.isEmpty()) << "the host's procedure reads no table";
    for (const char* statement : {"SELECT Z.APAGAR FROM CALCULA_APAGAR(:ATE) Z", "SELECT DISTINCT * FROM CALCULA_APAGAR(:ATE)"})
        EXPECT_TRUE(tablesReadWhole(c, {QString::fromLatin1(statement)}).contains(behind)) << statement;
}

// The check takes from the prepared demo only what the case changed
// nothing of: a source total is remembered from a case that changed a
// column its statement does not name, and asked again in a case that
// changed one it names (a payment's amount), where it comes to what the
// engine says.
TEST(KeptRun, RemembersOnlyWhatTheCaseChangedNothingOf)
{
    KeptRun kept(kYear);
    const MoneyFile* payments = nullptr;
    for (const MoneyFile* f : moneyFilesOf(kYear))
        if (QLatin1String(f->writer) == QLatin1String("GerarPagamentos"))
            payments = f;
    ASSERT_NE(payments, nullptr);
    const QString payment = QStringLiteral("RDB$DB_KEY = (SELECT FIRST 1 P.RDB$DB_KEY FROM RATEIO_PAGAMENTO P"
                                           " JOIN DESPES D ON D.PKEMP = P.PKEMP JOIN DESDIS X ON X.FICHA = D.FICHA"
                                           " WHERE P.DTLAN >= '2026-03-01' AND P.DTLAN < '2026-04-01' AND P.VALOR > 0"
                                           " AND X.EXTRA = 'N' AND X.EMPRESA = 1 AND EXTRACT(YEAR FROM D.DATAE) = 2026)");
    const auto caseOf = [&](const QString& update, const CaseChanges& told) {
        kept.begin();
        EXPECT_EQ(kept.run().host().execute(QStringLiteral("UPDATE RATEIO_PAGAMENTO SET %1 WHERE %2").arg(update, payment)),
                  1);
        setCaseChanges(told);
        const qint64 remembered = checkFile(kept.run(), *payments).sourceCents;
        setCaseChanges(std::nullopt);
        const qint64 asked = checkFile(kept.run(), *payments).sourceCents;
        EXPECT_TRUE(kept.end());
        return std::make_pair(remembered, asked);
    };
    const QSet<QString> table{QStringLiteral("RATEIO_PAGAMENTO")};
    // A column the source does not name: twice, the second from memory.
    const CaseChanges history{table, {{QStringLiteral("RATEIO_PAGAMENTO"), QSet<QString>{QStringLiteral("DESCO")}}}};
    const auto [first, prepared] = caseOf(QStringLiteral("DESCO = 1.23"), history);
    EXPECT_EQ(first, prepared);
    const auto [again, preparedAgain] = caseOf(QStringLiteral("DESCO = 4.56"), history);
    EXPECT_EQ(again, prepared);
    EXPECT_EQ(preparedAgain, prepared);
    // The amount the source sums: asked again, whatever was remembered.
    const CaseChanges amount{table, {{QStringLiteral("RATEIO_PAGAMENTO"), QSet<QString>{QStringLiteral("VALOR")}}}};
    const auto [told, asked] = caseOf(QStringLiteral("VALOR = VALOR + 1"), amount);
    EXPECT_EQ(asked, prepared + 100) << "the payment is one the source counts";
    EXPECT_EQ(told, asked);
    // Its rows changed: asked again too.
    const CaseChanges rows{table, {{QStringLiteral("RATEIO_PAGAMENTO"), std::nullopt}}};
    const auto [toldRows, askedRows] = caseOf(QStringLiteral("VALOR = VALOR + 2"), rows);
    EXPECT_EQ(askedRows, prepared + 200);
    EXPECT_EQ(toldRows, askedRows);
}
