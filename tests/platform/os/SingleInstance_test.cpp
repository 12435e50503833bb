#include "platform/os/SingleInstance.h"
#include "support/ForeignListener.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// An environment variable set for the life of the object.
class EnvSet {
public:
    EnvSet(const char* name, const std::optional<QByteArray>& value) : m_name(name), m_old(qgetenv(name))
    {
        m_had = qEnvironmentVariableIsSet(name);
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    ~EnvSet()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char* m_name;
    QByteArray m_old;
    bool m_had = false;
};

} // namespace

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
// folder and checked. A folder someone else owns, or a link, is not used.
TEST(SingleInstance, KeepsItsSocketInAFolderOnlyTheUserReaches)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to give a folder to another user";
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
    };
    const auto folder = [](const QString& p, mode_t m, uid_t owner) {
        QDir().mkpath(p);
        ::chmod(QFile::encodeName(p).constData(), m);
        (void)!::chown(QFile::encodeName(p).constData(), owner, static_cast<gid_t>(-1));
    };
    const Case cases[] = {
        {"the runtime folder, private", [&] { folder(runtime, 0700, ::getuid()); }, true, runtime},
        {"the runtime folder open to others", [&] { folder(runtime, 0755, ::getuid()); }, true, own},
        {"the runtime folder of another user", [&] { folder(runtime, 0700, nobodyUid()); }, true, own},
        {"no runtime folder", [] {}, false, own},
        {"its own folder left open", [&] { folder(own, 0777, ::getuid()); }, false, own},
        {"the name taken by another user", [&] { folder(own, 0700, nobodyUid()); }, false, QString()},
        {"the name a link to a folder", [&] {
             folder(runtime, 0700, ::getuid());
             QFile::link(runtime, own);
         }, false, QString()},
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
        EXPECT_EQ(SingleInstance::privateFolder(), c.expected);
        EXPECT_EQ(SingleInstance::serverPath(QStringLiteral("nome")),
                  (c.expected.isEmpty() ? QDir::tempPath() : c.expected) + QStringLiteral("/nome"));
        if (c.expected == own) {
            EXPECT_EQ(mode(own), 0700u);
        }
        // A path is a path of its own.
        EXPECT_EQ(SingleInstance::serverPath(QStringLiteral("/x/y")), QStringLiteral("/x/y"));
    }
}
