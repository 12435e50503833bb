// Several connections to one server-held database, as several workstations
// (or this program beside the host suite) use it: what each sees of the
// others' work, who waits for whom, and what happens when the server drops
// a connection.

#include "ServerTestSupport.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/os/AppPaths.h"
#include "platform/services/MessageService.h"
#include "shell/AppException.h"
#include "shell/BaseDados.h"
#include "shell/ErrorCatalogue.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <chrono>
#include <future>
#include <gtest/gtest.h>

using namespace servertest;

namespace {

class ConnectionsOnServer : public ServerExerciseTest {
protected:
    void SetUp() override
    {
        ServerExerciseTest::SetUp();
        if (IsSkipped())
            return;
        fx().exec("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (1, 'PREFEITURA', 201001)");
        fx().closeConnections();
        a = connect(fx().hostDatabasePath());
        b = connect(fx().hostDatabasePath());
    }
    static QString nome(Connection& c, int empresa = 1)
    {
        return c.scalar("SELECT NOME FROM TABEMPRESA WHERE EMPRESA = :E", {{"E", empresa}}).asString();
    }
    // True once a running statement of the connection waits for a record
    // another transaction holds, as the server's monitoring tables say;
    // bounded.
    bool waitingForARecord(qint64 attachment)
    {
        auto monitor = connect(fx().hostDatabasePath());
        QDeadlineTimer deadline(30000);
        while (!deadline.hasExpired()) {
            // Every statement runs in a transaction of its own, so each
            // reading of the monitoring tables is a fresh one.
            if (monitor->scalar("SELECT COUNT(*) FROM MON$STATEMENTS S JOIN MON$RECORD_STATS R "
                                "ON R.MON$STAT_ID = S.MON$STAT_ID WHERE S.MON$ATTACHMENT_ID = :A "
                                "AND S.MON$STATE = 1 AND R.MON$RECORD_WAITS > 0",
                                {{"A", attachment}})
                    .asInt()
                > 0)
                return true;
        }
        return false;
    }

    std::unique_ptr<Connection> a;
    std::unique_ptr<Connection> b;
};

} // namespace

TEST_F(ConnectionsOnServer, EachSeesTheOthersCommittedRowsOnly)
{
    a->startTransaction();
    a->execute("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (2, 'CÂMARA')");
    a->execute("UPDATE TABEMPRESA SET NOME = 'PREFEITURA MUNICIPAL' WHERE EMPRESA = 1");
    // Not yet: b reads the committed state, at once.
    EXPECT_EQ(b->scalar("SELECT COUNT(*) FROM TABEMPRESA WHERE EMPRESA = 2").asInt(), 0);
    EXPECT_EQ(nome(*b), QStringLiteral("PREFEITURA"));

    // A transaction of b that began before a's commit sees it afterwards:
    // every statement reads what is committed when it runs.
    b->startTransaction();
    EXPECT_EQ(nome(*b), QStringLiteral("PREFEITURA"));
    a->commit();
    EXPECT_EQ(nome(*b, 2), QStringLiteral("CÂMARA"));
    EXPECT_EQ(nome(*b), QStringLiteral("PREFEITURA MUNICIPAL"));
    b->execute("UPDATE TABEMPRESA SET CODAUDESP = 201002 WHERE EMPRESA = 2");
    EXPECT_EQ(a->scalar("SELECT CODAUDESP FROM TABEMPRESA WHERE EMPRESA = 2").asInt(), 0);
    b->commit();
    EXPECT_EQ(a->scalar("SELECT CODAUDESP FROM TABEMPRESA WHERE EMPRESA = 2").asInt(), 201002);

    // A rolled-back change is never seen.
    a->startTransaction();
    a->execute("DELETE FROM TABEMPRESA WHERE EMPRESA = 2");
    a->rollback();
    EXPECT_EQ(nome(*b, 2), QStringLiteral("CÂMARA"));
}

TEST_F(ConnectionsOnServer, AWriterWaitsForTheOtherTransactionToEnd)
{
    const qint64 writer = attachmentId(*b);
    // Rolled back: the waiting change goes through. Committed: it fails as
    // a conflict, and the user is told why.
    for (const bool commits : {false, true}) {
        SCOPED_TRACE(commits ? "committed" : "rolled back");
        a->startTransaction();
        const QString mine = QString::fromLatin1(commits ? "DE A" : "DESFEITO");
        a->execute("UPDATE TABEMPRESA SET NOME = :N WHERE EMPRESA = 1", {{"N", mine}});
        // Reading never waits, and sees the committed name.
        EXPECT_NE(nome(*b), mine);

        auto waiting = std::async(std::launch::async, [this] {
            return b->execute("UPDATE TABEMPRESA SET NOME = 'DE B' WHERE EMPRESA = 1");
        });
        ASSERT_TRUE(waitingForARecord(writer));
        EXPECT_EQ(waiting.wait_for(std::chrono::seconds(0)), std::future_status::timeout) << "it did not wait";

        if (!commits) {
            a->rollback();
            EXPECT_EQ(waiting.get(), 1);
            EXPECT_EQ(nome(*a), QStringLiteral("DE B"));
            continue;
        }
        a->commit();
        try {
            waiting.get();
            ADD_FAILURE() << "no conflict";
        } catch (const DbError& e) {
            EXPECT_TRUE(e.hasCode(DbCode::UpdateConflict)) << e.message().toStdString();
            EXPECT_FALSE(e.isConnectionLost());
            const ErrorReport r = ErrorCatalogue::classify(std::make_exception_ptr(e), SupportContact());
            ASSERT_EQ(r.notices.size(), 1u);
            EXPECT_TRUE(r.notices[0].text.startsWith(QStringLiteral("A atualização atual conflita com outro processo")))
                << r.notices[0].text.toStdString();
        }
        EXPECT_EQ(nome(*b), QStringLiteral("DE A"));
    }
}

// The data module's host connection is dropped by the server (an
// administrator ends it, the server restarts): the next screen's query
// fails, the global handler says so and connects again through the
// before-connect step, and work goes on.
TEST_F(ConnectionsOnServer, ADroppedConnectionIsReportedAndOpenedAgain)
{
    // The state whose plans the rules object settles at start-up.
    fx().pcasp().execute("INSERT INTO ESTADOS_PCASP (UF, UTILIZA_RECEITA_PADRAO, UTILIZA_DESPESA_PADRAO, "
                         "UTILIZA_PLANO_PADRAO) VALUES ('PB', 'S', 'N', 'S')");
    fx().closeConnections();
    AppPaths::setProgramFolder(fx().root());
    struct Reset {
        ~Reset()
        {
            setHostConnectionProvider(nullptr);
            AppPaths::setProgramFolder(QString());
        }
    } reset;
    ScopedScriptedMessages shown;
    InstalaTratadorExcecao();
    Tdm module;
    setHostConnectionProvider([&module] { return &module.Conexao; });
    ASSERT_TRUE(shown->shown().empty());
    Connection& host = module.Conexao;
    host.ensureOpen();
    EXPECT_EQ(host.params().database, server().server + u':' + fx().hostDatabasePath());
    const qint64 first = attachmentId(host);

    auto admin = connect(fx().hostDatabasePath());
    EXPECT_EQ(admin->execute("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = :A", {{"A", first}}), 1);

    // A screen's query, run from the event loop as a slot.
    QObject screen;
    bool answered = false;
    QMetaObject::invokeMethod(
        &screen,
        [&] {
            host.scalar("SELECT COUNT(*) FROM TABEMPRESA");
            answered = true;
        },
        Qt::QueuedConnection);
    QCoreApplication::sendPostedEvents(&screen);
    EXPECT_FALSE(answered);
    ASSERT_EQ(shown->shown().size(), 1u);
    EXPECT_TRUE(shown->shown()[0].text.startsWith(QStringLiteral("FALHA DE CONEXÃO. TENTE NOVAMENTE!!")))
        << shown->shown()[0].text.toStdString();
    EXPECT_FALSE(shown->endRequested());

    // Connected again, to the same database through the server.
    ASSERT_TRUE(host.isOpen());
    EXPECT_NE(attachmentId(host), first);
    EXPECT_EQ(host.params().database, server().server + u':' + fx().hostDatabasePath());
    EXPECT_EQ(host.scalar("SELECT COUNT(*) FROM TABEMPRESA").asInt(), 1);
    EXPECT_EQ(admin->scalar("SELECT COUNT(*) FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = :A", {{"A", first}}).asInt(),
              0);
}
