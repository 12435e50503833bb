// Shows, on an exercise, one window built on the shared form base as the
// program does, so that the usage-statistics client reports its page view
// as the program's settings ([Analytics]) allow; saves the window's
// picture, prints the "analytics" section of the exercise's ZOBE.INI and
// how long releasing the client took.
//
//   ZOBETCEPB_HOME=<demo> usage_stats_demo <picture.png> [--wait]
//
// --wait lets the hit finish before the client is released; without it the
// client is released at once, as when the program closes.

#include "app/gui/ProgramSeams.h"
#include "platform/db/FbApi.h"
#include "platform/gui/QtMessageService.h"
#include "platform/ini/IniFile.h"
#include "platform/services/MessageService.h"
#include "shell/BaseDados.h"
#include "shell/ConfigPaths.h"
#include "shell/gui/TForm.h"
#include "shell/gui/ZobeApplication.h"
#include "telemetry/GoogleAnalytics.h"
#include "telemetry/TGoogleAnalytics.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QVBoxLayout>
#include <cstdio>
#include <memory>

class TFrmDemonstracaoUso : public TForm {
    Q_OBJECT
public:
    TFrmDemonstracaoUso()
    {
        setWindowTitle(QStringLiteral("Demonstração"));
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(new QLabel(QStringLiteral("Janela da base comum: ao ser exibida, registra uma visualização.")));
        resize(420, 120);
    }
};

int main(int argc, char** argv)
{
    FbApi::prepareEnvironment();
    ZobeApplication app(argc, argv);
    setMessageService(std::make_shared<QtMessageService>());
    installProgramSeams();
    if (argc < 2) {
        std::fprintf(stderr, "uso: usage_stats_demo <imagem.png> [--wait]\n");
        return 2;
    }
    const bool wait = argc > 2 && QByteArray(argv[2]) == "--wait";
    std::unique_ptr<Tdm> module;
    try {
        module = std::make_unique<Tdm>();
    } catch (const std::exception&) {
        return 1; // the data module has told the user why
    }
    {
        TFrmDemonstracaoUso window;
        window.show();
        QCoreApplication::processEvents();
        window.grab().save(QString::fromLocal8Bit(argv[1]));
    }
    IGoogleAnalytics& client = GetInstanciaGoogleAnalytics();
    std::printf("tid=%s uid=%s url=%s\n", qPrintable(client.GooglePropertyID()), qPrintable(client.UserID()),
                qPrintable(client.URL()));
    if (auto* real = dynamic_cast<TGoogleAnalytics*>(&client); real && wait)
        real->WaitForHits();

    QElapsedTimer closing;
    closing.start();
    FinalizaGoogleAnalytics();
    std::printf("cliente liberado em %lld ms\n", static_cast<long long>(closing.elapsed()));

    IniFile ini(CaminhoZobeIni());
    for (const QString& key : ini.keys(QStringLiteral("analytics")))
        std::printf("[analytics] %s=%s\n", qPrintable(key), qPrintable(ini.readString(QStringLiteral("analytics"), key)));
    return 0;
}

#include "usage_stats_demo.moc"
