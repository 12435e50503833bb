// The database layer through a real Firebird server ("localhost:path"): the
// wire protocol, the server's authentication, values and their conversion
// to the database's WIN1252, and the engine's error vector as the server
// sends it.

#include "ServerTestSupport.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"

#include <gtest/gtest.h>

using namespace servertest;

namespace {

// Runs statements over the fixture's host connection and compares what comes back with what was
// sent, first for the connection itself, then for values and errors. Tests that need a table build
// it with makeTable, whose columns cover the value types in use, and then go through Query or the
// connection's own shortcuts. Failures are provoked inside try blocks and judged by the codes the
// DbError carries. The login and path checks open separate connections from altered copies of the
// host's parameters, so the host connection stays as it was.
class DbLayerOnServer : public ServerExerciseTest {
protected:
    Connection& db() { return fx().host(); }
    // RECREATE drops a table of the same name first, so rows from an earlier run cannot interfere.
    // The name is pasted into the text because an identifier cannot be a bound parameter.
    void makeTable(const QString& name)
    {
        db().executeRaw(QStringLiteral("RECREATE TABLE %1 (ID INTEGER NOT NULL PRIMARY KEY, "
                                       "NOME VARCHAR(40), VALOR NUMERIC(15,2), DATA DATE, "
                                       "MOMENTO TIMESTAMP, FIXO CHAR(5), OBS BLOB SUB_TYPE TEXT, "
                                       "DADOS BLOB SUB_TYPE 0, QTD DOUBLE PRECISION)").arg(name));
    }
};

} // namespace

TEST_F(DbLayerOnServer, AttachesOverTcpAsTheServersAccount)
{
    EXPECT_EQ(db().params().database, server().server + u':' + fx().hostDatabasePath());
    // CURRENT_CONNECTION narrows the monitoring table to this very attachment; other connections
    // have rows there too.
    Query q(db(), "SELECT MON$REMOTE_PROTOCOL, MON$REMOTE_ADDRESS, CURRENT_USER FROM MON$ATTACHMENTS "
                  "WHERE MON$ATTACHMENT_ID = CURRENT_CONNECTION");
    q.open();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.value(0).asString().trimmed(), QStringLiteral("TCPv4"));
    // Only the part up to the slash is compared; what follows can differ from one connection to
    // the next.
    EXPECT_TRUE(q.value(1).asString().startsWith(QStringLiteral("127.0.0.1/"))) << q.value(1).asString().toStdString();
    EXPECT_EQ(q.value(2).asString().trimmed(), server().user.toUpper());
    // The fixture's rows are there.
    EXPECT_EQ(db().scalar("SELECT MEXER FROM CADCLI").asString(), QStringLiteral("2026"));
}

TEST_F(DbLayerOnServer, ParametersAndAccentsRoundTripEveryType)
{
    makeTable("T_ROUND");
    Query ins(db(), "INSERT INTO T_ROUND (ID, NOME, VALOR, DATA, MOMENTO, FIXO, OBS, DADOS, QTD) "
                    "VALUES (:ID, :NOME, :VALOR, :DATA, :MOMENTO, :FIXO, :OBS, :DADOS, :QTD)");
    // Blobs far larger than one segment of the wire protocol.
    QString memo;
    // A line has 36 characters plus the digits of its number, which makes 158,890 characters in
    // all, and as many bytes in WIN1252.
    for (int i = 0; i < 4000; ++i)
        memo += QStringLiteral("Linha %1: ação, pão, coração – “€” çÇ\n").arg(i);
    QByteArray binary;
    // 7 and 256 share no factor, so each run of 256 steps yields every byte value once. The first
    // byte is zero, so code that stopped at a terminator would return nothing.
    for (int i = 0; i < 300000; ++i)
        binary.append(static_cast<char>(i * 7 % 256));
    // The values sit near edges: an integer beyond 32 bits, a leap day, a time with milliseconds,
    // and a text shorter than its CHAR column.
    ins.setParams({{"ID", 1}, {"NOME", QStringLiteral("São João – “Ação” €")},
                   {"VALOR", Decimal(-123456789012, 2)}, {"DATA", QDate(2024, 2, 29)},
                   {"MOMENTO", QDateTime(QDate(2026, 12, 31), QTime(23, 59, 58, 120))},
                   {"FIXO", QStringLiteral("ÁB")}, {"OBS", memo}, {"DADOS", binary}, {"QTD", 2.5}});
    EXPECT_EQ(ins.execute(), 1);
    // The same prepared statement runs again with every parameter replaced, so a value left over
    // from the first row would show up as a non-null column below.
    ins.setParams({{"ID", 2}, {"NOME", DbValue()}, {"VALOR", DbValue()}, {"DATA", DbValue()},
                   {"MOMENTO", DbValue()}, {"FIXO", DbValue()}, {"OBS", DbValue()},
                   {"DADOS", DbValue()}, {"QTD", DbValue()}});
    EXPECT_EQ(ins.execute(), 1);

    Query q(db(), "SELECT * FROM T_ROUND WHERE ID >= :DE ORDER BY ID");
    q.setParam("DE", 1);
    q.open();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.value("NOME").asString(), QStringLiteral("São João – “Ação” €"));
    EXPECT_EQ(q.value("VALOR").asDecimal(), Decimal(-123456789012, 2));
    EXPECT_EQ(q.value("DATA").asDate(), QDate(2024, 2, 29));
    EXPECT_EQ(q.value("MOMENTO").asDateTime(), QDateTime(QDate(2026, 12, 31), QTime(23, 59, 58, 120)));
    // CHAR(5) comes back padded: two letters and three blanks.
    EXPECT_EQ(q.value("FIXO").asString(), QStringLiteral("ÁB   "));
    EXPECT_EQ(q.value("OBS").asString(), memo);
    EXPECT_EQ(q.value("DADOS").asBytes(), binary);
    EXPECT_DOUBLE_EQ(q.value("QTD").asDouble(), 2.5);
    ASSERT_TRUE(q.next());
    for (const char* col : {"NOME", "VALOR", "DATA", "MOMENTO", "FIXO", "OBS", "DADOS", "QTD"})
        EXPECT_TRUE(q.value(col).isNull()) << col;
    EXPECT_FALSE(q.next());

    // Stored in the database's single-byte code page, one byte a character.
    EXPECT_EQ(db().scalar("SELECT OCTET_LENGTH(NOME) FROM T_ROUND WHERE ID = 1").asInt(), 19);
    EXPECT_EQ(db().scalar("SELECT OCTET_LENGTH(OBS) FROM T_ROUND WHERE ID = 1").asInt(),
              db().scalar("SELECT CHAR_LENGTH(OBS) FROM T_ROUND WHERE ID = 1").asInt());

    // A statement prepared once, executed many times in one transaction.
    makeTable("T_MANY");
    Query many(db(), "INSERT INTO T_MANY (ID, NOME, VALOR) VALUES (:ID, :NOME, :VALOR)");
    db().startTransaction();
    for (int i = 1; i <= 300; ++i) {
        // Lengths run from 0 to 39 and so fit VARCHAR(40); i = 40 gives an empty string, i = 39
        // the 39 letters checked below.
        many.setParams({{"ID", i}, {"NOME", QString(i % 40, u'ç')}, {"VALOR", Decimal(i, 2)}});
        many.execute();
    }
    db().commit();
    // 300 * 301 / 2 = 45150 is the sum of 1 to 300, at the same scale as the rows, so a lost or
    // doubled row changes it.
    EXPECT_EQ(db().scalar("SELECT SUM(VALOR) FROM T_MANY").asDecimal(), Decimal(300 * 301 / 2, 2));
    EXPECT_EQ(db().scalar("SELECT CHAR_LENGTH(NOME) FROM T_MANY WHERE ID = 39").asInt(), 39);
}

TEST_F(DbLayerOnServer, EngineErrorsArriveWithTheirWholeVector)
{
    makeTable("T_ERR");
    // The first case collides with this row's key.
    db().execute("INSERT INTO T_ERR (ID, NOME) VALUES (1, 'um')");
    const struct Case {
        const char* sql;
        SqlParams params;
        // Expected at the head of the vector. For several statement errors that is the general
        // DsqlError, and the precise cause stands further in.
        long first;
        long specific; // anywhere in the vector; 0: none to look for
        long sqlCode;
        const char* sqlState;
    } cases[] = {
        {"INSERT INTO T_ERR (ID) VALUES (:ID)", {{"ID", 1}}, DbCode::UniqueKeyViolation, 335545072, -803, "23000"},
        {"SELECT * FROM NAO_EXISTE_TABELA", {}, DbCode::DsqlError, DbCode::RelationUnknown, -204, "42S02"},
        {"SELECT NAO_EXISTE FROM T_ERR", {}, DbCode::DsqlError, DbCode::FieldUnknown, -206, "42S22"},
        {"INSERT INTO T_ERR (ID) VALUES (NULL)", {}, DbCode::NotValid, 0, -625, "23000"},
        // Refused before it is sent: WIN1252 has no "Ł".
        {"INSERT INTO T_ERR (ID, NOME) VALUES (2, :N)", {{"N", QStringLiteral("Łódź")}}, DbCode::Transliteration,
         0, -802, "22018"},
        {"INSERT INTO T_ERR (ID, NOME) VALUES (3, :N)", {{"N", QString(41, u'ã')}}, DbCode::DsqlError,
         DbCode::StringTruncation, -303, "22001"},
        {"SELEC 1 FROM RDB$DATABASE", {}, DbCode::DsqlError, 335544634, -104, "42000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        try {
            // Building, binding and executing all stay inside the try, so the case holds whichever
            // step throws.
            Query q(db(), QString::fromUtf8(c.sql));
            q.setParams(c.params);
            q.execute();
            // Records the failure without throwing, so the remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const DbError& e) {
            EXPECT_EQ(e.primaryCode(), c.first) << e.message().toStdString();
            if (c.specific) {
                EXPECT_TRUE(e.hasCode(c.specific)) << e.message().toStdString();
            }
            EXPECT_EQ(e.sqlCode(), c.sqlCode);
            EXPECT_EQ(e.sqlState(), QString::fromLatin1(c.sqlState));
            EXPECT_FALSE(e.isConnectionLost());
        }
    }
    // None of them spoiled the connection.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM T_ERR").asInt(), 1);
}

TEST_F(DbLayerOnServer, TheServerChecksTheAccountAndThePath)
{
    ConnectionParams p = db().params();
    // The unchanged parameters work, so each failure below comes from the one field altered in its
    // copy.
    EXPECT_TRUE(Connection::test(p));

    ConnectionParams wrong = p;
    // A suffix on the configured password gives a wrong one whatever the setting is.
    wrong.password = p.password + QStringLiteral("-errada");
    EXPECT_FALSE(Connection::test(wrong));
    try {
        // The test call above yields only true or false; opening directly brings out the error
        // with its codes.
        Connection(wrong).open();
        ADD_FAILURE() << "no error";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.hasCode(335544472)) << e.message().toStdString(); // isc_login
        EXPECT_FALSE(e.isConnectionLost());
    }

    ConnectionParams missing = p;
    // The folder is the fixture's own and only the file name is wrong, so the login succeeds and
    // the open fails on the file.
    missing.database = server().server + u':' + fx().dataFolder() + QStringLiteral("NAO_EXISTE.FDB");
    EXPECT_FALSE(Connection::test(missing));
    try {
        Connection(missing).open();
        ADD_FAILURE() << "no error";
    } catch (const DbError& e) {
        EXPECT_EQ(e.primaryCode(), DbCode::IoError) << e.message().toStdString();
        EXPECT_FALSE(e.isConnectionLost());
    }
}
