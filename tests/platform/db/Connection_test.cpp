#include "fixtures/ExerciseFixture.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/StatementLog.h"

#include <gtest/gtest.h>

namespace {

// One exercise for the whole test program: the fixture database is built
// once per process, and each test works on its own table.
ExerciseFixture& fixture()
{
    static ExerciseFixture f(2026);
    return f;
}

class DbLayer : public ::testing::Test {
protected:
    Connection& db() { return fixture().host(); }
    void makeTable(const QString& name)
    {
        db().executeRaw(QStringLiteral("RECREATE TABLE %1 (ID INTEGER NOT NULL PRIMARY KEY, "
                                       "NOME VARCHAR(40), VALOR NUMERIC(15,2), DATA DATE, "
                                       "MOMENTO TIMESTAMP, FIXO CHAR(5), OBS BLOB SUB_TYPE TEXT, "
                                       "DADOS BLOB SUB_TYPE 0, QTD DOUBLE PRECISION)").arg(name));
    }
};

TEST(SqlParams, NamesOutsideQuotesAndCommentsRepeatAllowed)
{
    const auto [sql, names] = parseSqlParams(
        QStringLiteral("SELECT ':X', \"A:B\" FROM T -- :C\n WHERE A=:P1 AND B = :p1 /* :D */ OR C=:Q_2"));
    EXPECT_EQ(sql, QStringLiteral("SELECT ':X', \"A:B\" FROM T -- :C\n WHERE A=? AND B = ? /* :D */ OR C=?"));
    EXPECT_EQ(names, (QStringList{"P1", "P1", "Q_2"}));
}

// In a block the parameters are the header's inputs; the body's ":NAME"
// are the block's own variables and reach the engine untouched.
TEST(SqlParams, ABlockBindsOnlyItsHeader)
{
    const auto [sql, names] = parseSqlParams(
        QStringLiteral("execute  block (DI DATE = :DI, \"AS\" INTEGER = :N) RETURNS (C INTEGER) AS "
                       "DECLARE K INTEGER; BEGIN FOR SELECT ID FROM T WHERE D >= :DI INTO :K DO C = :K; END"));
    EXPECT_EQ(sql, QStringLiteral("execute  block (DI DATE = ?, \"AS\" INTEGER = ?) RETURNS (C INTEGER) AS "
                                  "DECLARE K INTEGER; BEGIN FOR SELECT ID FROM T WHERE D >= :DI INTO :K DO C = :K; "
                                  "END"));
    EXPECT_EQ(names, (QStringList{"DI", "N"}));
    // A column that merely starts with the letters is no header's end.
    EXPECT_EQ(parseSqlParams(QStringLiteral("SELECT ASSUNTO FROM T WHERE A = :A")).second, QStringList{"A"});
}

TEST_F(DbLayer, ABlockRunsWithItsInputsBound)
{
    makeTable("T_BLOCO");
    for (int i = 1; i <= 5; ++i)
        db().execute("INSERT INTO T_BLOCO (ID, DATA) VALUES (:ID, :DATA)", {{"ID", i}, {"DATA", QDate(2021, 3, i)}});
    Query q(db(), "EXECUTE BLOCK (DESDE DATE = :DESDE, PASSO BIGINT = :PASSO) RETURNS (LINHAS INTEGER) AS "
                  "DECLARE K CHAR(8) CHARACTER SET OCTETS; BEGIN LINHAS = 0; "
                  "FOR SELECT RDB$DB_KEY FROM T_BLOCO WHERE DATA >= :DESDE ORDER BY ID INTO :K DO BEGIN "
                  "LINHAS = LINHAS + 1; UPDATE T_BLOCO SET QTD = :LINHAS * :PASSO WHERE RDB$DB_KEY = :K; END "
                  "SUSPEND; END");
    q.setParams({{"DESDE", QDate(2021, 3, 3)}, {"PASSO", 10}});
    q.open();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.value("LINHAS").asInt(), 3);
    q.close();
    EXPECT_EQ(db().scalar("SELECT LIST(ID || '=' || COALESCE(CAST(QTD AS INTEGER), 0), ',') FROM "
                          "(SELECT ID, QTD FROM T_BLOCO ORDER BY ID)").asString(),
              QStringLiteral("1=0,2=0,3=10,4=20,5=30"));
}

// The statement log tells its observer each statement as it is first
// prepared, its text as the caller gave it, and nothing once the observer
// is taken away.
TEST_F(DbLayer, TheStatementLogTellsEachStatementPrepared)
{
    makeTable("T_LOG");
    QStringList seen;
    const auto earlier = statement_log::setObserver([&seen](const QString& sql) { seen << sql; });
    db().execute("INSERT INTO T_LOG (ID, NOME) VALUES (:ID, 'A')", {{"ID", 1}});
    EXPECT_EQ(db().scalar("SELECT NOME FROM T_LOG WHERE ID = :ID", {{"ID", 1}}).asString(), QStringLiteral("A"));
    statement_log::setObserver(earlier);
    db().scalar("SELECT COUNT(*) FROM T_LOG");
    EXPECT_EQ(seen, (QStringList{"INSERT INTO T_LOG (ID, NOME) VALUES (:ID, 'A')",
                                 "SELECT NOME FROM T_LOG WHERE ID = :ID"}));
}

// Rows read ahead are the rows the cursor would give, in its order, every
// column of every type the same value, and all of them are counted: those
// past the memory budget wait in a temporary file.
TEST_F(DbLayer, ReadAheadGivesEveryRowAndCountsThem)
{
    makeTable("T_ADIANTE");
    Query ins(db(), "INSERT INTO T_ADIANTE (ID, NOME, VALOR, DATA, MOMENTO, FIXO, OBS, DADOS, QTD) "
                    "VALUES (:ID, :NOME, :VALOR, :DATA, :MOMENTO, :FIXO, :OBS, :DADOS, :QTD)");
    // Enough rows and bytes for more than one chunk of the file.
    const int kRows = 400;
    for (int i = 1; i <= kRows; ++i) {
        const bool nulls = i % 7 == 0;
        const auto orNull = [nulls](const DbValue& v) { return nulls ? DbValue() : v; };
        ins.setParams({{"ID", i},
                       {"NOME", orNull(QStringLiteral("São João %1 ").arg(i))},
                       {"VALOR", orNull(Decimal(-1234567 * i, 2))},
                       {"DATA", orNull(QDate(2026, 1, 1).addDays(i))},
                       {"MOMENTO", orNull(QDateTime(QDate(2026, 3, 15), QTime(10, i % 60, 5, 120)))},
                       {"FIXO", orNull(i % 2 ? QStringLiteral("ç") : QStringLiteral(" a "))},
                       {"OBS", orNull(QString(3000 + i, QChar(u'a' + i % 26)) + QStringLiteral(" ação"))},
                       {"DADOS", orNull(QByteArray(i % 50, static_cast<char>(i)))},
                       {"QTD", orNull(i / 4.0)}});
        ins.execute();
    }
    const QString sql = QStringLiteral(
        "SELECT T.*, CAST(T.ID AS SMALLINT) PEQUENO, CAST(T.ID AS BIGINT) * 10000000000 GRANDE, "
        "T.ID > 200 GRANDE_ID, CAST('12:34:56.7' AS TIME) HORA, CAST(T.QTD AS FLOAT) REAL4, "
        "CAST('ab' AS CHAR(4) CHARACTER SET OCTETS) OCTETOS, CAST(NULL AS INTEGER) NADA "
        "FROM T_ADIANTE T WHERE T.ID > :MINIMO ORDER BY T.ID DESC");
    const auto walk = [](Query& q) {
        std::vector<std::vector<DbValue>> rows;
        for (; !q.eof(); q.next())
            rows.push_back(q.row());
        return rows;
    };
    Query plain(db(), sql);
    plain.setParam("MINIMO", 1);
    plain.open();
    const auto expected = walk(plain);
    ASSERT_EQ(expected.size(), std::size_t(kRows - 1));
    EXPECT_EQ(expected.front()[6].asString().size(), 3000 + kRows + 5);   // OBS, a blob
    EXPECT_EQ(expected.front()[5].asString(), QStringLiteral(" a   "));

    Query q(db(), sql);
    q.setParam("MINIMO", 1);
    // All in memory, a few rows in memory and the rest in the file, all in
    // the file.
    for (std::size_t budget : {std::size_t(64) << 20, std::size_t(20000), std::size_t(0)}) {
        SCOPED_TRACE(budget);
        EXPECT_EQ(q.openReadAhead(budget), kRows - 1);
        const auto seen = walk(q);
        ASSERT_EQ(seen.size(), expected.size());
        for (std::size_t r = 0; r < seen.size(); ++r)
            ASSERT_EQ(seen[r], expected[r]) << "row " << r;
        EXPECT_FALSE(q.next());
    }
    // An empty result stands at its end at once; the statement then opens
    // as usual.
    q.setParam("MINIMO", kRows + 9);
    EXPECT_EQ(q.openReadAhead(1 << 20), 0);
    EXPECT_TRUE(q.eof());
    q.setParam("MINIMO", kRows - 1);
    q.open();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.value("ID").asInt(), kRows);
    EXPECT_FALSE(q.next());

    // No temporary file to be had: what is read stays in memory, the rest
    // comes from the cursor and the count is left to the database.
    const QByteArray tmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", "/nonexistent/zobe-sem-pasta");
    q.setParam("MINIMO", 1);
    const std::int64_t n = q.openReadAhead(0);
    const auto seen = walk(q);
    if (tmp.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", tmp);
    EXPECT_EQ(n, -1);
    EXPECT_EQ(seen, expected);
    q.setParam("MINIMO", 1);
    EXPECT_EQ(q.countRows(), kRows - 1);
}

TEST_F(DbLayer, ParametersRoundTripEveryType)
{
    makeTable("T_ROUND");
    Query ins(db(), "INSERT INTO T_ROUND (ID, NOME, VALOR, DATA, MOMENTO, FIXO, OBS, DADOS, QTD) "
                    "VALUES (:ID, :NOME, :VALOR, :DATA, :MOMENTO, :FIXO, :OBS, :DADOS, :QTD)");
    const QByteArray binary("\x00\x01\xff\x80zz", 6);
    ins.setParams({{"ID", 1}, {"NOME", QStringLiteral("São João – “Ação” €")},
                   {"VALOR", Decimal(-123456789012, 2)}, {"DATA", QDate(2024, 2, 29)},
                   {"MOMENTO", QDateTime(QDate(2026, 12, 31), QTime(23, 59, 58, 120))},
                   {"FIXO", QStringLiteral("AB")}, {"OBS", QStringLiteral("memo çã\nlinha 2")},
                   {"DADOS", binary}, {"QTD", 2.5}});
    EXPECT_EQ(ins.execute(), 1);
    // Executed again with other values and a NULL in each typed column.
    ins.setParams({{"ID", 2}, {"NOME", DbValue()}, {"VALOR", DbValue()}, {"DATA", DbValue()},
                   {"MOMENTO", DbValue()}, {"FIXO", DbValue()}, {"OBS", DbValue()},
                   {"DADOS", DbValue()}, {"QTD", DbValue()}});
    EXPECT_EQ(ins.execute(), 1);

    Query q(db(), "SELECT * FROM T_ROUND ORDER BY ID");
    q.open();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.value("NOME").asString(), QStringLiteral("São João – “Ação” €"));
    EXPECT_EQ(q.value("VALOR").asDecimal(), Decimal(-123456789012, 2));
    EXPECT_EQ(q.value("VALOR").asDecimal().scale(), 2);
    EXPECT_EQ(q.value("DATA").asDate(), QDate(2024, 2, 29));
    EXPECT_EQ(q.value("MOMENTO").asDateTime(), QDateTime(QDate(2026, 12, 31), QTime(23, 59, 58, 120)));
    EXPECT_EQ(q.value("FIXO").asString(), QStringLiteral("AB   ")); // CHAR keeps its width
    EXPECT_EQ(q.value("OBS").asString(), QStringLiteral("memo çã\nlinha 2"));
    EXPECT_EQ(q.value("DADOS").asBytes(), binary);
    EXPECT_DOUBLE_EQ(q.value("QTD").asDouble(), 2.5);
    ASSERT_TRUE(q.next());
    for (const char* col : {"NOME", "VALOR", "DATA", "MOMENTO", "FIXO", "OBS", "DADOS", "QTD"})
        EXPECT_TRUE(q.value(col).isNull()) << col;
    EXPECT_EQ(q.value("VALOR").asDecimal(), Decimal());
    EXPECT_FALSE(q.next());
    EXPECT_TRUE(q.eof());

    // The text is stored in the database's single-byte code page.
    EXPECT_EQ(db().scalar("SELECT OCTET_LENGTH(NOME) FROM T_ROUND WHERE ID = 1").asInt(), 19);
    EXPECT_EQ(db().scalar("SELECT CHAR_LENGTH(NOME) FROM T_ROUND WHERE ID = 1").asInt(), 19);
}

TEST_F(DbLayer, MemoLongerThanAVarcharParameterRoundTrips)
{
    makeTable("T_MEMO");
    QString memo;
    for (int i = 0; i < 3000; ++i)
        memo += QStringLiteral("Linha %1: ação – “€”\n").arg(i);
    ASSERT_GT(memo.toUtf8().size(), 65535);
    db().execute("INSERT INTO T_MEMO (ID, OBS, QTD) VALUES (1, :OBS, :QTD)", {{"OBS", memo}, {"QTD", 1.5}});
    db().execute("INSERT INTO T_MEMO (ID, OBS) VALUES (2, :OBS)", {{"OBS", QStringLiteral("curto çã")}});
    EXPECT_EQ(db().scalar("SELECT OBS FROM T_MEMO WHERE ID = 1").asString(), memo);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT QTD FROM T_MEMO WHERE ID = 1").asDouble(), 1.5);
    EXPECT_EQ(db().scalar("SELECT OBS FROM T_MEMO WHERE ID = 2").asString(), QStringLiteral("curto çã"));
    // Kept in the database's code page: one byte a character.
    EXPECT_EQ(db().scalar("SELECT OCTET_LENGTH(OBS) FROM T_MEMO WHERE ID = 1").asInt(), memo.size());
}

TEST_F(DbLayer, RepeatedNameBindsEveryPlace)
{
    makeTable("T_REP");
    db().execute("INSERT INTO T_REP (ID, NOME) VALUES (:N, 'x' || :N)", {{"N", 7}});
    EXPECT_EQ(db().scalar("SELECT NOME FROM T_REP WHERE ID = :N AND ID <= :N", {{"N", 7}}).asString(),
              QStringLiteral("x7"));
}

TEST_F(DbLayer, ColumnsDescribeTheirKinds)
{
    makeTable("T_COLS");
    Query q(db(), "SELECT ID, NOME, VALOR, DATA, FIXO, OBS AS NOTA FROM T_COLS");
    q.open();
    EXPECT_TRUE(q.eof());
    ASSERT_EQ(q.columnCount(), 6);
    EXPECT_EQ(q.columns()[1].kind, DbColumn::Kind::Text);
    EXPECT_EQ(q.columns()[1].size, 40);
    EXPECT_EQ(q.columns()[2].kind, DbColumn::Kind::Numeric);
    EXPECT_EQ(q.columns()[2].scale, 2);
    EXPECT_EQ(q.columns()[4].kind, DbColumn::Kind::FixedText);
    EXPECT_EQ(q.columns()[4].size, 5);
    EXPECT_EQ(q.columns()[5].name, QStringLiteral("NOTA"));
    EXPECT_EQ(q.columns()[5].field, QStringLiteral("OBS"));
    EXPECT_EQ(q.columns()[5].kind, DbColumn::Kind::TextBlob);
    EXPECT_THROW(q.value("NAO_EXISTE"), AppError);
}

TEST_F(DbLayer, UniqueKeyViolationCarriesTheWholeVector)
{
    makeTable("T_DUP");
    db().execute("INSERT INTO T_DUP (ID) VALUES (1)");
    try {
        db().execute("INSERT INTO T_DUP (ID) VALUES (:ID)", {{"ID", 1}});
        FAIL() << "no error";
    } catch (const DbError& e) {
        EXPECT_EQ(e.primaryCode(), DbCode::UniqueKeyViolation);
        EXPECT_TRUE(e.hasCode(335545072)); // the key value that repeats
        EXPECT_TRUE(e.isKeyViolation());
        EXPECT_FALSE(e.isConnectionLost());
        EXPECT_EQ(e.sqlCode(), -803);
        EXPECT_EQ(e.sqlState(), QStringLiteral("23000"));
        EXPECT_TRUE(e.message().contains(QStringLiteral("T_DUP")));
    }
}

TEST_F(DbLayer, MissingTableIsReportedByItsCode)
{
    try {
        Query q(db(), "SELECT * FROM NAO_EXISTE_TABELA");
        q.open();
        FAIL() << "no error";
    } catch (const DbError& e) {
        EXPECT_EQ(e.primaryCode(), DbCode::DsqlError);
        EXPECT_TRUE(e.hasCode(DbCode::RelationUnknown));
        EXPECT_EQ(e.sqlCode(), -204);
    }
}

TEST_F(DbLayer, RollbackLeavesNothingAndCommitKeeps)
{
    makeTable("T_TX");
    db().startTransaction();
    db().execute("INSERT INTO T_TX (ID) VALUES (1)");
    db().execute("INSERT INTO T_TX (ID) VALUES (2)");
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM T_TX").asInt(), 2); // seen inside
    db().rollback();
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM T_TX").asInt(), 0);

    db().startTransaction();
    db().execute("INSERT INTO T_TX (ID) VALUES (3)");
    // A failed statement does not spoil the transaction.
    EXPECT_THROW(db().execute("INSERT INTO T_TX (ID) VALUES (3)"), DbError);
    db().commit();
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM T_TX").asInt(), 1);
}

TEST_F(DbLayer, ClosedConnectionReopensAndRunsTheHookAgain)
{
    ExerciseFixture& f = fixture();
    Connection c(f.host().params());
    int calls = 0;
    c.setBeforeConnect([&](Connection& conn) {
        ++calls;
        conn.setDatabase(f.hostDatabasePath()); // the hook sets the path each time
    });
    c.setDatabase(QStringLiteral("/nao/existe.fdb"));
    EXPECT_EQ(c.scalar("SELECT MEXER FROM CADCLI").asString(), QStringLiteral("2026"));
    EXPECT_EQ(calls, 1);
    Query kept(c, "SELECT COUNT(*) FROM CADCLI");
    kept.open();
    c.close();
    EXPECT_FALSE(c.isOpen());
    // A statement prepared before the close is prepared again.
    kept.open();
    EXPECT_EQ(kept.value(0).asInt(), 1);
    EXPECT_EQ(calls, 2);
}

TEST_F(DbLayer, HookThatRefusesStopsTheConnection)
{
    Connection c(fixture().host().params());
    c.setBeforeConnect([](Connection&) { throw Abort(); });
    EXPECT_THROW(c.scalar("SELECT 1 FROM RDB$DATABASE"), Abort);
    EXPECT_FALSE(c.isOpen());
}

TEST_F(DbLayer, TestConnectionNeverThrows)
{
    ConnectionParams p = fixture().host().params();
    EXPECT_TRUE(Connection::test(p));
    p.database = fixture().root() + "nao-existe.fdb";
    EXPECT_FALSE(Connection::test(p));
}

TEST_F(DbLayer, PreparedOnceExecutedManyTimes)
{
    makeTable("T_MANY");
    Query ins(db(), "INSERT INTO T_MANY (ID, NOME, VALOR) VALUES (:ID, :NOME, :VALOR)");
    db().startTransaction();
    for (int i = 1; i <= 500; ++i) {
        ins.setParam("ID", i);
        ins.setParam("NOME", QString(i % 40, u'ç')); // text grows past the first buffer
        ins.setParam("VALOR", Decimal(i * 101, i % 2 ? 2 : 0));
        ins.execute();
    }
    db().commit();
    EXPECT_EQ(db().scalar("SELECT SUM(VALOR) FROM T_MANY").asDecimal(),
              Decimal([] { long long s = 0; for (int i = 1; i <= 500; ++i) s += i % 2 ? i * 101 : i * 10100; return s; }(), 2));
    EXPECT_EQ(db().scalar("SELECT CHAR_LENGTH(NOME) FROM T_MANY WHERE ID = 39").asInt(), 39);
}

// A connection that keeps its statements serves every query of one text
// with one prepared statement, whatever it binds; two queries of the text
// open at once each have their own; its own DDL is not held by them, and
// they go with the attachment and when keeping stops.
TEST_F(DbLayer, KeptStatementsServeTheirTextAndHoldNothingBack)
{
    makeTable("T_KEEP");
    for (int i = 1; i <= 3; ++i)
        db().execute("INSERT INTO T_KEEP (ID, NOME) VALUES (:ID, :NOME)", {{"ID", i}, {"NOME", QString(i, u'k')}});
    struct Keeping {
        Connection& c;
        ~Keeping() { c.setKeepsStatements(false); }
    } keeping{db()};
    db().setKeepsStatements(true);
    const QString sql = QStringLiteral("SELECT NOME FROM T_KEEP WHERE ID = :ID");
    const auto prepared = [this] {
        return db()
            .scalar("SELECT COUNT(*) FROM MON$STATEMENTS WHERE MON$ATTACHMENT_ID = CURRENT_CONNECTION"
                    " AND CAST(MON$SQL_TEXT AS VARCHAR(4000)) = 'SELECT NOME FROM T_KEEP WHERE ID = ?'")
            .asInt();
    };
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(db().scalar(sql, {{"ID", i}}).asString(), QString(i, u'k'));
    EXPECT_EQ(prepared(), 1);
    {
        Query a(db(), sql);
        Query b(db(), sql);
        a.setParam("ID", 1);
        b.setParam("ID", 3);
        a.open();
        b.open();
        EXPECT_EQ(a.value(0).asString(), QStringLiteral("k"));
        EXPECT_EQ(b.value(0).asString(), QStringLiteral("kkk"));
    }
    EXPECT_EQ(prepared(), 2);
    db().executeRaw("CREATE INDEX IX_T_KEEP_NOME ON T_KEEP (NOME)");
    const QString byName = QStringLiteral("SELECT ID FROM T_KEEP WHERE NOME = :NOME");
    EXPECT_EQ(db().scalar(byName, {{"NOME", "kk"}}).asInt(), 2);
    db().executeRaw("DROP INDEX IX_T_KEEP_NOME");
    EXPECT_EQ(prepared(), 0);
    EXPECT_EQ(db().scalar(byName, {{"NOME", "kk"}}).asInt(), 2);
    EXPECT_EQ(db().scalar(sql, {{"ID", 2}}).asString(), QStringLiteral("kk"));
    db().close();
    EXPECT_EQ(prepared(), 0);
    EXPECT_EQ(db().scalar(sql, {{"ID", 2}}).asString(), QStringLiteral("kk"));
    EXPECT_EQ(prepared(), 1);
    db().setKeepsStatements(false);
    EXPECT_EQ(prepared(), 0);
}

TEST_F(DbLayer, ProcedureWithOutputsAndReturning)
{
    makeTable("T_RET");
    Query q(db(), "INSERT INTO T_RET (ID, NOME) VALUES (:ID, 'a') RETURNING ID, NOME");
    q.setParam("ID", 5);
    q.open();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.value("ID").asInt(), 5);
    EXPECT_FALSE(q.next());
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM T_RET").asInt(), 1);
}

} // namespace

namespace {

// The row count of a SELECT as it stands, parameters and all, whatever its
// columns are called and however it is ordered.
TEST_F(DbLayer, CountsTheRowsASelectWouldReturn)
{
    makeTable("T_CONTA");
    for (int i = 1; i <= 7; ++i)
        db().execute("INSERT INTO T_CONTA (ID, NOME) VALUES (:ID, :NOME)",
                     {{"ID", i}, {"NOME", i % 2 ? QStringLiteral("ÍMPAR") : QStringLiteral("PAR")}});
    Query q(db(), "SELECT A.ID, B.ID, A.NOME || 'X', COUNT(*) OVER () FROM T_CONTA A JOIN T_CONTA B ON B.ID = A.ID "
                  "WHERE A.NOME = :NOME OR A.ID > :MINIMO ORDER BY 2 DESC -- fim");
    q.setParams({{"NOME", QStringLiteral("ÍMPAR")}, {"MINIMO", 5}});
    EXPECT_EQ(q.countRows(), 5);   // 1, 3, 5, 7 and 6
    q.setParams({{"NOME", QStringLiteral("NENHUM")}, {"MINIMO", 99}});
    EXPECT_EQ(q.countRows(), 0);
    q.setParams({{"NOME", QStringLiteral("PAR")}, {"MINIMO", 99}});
    EXPECT_EQ(q.countRows(), 3);
    int rows = 0;
    for (q.open(); !q.eof(); q.next())
        ++rows;
    EXPECT_EQ(rows, 3);
}

} // namespace

// The statements group and order by the names of their select list, never
// by positions that a column added to the list would shift. The engine
// reads such a name as the select list's item before any column of the
// same name (an alias over its own column, or a column two joined tables
// hold); a union takes no names in its ORDER BY, so a union is ordered as
// a derived table.
TEST_F(DbLayer, ASelectListNameGroupsAndOrdersByItsItemBeforeAColumnOfThatName)
{
    makeTable("T_NOMES");
    const QDate day(2026, 3, 2);
    const struct {
        int id;
        const char* nome;
        int valor;
        QDateTime momento;
    } rows[] = {{1, "A", 30, QDateTime(day, QTime(8, 0))},
                {2, "A", 10, QDateTime(day, QTime(17, 30))},
                {3, "B", 20, QDateTime(day.addDays(1), QTime(9, 0))},
                {4, "C", 40, QDateTime(day.addDays(1), QTime(9, 0))}};
    for (const auto& r : rows)
        db().execute("INSERT INTO T_NOMES (ID, NOME, VALOR, MOMENTO) VALUES (:ID, :NOME, :VALOR, :MOMENTO)",
                     {{"ID", r.id}, {"NOME", QString::fromLatin1(r.nome)}, {"VALOR", r.valor}, {"MOMENTO", r.momento}});
    const struct {
        const char* what;
        const char* sql;
        const char* expected;
    } cases[] = {
        {"a day grouped by its alias, not by the moment of the same name",
         "SELECT CAST(MOMENTO AS DATE) AS MOMENTO, COUNT(*) AS N FROM T_NOMES GROUP BY MOMENTO ORDER BY MOMENTO",
         "02/03/2026=2,03/03/2026=2"},
        {"a conditional alias over its own column",
         "SELECT IIF(ID > 2, NOME, 'Z') AS NOME, COUNT(*) AS N FROM T_NOMES GROUP BY NOME ORDER BY NOME",
         "B=1,C=1,Z=2"},
        {"a column two joined tables hold, named once in the select list",
         "SELECT A.NOME, COUNT(*) AS N FROM T_NOMES A LEFT JOIN T_NOMES B ON B.ID = A.ID + 1 GROUP BY NOME "
         "ORDER BY NOME",
         "A=2,B=1,C=1"},
        {"an order by the alias, not by the column of the same name",
         "SELECT ID, -ID AS VALOR FROM T_NOMES ORDER BY VALOR", "4=-4,3=-3,2=-2,1=-1"},
        {"a distinct list ordered by an alias",
         "SELECT DISTINCT NOME, CAST(MOMENTO AS DATE) AS MOMENTO FROM T_NOMES ORDER BY MOMENTO DESC, NOME",
         "B=03/03/2026,C=03/03/2026,A=02/03/2026"},
        {"a union ordered as a derived table",
         "SELECT * FROM (SELECT NOME, VALOR FROM T_NOMES WHERE ID < 3 UNION ALL SELECT NOME, VALOR FROM T_NOMES "
         "WHERE ID >= 3) P ORDER BY VALOR",
         "A=10.00,B=20.00,A=30.00,C=40.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Query q(db(), QString::fromLatin1(c.sql));
        q.open();
        QStringList got;
        for (; !q.eof(); q.next())
            got << q.value(0).asString().trimmed() + u'=' + q.value(1).asString().trimmed();
        EXPECT_EQ(got.join(u','), QString::fromLatin1(c.expected));
    }
    EXPECT_THROW(Query(db(), QStringLiteral("SELECT NOME, VALOR FROM T_NOMES WHERE ID < 3 UNION ALL "
                                            "SELECT NOME, VALOR FROM T_NOMES WHERE ID >= 3 ORDER BY VALOR"))
                     .open(),
                 DbError);
}

namespace {

// The settings a database keeps in its file, as the engine reports them
// while the database is open: its page cache and its forced writes.
struct FileSettingsSeen {
    int pageBuffers;
    bool forcedWrites;
};

FileSettingsSeen settingsOf(Connection& c)
{
    Query q(c, QStringLiteral("SELECT MON$PAGE_BUFFERS, MON$FORCED_WRITES FROM MON$DATABASE"));
    q.open();
    return {static_cast<int>(q.value(0).asInt()), q.value(1).asInt() != 0};
}

} // namespace

// The tests' databases cache few pages and write without waiting for the
// disk; either setting, set on a closed file, is what the next attachment
// of the file gets (0 pages: the engine's own default), and a setting not
// given stays as it was.
TEST(FileSettings, SetOnAClosedFileStayWithIt)
{
    ExerciseFixture fx(2026);
    const FileSettingsSeen made = settingsOf(fx.host());
    EXPECT_EQ(made.pageBuffers, 128) << "the fixtures' databases cache 128 pages";
    EXPECT_FALSE(made.forcedWrites);
    fx.closeConnections();

    struct Case {
        const char* what;
        Connection::FileSettings set;
        int expectedPages; // 0: the engine's default, whatever it is, but not the fixtures' 128
        bool expectedForced;
    };
    const Case cases[] = {
        {"a cache of its own, writes forced", {.forcedWrites = true, .pageBuffers = 300}, 300, true},
        {"the engine's default, writes forced, as make_demo leaves a demo", {.forcedWrites = true, .pageBuffers = 0}, 0, true},
        {"back to the fixtures' settings", {.forcedWrites = false, .pageBuffers = 128}, 128, false},
        {"the cache alone: the writes stay unforced", {.forcedWrites = std::nullopt, .pageBuffers = 300}, 300, false},
        {"the writes alone: the cache stays", {.forcedWrites = true, .pageBuffers = std::nullopt}, 300, true},
        {"nothing given: nothing changes", {}, 300, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Connection::setFileSettings(fx.host().params(), c.set);
        const FileSettingsSeen seen = settingsOf(fx.host());
        if (c.expectedPages == 0)
            EXPECT_GT(seen.pageBuffers, 128);
        else
            EXPECT_EQ(seen.pageBuffers, c.expectedPages);
        EXPECT_EQ(seen.forcedWrites, c.expectedForced);
        fx.closeConnections();
    }
}
