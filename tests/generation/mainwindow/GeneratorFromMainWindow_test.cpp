#include "controls/RealMessageBoxes.h"
#include "fixtures/ExerciseFixture.h"
#include "generation/GeneratorTestSupport.h"
#include "generation/gui/GeneratorScreens.h"
#include "generation/gui/TfrmGeraArquivoTXT.h"
#include "platform/os/AppPaths.h"
#include "platform/services/MessageService.h"
#include "shell/BaseDados.h"
#include "shell/TdmMainWindowData.h"
#include "shell/gui/ScreenRegistry.h"
#include "shell/gui/TFrmPrincipalPB9.h"
#include "shell/mainwindow/CourtCodeColumns.h"
#include "support/DesktopFonts.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>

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

namespace {

using gentest::installCodeTables;
using gentest::ScopedWriters;

// The main window of a 2026 exercise whose generator can run: an entity of
// court unit 123456, the court's code tables, an output folder.
class MainWindowWithGenerator : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(out.isValid());
        fixture = std::make_unique<ExerciseFixture>(2026);
        ExerciseFixture::runScript(fixture->host(), courtCodeColumnsScript());
        fixture->exec(QStringLiteral("UPDATE CADCLI SET MEXER = '2026'"));
        fixture->exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (1, 'PREFEITURA', 123456)"));
        installCodeTables(fixture->tablesFolder(), *layoutForYear(2026));
        fixture->closeConnections();
        AppPaths::setProgramFolder(fixture->root());
        registerGeneratorScreens();
        tdm = std::make_unique<Tdm>();
        data = std::make_unique<TdmMainWindowData>(*tdm);
        window = std::make_unique<TFrmPrincipalPB9>(*data);
        window->setExitCleanup([] {});
        window->show();
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        window.reset();
        data.reset();
        tdm.reset();
        ScreenRegistry::remove(QStringLiteral("TDmGeracaoFactory"));
        ScreenRegistry::remove(QStringLiteral("TfrmCaminhoNotas"));
        AppPaths::setProgramFolder(QString());
    }

    // The generator, filled in for a run of "01 - Orçamento" with the
    // first two files ticked.
    TfrmGeraArquivoTXT* openGenerator()
    {
        window->spSAGRES->click();
        auto* g = qobject_cast<TfrmGeraArquivoTXT*>(window->FrmGeracao.data());
        if (!g)
            return nullptr;
        qobject_cast<QLineEdit*>(g->control(QStringLiteral("edCaminho")))->setText(out.path());
        qobject_cast<QLineEdit*>(g->control(QStringLiteral("edEmpresa")))->setText(QStringLiteral("1"));
        qobject_cast<QLineEdit*>(g->control(QStringLiteral("edUnidade")))->setText(QStringLiteral("123456"));
        qobject_cast<QComboBox*>(g->control(QStringLiteral("cboMesSAGRES")))->setCurrentIndex(1);
        qobject_cast<QPushButton*>(g->control(QStringLiteral("BtnDesmarcar")))->click();
        g->fileBox(0)->setChecked(true);
        g->fileBox(1)->setChecked(true);
        return g;
    }
    // Esc on the main window itself, the focus out of the work area.
    void escOnTheMainWindow()
    {
        window->spSAGRES->setFocus();
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &esc);
    }
    static void deferredDeletes()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    ScopedScriptedMessages msgs;
    QTemporaryDir out;
    std::unique_ptr<ExerciseFixture> fixture;
    std::unique_ptr<Tdm> tdm;
    std::unique_ptr<TdmMainWindowData> data;
    std::unique_ptr<TFrmPrincipalPB9> window;
};

} // namespace

// Esc on the main window ends the program at once when that loses nothing:
// the generator open between runs closes with it, without a question.
TEST_F(MainWindowWithGenerator, EscClosesAtOnceBetweenRuns)
{
    QPointer<TfrmGeraArquivoTXT> generator = openGenerator();
    ASSERT_TRUE(generator);
    escOnTheMainWindow();
    EXPECT_FALSE(window->isVisible());
    deferredDeletes();
    EXPECT_FALSE(generator);
    EXPECT_TRUE(msgs->shown().empty()) << msgs->texts().join(QStringLiteral(" | ")).toStdString();
}

// Esc on the main window, or its "Sair", while a run is on asks first.
// "Não": the run goes on to its end and the program stays. "Sim": the run
// stops in order after the file under way, as "Cancelar" stops it, and the
// program closes once it has stopped, with no cancel message to answer (the
// user has said already).
TEST_F(MainWindowWithGenerator, LeavingDuringARunAsksAndStopsTheRunInOrder)
{
    struct Case {
        bool viaSair;
        MsgButton answer;
        QString endMessage;
        int files;
        bool closes;
    } cases[] = {
        {false, BtnNo, QStringLiteral("Arquivos Gerados Com Sucesso!"), 2, false},
        {false, BtnYes, QString(), 1, true},
        {true, BtnNo, QStringLiteral("Arquivos Gerados Com Sucesso!"), 2, false},
        {true, BtnYes, QString(), 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.viaSair ? "Sair: " : "Esc: ") + std::string(c.answer == BtnYes ? "Sim" : "Não"));
        if (!window) {
            window = std::make_unique<TFrmPrincipalPB9>(*data);
            window->setExitCleanup([] {});
            window->show();
        }
        for (const QString& f : QDir(out.path()).entryList(QDir::Files))
            QFile::remove(out.filePath(f));
        msgs->clear();
        TfrmGeraArquivoTXT* generator = openGenerator();
        ASSERT_NE(generator, nullptr);
        ScopedWriters writers(2026);
        bool pressed = false;
        writers.add(generator->layout().box(0)->writer, [&](GeneratorDataModule&) {
            pressed = true;
            msgs->queueAnswer(c.answer);
            if (c.viaSair)
                window->SpeedButton1->click();
            else
                escOnTheMainWindow();
            EXPECT_TRUE(window->isVisible());
        });
        writers.add(generator->layout().box(1)->writer);
        qobject_cast<QPushButton*>(generator->control(QStringLiteral("btnGeraArq")))->click();
        ASSERT_TRUE(pressed);
        ASSERT_EQ(msgs->shown().size(), c.endMessage.isEmpty() ? 1u : 2u)
            << msgs->texts().join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(msgs->shown()[0].text,
                  QStringLiteral("Há uma geração de arquivos em andamento: ao sair, ela é cancelada depois do "
                                 "arquivo que está sendo gerado.\r\rDeseja sair do sistema assim mesmo?"));
        EXPECT_EQ(msgs->shown()[0].buttons, unsigned(BtnYes | BtnNo));
        if (!c.endMessage.isEmpty()) {
            EXPECT_EQ(msgs->shown()[1].text, c.endMessage);
        }
        EXPECT_EQ(QDir(out.path()).entryList(QDir::Files).size(), c.files);
        if (c.closes) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); }, 10000));
            EXPECT_EQ(window->activeChild(), nullptr);
            window.reset();
        } else {
            QCoreApplication::processEvents();
            EXPECT_TRUE(window->isVisible());
            EXPECT_EQ(window->FrmGeracao.data(), generator);
        }
    }
}

// The same with the program's real boxes: "Sair" during a run, "Sim" in
// the question, and the program closes after the file under way with no
// other box to answer.
TEST_F(MainWindowWithGenerator, SairDuringARunClosesAfterTheRealQuestionAlone)
{
    TfrmGeraArquivoTXT* generator = openGenerator();
    ASSERT_NE(generator, nullptr);
    RealMessageBoxes boxes;
    ScopedWriters writers(2026);
    bool pressed = false;
    writers.add(generator->layout().box(0)->writer, [&](GeneratorDataModule&) {
        pressed = true;
        boxes.queueAnswer(QMessageBox::Yes);
        window->SpeedButton1->click();
    });
    writers.add(generator->layout().box(1)->writer);
    fromTheEventLoop([&] { qobject_cast<QPushButton*>(generator->control(QStringLiteral("btnGeraArq")))->click(); });
    ASSERT_TRUE(pressed);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); }, 10000));
    EXPECT_EQ(boxes.texts(),
              QStringList{QStringLiteral("Há uma geração de arquivos em andamento: ao sair, ela é cancelada depois do "
                                         "arquivo que está sendo gerado.\n\nDeseja sair do sistema assim mesmo?")});
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files).size(), 1);
    window.reset();
}

// While a run is on, the side bar opens nothing: a screen opened over the
// run would hold it until it closed, and a relationship screen or register
// saved meanwhile would change what the run reads halfway through. Its
// entries are disabled (an entry reached all the same is refused with a
// word), "Sair" and the help stay usable, and all comes back once the run
// has ended.
TEST_F(MainWindowWithGenerator, TheSideBarOpensNothingDuringARun)
{
    TfrmGeraArquivoTXT* generator = openGenerator();
    ASSERT_NE(generator, nullptr);
    const QList<QToolButton*> entries{window->spSAGRES,      window->spTabelasSAGRES, window->SpeedButton3,
                                      window->spOrdenadores, window->spResponsaveis,  window->spXML,
                                      window->spAnexo,       window->SpeedButton2,    window->BtnConsultaSAGRES};
    auto enabled = [&] {
        return std::count_if(entries.begin(), entries.end(), [](QToolButton* b) { return b->isEnabled(); });
    };
    EXPECT_EQ(enabled(), entries.size());
    ScopedWriters writers(2026);
    bool checked = false;
    writers.add(generator->layout().box(0)->writer, [&](GeneratorDataModule&) {
        checked = true;
        EXPECT_EQ(enabled(), 0);
        EXPECT_TRUE(window->SpeedButton1->isEnabled());
        EXPECT_TRUE(window->BitHelp->isEnabled());
        EXPECT_EQ(window->StatusPanels[0]->text(), QStringLiteral("Geração de arquivos em andamento"));
        // Screen 7 and the orderers register, reached however: refused,
        // nothing opens over the run.
        for (QAction* entry : {window->RelacionamentoDespesaExtra1, window->RelacionamentoReceitaExtra1,
                               window->Farmcias1, window->AcertarEnviodasContasCorrentes1})
            entry->trigger();
        window->spOrdenadoresClick();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_EQ(msgs->texts().size(), 5);
        for (const QString& t : msgs->texts())
            EXPECT_EQ(t, QStringLiteral("Há uma geração de arquivos em andamento: aguarde o seu fim (ou cancele-a) "
                                        "para abrir outra tela."));
        EXPECT_EQ(window->FrmGeracao.data(), generator);
        msgs->clear();
    });
    writers.add(generator->layout().box(1)->writer);
    qobject_cast<QPushButton*>(generator->control(QStringLiteral("btnGeraArq")))->click();
    ASSERT_TRUE(checked);
    EXPECT_EQ(msgs->texts(), QStringList{QStringLiteral("Arquivos Gerados Com Sucesso!")});
    EXPECT_EQ(enabled(), entries.size());
    EXPECT_TRUE(window->StatusPanels[0]->text().isEmpty());
}

// Opened in the main window, in the usual and a larger desktop font, the
// period list shows its longest period ("01 - Orçamento") whole.
TEST_F(MainWindowWithGenerator, ThePeriodListReadsWholeInTheMainWindow)
{
    for (const DesktopFont& c : desktopFonts()) {
        SCOPED_TRACE(c.name);
        const ScopedApplicationFont font(c.font);
        TfrmGeraArquivoTXT* generator = openGenerator();
        ASSERT_NE(generator, nullptr);
        QApplication::processEvents();
        auto* periodos = qobject_cast<QComboBox*>(generator->control(QStringLiteral("cboMesSAGRES")));
        QStyleOptionComboBox opt;
        opt.initFrom(periodos);
        const int campo =
            periodos->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, periodos).width();
        for (int i = 0; i < periodos->count(); ++i)
            EXPECT_GE(campo, periodos->fontMetrics().horizontalAdvance(periodos->itemText(i)))
                << periodos->itemText(i).toStdString();
        qobject_cast<QPushButton*>(generator->control(QStringLiteral("BtnSair")))->click();
        deferredDeletes();
    }
}
