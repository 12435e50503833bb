// Drives the real program through "Consulta SAGRES" and saves screenshots:
// the main window with its MUNICIPAL group open, the consultation menu,
// each listing filled from the sample server, and, with "erro", the first
// listing's error message (or, with "espera", its wait window).
//
//   sagres_listings_shots <pasta-das-imagens> [dados|erro|espera]
//
// Run by scripts/sagres_demo_shots.sh, which builds the demo exercise and
// starts scripts/sagres_sample_server.py; never run as a test.

#include "controls/LookAndFeel.h"
#include "controls/TEvDateEdit.h"
#include "platform/db/FbApi.h"
#include "platform/gui/QtMessageService.h"
#include "platform/services/MessageService.h"
#include "reports/TDM_SAGRES_Listagem.h"
#include "reports/gui/TFrmConsultaSagres.h"
#include "reports/gui/TFRelatorio.h"
#include "reports/gui/TFrmSAGRES_Listagem.h"
#include "platform/report/ReportPresenter.h"
#include "platform/report/gui/ReportPreview.h"
#include "shell/BaseDados.h"
#include "shell/TdmMainWindowData.h"
#include "shell/gui/ScreenRegistry.h"
#include "shell/gui/TFrmPrincipalPB9.h"
#include "shell/gui/ZobeApplication.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableView>
#include <QTimer>
#include <QToolBox>
#include <QToolButton>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

QString g_folder;

void shot(const QString& name)
{
    QApplication::processEvents();
    const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
    const QString path = g_folder + QLatin1Char('/') + name + QStringLiteral(".png");
    screen.save(path);
    std::printf("%s\n", qPrintable(path));
}

// Steps run one after the other; each waits until its condition holds
// (the window it needs is up), polling, so modal loops in between do not matter.
struct Step {
    std::function<bool()> ready;
    std::function<void()> act;
};
std::vector<Step> g_steps;
size_t g_next = 0;

void runSteps()
{
    if (g_next >= g_steps.size()) {
        QApplication::exit(0);
        return;
    }
    Step& s = g_steps[g_next];
    if (s.ready()) {
        ++g_next;
        // Act from a fresh event, so that a modal window it opens does not
        // keep this poll on the stack.
        QTimer::singleShot(0, [act = s.act] { act(); });
    }
    QTimer::singleShot(300, runSteps);
}

template <class W> W* modal(const QString& name)
{
    auto* w = qobject_cast<W*>(QApplication::activeModalWidget());
    return w && w->objectName() == name ? w : nullptr;
}

TFrmConsultaSagres* menu()
{
    return modal<TFrmConsultaSagres>(QStringLiteral("FrmConsultaSagres"));
}

TFrmSAGRES_Listagem* listing()
{
    return qobject_cast<TFrmSAGRES_Listagem*>(QApplication::activeModalWidget());
}

void openListing(int option)
{
    g_steps.push_back({[] { return menu() != nullptr; }, [option] { menu()->opcao(option)->click(); }});
}

void fillAndList(int unit)
{
    g_steps.push_back({[] { return listing() != nullptr; }, [unit] {
                           TFrmSAGRES_Listagem* w = listing();
                           w->CbUnidGe->setCurrentIndex(unit);
                           w->EdDtIni->setDate(QDate(2026, 1, 1));
                           w->EdDtFim->setDate(QDate(2026, 1, 31));
                           if (w->CbTipoEnvio)
                               w->CbTipoEnvio->setCurrentIndex(1);
                           w->BTNPROCURAR->click();
                       }});
}

void shotListingAndClose(const QString& name, int row = 0)
{
    g_steps.push_back({[] {
                           TFrmSAGRES_Listagem* w = listing();
                           return w && !w->dataModule().procurando() && w->dataModule().CDS.isActive();
                       },
                       [name, row] {
                           TFrmSAGRES_Listagem* w = listing();
                           QTableView* main = w->grid(w->listing().grids.front().name);
                           if (main->model()->rowCount() > row)
                               main->setCurrentIndex(main->model()->index(row, 0));
                           shot(name);
                           w->reject();
                       }});
}

// The listing on screen goes to the print preview and then to the
// report-layout manager; each is photographed and closed.
void shotPrintingAndClose(const QString& name)
{
    g_steps.push_back({[] {
                           TFrmSAGRES_Listagem* w = listing();
                           return w && !w->dataModule().procurando() && w->dataModule().CDS.isActive();
                       },
                       [name] {
                           shot(name);
                           listing()->BtnImprimir->click();
                       }});
    g_steps.push_back({[] { return QApplication::activeModalWidget()
                                   && QApplication::activeModalWidget()->objectName() == QStringLiteral("ReportPreview"); },
                       [name] {
                           QWidget* preview = QApplication::activeModalWidget();
                           QTimer::singleShot(500, [preview, name] {
                               shot(name + QStringLiteral("-impressao"));
                               preview->close();
                           });
                       }});
    g_steps.push_back({[] { return listing() != nullptr; }, [] { listing()->BitLayoutMail->click(); }});
    auto manager = []() -> QWidget* {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TFRelatorio*>(w) && w->isVisible())
                return w;
        return nullptr;
    };
    g_steps.push_back({[manager] { return manager() != nullptr; },
                       [name, manager] {
                           QWidget* janela = manager();
                           QTimer::singleShot(500, [janela, name] {
                               shot(name + QStringLiteral("-layout"));
                               janela->close();
                           });
                       }});
    g_steps.push_back({[] { return listing() != nullptr; }, [] { listing()->reject(); }});
}

} // namespace

int main(int argc, char** argv)
{
    FbApi::prepareEnvironment();
    ZobeApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TCE-PB"));
    setMessageService(std::make_shared<QtMessageService>());
    setReportPresenter(std::make_shared<QtReportPresenter>());
    if (argc < 2) {
        std::fprintf(stderr, "uso: sagres_listings_shots <pasta> [dados|erro|espera]\n");
        return 2;
    }
    g_folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    QDir().mkpath(g_folder);
    const QString mode = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("dados");

    ScreenRegistry::registerScreens();
    installLookAndFeel(app);
    std::unique_ptr<Tdm> dataModule;
    try {
        dataModule = std::make_unique<Tdm>();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    TdmMainWindowData data(*dataModule);
    TFrmPrincipalPB9 window(data);
    window.resize(1280, 760);
    window.show();

    // The user's way in: the MUNICIPAL group of the side bar, "Consulta SAGRES".
    g_steps.push_back({[&] { return window.isVisible(); }, [&] {
                           window.RzGroupBar1->setCurrentIndex(window.RzGroupBar1->count() - 1);
                           if (mode == QStringLiteral("dados"))
                               shot(QStringLiteral("00-principal"));
                       }});
    g_steps.push_back({[&] { return window.BtnConsultaSAGRES->isVisible(); },
                       [&] { window.BtnConsultaSAGRES->click(); }});
    if (mode == QStringLiteral("dados")) {
        g_steps.push_back({[] { return menu() != nullptr; }, [] { shot(QStringLiteral("01-menu")); }});
        openListing(9);
        g_steps.push_back({[] { return listing() != nullptr; }, [] { shot(QStringLiteral("02-empenhos-vazio")); }});
        fillAndList(0);
        shotListingAndClose(QStringLiteral("03-empenhos"), 1);
        g_steps.push_back({[] { return menu() != nullptr; }, [] { shot(QStringLiteral("04-menu-marcado")); }});
        const std::pair<int, const char*> others[] = {
            {0, "05-liquidacoes"},  {1, "06-restos-cancelados"}, {2, "07-pagamentos"},
            {3, "08-envios"},       {4, "09-restos-liquidacoes"}, {5, "10-estornos-liquidacoes"},
            {6, "11-restos-estornos-pagamentos"}, {7, "12-estornos"}, {8, "13-restos-retencoes"},
            {10, "14-restos-pagamentos"}, {11, "15-restos-estornos-retencoes"}, {12, "16-retencoes"},
            {13, "17-estornos-retencoes"}, {14, "18-estornos-pagamentos"}, {15, "19-restos-inscritos"},
            {16, "20-restos-estornos-liquidacoes"}, {9, "22-empenhos"}};
        for (const auto& [option, name] : others) {
            openListing(option);
            fillAndList(0);
            // The liquidations (invoices under each row), the payments (a
            // total) and the commitments (their number and period beside
            // the year) are printed too.
            if (option == 0 || option == 2 || option == 9)
                shotPrintingAndClose(QString::fromLatin1(name));
            else
                shotListingAndClose(QString::fromLatin1(name));
        }
        // The chamber's unit: the sample service has nothing for it.
        openListing(2);
        fillAndList(1);
        shotListingAndClose(QStringLiteral("21-pagamentos-sem-registros"));
    } else if (mode == QStringLiteral("erro")) {
        openListing(9);
        fillAndList(0);
        g_steps.push_back({[] {
                               QWidget* w = QApplication::activeModalWidget();
                               return qobject_cast<QDialog*>(w) && !listing() && !menu()
                                      && w->objectName() != QStringLiteral("frmAguardeVista");
                           },
                           [] { shot(QStringLiteral("30-erro")); QApplication::activeModalWidget()->close(); }});
        shotListingAndClose(QStringLiteral("31-erro-depois"));
    } else {
        openListing(2);
        fillAndList(0);
        g_steps.push_back({[] { return QApplication::activeModalWidget()
                                       && QApplication::activeModalWidget()->objectName()
                                              == QStringLiteral("frmAguardeVista"); },
                           [] {
                               QWidget* wait = QApplication::activeModalWidget();
                               QTimer::singleShot(600, [wait] {
                                   shot(QStringLiteral("40-espera"));
                                   if (auto* b = wait->findChild<QPushButton*>(
                                           QStringLiteral("btnCancelarConsulta")))
                                       b->click();
                               });
                           }});
        shotListingAndClose(QStringLiteral("41-cancelada"));
    }
    g_steps.push_back({[] { return menu() != nullptr; }, [] { menu()->reject(); }});
    QTimer::singleShot(500, runSteps);
    return app.exec();
}
