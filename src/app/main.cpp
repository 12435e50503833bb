#include "platform/db/FbApi.h"
#include "platform/gui/QtMessageService.h"
#include "platform/services/Errors.h"
#include "shell/BaseDados.h"
#include "shell/CadCli.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <memory>

int main(int argc, char** argv)
{
    FbApi::prepareEnvironment();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TCE-PB"));
    setMessageService(std::make_shared<QtMessageService>());

    // The shared data module comes first: it finds the configuration, opens
    // the exercise's database and loads the client register and the rules
    // object. When the database cannot be reached it has told the user and
    // asked for the end of the program.
    std::unique_ptr<Tdm> dataModule;
    try {
        dataModule = std::make_unique<Tdm>();
    } catch (const Abort&) {
        return messages().endRequested() ? 1 : 0;
    } catch (const std::exception& e) {
        messages().error(QString::fromUtf8(e.what()));
        return 1;
    }

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("TCE-PB - Exercício ") + dm->CadCli->Exercicio());
    window.statusBar()->addWidget(new QLabel(dm->CadCli->CLNT1()));
    window.statusBar()->addPermanentWidget(new QLabel(QStringLiteral("Versão ") + QStringLiteral(ZOBE_VERSION)));
    window.resize(1024, 700);
    window.show();
    return app.exec();
}
