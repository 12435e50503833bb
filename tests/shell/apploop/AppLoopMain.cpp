// This test program runs under the program's own application class, whose
// event dispatch catches failures of event handlers and slots, so it has its
// own entry point in place of the shared one (which makes a plain
// QApplication). The rest of the set-up is the same.

#include "platform/db/FbApi.h"
#include "shell/gui/ZobeApplication.h"

#include <QDir>
#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    FbApi::prepareEnvironment();
    const QString settings = QDir::tempPath() + QStringLiteral("/zobetcepb-test-settings-none.ini");
    setenv("ZOBE_SETTINGS", settings.toLocal8Bit().constData(), 0);
    ZobeApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TCE-PB"));
    return RUN_ALL_TESTS();
}
