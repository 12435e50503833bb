#include "platform/db/DatabaseSettings.h"
#include "platform/db/FbApi.h"
#include "platform/gui/QtMessageService.h"
#include "platform/ini/IniFile.h"
#include "platform/os/AppPaths.h"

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

    IniFile ini(AppPaths::programFolder() + QStringLiteral("ZOBE.INI"));
    const QString year = ini.readString(QStringLiteral("ZOBE"), QStringLiteral("ano"));
    QString base = ini.readString(QStringLiteral("ZOBE"), QStringLiteral("Caminho_Base_Dados"));
    const QString database = base + QStringLiteral("ARQ") + year + QStringLiteral("/ZOBE") + year
        + QStringLiteral(".FDB");
    if (!Connection::test(DatabaseSettings::load().paramsFor(database))) {
        messages().show({QStringLiteral("Erro na Base de Dados"),
                         QStringLiteral("Base de Dados do sistema não encontrada !!! O Sistema será finalizado."),
                         MsgIcon::Error, BtnOk, BtnOk});
        return 1;
    }

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("TCE-PB - Exercício ") + year);
    window.statusBar()->addWidget(new QLabel(QStringLiteral("Versão ") + QStringLiteral(ZOBE_VERSION)));
    window.resize(1024, 700);
    window.show();
    return app.exec();
}
