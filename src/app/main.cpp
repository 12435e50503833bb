#include "app/gui/ProgramSeams.h"
#include "controls/LookAndFeel.h"
#include "platform/dataset/DesignMode.h"
#include "platform/db/FbApi.h"
#include "platform/gui/QtMessageService.h"
#include "platform/os/AppPaths.h"
#include "platform/os/RunningCopies.h"
#include "platform/os/SingleInstance.h"
#include "platform/os/TerminationSignals.h"
#include "platform/report/gui/ReportPreview.h"
#include "platform/services/Errors.h"
#include "platform/services/MessageService.h"
#include "shell/AppException.h"
#include "shell/BaseDados.h"
#include "shell/ConfigPaths.h"
#include "shell/ErrorHandlerInstall.h"
#include "shell/ProcessCleanup.h"
#include "shell/SaveErrorInterpreter.h"
#include "shell/SecondStart.h"
#include "shell/TdmMainWindowData.h"
#include "shell/gui/ProgramStart.h"
#include "shell/gui/ScreenRegistry.h"
#include "shell/gui/TFrmPrincipalPB9.h"
#include "shell/gui/ZobeApplication.h"

#include <cstdio>
#include <memory>

int main(int argc, char** argv)
{
    FbApi::prepareEnvironment();
    ZobeApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TCE-PB"));
    setMessageService(std::make_shared<QtMessageService>());
    setReportPresenter(std::make_shared<QtReportPresenter>());
    // The windows of the form base report their page views to the
    // usage-statistics client.
    installProgramSeams();
    // "design" [ignorapk] on the command line: the database layer's rules
    // for surrogate keys and the report of empty required fields.
    DesignMode::setArguments(QCoreApplication::arguments());

    // A termination request closes the program in order, even with a modal
    // window open: every event loop ends, the main window is destroyed
    // (running the exit clean-up) and the database closed.
    TerminationSignals::install([](int) { TerminationSignals::quitAllEventLoops(); });

    // This copy tells the exit clean-up of the others that it is at work,
    // from now until its database is closed.
    RunningCopies::Responder responder;

    // Failed saves are explained by the constraint they name, reading the
    // exercise's database on a connection of their own.
    setSaveErrorEnvironment({[] { return RetornaCaminho(QStringLiteral("B")) + QStringLiteral("ZOBE")
                                         + LeZobeIni(QStringLiteral("ano")) + QStringLiteral(".FDB"); },
                             [](const QString& alias, const QString& keyword) { return RetornaFiltroDB(alias, keyword); }});
    setSaveErrorInterpreter([](const QString& text) { TrataErroGravacao(text); });

    ScreenRegistry::registerScreens();
    ProgramStart::idiomaPortugues(app);
    installLookAndFeel(app);

    // One copy per user, unless the configuration lets several run side by
    // side: a later start hands over to the running copy, which comes to
    // the front, and ends before touching any database, saying what it
    // found (a box when the open copy is not what was asked for, or does
    // not come at once).
    const bool oneCopy = ProcessCleanup::skipReason().isEmpty();
    SingleInstance instance;
    if (oneCopy) {
        const SingleInstance::Running running = instance.activateRunning();
        const SecondStart::Notice notice = SecondStart::notice(running, instance, LeZobeIni(QStringLiteral("ano")),
                                                               AppPaths::programFolder());
        if (!notice.text.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(QString(notice.text).replace(u'\r', u' ')));
            std::fflush(stderr);
            if (notice.box)
                messages().information(notice.boxText);
        }
        if (notice.ends)
            return 0;
    }

    // The shared data module comes first: it finds the configuration, opens
    // the exercise's database and loads the client register and the rules
    // object. When the database cannot be reached it has told the user and
    // asked for the end of the program.
    std::unique_ptr<Tdm> dataModule = ProgramStart::criaModuloDeDados();
    if (!dataModule)
        return 1;
    // After a lost connection the global handler reopens the host database.
    setHostConnectionProvider([] { return dm ? &dm->Conexao : nullptr; });
    // The database engine has set signal handlers of its own by now.
    TerminationSignals::install();

    if (oneCopy) {
        instance.setIdentity(LeZobeIni(QStringLiteral("ano")).trimmed(), AppPaths::programFolder());
        if (!instance.listen())
            std::fprintf(stderr, "%s\n",
                         qPrintable(QStringLiteral("Não foi possível abrir o endereço de comunicação %1: uma nova "
                                                   "abertura do programa não encontrará esta cópia e abrirá outra.")
                                        .arg(instance.serverPath())));
    }
    TdmMainWindowData data(*dataModule);
    TFrmPrincipalPB9 window(data);
    QObject::connect(&instance, &SingleInstance::showRequested, &window, &TFrmPrincipalPB9::bringToFront);
    window.showMaximized();
    const int code = app.exec();
    // The main window has closed: what is left is ending in order.
    responder.setEnding();
    return code;
}
