#include "platform/db/FbApi.h"
#include "platform/gui/QtMessageService.h"
#include "platform/os/SingleInstance.h"
#include "platform/os/TerminationSignals.h"
#include "platform/services/MessageService.h"
#include "shell/ShellDataModule.h"
#include "shell/gui/ScreenRegistry.h"
#include "shell/gui/TFrmPrincipalPB9.h"

#include <QApplication>
#include <memory>

int main(int argc, char** argv)
{
    FbApi::prepareEnvironment();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TCE-PB"));
    setMessageService(std::make_shared<QtMessageService>());

    // A termination request closes the program in order, even with a modal
    // window open: every event loop ends, the main window is destroyed
    // (running the exit clean-up) and the database closed.
    TerminationSignals::install([](int) { TerminationSignals::quitAllEventLoops(); });

    // Give way to a copy already running: it comes to the front.
    SingleInstance instance;
    if (instance.activateRunning())
        return 0;

    ScreenRegistry::registerScreens();
    std::unique_ptr<ShellDataModule> dm = ShellDataModule::create();
    if (!dm)
        return 1; // the database cannot be reached; the message was shown
    // The database engine has set its own signal handlers by now.
    TerminationSignals::install();

    instance.listen();
    TFrmPrincipalPB9 window(*dm);
    QObject::connect(&instance, &SingleInstance::showRequested, &window, &TFrmPrincipalPB9::bringToFront);
    window.showMaximized();
    return app.exec();
}
