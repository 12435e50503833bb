/*
 * Prepares the process environment for test programs, turns a run's counts into an exit code and
 * swaps single variables for a scope. prepareTestEnvironment must run before the application
 * object exists, because Qt reads the platform then.
 */
#include "support/TestEnvironment.h"

#include "platform/db/FbApi.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <cstdlib>
#include <gtest/gtest.h>
#include <unistd.h>

void prepareTestEnvironment()
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    FbApi::prepareEnvironment();
    if (!std::getenv("XDG_RUNTIME_DIR")) {
        // Qt wants a private runtime folder; without one it warns on every start.
        const QString runtime = QDir::tempPath() + QStringLiteral("/zobetcepb-runtime-%1").arg(getuid());
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        setenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit().constData(), 1);
    }
    // Tests never read a developer's own settings file.
    const QString settings = QDir::tempPath() + QStringLiteral("/zobetcepb-test-settings-none.ini");
    setenv("ZOBE_SETTINGS", settings.toLocal8Bit().constData(), 0);
}

int testExitCode(int result)
{
    const ::testing::UnitTest& run = *::testing::UnitTest::GetInstance();
    // Three skipped and none passed gives 77; one pass beside them leaves 0, and a failing result
    // goes through unchanged.
    if (result == 0 && run.skipped_test_count() > 0 && run.successful_test_count() == 0
        && run.failed_test_count() == 0)
        return 77;
    return result;
}

// m_had is kept apart because qgetenv returns an empty array both for an unset variable and for an
// empty one. The name's pointer is stored, not copied, so its text must outlive the object.
EnvSet::EnvSet(const char* name, const std::optional<QByteArray>& value)
    : m_name(name), m_old(qgetenv(name)), m_had(qEnvironmentVariableIsSet(name))
{
    if (value)
        qputenv(name, *value);
    else
        qunsetenv(name);
}

EnvSet::~EnvSet()
{
    if (m_had)
        qputenv(m_name, m_old);
    else
        qunsetenv(m_name);
}
