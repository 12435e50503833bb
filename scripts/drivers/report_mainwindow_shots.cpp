// Drives the real program's main window on a demo exercise the way a user
// prints the reports: "Relatórios" → March → ANEXO I (preview), the layout
// manager of annex I, "Rel. Adicionais" → March → QUADRO I (preview), and
// the generator's consolidated March run (closing its "Verificações" window
// as a user does after reading it) and its "Imprimir Erros", saving a
// picture at each step.
//
//   build/make_demo DIR
//   ZOBETCEPB_HOME=DIR build/scripts/drivers/report_mainwindow_shots <output folder>
//
// Run under Xvfb or offscreen; see report-screenshots.sh.

#include "DemoGenerator.h"
#include "controls/LookAndFeel.h"
#include "generation/GeneratorDataModule.h"
#include "generation/GeneratorDriver.h"
#include "generation/gui/TfrmGeraArquivoTXT.h"
#include "platform/db/FbApi.h"
#include "platform/report/ReportPresenter.h"
#include "platform/report/gui/ReportPreview.h"
#include "platform/services/MessageService.h"
#include "reports/gui/TFrmRelatoriosAdicionais.h"
#include "reports/gui/TfrmAnexosTCE.h"
#include "shell/BaseDados.h"
#include "shell/ConfigPaths.h"
#include "shell/TdmMainWindowData.h"
#include "shell/gui/ScreenRegistry.h"
#include "shell/gui/TFrmPrincipalPB9.h"
#include "shell/gui/ZobeApplication.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <cstdio>
#include <functional>

namespace {

QString g_out;

void save(QWidget* w, const QString& name)
{
    QApplication::processEvents();
    w->grab().save(g_out + name + QStringLiteral(".png"));
    std::printf("%s.png\n", qPrintable(name));
}

// Runs `action` on the window named `name` once it is shown (the preview,
// the layout manager, the additional reports window: modal windows, some
// over a backdrop).
void onWindow(const QString& name, std::function<void(QWidget*)> action)
{
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, name, action] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() != name || !w->isVisible())
                continue;
            timer->stop();
            timer->deleteLater();
            QTest::qWait(100);
            action(w);
            return;
        }
    });
    timer->start(50);
}

void clickRow(QTreeWidget* list, int row)
{
    QTreeWidgetItem* item = list->topLevelItem(row);
    list->setCurrentItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    FbApi::prepareEnvironment();
    ZobeApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TCE-PB"));
    if (argc < 2) {
        std::fprintf(stderr, "uso: report_mainwindow_shots <pasta de saída>\n");
        return 2;
    }
    g_out = QDir(QString::fromLocal8Bit(argv[1])).absolutePath() + QLatin1Char('/');
    QDir().mkpath(g_out);
    ScopedScriptedMessages messages;
    // A window nobody closes would leave the caller waiting: end instead.
    demo_driver::exitAfter(600);
    setReportPresenter(std::make_shared<QtReportPresenter>());
    ScreenRegistry::registerScreens();
    installLookAndFeel(app);

    Tdm dataModule;
    TdmMainWindowData data(dataModule);
    TFrmPrincipalPB9 window(data);
    window.showMaximized();
    QTest::qWait(200);

    // Relatórios → March → ANEXO I.
    window.spAnexo->click();
    QTest::qWait(200);
    auto* anexos = qobject_cast<TfrmAnexosTCE*>(window.activeChild());
    if (!anexos) {
        std::fprintf(stderr, "a janela de anexos não abriu\n");
        return 1;
    }
    anexos->CBMES()->setCurrentIndex(2);
    save(&window, QStringLiteral("principal-anexos"));
    onWindow(QStringLiteral("ReportPreview"), [](QWidget* preview) {
        preview->resize(1280, 760);
        save(preview, QStringLiteral("principal-anexo1-visualizacao"));
        qobject_cast<QDialog*>(preview)->accept();
    });
    clickRow(anexos->lstMunicipais(), 0);
    // ANEXO VIII, the decrees.
    onWindow(QStringLiteral("ReportPreview"), [](QWidget* preview) {
        preview->resize(1000, 760);
        save(preview, QStringLiteral("principal-anexo8-visualizacao"));
        qobject_cast<QDialog*>(preview)->accept();
    });
    clickRow(anexos->lstMunicipais(), 7);
    save(&window, QStringLiteral("principal-anexos-impressos"));

    // The layout manager of annex I, its protected row selected.
    anexos->lstMunicipais()->setCurrentItem(anexos->lstMunicipais()->topLevelItem(0));
    onWindow(QStringLiteral("FRelatorio"), [](QWidget* manager) {
        auto* list = manager->findChild<QTreeWidget*>(QStringLiteral("lvRelatorios"));
        if (list && list->topLevelItemCount() > 0)
            list->setCurrentItem(list->topLevelItem(0));
        QTest::qWait(200);
        save(manager, QStringLiteral("principal-gerenciador"));
        if (auto* sair = manager->findChild<QPushButton*>(QStringLiteral("btnSair")))
            sair->click();
    });
    anexos->findChild<QPushButton*>(QStringLiteral("btnLayout"))->click();

    // Rel. Adicionais → March → QUADRO I.
    onWindow(QStringLiteral("FrmRelatoriosAdicionais"), [](QWidget* w) {
        auto* adicionais = qobject_cast<TFrmRelatoriosAdicionais*>(w);
        if (!adicionais)
            return;
        adicionais->CBMES()->setCurrentIndex(3);
        save(adicionais, QStringLiteral("principal-adicionais"));
        onWindow(QStringLiteral("ReportPreview"), [adicionais](QWidget* preview) {
            preview->resize(1000, 760);
            save(preview, QStringLiteral("principal-quadro1-visualizacao"));
            qobject_cast<QDialog*>(preview)->accept();
            QTimer::singleShot(100, adicionais, &QDialog::reject);
        });
        clickRow(adicionais->lstMunicipais(), 0);
    });
    window.SpeedButton2->click();

    // The generator: a consolidated run of March, whose error log has the
    // pension fund's refused records, then "Imprimir Erros".
    window.spSAGRES->click();
    QTest::qWait(300);
    if (auto* gerador = qobject_cast<TfrmGeraArquivoTXT*>(window.activeChild())) {
        // The court code tables the layout asks for and the demo lacks, empty.
        const QString tabelas = RetornaCaminho(QStringLiteral("TD"));
        if (const LayoutTable* layout = layoutForYear(2026)) {
            for (const QString& t : layout->requiredCodeTables) {
                QFile f(tabelas + t);
                if (!f.exists() && f.open(QIODevice::WriteOnly))
                    f.write("<DATAPACKET Version=\"2.0\"><METADATA><FIELDS><FIELD attrname=\"CODIGO\" "
                            "fieldtype=\"string\" WIDTH=\"20\"/></FIELDS><PARAMS/></METADATA><ROWDATA/></DATAPACKET>");
            }
        }
        auto edit = [gerador](const char* name) {
            return qobject_cast<QLineEdit*>(gerador->control(QString::fromLatin1(name)));
        };
        const QString arquivos = g_out + QStringLiteral("arquivos");
        QDir().mkpath(arquivos);
        edit("edCaminho")->setText(arquivos);
        edit("edEmpresa")->setText(QStringLiteral("1"));
        edit("edUnidade")->setText(QStringLiteral("201001"));
        qobject_cast<QComboBox*>(gerador->control(QStringLiteral("cboMesSAGRES")))->setCurrentIndex(4);
        qobject_cast<QPushButton*>(gerador->control(QStringLiteral("BtnDesmarcar")))->click();
        for (const char* writer : {"GerarUnidadeOrcamentaria", "GerarProgramas", "GerarAcao", "GerarDotacao",
                                   "GerarAtualizacaoOrcamentaria", "GerarDecretoseOficios", "GerarReceitaPrevista",
                                   "GerarEmpenhos", "GerarLiquidacao", "GerarPagamentos"}) {
            const int box = gerador->layout().boxOfWriter(QString::fromLatin1(writer));
            if (QCheckBox* b = box >= 0 ? gerador->fileBox(box) : nullptr)
                b->setChecked(true);
        }
        qobject_cast<QCheckBox*>(gerador->control(QStringLiteral("chConsolidado")))->setCheckState(Qt::Checked);
        // A month's run shows the verifications' findings in a modal
        // window first: read (a picture) and closed, as a user does.
        auto* verificacoes = new QTimer(&window);
        QObject::connect(verificacoes, &QTimer::timeout, [verificacoes] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!d || !d->isVisible() || d->windowTitle() != QStringLiteral("Verificações"))
                return;
            verificacoes->stop();
            save(d, QStringLiteral("principal-verificacoes"));
            d->accept();
        });
        verificacoes->start(50);
        qobject_cast<QPushButton*>(gerador->control(QStringLiteral("btnGeraArq")))->click();
        QTest::qWait(200);
        std::printf("erros registrados: %d\n", static_cast<int>(gerador->dataModule().errorLog().rows().size()));
        save(&window, QStringLiteral("principal-gerador"));
        onWindow(QStringLiteral("ReportPreview"), [](QWidget* preview) {
            preview->resize(1000, 760);
            save(preview, QStringLiteral("principal-erros-visualizacao"));
            qobject_cast<QDialog*>(preview)->accept();
        });
        gerador->findChild<QPushButton*>(QStringLiteral("btnVisualizar"))->click();
    }
    for (const QString& t : messages->texts())
        std::printf("mensagem: %s\n", qPrintable(t));
    return 0;
}
