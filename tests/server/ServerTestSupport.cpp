/*
 * Takes the test server's description from the environment, skips the test when part of it is
 * missing, and otherwise builds an exercise where the server can reach it and hands it over.
 * ServerExerciseTest::SetUp depends on ServerTest::SetUp having run, since server() dereferences
 * the optional filled there and connect() goes by the account put in the environment there.
 */
#include "ServerTestSupport.h"

#include "platform/db/DatabaseSettings.h"

#include <cstdlib>
#include <stdexcept>

namespace servertest {

namespace {
QString env(const char* name)
{
    return QString::fromLocal8Bit(qgetenv(name));
}
} // namespace

std::optional<TestServer> testServer(QString* whyNot)
{
    TestServer s{env("ZOBE_TEST_FB_SERVER"), env("ZOBE_TEST_FB_USER"), env("ZOBE_TEST_FB_PASSWORD"),
                 env("ZOBE_TEST_FB_DIR")};
    QString missing;
    // The first unset variable is the one named; an empty password alone does not skip the test.
    if (s.server.isEmpty())
        missing = QStringLiteral("ZOBE_TEST_FB_SERVER");
    else if (s.user.isEmpty())
        missing = QStringLiteral("ZOBE_TEST_FB_USER");
    else if (s.folder.isEmpty())
        missing = QStringLiteral("ZOBE_TEST_FB_DIR");
    if (missing.isEmpty())
        return s;
    if (whyNot)
        *whyNot = QStringLiteral("no Firebird server for the server tests (%1 not set): run them through "
                                 "scripts/with-test-server.sh, as ./test.sh does, as root or with sudo")
                      .arg(missing);
    return std::nullopt;
}

void ServerTest::SetUp()
{
    QString why;
    m_server = testServer(&why);
    if (!m_server)
        GTEST_SKIP() << why.toStdString();
    qputenv("ZOBE_DB_USER", m_server->user.toLocal8Bit());
    qputenv("ZOBE_DB_PASSWORD", m_server->password.toLocal8Bit());
}

std::unique_ptr<Connection> ServerTest::connect(const QString& path) const
{
    return std::make_unique<Connection>(DatabaseSettings::load().paramsFor(m_server->server + u':' + path));
}

void ServerExerciseTest::SetUp()
{
    ServerTest::SetUp();
    // GTEST_SKIP returns from the base's SetUp only, so without this check server() would read an
    // empty optional.
    if (IsSkipped())
        return;
    m_dir = std::make_unique<QTemporaryDir>(server().folder + QStringLiteral("/exercicio-XXXXXX"));
    if (!m_dir->isValid())
        throw std::runtime_error("cannot create a folder in ZOBE_TEST_FB_DIR");
    m_fx = std::make_unique<ExerciseFixture>(2026, m_dir->path());
    if (m_demo)
        m_fx->seedDemo();
    // After seeding, so that the demo's rows are in the database before the server takes it over.
    m_fx->holdOnServer(server().server);
}

qint64 attachmentId(Connection& c)
{
    return c.scalar(QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE")).asInt();
}

} // namespace servertest
