// A tour of the demo through the real main window, with the program's own
// look, message boxes and dialogs, saving a picture of each screen into
// ZOBE_SCREENSHOT_DIR (skipped without it): what a new user sees.

#include "controls/LookAndFeel.h"
#include "controls/TEvDateEdit.h"
#include "fixtures/ExerciseFixture.h"
#include "generation/gui/GeneratorDialogsQt.h"
#include "generation/gui/GeneratorScreens.h"
#include "generation/gui/TfrmGeraArquivoTXT.h"
#include "platform/gui/QtMessageService.h"
#include "platform/os/AppPaths.h"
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
#include <QToolButton>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Every modal window that opens is pictured and closed.
class ModalCamera : public QObject {
public:
    explicit ModalCamera(QString dir) : m_dir(std::move(dir))
    {
        // While a click is held up in a modal dialog's own event loop, this timer still fires
        // there; accepting or closing the dialog is what lets the click return and the tour go on.
        connect(&m_timer, &QTimer::timeout, this, [this] {
            QWidget* w = QApplication::activeModalWidget();
            // A window that stays up over several ticks is pictured and answered once.
            if (!w || w == m_last)
                return;
            // Must be set before processEvents, which can fire the timer again and re-enter this
            // lambda; the check above then returns at once.
            m_last = w;
            QApplication::processEvents();
            // The number runs on when the prefix changes: if two modals came before, the next one
            // under tour_marco is tour_marco_modal_3.png.
            w->grab().save(QStringLiteral("%1/%2_modal_%3.png").arg(m_dir, prefix).arg(++m_count));
            if (auto* d = qobject_cast<QDialog*>(w))
                d->accept();
            else
                w->close();
        });
        m_timer.start(150);
    }
    QString prefix = QStringLiteral("tour");

private:
    QString m_dir;
    QTimer m_timer;
    // Becomes null when the window is destroyed, so a later window allocated at the same address
    // is not taken for the one already handled.
    QPointer<QWidget> m_last;
    int m_count = 0;
};

TEST(DemoScreens, Tour)
{
    const QString dir = QString::fromLocal8Bit(qgetenv("ZOBE_SCREENSHOT_DIR"));
    if (dir.isEmpty())
        GTEST_SKIP() << "ZOBE_SCREENSHOT_DIR not set";
    QTemporaryDir tmp;
    const QString home = tmp.filePath(QStringLiteral("demo"));
    {
        // The fixture lives only in this block, so it is gone before the program starts on the
        // folder it filled.
        ExerciseFixture demo(2026, home);
        demo.seedDemo();
    }
    AppPaths::setProgramFolder(home);
    // The message service is shared by the whole process; the former one is kept to be put back at
    // the end.
    auto previous = setMessageService(std::make_shared<QtMessageService>());
    ProgramStart::idiomaPortugues(*qApp);
    installLookAndFeel(*qApp);
    registerGeneratorScreens();
    // Has to exist before the first click that may open a modal, or that click would wait for a
    // user.
    ModalCamera camera(dir);
    {
        auto module = ProgramStart::criaModuloDeDados();
        ASSERT_TRUE(module);
        TdmMainWindowData data(*module);
        TFrmPrincipalPB9 window(data);
        window.setExitCleanup({});
        window.resize(1366, 768);
        window.show();
        QApplication::processEvents();
        window.grab().save(dir + QStringLiteral("/tour_main.png"));

        window.spSAGRES->click();
        QApplication::processEvents();
        // The cast gives null both for no window and for one of another type, so the assertion
        // guards every later use of gen.
        auto* gen = qobject_cast<TfrmGeraArquivoTXT*>(window.FrmGeracao.data());
        ASSERT_TRUE(gen);
        const QString out = tmp.filePath(QStringLiteral("saida"));
        QDir().mkpath(out);
        qobject_cast<QLineEdit*>(gen->control(QStringLiteral("edCaminho")))->setText(out);
        qobject_cast<QLineEdit*>(gen->control(QStringLiteral("edEmpresa")))->setText(QStringLiteral("1"));
        // Setting the text moves no focus, so the handler for leaving the field is called by hand.
        gen->driver()._EmpresaExit(QStringLiteral("1"));
        window.grab().save(dir + QStringLiteral("/tour_generator.png"));

        struct Step {
            const char* name;
            int index;
        };
        // The indexes are positions in the period list, not month numbers (March is 4); -1 stands
        // for the single day 15/03.
        for (const Step& s : {Step{"ploa", 0}, Step{"orcamento", 1}, Step{"marco", 4}, Step{"dia15", -1}}) {
            camera.prefix = QStringLiteral("tour_%1").arg(QLatin1String(s.name));
            auto* diario = qobject_cast<QCheckBox*>(gen->control(QStringLiteral("CHECKDIARIO")));
            if (s.index >= 0) {
                diario->setChecked(false);
                qobject_cast<QComboBox*>(gen->control(QStringLiteral("cboMesSAGRES")))->setCurrentIndex(s.index);
            } else {
                // The date is in place before the box is ticked, so whatever the tick sets off
                // already finds 15/03.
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
            // Opened with show() rather than exec(), so control comes straight back for the
            // picture; the end of the block destroys the dialog.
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
        camera.prefix = QStringLiteral("tour_anexos");
        window.spAnexo->click();
        QApplication::processEvents();
        window.mdiArea()->closeAllSubWindows();
        // Plain processEvents leaves deleteLater objects waiting; this destroys the closed windows
        // while the main window and its data still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    setMessageService(previous);
    AppPaths::setProgramFolder(QString());
}

} // namespace
