// Texts through the connection: the engine hands them over in the databases'
// WIN1252 and the program decodes and encodes them itself, so every
// character of the code page must come back as it went, in every kind of
// text column, and a character outside it must be refused, not replaced.

#include "fixtures/ExerciseFixture.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/text/Win1252.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

ExerciseFixture& textExercise()
{
    static ExerciseFixture f(2026);
    return f;
}

Connection& textDb()
{
    return textExercise().host();
}

// A table with every kind of text column: VARCHAR, CHAR, a text blob and a
// VARCHAR of no character set (which keeps the bytes it is given).
void makeTextTable(const QString& name)
{
    textDb().executeRaw(QStringLiteral("RECREATE TABLE %1 (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(100), "
                                       "FIXO CHAR(8), OBS BLOB SUB_TYPE TEXT, CRU VARCHAR(100) CHARACTER SET NONE)")
                            .arg(name));
}

// The bytes a column holds, as the engine keeps them.
QByteArray storedBytes(const QString& table, const QString& column, int id)
{
    return textDb()
        .scalar(QStringLiteral("SELECT CAST(%1 AS VARCHAR(32000) CHARACTER SET OCTETS) FROM %2 WHERE ID = :ID")
                    .arg(column, table),
                {{QStringLiteral("ID"), id}})
        .asBytes();
}

// Every character the code page has above ASCII: its 32 of 0x80..0x9F
// (the five undefined bytes as the C1 controls Windows gives them) and the
// Latin-1 half.
QString everyHighCharacter()
{
    QByteArray bytes;
    for (int b = 0x80; b <= 0xFF; ++b)
        bytes.append(static_cast<char>(b));
    return Win1252::decode(bytes);
}

} // namespace

// A value bound to a column is stored one byte a character, the byte
// Windows-1252 gives it, and read back exactly: through the cursor, through
// rows read ahead, as a CHAR of its declared width, and found again when
// bound as a condition. Texts written in the statement itself arrive the same.
TEST(ConnectionText, EveryCharacterOfTheCodePageRoundTripsInEveryTextColumn)
{
    makeTextTable(QStringLiteral("T_TEXTOS"));
    const QString high = everyHighCharacter();
    const struct {
        int id;
        QString nome;  // also the blob's and the raw column's text
        QString fixo;  // eight characters at most
    } cases[] = {
        {1, QStringLiteral("AÇÃO"), QStringLiteral("AÇÃO")},
        {2, QStringLiteral("São João – “Conceição” € 10,00"), QStringLiteral("São João")},
        {3, QStringLiteral("€"), QStringLiteral("€")},
        {4, QStringLiteral("–"), QStringLiteral("– —")},
        {5, high.left(32), QStringLiteral("\u0081\u008D\u008F\u0090\u009D")},
        {6, high.mid(32), QStringLiteral("ÿ  ß")},
        {7, QStringLiteral("  espaços à direita  "), QStringLiteral(" a ")},
    };
    Query ins(textDb(), QStringLiteral("INSERT INTO T_TEXTOS (ID, NOME, FIXO, OBS, CRU) "
                                       "VALUES (:ID, :NOME, :FIXO, :NOME, :NOME)"));
    for (const auto& c : cases) {
        ins.setParams({{QStringLiteral("ID"), c.id}, {QStringLiteral("NOME"), c.nome},
                       {QStringLiteral("FIXO"), c.fixo}});
        ins.execute();
    }

    const QString select = QStringLiteral("SELECT ID, NOME, FIXO, OBS, CRU FROM T_TEXTOS ORDER BY ID");
    Query q(textDb(), select);
    q.open();
    EXPECT_EQ(q.columns()[2].size, 8) << "a CHAR column's width in characters";
    EXPECT_EQ(q.columns()[1].size, 100);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        ASSERT_FALSE(q.eof());
        ASSERT_EQ(q.value(QStringLiteral("ID")).asInt(), c.id);
        EXPECT_EQ(q.value(QStringLiteral("NOME")).asString(), c.nome);
        EXPECT_EQ(q.value(QStringLiteral("FIXO")).asString(), c.fixo.leftJustified(8, u' '));
        EXPECT_EQ(q.value(QStringLiteral("OBS")).asString(), c.nome);
        EXPECT_EQ(q.value(QStringLiteral("CRU")).asString(), c.nome);
        const QByteArray bytes = Win1252::encode(c.nome);
        EXPECT_EQ(storedBytes(QStringLiteral("T_TEXTOS"), QStringLiteral("NOME"), c.id), bytes);
        EXPECT_EQ(storedBytes(QStringLiteral("T_TEXTOS"), QStringLiteral("OBS"), c.id), bytes);
        EXPECT_EQ(storedBytes(QStringLiteral("T_TEXTOS"), QStringLiteral("CRU"), c.id), bytes);
        EXPECT_EQ(storedBytes(QStringLiteral("T_TEXTOS"), QStringLiteral("FIXO"), c.id),
                  Win1252::encode(c.fixo.leftJustified(8, u' ')));
        EXPECT_EQ(textDb()
                      .scalar(QStringLiteral("SELECT ID FROM T_TEXTOS WHERE NOME = :N AND FIXO = :F"),
                              {{QStringLiteral("N"), c.nome}, {QStringLiteral("F"), c.fixo}})
                      .asInt(),
                  c.id);
        q.next();
    }
    EXPECT_TRUE(q.eof());

    // Rows read ahead are kept as the engine's bytes and decoded later.
    Query ahead(textDb(), select);
    ASSERT_EQ(ahead.openReadAhead(0), std::int64_t(std::size(cases)));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        ASSERT_FALSE(ahead.eof());
        EXPECT_EQ(ahead.value(QStringLiteral("NOME")).asString(), c.nome);
        EXPECT_EQ(ahead.value(QStringLiteral("FIXO")).asString(), c.fixo.leftJustified(8, u' '));
        EXPECT_EQ(ahead.value(QStringLiteral("OBS")).asString(), c.nome);
        EXPECT_EQ(ahead.value(QStringLiteral("CRU")).asString(), c.nome);
        ahead.next();
    }

    // A memo longer than a VARCHAR parameter holds.
    const QString memo = QString(40000, u'ç') + QStringLiteral(" fim €");
    textDb().execute(QStringLiteral("INSERT INTO T_TEXTOS (ID, OBS) VALUES (8, :OBS)"), {{QStringLiteral("OBS"), memo}});
    EXPECT_EQ(textDb().scalar(QStringLiteral("SELECT OBS FROM T_TEXTOS WHERE ID = 8")).asString(), memo);
    EXPECT_EQ(textDb().scalar(QStringLiteral("SELECT OCTET_LENGTH(OBS) FROM T_TEXTOS WHERE ID = 8")).asInt(),
              memo.size());

    // Texts and names in the statement's own text.
    Query lit(textDb(), QStringLiteral("SELECT 'Ação – € ÿ' AS \"Descrição\", NOME \"Nome–€\" FROM T_TEXTOS "
                                       "WHERE NOME = 'AÇÃO'"));
    lit.open();
    ASSERT_FALSE(lit.eof());
    EXPECT_EQ(lit.columns()[0].name, QStringLiteral("Descrição"));
    EXPECT_EQ(lit.columns()[1].name, QStringLiteral("Nome–€"));
    EXPECT_EQ(lit.columns()[1].field, QStringLiteral("NOME"));
    EXPECT_EQ(lit.columns()[1].relation, QStringLiteral("T_TEXTOS"));
    EXPECT_EQ(lit.value(QStringLiteral("Descrição")).asString(), QStringLiteral("Ação – € ÿ"));
    EXPECT_EQ(lit.value(QStringLiteral("Nome–€")).asString(), QStringLiteral("AÇÃO"));
    textDb().executeRaw(QStringLiteral("UPDATE T_TEXTOS SET FIXO = 'São–€' WHERE ID = 1"));
    EXPECT_EQ(storedBytes(QStringLiteral("T_TEXTOS"), QStringLiteral("FIXO"), 1), QByteArray("S\xE3o\x96\x80   "));
}

// A character Windows-1252 lacks, bound to any kind of text column or
// written in a statement, stops the statement with the transliteration
// failure, its message naming the character; nothing of the row is
// written, inside a transaction or in a statement's own, and the
// connection goes on.
TEST(ConnectionText, ACharacterOutsideTheCodePageIsRefusedByName)
{
    makeTextTable(QStringLiteral("T_RECUSA"));
    const struct {
        const char* column;
        QString text;
        QString named;  // what the message must say of the character
    } cases[] = {
        {"NOME", QStringLiteral("Pago ✓"), QStringLiteral("\"✓\" (U+2713)")},
        {"FIXO", QStringLiteral("Łódź"), QStringLiteral("\"Ł\" (U+0141)")},
        {"OBS", QStringLiteral("memo ") + QString(500, u'a') + QStringLiteral(" 😀 fim"),
         QStringLiteral("\"😀\" (U+1F600)")},
        {"CRU", QStringLiteral("menos \u2212 1"), QStringLiteral("\"\u2212\" (U+2212)")},
        {"NOME", QStringLiteral("invisível\u200B"), QStringLiteral("(U+200B)")},
    };
    for (const bool inTransaction : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.column) + (inTransaction ? " in a transaction" : ""));
            // A good text comes first (a blob, when the refused one is not
            // the blob), so a refusal after it must still leave nothing behind.
            const QString column = QString::fromLatin1(c.column);
            Query ins(textDb(), QStringLiteral("INSERT INTO T_RECUSA (%1, ID, %2) VALUES (:MEMO, 1, :T)")
                                    .arg(column == u"OBS" ? QStringLiteral("NOME") : QStringLiteral("OBS"), column));
            ins.setParams({{QStringLiteral("MEMO"), QStringLiteral("memo válido")}, {QStringLiteral("T"), c.text}});
            if (inTransaction)
                textDb().startTransaction();
            try {
                ins.execute();
                ADD_FAILURE() << "written";
            } catch (const DbError& e) {
                EXPECT_TRUE(e.hasCode(DbCode::Transliteration));
                EXPECT_FALSE(e.hasCode(DbCode::ArithExcept)) << "its generic message would hide the character";
                EXPECT_EQ(e.sqlCode(), -802);
                EXPECT_EQ(e.sqlState(), QStringLiteral("22018"));
                EXPECT_FALSE(e.isConnectionLost());
                EXPECT_TRUE(e.message().contains(c.named)) << e.message().toStdString();
                EXPECT_TRUE(e.message().contains(QStringLiteral("Windows-1252"))) << e.message().toStdString();
                EXPECT_LT(e.message().size(), 400) << "a long text is quoted around the character only";
            }
            if (inTransaction) {
                EXPECT_TRUE(textDb().inTransaction());
                textDb().commit();
            }
            EXPECT_EQ(textDb().scalar(QStringLiteral("SELECT COUNT(*) FROM T_RECUSA")).asInt(), 0);
        }
    }

    // In the statement's text, through a query and run directly.
    const auto refusedStatement = [](const std::function<void()>& run) {
        try {
            run();
            ADD_FAILURE() << "run";
        } catch (const DbError& e) {
            EXPECT_TRUE(e.hasCode(DbCode::Transliteration));
            EXPECT_TRUE(e.message().contains(QStringLiteral("\"✓\" (U+2713)"))) << e.message().toStdString();
        }
    };
    refusedStatement([] { textDb().execute(QStringLiteral("INSERT INTO T_RECUSA (ID, NOME) VALUES (2, 'ok ✓')")); });
    refusedStatement([] { textDb().executeRaw(QStringLiteral("INSERT INTO T_RECUSA (ID, NOME) VALUES (3, '✓')")); });
    EXPECT_EQ(textDb().scalar(QStringLiteral("SELECT COUNT(*) FROM T_RECUSA")).asInt(), 0);

    // The connection goes on as before.
    textDb().execute(QStringLiteral("INSERT INTO T_RECUSA (ID, NOME) VALUES (4, :N)"),
                     {{QStringLiteral("N"), QStringLiteral("Conceição")}});
    EXPECT_EQ(textDb().scalar(QStringLiteral("SELECT NOME FROM T_RECUSA")).asString(), QStringLiteral("Conceição"));
}

// The engine's messages read whole: the values and the exceptions' texts it
// quotes come in the connection's WIN1252, the names of files in the
// system's UTF-8.
TEST(ConnectionText, TheEnginesMessagesKeepTheirAccents)
{
    Connection& db = textDb();
    db.executeRaw(QStringLiteral("RECREATE TABLE T_MENSAGEM (NOME VARCHAR(20) NOT NULL PRIMARY KEY)"));
    db.execute(QStringLiteral("INSERT INTO T_MENSAGEM VALUES ('Conceição')"));
    const auto messageOf = [](const std::function<void()>& run) {
        try {
            run();
        } catch (const DbError& e) {
            return e.message();
        }
        return QStringLiteral("no error");
    };
    EXPECT_TRUE(messageOf([&] { db.execute(QStringLiteral("INSERT INTO T_MENSAGEM VALUES (:N)"),
                                           {{QStringLiteral("N"), QStringLiteral("Conceição")}}); })
                    .contains(QStringLiteral("'Conceição'")));

    db.executeRaw(QStringLiteral("CREATE OR ALTER EXCEPTION E_TEXTO_ACENTO 'Não é possível: ação'"));
    EXPECT_TRUE(messageOf([&] { db.executeRaw(QStringLiteral("EXECUTE BLOCK AS BEGIN EXCEPTION E_TEXTO_ACENTO; END")); })
                    .contains(QStringLiteral("Não é possível: ação")));
    EXPECT_TRUE(messageOf([&] {
                    Query q(db, QStringLiteral("EXECUTE BLOCK (N VARCHAR(20) = :N) AS BEGIN "
                                               "EXCEPTION E_TEXTO_ACENTO 'Olá – ' || N; END"));
                    q.setParam(QStringLiteral("N"), QStringLiteral("São João €"));
                    q.execute();
                })
                    .contains(QStringLiteral("Olá – São João €")));

    const QString missing = QDir::tempPath() + QStringLiteral("/não-existe-ção/BASE.FDB");
    ConnectionParams p = db.params();
    p.database = missing;
    EXPECT_TRUE(messageOf([&] { Connection(p).open(); }).contains(missing));
}
