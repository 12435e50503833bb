#include "fixtures/ExerciseFixture.h"
#include "generation/gui/GeneratorScreens.h"
#include "generation/gui/TfrmGeraArquivoTXT.h"
#include "platform/os/AppPaths.h"
#include "platform/services/MessageService.h"
#include "shell/BaseDados.h"
#include "shell/TdmMainWindowData.h"
#include "shell/gui/ScreenRegistry.h"
#include "shell/gui/TFrmPrincipalPB9.h"
#include "shell/mainwindow/CourtCodeColumns.h"

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

// "Gerar Arquivos" of the main window opens the exercise's generator as its
// maximised child window, on the shared connection and the exercise's
// folders.
TEST(GeneratorFromMainWindow, OpensTheGeneratorOfTheExercise)
{
    ScopedScriptedMessages msgs;
    for (int year : {2026, 2021}) {
        SCOPED_TRACE(year);
        ExerciseFixture fixture(year);
        ExerciseFixture::runScript(fixture.host(), courtCodeColumnsScript());
        fixture.exec(QStringLiteral("UPDATE CADCLI SET MEXER = :M"), {{QStringLiteral("M"), QString::number(year)}});
        fixture.closeConnections();
        AppPaths::setProgramFolder(fixture.root());
        registerGeneratorScreens();
        {
            Tdm tdm;
            TdmMainWindowData data(tdm);
            TFrmPrincipalPB9 window(data);
            // The exit clean-up would end this test program's other cases
            // that ctest runs beside this one.
            window.setExitCleanup([] {});
            window.show();
            QCoreApplication::processEvents();
            window.spSAGRES->click();
            auto* generator = qobject_cast<TfrmGeraArquivoTXT*>(window.FrmGeracao.data());
            ASSERT_NE(generator, nullptr);
            EXPECT_EQ(generator->layout().year, year);
            EXPECT_TRUE(window.mdiArea()->currentSubWindow()->isMaximized());
            auto* title = generator->control(QStringLiteral("pTitulo"))->findChild<QLabel*>();
            EXPECT_EQ(title->text(), QStringLiteral("S A G R E S  -  %1").arg(year));
            EXPECT_EQ(generator->driver().context().dataFolder, fixture.dataFolder());
            // Its "Sair" closes the generator and its frame: no empty
            // "S A G R E S" frame is left in the work area.
            QPointer<QWidget> open = generator;
            qobject_cast<QPushButton*>(generator->control(QStringLiteral("BtnSair")))->click();
            for (int i = 0; i < 3; ++i) {
                QCoreApplication::processEvents();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
            EXPECT_FALSE(open);
            EXPECT_TRUE(window.mdiArea()->subWindowList().isEmpty());
            EXPECT_TRUE(window.isVisible());
        }
        ScreenRegistry::remove(QStringLiteral("TDmGeracaoFactory"));
        ScreenRegistry::remove(QStringLiteral("TfrmCaminhoNotas"));
        AppPaths::setProgramFolder(QString());
    }
    EXPECT_TRUE(msgs->shown().empty()) << msgs->texts().join(QStringLiteral(" | ")).toStdString();
}
