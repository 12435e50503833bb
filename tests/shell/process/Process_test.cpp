#include "support/ProgramUnderTest.h"
#include "support/ForeignListener.h"
#include "fixtures/ExerciseFixture.h"
#include "platform/ini/IniFile.h"
#include "platform/os/AppPaths.h"
#include "platform/os/ProcessList.h"
#include "platform/os/RunningCopies.h"
#include "platform/os/SingleInstance.h"
#include "shell/ProcessCleanup.h"
#include "shell/SecondStart.h"
#include "platform/gui/QtMessageService.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <functional>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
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
    bool running() const { return process.state() == QProcess::Running; }

    QString path;
    QProcess process;
    bool started = false;
};

// This test program, copied under a given file name and run as a copy of
// the program of a kind (CopyHelper.Run below): "working" answers it is at
// work, "ending" that its main window has closed, "silent" has its socket
// but never answers (stuck). It runs until it is ended.
class CopyHelper {
public:
    CopyHelper(const QString& folder, const QString& name, const char* helperKind) : kind(helperKind)
    {
        QDir().mkpath(folder);
        path = folder + u'/' + name;
        if (!QFile::exists(path)) {
            QFile::copy(QCoreApplication::applicationFilePath(), path);
            QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ZOBE_COPY_HELPER"), QString::fromLatin1(kind));
        process.setProcessEnvironment(env);
        process.start(path, {QStringLiteral("--gtest_filter=CopyHelper.Run")});
        if (!process.waitForStarted(10000))
            return;
        QByteArray out;
        while (!out.contains("pronto\n") && process.waitForReadyRead(30000))
            out += process.readAllStandardOutput();
        ready = out.contains("pronto\n");
    }
    ~CopyHelper()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(10000);
        }
    }
    pid_t pid() const { return static_cast<pid_t>(process.processId()); }
    bool running() const { return process.state() == QProcess::Running; }
    bool killed() { return process.waitForFinished(10000) && process.exitStatus() == QProcess::CrashExit; }

    QByteArray kind;
    QString path;
    QProcess process;
    bool ready = false;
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

TEST_F(ProcessCleanupTest, ListsProcessesWithTheirExecutableAndWhetherSuspended)
{
    Dummy d(bin.path() + QStringLiteral("/a"), QStringLiteral("zobetcepb"));
    ASSERT_TRUE(d.started);
    const auto entryOf = [](qint64 pid) {
        for (const ProcessList::Entry& e : ProcessList::running())
            if (e.pid == pid)
                return e;
        return ProcessList::Entry{};
    };
    const ProcessList::Entry dummy = entryOf(d.process.processId());
    EXPECT_EQ(dummy.executable, d.path);
    EXPECT_EQ(dummy.uid, ::getuid());
    EXPECT_FALSE(dummy.stopped);
    EXPECT_EQ(entryOf(::getpid()).executable, QCoreApplication::applicationFilePath());

    ::kill(static_cast<pid_t>(d.process.processId()), SIGSTOP);
    EXPECT_TRUE(QTest::qWaitFor([&] { return entryOf(d.process.processId()).stopped; }, 10000));
    ::kill(static_cast<pid_t>(d.process.processId()), SIGCONT);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !entryOf(d.process.processId()).stopped; }, 10000));
}

// Copies of the program of every kind, under two folders and two names:
// only the stuck ones of the name (or path) asked for are ended; a copy at
// work, a suspended one and a program of the same name that is not a copy
// of ours are left running.
TEST_F(ProcessCleanupTest, EndsOnlyStuckCopiesOfTheGivenNameOrPath)
{
    // A name no other process on this machine has.
    const QString name = QStringLiteral("zobecopy%1").arg(::getpid());
    const QString a = bin.path() + QStringLiteral("/a");
    const QString b = bin.path() + QStringLiteral("/b");
    CopyHelper working(a, name, "working");
    CopyHelper ending(a, name, "ending");
    CopyHelper silent(a, name, "silent");
    CopyHelper suspended(a, name, "silent");
    CopyHelper elsewhere(b, name, "silent");
    CopyHelper otherName(a, name + QStringLiteral("x"), "silent");
    Dummy notOurs(bin.path() + QStringLiteral("/c"), name);
    for (CopyHelper* h : {&working, &ending, &silent, &suspended, &elsewhere, &otherName})
        ASSERT_TRUE(h->ready) << h->kind.constData();
    ASSERT_TRUE(notOurs.started);
    ::kill(suspended.pid(), SIGSTOP);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (const ProcessList::Entry& e : ProcessList::running())
                if (e.pid == suspended.pid())
                    return e.stopped;
            return false;
        },
        10000));

    EXPECT_EQ(RunningCopies::ask(working.pid(), 5000).answer, RunningCopies::Answer::Working);
    EXPECT_EQ(RunningCopies::ask(ending.pid(), 5000).answer, RunningCopies::Answer::Ending);
    EXPECT_EQ(RunningCopies::ask(notOurs.process.processId(), 5000).answer, RunningCopies::Answer::NotListening);

    // By path, ignoring case: the folder's stuck copies only.
    const ProcessCleanup::Patience quick{500, 0};
    EXPECT_TRUE(ProcessCleanup::endStuckCopies((a + u'/' + name).toUpper(), quick));
    EXPECT_TRUE(ending.killed());
    EXPECT_TRUE(silent.killed());
    EXPECT_TRUE(working.running());
    EXPECT_TRUE(suspended.running());
    EXPECT_TRUE(elsewhere.running());
    EXPECT_TRUE(otherName.running());
    EXPECT_TRUE(notOurs.running());

    // By name, ignoring case: the other folder's stuck copy too.
    EXPECT_TRUE(ProcessCleanup::endStuckCopies(name.toUpper(), quick));
    EXPECT_TRUE(elsewhere.killed());
    EXPECT_TRUE(working.running());
    EXPECT_TRUE(suspended.running());
    EXPECT_TRUE(otherName.running());
    EXPECT_TRUE(notOurs.running());
    // Nothing stuck is left; with the usual patience a copy ending since a
    // moment ago is not stuck either.
    EXPECT_FALSE(ProcessCleanup::endStuckCopies(name, quick));
    CopyHelper justEnding(a, name, "ending");
    ASSERT_TRUE(justEnding.ready);
    EXPECT_FALSE(FinalizaProcesso(name));
    EXPECT_TRUE(justEnding.running());
    ::kill(suspended.pid(), SIGCONT);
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
        CopyHelper stuck(bin.path() + QStringLiteral("/s"), QStringLiteral("zobetcepb"), "silent");
        ASSERT_TRUE(stuck.ready);
        EXPECT_EQ(ProcessCleanup::skipReason().isEmpty(), !c.skipped);
        EXPECT_TRUE(FinalizaProcesso(stuck.path)); // skipped, or ended
        if (c.skipped)
            EXPECT_TRUE(stuck.running());
        else
            EXPECT_TRUE(stuck.killed());
    }
    qputenv("ZOBE_SETTINGS", oldSettings);
    if (oldDomain.isNull())
        qunsetenv("USERDOMAIN");
    else
        qputenv("USERDOMAIN", oldDomain);
}

// Not a test of its own: the body of the copies CopyHelper runs.
TEST(CopyHelper, Run)
{
    const QByteArray kind = qgetenv("ZOBE_COPY_HELPER");
    if (kind.isEmpty())
        GTEST_SKIP() << "a stand-in copy of the program, run by the clean-up's tests";
    std::optional<RunningCopies::Responder> responder;
    int stuck = -1;
    if (kind == "silent") {
        stuck = RunningCopies::listenAs(::getpid());
        ASSERT_GE(stuck, 0);
    } else {
        responder.emplace();
        ASSERT_TRUE(responder->isListening());
        if (kind == "ending")
            responder->setEnding();
    }
    std::fputs("pronto\n", stdout);
    std::fflush(stdout);
    while (std::fgetc(stdin) != EOF) {
    }
}

// A copy answers from a thread of its own, working or ending; a socket that
// stays silent is told apart; a socket set up in another process's name is
// not that process's answer.
TEST(RunningCopies, AnswersAndCannotBeAnsweredForByAnotherProcess)
{
    using RunningCopies::Answer;
    const pid_t self = ::getpid();
    {
        RunningCopies::Responder responder;
        ASSERT_TRUE(responder.isListening());
        EXPECT_EQ(RunningCopies::ask(self, 5000).answer, Answer::Working);
        responder.setEnding();
        const RunningCopies::Status ending = RunningCopies::ask(self, 5000);
        EXPECT_EQ(ending.answer, Answer::Ending);
        EXPECT_GE(ending.endingForMs, 0);
        // The name is the process's: a second one cannot take it.
        EXPECT_FALSE(RunningCopies::Responder().isListening());
    }
    EXPECT_EQ(RunningCopies::ask(self, 5000).answer, Answer::NotListening);

    const int silent = RunningCopies::listenAs(self);
    ASSERT_GE(silent, 0);
    EXPECT_EQ(RunningCopies::ask(self, 300).answer, Answer::Silent);
    ::close(silent);

    QTemporaryDir bin;
    Dummy other(bin.path(), QStringLiteral("zobetcepb"));
    ASSERT_TRUE(other.started);
    const auto otherPid = static_cast<pid_t>(other.process.processId());
    const int impostor = RunningCopies::listenAs(otherPid);
    ASSERT_GE(impostor, 0);
    EXPECT_EQ(RunningCopies::ask(otherPid, 300).answer, Answer::NotListening);
    ::close(impostor);
}

TEST(SingleInstance, LaterStartAsksTheRunningCopyToShow)
{
    const QString name = QStringLiteral("zobetcepb-test-%1").arg(::getpid());
    SingleInstance first(name);
    // Nobody runs yet.
    EXPECT_EQ(SingleInstance(name).activateRunning(2000), SingleInstance::Running::None);
    // What it works on goes with its answer, whatever the folder's name holds.
    first.setIdentity(QStringLiteral("2025"), QStringLiteral("/dados/exercício 2025 %/"));
    ASSERT_TRUE(first.listen());
    QSignalSpy shown(&first, &SingleInstance::showRequested);

    SingleInstance later(name);
    bool answered = false;
    QThread* second = QThread::create(
        [&] { answered = later.activateRunning(10000) == SingleInstance::Running::Shown; });
    QSignalSpy finished(second, &QThread::finished);
    second->start();
    ASSERT_TRUE(finished.wait(20000));
    delete second;
    EXPECT_TRUE(answered);
    EXPECT_EQ(shown.count(), 1);
    EXPECT_EQ(later.runningExercise(), QStringLiteral("2025"));
    EXPECT_EQ(later.runningHome(), QStringLiteral("/dados/exercício 2025 %/"));
}

// A copy busy with a long task (its event loop does not run) does not
// answer at once: the later start does not take its place, and the request
// waits for it, so it comes to the front once it is done.
TEST(SingleInstance, ABusyCopyIsNotReplacedAndComesToTheFrontWhenDone)
{
    const QString name = QStringLiteral("zobetcepb-busy-%1").arg(::getpid());
    SingleInstance first(name);
    ASSERT_TRUE(first.listen());
    QSignalSpy shown(&first, &SingleInstance::showRequested);
    EXPECT_EQ(SingleInstance(name).activateRunning(300), SingleInstance::Running::Busy);
    EXPECT_TRUE(first.isListening());
    EXPECT_TRUE(shown.wait(10000));
}

namespace {

// The temporary folder of a test, in which another user (nobody) has made
// the folder of this user's sockets first, open to anyone, and listens
// there under `name` as this user's copy would.
struct TakenSocketFolder {
    explicit TakenSocketFolder(const QString& name)
    {
        const QByteArray base = QFile::encodeName(tmp.path());
        const QByteArray folder = QFile::encodeName(taken);
        ready = ::chmod(base.constData(), 01777) == 0 && ::mkdir(folder.constData(), 0777) == 0
            && ::chown(folder.constData(), nobodyUid(), static_cast<gid_t>(-1)) == 0
            && ::chmod(folder.constData(), 0777) == 0;
        if (ready) {
            foreign.emplace(taken + u'/' + name);
            ready = foreign->ready();
        }
    }
    QTemporaryDir tmp;
    const QString taken = tmp.filePath(QStringLiteral("zobetcepb-%1").arg(::getuid()));
    std::optional<ForeignListener> foreign;
    bool ready = false;
};

QString takenFolderWarning(const QString& folder)
{
    return QStringLiteral("Não é possível garantir que só uma cópia do programa fique aberta para este usuário: a "
                          "pasta %1, onde uma nova abertura do programa procuraria esta cópia, foi criada por outro "
                          "usuário (nobody).\rUma nova abertura não encontrará esta cópia e abrirá outra. O programa "
                          "abre normalmente; para que isso não aconteça, peça ao administrador do computador que "
                          "apague essa pasta.")
        .arg(folder);
}

} // namespace

// Another user who makes the folder of this user's sockets first (in the
// temporary folder, which anyone may write to) and listens there under the
// program's name held the one-copy rule off without a word: this user's
// copies could neither find one another nor listen. The folder is not
// used, nor is any other open to anyone; each start says in a warning box
// that the rule cannot be kept, why, and where, and opens (the user gets
// the program asked for).
TEST(SingleInstance, AFolderTakenByAnotherUserIsToldInABoxAndNotUsed)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to make a folder as another user";
    const QString name = QStringLiteral("zobetcepb-taken-%1").arg(::getpid());
    TakenSocketFolder folder(name);
    ASSERT_TRUE(folder.ready);
    const EnvSet tmpdir("TMPDIR", QFile::encodeName(folder.tmp.path()));
    const EnvSet runtime("XDG_RUNTIME_DIR", std::nullopt);
    const auto previous = setMessageService(std::make_shared<QtMessageService>());
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            watch.stop();
            text = box->text();
            icon = box->icon();
            box->accept();
        });
        watch.start(10);
        SingleInstance instance(name);
        EXPECT_FALSE(SecondStart::handOver(instance, QStringLiteral("2026"), QStringLiteral("/dados/")));
        // The box shows the line break of the text, and keeps the folder's
        // path whole (word joiners between its characters, drawn as nothing).
        EXPECT_TRUE(text.contains(SecondStart::unbroken(folder.taken))) << text.toStdString();
        EXPECT_EQ(text.remove(QChar(0x2060)).toStdString(),
                  takenFolderWarning(folder.taken).replace(u'\r', u'\n').toStdString());
        EXPECT_EQ(icon, QMessageBox::Warning);
        EXPECT_FALSE(instance.listen());
        // Nothing of this user's went into the folder, nor beside it.
        EXPECT_EQ(QDir(folder.taken).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                  QStringList{name});
        EXPECT_EQ(QDir(folder.tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                  QStringList{QFileInfo(folder.taken).fileName()});
    }
    setMessageService(previous);
}

// What the start says when the folder of its sockets cannot be had for
// another reason: a file or a link under its name, or no temporary folder.
// It always opens.
TEST(SingleInstance, TheStartSaysWhyItsSocketFolderCannotBeHad)
{
    QTemporaryDir base;
    const QString tmp = base.filePath(QStringLiteral("tmp"));
    const QString own = tmp + QStringLiteral("/zobetcepb-%1").arg(::getuid());
    const QString inicio = QStringLiteral("Não é possível garantir que só uma cópia do programa fique aberta para "
                                          "este usuário: a pasta %1, onde uma nova abertura do programa procuraria "
                                          "esta cópia, ")
                               .arg(own);
    const QString meio = QStringLiteral(".\rUma nova abertura não encontrará esta cópia e abrirá outra. O programa "
                                        "abre normalmente; para que isso não aconteça, ");
    struct Case {
        const char* name;
        std::function<void()> prepare;
        QString why;
        QString todo;
    };
    const QString atalho = QStringLiteral("é um atalho ou um arquivo, e não uma pasta");
    const QString apagueAtalho = QStringLiteral("apague esse atalho ou arquivo, ou peça ao administrador do "
                                                "computador que o apague.");
    const Case cases[] = {
        {"a file", [&] { QFile(own).open(QIODevice::WriteOnly); }, atalho, apagueAtalho},
        {"a link to a folder", [&] { QFile::link(base.path(), own); }, atalho, apagueAtalho},
        {"no temporary folder", [&] { QDir(tmp).removeRecursively(); },
         QStringLiteral("não pôde ser criada (a pasta não existe)"),
         QStringLiteral("verifique a pasta temporária %1.").arg(tmp)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir().mkpath(tmp);
        c.prepare();
        const EnvSet tmpdir("TMPDIR", QFile::encodeName(tmp));
        const EnvSet runtime("XDG_RUNTIME_DIR", std::nullopt);
        const SingleInstance instance(QStringLiteral("nome"));
        const SecondStart::Notice notice =
            SecondStart::notice(SingleInstance::Running::Unguarded, instance, QString(), QString());
        EXPECT_EQ(notice.text.toStdString(), (inicio + c.why + meio + c.todo).toStdString());
        EXPECT_TRUE(notice.box);
        EXPECT_FALSE(notice.ends);
        QFile::remove(own);
    }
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

namespace {

// The built program under a file name of its own, so that its exit
// clean-up never looks at a copy of the program someone else is running;
// empty when the program is not built.
QString programCopy(const QTemporaryDir& bin)
{
    const QString built = builtProgram();
    if (built.isEmpty())
        return QString();
    const QString exe = bin.filePath(QStringLiteral("zobetcepb-it%1").arg(::getpid()));
    if (!QFile::copy(built, exe))
        return QString();
    QFile::setPermissions(exe, QFile::permissions(exe) | QFile::ExeOwner);
    return exe;
}

// The built program and the 2026 exercise for it to open (the
// connections made here closed); exe is empty when the program is not
// built.
struct ProgramOn2026 {
    ProgramOn2026() { exercise.closeConnections(); }
    QTemporaryDir bin;
    const QString exe = programCopy(bin);
    ExerciseFixture exercise{2026};
};

// Starts the program on an exercise's folder under a single-instance name.
void startProgram(QProcess& program, const QString& exe, const QString& home, const QString& instance,
                  QProcess::ProcessChannelMode channels = QProcess::ForwardedChannels)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ZOBETCEPB_HOME"), home);
    env.insert(QStringLiteral("ZOBETCEPB_INSTANCE_NAME"), instance);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(channels);
    program.start(exe, {});
}

// What the program has written (stdout and stderr merged) once `wanted`
// is among it, or all of it when it ended or the time ran out first.
QString outputUntil(QProcess& program, const QString& wanted, int timeoutMs = 30000)
{
    QByteArray out = program.readAll();
    while (!QString::fromLocal8Bit(out).contains(wanted) && program.waitForReadyRead(timeoutMs))
        out += program.readAll();
    return QString::fromLocal8Bit(out);
}

// Asks the program to end (SIGTERM) and waits until it has, in order.
bool endsInOrder(QProcess& program)
{
    ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
    return program.waitForFinished(30000) && program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0;
}

} // namespace

TEST(Program, GivesWayToARunningCopyAndEndsInOrderOnSigterm)
{
    // This exercise lacks the court-code columns, so the first showing
    // reports the failure in a message box: the termination request below
    // arrives while a modal window is open.
    ProgramOn2026 on;
    if (on.exe.isEmpty())
        GTEST_SKIP() << "program not built";
    const QString& exe = on.exe;
    ExerciseFixture& exercise = on.exercise;

    const QString instance = QStringLiteral("zobetcepb-it-%1").arg(::getpid());
    QProcess first;
    startProgram(first, exe, exercise.root(), instance);
    ASSERT_TRUE(first.waitForStarted(10000));
    ASSERT_TRUE(waitForSocket(SingleInstance::serverPath(instance), 60000, first)) << "first copy did not come up";

    // A second start hands over to the first and ends at once, without
    // touching the database the first one holds, saying so.
    const QString home = QDir(exercise.root()).absolutePath() + u'/';
    QProcess second;
    startProgram(second, exe, exercise.root(), instance, QProcess::MergedChannels);
    ASSERT_TRUE(second.waitForFinished(30000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(QString::fromLocal8Bit(second.readAll())
                    .contains(QStringLiteral("O programa já está aberto no exercício 2026 (pasta %1) e foi trazido para "
                                             "a frente.")
                                  .arg(home)));
    EXPECT_EQ(first.state(), QProcess::Running);

    // A start on another exercise's folder gets the open copy too, and is
    // told which it is and how to work on the one it asked for (in a
    // message box, which the termination request closes).
    QTemporaryDir other;
    IniFile(other.filePath(QStringLiteral("ZOBE.INI"))).writeString(QStringLiteral("ZOBE"), QStringLiteral("ano"),
                                                                    QStringLiteral("2025"));
    const QString otherHome = QDir(other.path()).absolutePath() + u'/';
    QProcess third;
    startProgram(third, exe, other.path(), instance, QProcess::MergedChannels);
    const QString expected =
        QStringLiteral("O programa já está aberto no exercício 2026 (pasta %1) e foi trazido para a frente. Só uma "
                       "cópia do programa fica aberta por usuário. Para trabalhar no exercício 2025 (pasta %2), feche "
                       "o programa aberto e abra-o de novo.")
            .arg(home, otherHome);
    EXPECT_TRUE(outputUntil(third, expected).contains(expected));
    EXPECT_EQ(third.state(), QProcess::Running); // its message box is open
    EXPECT_TRUE(endsInOrder(third));
    EXPECT_EQ(first.state(), QProcess::Running);

    // SIGTERM closes the program normally.
    EXPECT_TRUE(endsInOrder(first));
    EXPECT_FALSE(QFile::exists(SingleInstance::serverPath(instance)));
}

// Two copies of the program side by side, on two exercises: closing one
// (its exit clean-up runs) leaves the other at work, which still answers
// and comes to the front when asked, and closes in order itself later.
TEST(Program, ClosingOneCopyLeavesAnotherAtWork)
{
    QTemporaryDir bin;
    const QString exe = programCopy(bin);
    if (exe.isEmpty())
        GTEST_SKIP() << "program not built";
    ExerciseFixture exercise2026(2026);
    ExerciseFixture exercise2025(2025);
    exercise2026.closeConnections();
    exercise2025.closeConnections();

    const QString instanceA = QStringLiteral("zobetcepb-a-%1").arg(::getpid());
    const QString instanceB = QStringLiteral("zobetcepb-b-%1").arg(::getpid());
    QProcess a;
    QProcess b;
    startProgram(a, exe, exercise2026.root(), instanceA);
    startProgram(b, exe, exercise2025.root(), instanceB);
    ASSERT_TRUE(a.waitForStarted(10000) && b.waitForStarted(10000));
    ASSERT_TRUE(waitForSocket(SingleInstance::serverPath(instanceA), 60000, a)) << "copy A did not come up";
    ASSERT_TRUE(waitForSocket(SingleInstance::serverPath(instanceB), 60000, b)) << "copy B did not come up";
    const auto pidB = static_cast<pid_t>(b.processId());
    EXPECT_EQ(RunningCopies::ask(pidB, 5000).answer, RunningCopies::Answer::Working);

    EXPECT_TRUE(endsInOrder(a));
    EXPECT_EQ(b.state(), QProcess::Running);
    EXPECT_EQ(RunningCopies::ask(pidB, 5000).answer, RunningCopies::Answer::Working);
    EXPECT_EQ(SingleInstance(instanceB).activateRunning(10000), SingleInstance::Running::Shown);
    EXPECT_EQ(b.state(), QProcess::Running);
    EXPECT_TRUE(endsInOrder(b));
}

// A socket another user set up under the program's name (in a shared
// folder) is not a copy of the program: the start is not handed over to
// it, and the program opens, listening under the name itself. Nor does
// the folder of its sockets, made first by another user, stop it.
TEST(Program, StartsWhenAnotherUsersSocketHoldsItsNameOrItsFolder)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to run a process as another user";
    ProgramOn2026 on;
    if (on.exe.isEmpty())
        GTEST_SKIP() << "program not built";
    const QString& exe = on.exe;
    ExerciseFixture& exercise = on.exercise;
    QTemporaryDir shared;
    ASSERT_EQ(::chmod(QFile::encodeName(shared.path()).constData(), 01777), 0);
    const QString path = shared.filePath(QStringLiteral("zobetcepb-it-%1").arg(::getpid()));
    ForeignListener foreign(path);
    ASSERT_TRUE(foreign.ready());

    QProcess program;
    startProgram(program, exe, exercise.root(), path, QProcess::MergedChannels);
    const QString notice = QStringLiteral("Um programa de outro usuário responde no endereço de comunicação deste "
                                          "programa (%1) e não foi atendido: o programa abre normalmente.")
                               .arg(path);
    EXPECT_TRUE(outputUntil(program, notice, 60000).contains(notice));
    EXPECT_EQ(foreign.next(), 'E'); // connected to, never asked to show
    const auto ownSocket = [&] {
        struct stat st {};
        return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && st.st_uid == ::getuid();
    };
    ASSERT_TRUE(waitForSocket(path, 60000, program, ownSocket)) << "the program did not come up";
    SingleInstance later(path);
    EXPECT_EQ(later.activateRunning(10000), SingleInstance::Running::Shown);
    EXPECT_EQ(later.runningExercise(), QStringLiteral("2026"));
    EXPECT_TRUE(endsInOrder(program));

    // The folder of its sockets taken by another user: it says that the
    // one-copy rule cannot be kept (on stderr, and in its box, open until it
    // is asked to end) and opens.
    const QString name = QStringLiteral("zobetcepb-it-%1").arg(::getpid());
    TakenSocketFolder folder(name);
    ASSERT_TRUE(folder.ready);
    QProcess unguarded;
    {
        const EnvSet tmpdir("TMPDIR", QFile::encodeName(folder.tmp.path()));
        const EnvSet runtime("XDG_RUNTIME_DIR", std::nullopt);
        startProgram(unguarded, exe, exercise.root(), name, QProcess::MergedChannels);
    }
    const QString said = takenFolderWarning(folder.taken).replace(u'\r', u' ');
    EXPECT_TRUE(outputUntil(unguarded, said, 60000).contains(said));
    EXPECT_EQ(unguarded.state(), QProcess::Running); // its message box is open
    EXPECT_TRUE(endsInOrder(unguarded));
}

// Under a file-size limit (ulimit -f) the system ends a process that writes
// past it. The database engine makes two tables of 1 MB in files of its
// lock folder as it starts: under a smaller limit the program died there
// without a word; it now says why it cannot open, and ends. Under a limit
// the engine can live with, the program opens (a write past the limit is
// then said by the save, not fatal).
TEST(Program, UnderAFileSizeLimitOpensOrSaysWhyItCannot)
{
    ProgramOn2026 on;
    if (on.exe.isEmpty())
        GTEST_SKIP() << "program not built";
    const QString& exe = on.exe;
    ExerciseFixture& exercise = on.exercise;
    struct Case {
        rlim_t limit;
        bool opens;
    };
    for (const Case c : {Case{512 * 1024, false}, Case{2 * 1024 * 1024, true}}) {
        SCOPED_TRACE(c.limit);
        // A lock folder of its own, so that the engine makes its tables anew.
        QTemporaryDir lock;
        const QString instance = QStringLiteral("zobetcepb-limit-%1").arg(::getpid());
        QProcess program;
        program.setChildProcessModifier([limit = c.limit] {
            std::signal(SIGXFSZ, SIG_DFL);
            rlimit l {};
            ::getrlimit(RLIMIT_FSIZE, &l);
            l.rlim_cur = limit;
            ::setrlimit(RLIMIT_FSIZE, &l);
        });
        {
            const EnvSet folder("FIREBIRD_LOCK", QFile::encodeName(lock.path()));
            startProgram(program, exe, exercise.root(), instance, QProcess::MergedChannels);
        }
        ASSERT_TRUE(program.waitForStarted(10000));
        if (c.opens) {
            EXPECT_TRUE(waitForSocket(SingleInstance::serverPath(instance), 60000, program))
                << program.readAll().constData();
            EXPECT_TRUE(endsInOrder(program));
            continue;
        }
        const QString said = QStringLiteral("A Base de Dados não pode ser aberta: o limite de tamanho de arquivo "
                                            "deste programa (ulimit -f) é de 512 KB, e o gerenciador de banco de "
                                            "dados precisa gravar arquivos de controle de 1024 KB na pasta %1. "
                                            "Aumente esse limite, ou retire-o, e abra o programa de novo.")
                                 .arg(lock.path());
        EXPECT_TRUE(outputUntil(program, said).contains(said));
        EXPECT_EQ(program.state(), QProcess::Running); // its message box is open
        ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
        ASSERT_TRUE(program.waitForFinished(30000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 1);
    }
}

