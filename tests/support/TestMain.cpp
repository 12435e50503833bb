// Test entry point: Qt on the offscreen platform unless another was asked
// for (an explicit xcb under Xvfb still wins), the engine's lock folder set
// before any Firebird call, and the program's own application object (whose
// event dispatch hands failures to the global handler) for widget tests.

#include "platform/db/FbApi.h"
#include "shell/gui/ZobeApplication.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <cstdlib>
#include <gtest/gtest.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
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
    ZobeApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TCE-PB"));
    return RUN_ALL_TESTS();
}
