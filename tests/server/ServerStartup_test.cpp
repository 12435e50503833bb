// Start-up on an exercise that a Firebird server holds, as ZOBE.INI's
// server key names it: the shared data module and the program itself, while
// another connection (another workstation) has the same database open,
// which the embedded engine never allows.

#include "support/ProgramUnderTest.h"
#include "ServerTestSupport.h"
#include "platform/ini/IniFile.h"
#include "platform/os/AppPaths.h"
#include "platform/os/SingleInstance.h"
#include "platform/services/Errors.h"
#include "platform/services/MessageService.h"
#include "shell/BaseDados.h"
#include "shell/CadCli.h"
#include "shell/ConfigPaths.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <csignal>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace servertest;

namespace {

class StartupOnServer : public ServerExerciseTest {
protected:
    StartupOnServer() : ServerExerciseTest(true) {}
    void SetUp() override
    {
        ServerExerciseTest::SetUp();
        if (IsSkipped())
            return;
        fx().closeConnections();
        AppPaths::setProgramFolder(fx().root());
        // Another workstation, with the exercise open from the start.
        other = connect(fx().hostDatabasePath());
        other->ensureOpen();
    }
    void TearDown() override { AppPaths::setProgramFolder(QString()); }
    QString onServer(const QString& path) const { return server().server + u':' + path; }

    std::unique_ptr<Connection> other;
};

} // namespace

TEST_F(StartupOnServer, TheDataModuleOpensTheExerciseTheServerHolds)
{
    // The paths the server opens, from ZOBE.INI's keys.
    EXPECT_EQ(RetornaCaminho("B"), onServer(fx().dataFolder()));
    EXPECT_EQ(RetornaCaminho("TB"), onServer(fx().tablesFolder()));
    EXPECT_EQ(QDir::fromNativeSeparators(RetornaCaminho("D")), fx().dataFolder());

    ScopedScriptedMessages msgs;
    Tdm module;
    EXPECT_TRUE(msgs->shown().empty());
    EXPECT_FALSE(msgs->endRequested());
    EXPECT_EQ(module.CadCli->Exercicio(), "2026");
    EXPECT_EQ(module.CdsCliente.fieldByName("clnt1").asString().trimmed(),
              other->scalar("SELECT CLNT1 FROM CADCLI").asString().trimmed());
    ASSERT_TRUE(module.PCASP_OBJ);

    EXPECT_EQ(module.Conexao.scalar("SELECT MON$REMOTE_PROTOCOL FROM MON$ATTACHMENTS "
                                    "WHERE MON$ATTACHMENT_ID = CURRENT_CONNECTION").asString().trimmed(),
              QStringLiteral("TCPv4"));
    EXPECT_EQ(module.Conexao.params().database, onServer(fx().hostDatabasePath()));
    EXPECT_GT(module.ConexaoPCASP.scalar("SELECT COUNT(*) FROM ESTADOS_PCASP").asInt(), 0);
    EXPECT_EQ(module.ConexaoPCASP.params().database, onServer(fx().pcaspDatabasePath()));

    // Both workstations work on the same rows.
    other->execute("UPDATE CADCLI SET CLNT1 = 'ALTERADO EM OUTRA ESTAÇÃO'");
    EXPECT_EQ(module.Conexao.scalar("SELECT CLNT1 FROM CADCLI").asString().trimmed(),
              QStringLiteral("ALTERADO EM OUTRA ESTAÇÃO"));
}

TEST_F(StartupOnServer, AnExerciseTheServerDoesNotHaveEndsTheProgram)
{
    IniFile(fx().iniPath()).writeString("ZOBE", "ano", "2031");
    ScopedScriptedMessages msgs;
    EXPECT_THROW(Tdm module, Abort);
    ASSERT_EQ(msgs->shown().size(), 1u);
    EXPECT_EQ(msgs->shown()[0].title, QStringLiteral("Erro na Base de Dados"));
    EXPECT_EQ(msgs->shown()[0].text,
              QStringLiteral("Base de Dados do sistema não encontrada %1 !!! O Sistema será finalizado.")
                  .arg(onServer(fx().baseFolder() + QStringLiteral("ARQ2031/ZOBE2031.FDB"))));
    EXPECT_TRUE(msgs->endRequested());
}

// The program as a user starts it, on the server-held demo: it comes up,
// does its first-showing work on the database through the server, and ends
// in order, all while another connection holds the same database.
TEST_F(StartupOnServer, TheProgramRunsOnTheServerHeldDemoBesideAnotherWorkstation)
{
    const QString built = builtProgram();
    if (built.isEmpty())
        GTEST_SKIP() << "program not built";
    // Appropriation codes only in the older column (the demo may carry
    // current codes on other rows): the first showing moves them.
    other->execute("UPDATE DESDIS SET COD_TCE = NULL");
    other->execute("UPDATE DESDIS SET BALCO_TCE = '1.02.03' WHERE FICHA = 8001");

    QTemporaryDir bin;
    const QString exe = bin.filePath(QStringLiteral("zobetcepb-srv%1").arg(::getpid()));
    ASSERT_TRUE(QFile::copy(built, exe));
    QFile::setPermissions(exe, QFile::permissions(exe) | QFile::ExeOwner);
    const QString instance = QStringLiteral("zobetcepb-srv-%1").arg(::getpid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ZOBETCEPB_HOME"), fx().root());
    env.insert(QStringLiteral("ZOBETCEPB_INSTANCE_NAME"), instance);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("ZOBE_DB_USER"), server().user);
    env.insert(QStringLiteral("ZOBE_DB_PASSWORD"), server().password);

    QProcess program;
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(exe, {});
    ASSERT_TRUE(program.waitForStarted(10000));
    const bool up = waitForSocket(SingleInstance::serverPath(instance), 60000, program);
    if (!up)
        program.kill();
    ASSERT_TRUE(up) << "the program did not come up";

    ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);

    // Its first showing ran on the database the other workstation holds.
    EXPECT_EQ(other->scalar("SELECT COD_TCE FROM DESDIS WHERE FICHA = 8001").asString(), QStringLiteral("1.02.03"));
    EXPECT_TRUE(other->scalar("SELECT BALCO_TCE FROM DESDIS WHERE FICHA = 8001").isNull());
}
