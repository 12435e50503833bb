// Entry point of the test programs that need no window: a GUI application
// object without widgets (the report layer paints and measures text), on
// the offscreen platform. These programs link only the core library, so a
// widget used by core logic fails their build.

#include "support/TestEnvironment.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    prepareTestEnvironment();
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("TCE-PB"));
    return testExitCode(RUN_ALL_TESTS());
}
