// Entry point of the test programs that open windows: the program's own
// application object, whose event dispatch hands failures to the global
// handler, on the offscreen platform.

#include "shell/gui/ZobeApplication.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    prepareTestEnvironment();
    ZobeApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TCE-PB"));
    return testExitCode(RUN_ALL_TESTS());
}
