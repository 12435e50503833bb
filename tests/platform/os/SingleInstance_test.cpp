#include "platform/os/SingleInstance.h"
#include "support/ForeignListener.h"
#include "support/TestEnvironment.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

// A socket under the program's name that a process of another user set up
// (in a folder anyone may write) is not this user's copy: it is asked
// nothing and obeyed in nothing, so the start goes on.
TEST(SingleInstance, ASocketOfAnotherUserIsNotObeyed)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to run a process as another user";
    QTemporaryDir shared;
    ASSERT_EQ(::chmod(QFile::encodeName(shared.path()).constData(), 01777), 0);
    const QString path = shared.filePath(QStringLiteral("FrmPrincipalPB2019-%1").arg(::getuid()));
    ForeignListener foreign(path);
    ASSERT_TRUE(foreign.ready());
    SingleInstance later(path);
    EXPECT_EQ(later.activateRunning(5000), SingleInstance::Running::Foreign);
    EXPECT_EQ(foreign.next(), 'E'); // connected to, never asked to show
    EXPECT_TRUE(later.runningHome().isEmpty());
}

// The sockets live in a folder of the user's own that no one else may
// enter: the runtime folder when it is so, else one made in the temporary
// folder and checked. A folder someone else owns, or a link, is not used,
// and no socket goes anywhere else (the temporary folder itself is open to
// anyone's socket under the name): the start is told why.
TEST(SingleInstance, KeepsItsSocketInAFolderOnlyTheUserReaches)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to give a folder to another user";
    using Problem = SingleInstance::Folder::Problem;
    QTemporaryDir base;
    const QString tmp = base.filePath(QStringLiteral("tmp"));
    const QString runtime = base.filePath(QStringLiteral("run"));
    const QString own = tmp + QStringLiteral("/zobetcepb-%1").arg(::getuid());
    const auto mode = [](const QString& p) {
        struct stat st {};
        return ::lstat(QFile::encodeName(p).constData(), &st) == 0 ? (st.st_mode & 07777) : 0u;
    };
    struct Case {
        const char* name;
        std::function<void()> prepare;
        bool runtimeSet;
        QString expected; // the folder, empty for none
        Problem problem;
    };
    const auto folder = [](const QString& p, mode_t m, uid_t owner) {
        QDir().mkpath(p);
        ::chmod(QFile::encodeName(p).constData(), m);
        (void)!::chown(QFile::encodeName(p).constData(), owner, static_cast<gid_t>(-1));
    };
    const Case cases[] = {
        {"the runtime folder, private", [&] { folder(runtime, 0700, ::getuid()); }, true, runtime, Problem::None},
        {"the runtime folder open to others", [&] { folder(runtime, 0755, ::getuid()); }, true, own, Problem::None},
        {"the runtime folder of another user", [&] { folder(runtime, 0700, nobodyUid()); }, true, own, Problem::None},
        {"no runtime folder", [] {}, false, own, Problem::None},
        {"its own folder left open", [&] { folder(own, 0777, ::getuid()); }, false, own, Problem::None},
        {"the name taken by another user", [&] { folder(own, 0777, nobodyUid()); }, false, QString(),
         Problem::OtherOwner},
        {"the name a link to a folder", [&] {
             folder(runtime, 0700, ::getuid());
             QFile::link(runtime, own);
         }, false, QString(), Problem::NotAFolder},
        {"the name a file", [&] { QFile f(own); f.open(QIODevice::WriteOnly); }, false, QString(),
         Problem::NotAFolder},
        {"no temporary folder", [&] { QDir(tmp).removeRecursively(); }, false, QString(), Problem::CannotMake},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(tmp).removeRecursively();
        QDir(runtime).removeRecursively();
        QDir().mkpath(tmp);
        c.prepare();
        const EnvSet tmpdir("TMPDIR", QFile::encodeName(tmp));
        const EnvSet xdg("XDG_RUNTIME_DIR",
                         c.runtimeSet ? std::optional<QByteArray>(QFile::encodeName(runtime)) : std::nullopt);
        const SingleInstance::Folder f = SingleInstance::socketFolder();
        EXPECT_EQ(f.path, c.expected);
        EXPECT_EQ(f.problem, c.problem);
        EXPECT_EQ(f.refused, c.problem == Problem::None ? QString() : own);
        EXPECT_EQ(f.owner, c.problem == Problem::OtherOwner ? QStringLiteral("nobody") : QString());
        EXPECT_EQ(f.error, c.problem == Problem::CannotMake ? ENOENT : 0);
        EXPECT_EQ(SingleInstance::serverPath(QStringLiteral("nome")),
                  c.expected.isEmpty() ? QString() : c.expected + QStringLiteral("/nome"));
        if (c.expected == own) {
            EXPECT_EQ(mode(own), 0700u);
        }
        // A path is a path of its own.
        EXPECT_EQ(SingleInstance::serverPath(QStringLiteral("/x/y")), QStringLiteral("/x/y"));
    }
}
