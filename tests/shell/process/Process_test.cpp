#include "support/ProgramUnderTest.h"
#include "fixtures/ExerciseFixture.h"
#include "platform/ini/IniFile.h"
#include "platform/os/AppPaths.h"
#include "platform/os/ProcessList.h"
#include "platform/os/SingleInstance.h"
#include "shell/ProcessCleanup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// A dummy program under a given file name: a copy of sleep, kept running.
class Dummy {
public:
    Dummy(const QString& folder, const QString& name)
    {
        QDir().mkpath(folder);
        path = folder + u'/' + name;
        QFile::copy(QStringLiteral("/bin/sleep"), path);
        QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
        process.start(path, {QStringLiteral("600")});
        started = process.waitForStarted(10000);
    }
    ~Dummy()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(10000);
        }
    }
    bool endedByTerm()
    {
        return process.waitForFinished(10000) && process.exitStatus() == QProcess::CrashExit;
    }
    bool running() const { return process.state() == QProcess::Running; }

    QString path;
    QProcess process;
    bool started = false;
};

// ZOBE.INI of a program folder with the given keys of section ZOBE.
QString programFolderWith(QTemporaryDir& dir, const std::vector<std::pair<QString, QString>>& keys)
{
    IniFile ini(dir.filePath(QStringLiteral("ZOBE.INI")));
    for (const auto& [k, v] : keys)
        ini.writeString(QStringLiteral("ZOBE"), k, v);
    return dir.path();
}

class ProcessCleanupTest : public ::testing::Test {
protected:
    void SetUp() override { AppPaths::setProgramFolder(programFolderWith(program, {{"TERMINAL_SERVICES", "N"}})); }
    void TearDown() override { AppPaths::setProgramFolder(QString()); }
    QTemporaryDir program;
    QTemporaryDir bin;
};

} // namespace

TEST_F(ProcessCleanupTest, ListsProcessesWithTheirExecutable)
{
    Dummy d(bin.path() + QStringLiteral("/a"), QStringLiteral("zobetcepb"));
    ASSERT_TRUE(d.started);
    bool found = false, self = false;
    for (const ProcessList::Entry& e : ProcessList::running()) {
        found = found || (e.pid == d.process.processId() && e.executable == d.path && e.uid == ::getuid());
        self = self || (e.pid == ::getpid() && e.executable == QCoreApplication::applicationFilePath());
    }
    EXPECT_TRUE(found);
    EXPECT_TRUE(self);
}

TEST_F(ProcessCleanupTest, EndsCopiesOfTheGivenPathOnly)
{
    Dummy target(bin.path() + QStringLiteral("/a"), QStringLiteral("zobetcepb"));
    Dummy elsewhere(bin.path() + QStringLiteral("/b"), QStringLiteral("zobetcepb"));
    ASSERT_TRUE(target.started && elsewhere.started);
    // Compared by path, ignoring case.
    EXPECT_TRUE(FinalizaProcesso(target.path.toUpper()));
    EXPECT_TRUE(target.endedByTerm());
    EXPECT_TRUE(elsewhere.running());
    // Nothing left to end.
    EXPECT_FALSE(FinalizaProcesso(target.path));
}

TEST_F(ProcessCleanupTest, ComparesFileNamesIgnoringCase)
{
    // A name no other process on this machine has.
    const QString name = QStringLiteral("zobedummy%1").arg(::getpid());
    Dummy one(bin.path() + QStringLiteral("/a"), name);
    Dummy two(bin.path() + QStringLiteral("/b"), name);
    Dummy other(bin.path() + QStringLiteral("/c"), name + QStringLiteral("x"));
    ASSERT_TRUE(one.started && two.started && other.started);
    EXPECT_TRUE(FinalizaProcesso(name.toUpper()));
    EXPECT_TRUE(one.endedByTerm());
    EXPECT_TRUE(two.endedByTerm());
    EXPECT_TRUE(other.running());
}

TEST_F(ProcessCleanupTest, SkipsInTerminalServicesAndMultiAccessOnTheMakersDomain)
{
    QTemporaryDir settingsDir;
    const QString settings = settingsDir.filePath(QStringLiteral("zobetcepb.ini"));
    const QByteArray oldSettings = qgetenv("ZOBE_SETTINGS");
    const QByteArray oldDomain = qgetenv("USERDOMAIN");
    qputenv("ZOBE_SETTINGS", settings.toLocal8Bit());

    struct Case {
        const char* terminal;
        const char* multi;
        const char* maker;
        const char* domain;
        bool skipped;
    } cases[] = {
        {"S", "N", "", "", true},
        {"N", "S", "ACME", " acme ", true},
        {"N", "S", "ACME", "OUTRO", false},
        {"N", "S", "", "", false},   // no maker's domain set: never skipped
        {"N", "N", "ACME", "ACME", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.terminal) + c.multi + c.maker + "/" + c.domain);
        QTemporaryDir folder;
        AppPaths::setProgramFolder(
            programFolderWith(folder, {{"TERMINAL_SERVICES", c.terminal}, {"MULTI_ACESSO", c.multi}}));
        IniFile(settings).writeString(QStringLiteral("Shell"), QStringLiteral("MakerDomain"), QString::fromLatin1(c.maker));
        qputenv("USERDOMAIN", c.domain);
        Dummy d(bin.path() + QStringLiteral("/s"), QStringLiteral("zobetcepb"));
        ASSERT_TRUE(d.started);
        EXPECT_EQ(ProcessCleanup::skipReason().isEmpty(), !c.skipped);
        EXPECT_TRUE(FinalizaProcesso(d.path)); // skipped, or ended
        if (c.skipped)
            EXPECT_TRUE(d.running());
        else
            EXPECT_TRUE(d.endedByTerm());
    }
    qputenv("ZOBE_SETTINGS", oldSettings);
    if (oldDomain.isNull())
        qunsetenv("USERDOMAIN");
    else
        qputenv("USERDOMAIN", oldDomain);
}

TEST(SingleInstance, LaterStartAsksTheRunningCopyToShow)
{
    const QString name = QStringLiteral("zobetcepb-test-%1").arg(::getpid());
    SingleInstance first(name);
    // Nobody runs yet.
    EXPECT_FALSE(SingleInstance(name).activateRunning(2000));
    ASSERT_TRUE(first.listen());
    QSignalSpy shown(&first, &SingleInstance::showRequested);

    bool answered = false;
    QThread* second = QThread::create([&] { answered = SingleInstance(name).activateRunning(10000); });
    QSignalSpy finished(second, &QThread::finished);
    second->start();
    ASSERT_TRUE(finished.wait(20000));
    delete second;
    EXPECT_TRUE(answered);
    EXPECT_EQ(shown.count(), 1);
}

TEST(SingleInstance, NameIsPerUserUnlessSet)
{
    const QByteArray old = qgetenv("ZOBETCEPB_INSTANCE_NAME");
    qunsetenv("ZOBETCEPB_INSTANCE_NAME");
    EXPECT_EQ(SingleInstance::defaultName(), QStringLiteral("FrmPrincipalPB2019-%1").arg(::getuid()));
    qputenv("ZOBETCEPB_INSTANCE_NAME", "outro");
    EXPECT_EQ(SingleInstance::defaultName(), QStringLiteral("outro"));
    if (old.isNull())
        qunsetenv("ZOBETCEPB_INSTANCE_NAME");
    else
        qputenv("ZOBETCEPB_INSTANCE_NAME", old);
}

// ---- the program itself ---------------------------------------------------

TEST(Program, GivesWayToARunningCopyAndEndsInOrderOnSigterm)
{
    const QString built = builtProgram();
    if (built.isEmpty())
        GTEST_SKIP() << "program not built";
    // This exercise lacks the court-code columns, so the first showing
    // reports the failure in a message box: the termination request below
    // arrives while a modal window is open.
    ExerciseFixture exercise(2026);
    exercise.closeConnections();

    // A copy under a name of its own, so that its exit clean-up never
    // reaches a copy of the program someone else is running.
    QTemporaryDir bin;
    const QString exe = bin.filePath(QStringLiteral("zobetcepb-it%1").arg(::getpid()));
    ASSERT_TRUE(QFile::copy(built, exe));
    QFile::setPermissions(exe, QFile::permissions(exe) | QFile::ExeOwner);

    const QString instance = QStringLiteral("zobetcepb-it-%1").arg(::getpid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ZOBETCEPB_HOME"), exercise.root());
    env.insert(QStringLiteral("ZOBETCEPB_INSTANCE_NAME"), instance);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    QProcess first;
    first.setProcessEnvironment(env);
    first.setProcessChannelMode(QProcess::ForwardedChannels);
    first.start(exe, {});
    ASSERT_TRUE(first.waitForStarted(10000));
    ASSERT_TRUE(waitForSocket(QDir::tempPath() + u'/' + instance, 60000, first)) << "first copy did not come up";

    // A second start hands over to the first and ends at once, without
    // touching the database the first one holds.
    QProcess second;
    second.setProcessEnvironment(env);
    second.setProcessChannelMode(QProcess::ForwardedChannels);
    second.start(exe, {});
    ASSERT_TRUE(second.waitForFinished(30000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(first.state(), QProcess::Running);

    // SIGTERM closes the program normally.
    ::kill(static_cast<pid_t>(first.processId()), SIGTERM);
    ASSERT_TRUE(first.waitForFinished(30000));
    EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first.exitCode(), 0);
    EXPECT_FALSE(QFile::exists(QDir::tempPath() + u'/' + instance));
}
