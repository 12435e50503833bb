// A tour of a fresh demo exercise through the real main window, with the
// program's own look, message boxes and dialogs: the generator's four demo
// periods, its file selection and dialogs, the annexes, and an incomplete
// protocol on "9 - Relacionamento Alterações da LOA"; a picture of
// each screen and of every modal window (each closed as it opens) goes to
// the folder given. What a new user sees.
//
//   demo_tour <pasta das imagens>
//
// scripts/demo_tour.sh builds it and runs it offscreen.

#include "app/gui/ProgramSeams.h"
#include "controls/LookAndFeel.h"
#include "controls/TEvDateEdit.h"
#include "platform/db/FbApi.h"
#include "shell/gui/ZobeApplication.h"
#include "fixtures/ExerciseFixture.h"
#include "generation/gui/GeneratorDialogsQt.h"
#include "generation/gui/GeneratorScreens.h"
#include "generation/gui/TfrmGeraArquivoTXT.h"
#include "platform/gui/QtMessageService.h"
#include "platform/os/AppPaths.h"
#include "relationships/gui/TfrmAlteracaoLOA.h"
#include "shell/BaseDados.h"
#include "shell/TdmMainWindowData.h"
#include "shell/gui/ProgramStart.h"
#include "shell/gui/ScreenRegistry.h"
#include "shell/gui/TFrmPrincipalPB9.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QToolButton>
#include <QPushButton>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>

namespace {

// Every modal window that opens is pictured and closed.
class ModalCamera : public QObject {
public:
    explicit ModalCamera(QString dir) : m_dir(std::move(dir))
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w || w == m_last)
                return;
            m_last = w;
            QApplication::processEvents();
            w->grab().save(QStringLiteral("%1/%2_modal_%3.png").arg(m_dir, prefix).arg(++m_count));
            // The window under it, as the user sees it while the modal window waits.
            if (scene)
                scene->grab().save(QStringLiteral("%1/%2_modal_%3_fundo.png").arg(m_dir, prefix).arg(m_count));
            if (auto* d = qobject_cast<QDialog*>(w))
                d->accept();
            else
                w->close();
        });
        m_timer.start(150);
    }
    QString prefix = QStringLiteral("tour");
    QPointer<QWidget> scene;

private:
    QString m_dir;
    QTimer m_timer;
    QPointer<QWidget> m_last;
    int m_count = 0;
};

} // namespace

int main(int argc, char** argv)
{
    FbApi::prepareEnvironment();
    ZobeApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "uso: demo_tour <pasta das imagens>\n");
        return 2;
    }
    const QString dir = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    QDir().mkpath(dir);
    QTemporaryDir tmp;
    const QString home = tmp.filePath(QStringLiteral("demo"));
    {
        ExerciseFixture demo(2026, home);
        demo.seedDemo();
    }
    AppPaths::setProgramFolder(home);
    auto previous = setMessageService(std::make_shared<QtMessageService>());
    installProgramSeams();
    ProgramStart::idiomaPortugues(*qApp);
    installLookAndFeel(*qApp);
    registerGeneratorScreens();
    ModalCamera camera(dir);
    {
        auto module = ProgramStart::criaModuloDeDados();
        if (!module) {
            std::fprintf(stderr, "demo_tour: o exercício de demonstração não abriu\n");
            return 1;
        }
        TdmMainWindowData data(*module);
        TFrmPrincipalPB9 window(data);
        window.setExitCleanup({});
        window.resize(1366, 768);
        window.show();
        camera.scene = &window;
        QApplication::processEvents();
        window.grab().save(dir + QStringLiteral("/tour_main.png"));

        window.spSAGRES->click();
        QApplication::processEvents();
        auto* gen = qobject_cast<TfrmGeraArquivoTXT*>(window.FrmGeracao.data());
        if (!gen) {
            std::fprintf(stderr, "demo_tour: o gerador não abriu\n");
            return 1;
        }
        const QString out = tmp.filePath(QStringLiteral("saida"));
        QDir().mkpath(out);
        qobject_cast<QLineEdit*>(gen->control(QStringLiteral("edCaminho")))->setText(out);
        qobject_cast<QLineEdit*>(gen->control(QStringLiteral("edEmpresa")))->setText(QStringLiteral("1"));
        gen->driver()._EmpresaExit(QStringLiteral("1"));
        window.grab().save(dir + QStringLiteral("/tour_generator.png"));

        struct Step {
            const char* name;
            int index;
        };
        for (const Step& s : {Step{"ploa", 0}, Step{"orcamento", 1}, Step{"marco", 4}, Step{"dia15", -1}}) {
            camera.prefix = QStringLiteral("tour_%1").arg(QLatin1String(s.name));
            auto* diario = qobject_cast<QCheckBox*>(gen->control(QStringLiteral("CHECKDIARIO")));
            if (s.index >= 0) {
                diario->setChecked(false);
                qobject_cast<QComboBox*>(gen->control(QStringLiteral("cboMesSAGRES")))->setCurrentIndex(s.index);
            } else {
                qobject_cast<TEvDateEdit*>(gen->control(QStringLiteral("DATA")))->setDate(QDate(2026, 3, 15));
                diario->setChecked(true);
            }
            qobject_cast<QPushButton*>(gen->control(QStringLiteral("btnGeraArq")))->click();
            QApplication::processEvents();
            window.grab().save(dir + QStringLiteral("/tour_%1.png").arg(QLatin1String(s.name)));
        }
        qobject_cast<QPushButton*>(gen->control(QStringLiteral("btnselecionaarq")))->click();
        QApplication::processEvents();
        window.grab().save(dir + QStringLiteral("/tour_selecionar.png"));

        // The generator's dialogs.
        camera.prefix = QStringLiteral("tour_pesquisa");
        {
            TFrmPesquisaEmpresa d(dm->Conexao, gen);
            d.show();
            QApplication::processEvents();
            d.grab().save(dir + QStringLiteral("/tour_pesquisa.png"));
        }
        {
            TfrmCaminhoNotas d(gen->driver().context().dataFolder, gen);
            d.show();
            QApplication::processEvents();
            d.grab().save(dir + QStringLiteral("/tour_editor.png"));
        }
        {
            TfrmOpenDiretorio d(gen, out);
            d.show();
            QApplication::processEvents();
            d.grab().save(dir + QStringLiteral("/tour_pasta.png"));
        }
        // "Sair" of the generator: the work area is left empty, without the
        // generator's frame.
        QPointer<QWidget> generator = gen;
        qobject_cast<QPushButton*>(gen->control(QStringLiteral("BtnSair")))->click();
        for (int i = 0; i < 3; ++i) {
            QApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        window.grab().save(dir + QStringLiteral("/tour_sair.png"));
        std::printf("Sair do gerador: %s, %lld moldura(s) na área de trabalho\n",
                    generator ? "gerador ainda aberto" : "gerador fechado",
                    static_cast<long long>(window.mdiArea()->subWindowList().size()));
        camera.prefix = QStringLiteral("tour_anexos");
        window.spAnexo->click();
        QApplication::processEvents();
        window.mdiArea()->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // "9 - Relacionamento Alterações da LOA" with a protocol typed half:
        // Enter brings the message in the program's box (pictured over the
        // screen, and answered, by the camera); the screen, its cell and
        // what was typed are there after it.
        camera.prefix = QStringLiteral("tour_protocolo");
        {
            TfrmAlteracaoLOA loa(dm->Conexao, &window);
            loa.abrir();
            loa.show();
            loa.activateWindow();
            QApplication::setActiveWindow(&loa);
            QApplication::processEvents();
            camera.scene = &loa;
            loa.DBGrid1->setFocus();
            loa.DBGrid1->setCurrentIndex(loa.DBGrid1->model()->index(1, 3));
            for (const char c : {'1', '2', '3', '4'})
                QTest::keyClick(QApplication::focusWidget(), c);
            QEventLoop loop;
            QTimer::singleShot(0, &loop, [&loop] {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                loop.quit();
            });
            loop.exec();
            loa.activateWindow();
            QApplication::setActiveWindow(&loa);
            QApplication::processEvents();
            loa.grab().save(dir + QStringLiteral("/tour_protocolo.png"));
            auto* cell = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            std::printf("Protocolo incompleto e Enter: tela %s, célula %s\n", loa.isVisible() ? "aberta" : "fechada",
                        cell ? qPrintable(cell->displayText()) : "fechada");
            camera.scene = &window;
        }
    }
    setMessageService(previous);
    AppPaths::setProgramFolder(QString());
    std::printf("Imagens em %s\n", qPrintable(dir));
    return 0;
}
