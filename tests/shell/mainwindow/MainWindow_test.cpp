#include "CourtCodeColumns.h"
#include "controls/LookAndFeel.h"
#include "fixtures/ExerciseFixture.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/os/AppPaths.h"
#include "platform/services/Errors.h"
#include "platform/services/MessageService.h"
#include "shell/CourtCodeRepair.h"
#include "shell/MenuRules.h"
#include "shell/BaseDados.h"
#include "shell/TdmMainWindowData.h"
#include "shell/Funcoes.h"
#include "shell/gui/ModalResult.h"
#include "shell/gui/ScreenRegistry.h"
#include "shell/gui/TFrmFundo.h"
#include "shell/gui/TFrmPrincipalPB9.h"
#include "support/DesktopFonts.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBox>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// A screen that closes itself as soon as it is shown, noting whether a
// backdrop was under it.
class AutoCloseScreen : public QDialog {
public:
    explicit AutoCloseScreen(QWidget* parent) : QDialog(parent) {}
    int backdropLevelWhenShown = -1;

protected:
    void showEvent(QShowEvent* e) override
    {
        QDialog::showEvent(e);
        backdropLevelWhenShown = 0;
        for (int l = 1; l <= TFrmFundo::Levels; ++l)
            if (TFrmFundo::FrmFundo(l))
                backdropLevelWhenShown = l;
        QTimer::singleShot(0, this, &QDialog::accept);
    }
};

struct Opened {
    QString className;
    int exercise = 0;
    int backdropLevel = -1;
    QVariant ano;
    QString caption;
    QStringList visibleTabs;
};

// Registers every screen of the side bar and menus with a recorder.
class ScreenRecorder {
public:
    ScreenRecorder()
    {
        for (const QString& name : modalNames()) {
            ScreenRegistry::add(name, [this, name](QWidget* owner, int exercise) -> QWidget* {
                auto* d = new Recorded(owner, this, name, exercise);
                if (name == QLatin1String("TFM9")) {
                    auto* pNome = new QLabel(d);
                    pNome->setObjectName(QStringLiteral("pNome"));
                    auto* tabs = new QTabWidget(d);
                    for (const char* page : {"tConta", "tReceita", "tDespesa", "tabOrcamentaria", "tabDeducao"}) {
                        auto* w = new QWidget;
                        w->setObjectName(QString::fromLatin1(page));
                        tabs->addTab(w, QString::fromLatin1(page));
                    }
                }
                return d;
            });
        }
        for (const QString& name : {QStringLiteral("TDmGeracaoFactory"), QStringLiteral("TfrmAnexosTCE")}) {
            ScreenRegistry::add(name, [this, name](QWidget*, int exercise) -> QWidget* {
                opened.push_back({name, exercise, -1, {}, {}, {}});
                auto* w = new QWidget;
                w->setObjectName(name);
                return w;
            });
        }
    }
    ~ScreenRecorder()
    {
        for (const QString& name : modalNames())
            ScreenRegistry::remove(name);
        ScreenRegistry::remove(QStringLiteral("TDmGeracaoFactory"));
        ScreenRegistry::remove(QStringLiteral("TfrmAnexosTCE"));
    }
    static QStringList modalNames()
    {
        return {QStringLiteral("TFSagreEntidade"),     QStringLiteral("TFSagresUnidade"),
                QStringLiteral("TFrmRelacionarCATEC"), QStringLiteral("TFM9"),
                QStringLiteral("TFrmRelacionarPrograma"), QStringLiteral("TfrmAlteracaoLOA"),
                QStringLiteral("TfrmVeiculos"),        QStringLiteral("TfrmMaquinas"),
                QStringLiteral("TfrmAcerto"),          QStringLiteral("TfrmContaCorrentePI"),
                QStringLiteral("TfrmCaminhoNotas"),    QStringLiteral("TDestravarRegistros"),
                QStringLiteral("TFrmTipoFolha"),       QStringLiteral("TFrmAgPoliticoOrdenador"),
                QStringLiteral("TfrmResponsavelSiafic"), QStringLiteral("TfrmFarmacia"),
                QStringLiteral("TFrmRelatoriosAdicionais"), QStringLiteral("TFrmConsultaSagres")};
    }
    std::vector<Opened> opened;

private:
    class Recorded : public AutoCloseScreen {
    public:
        Recorded(QWidget* owner, ScreenRecorder* r, QString name, int exercise)
            : AutoCloseScreen(owner), m_r(r), m_name(std::move(name)), m_exercise(exercise) {}
        ~Recorded() override
        {
            Opened o{m_name, m_exercise, backdropLevelWhenShown, property("_ANO"), {}, {}};
            if (auto* pNome = findChild<QLabel*>(QStringLiteral("pNome")))
                o.caption = pNome->text();
            if (auto* tabs = findChild<QTabWidget*>())
                for (int i = 0; i < tabs->count(); ++i)
                    if (tabs->isTabVisible(i))
                        o.visibleTabs << tabs->widget(i)->objectName();
            m_r->opened.push_back(o);
        }

    private:
        ScreenRecorder* m_r;
        QString m_name;
        int m_exercise;
    };
};

// An exercise on disk with the program folder pointing at it, and the main
// window over the shared data module.
class MainWindowTest : public ::testing::Test {
protected:
    void open(int year, const QString& clientExercise = QString())
    {
        fixture = std::make_unique<ExerciseFixture>(year);
        ExerciseFixture::runScript(fixture->host(), courtCodeColumnsScript());
        if (!clientExercise.isNull())
            fixture->exec(QStringLiteral("UPDATE CADCLI SET MEXER = :M"), {{"M", clientExercise}});
        fixture->exec(QStringLiteral("UPDATE CADCLI SET CLNT1 = 'PREFEITURA MUNICIPAL DE TESTE'"));
        fixture->closeConnections();
        start();
        window->setExitCleanup([this] { ++cleanups; });
    }
    void start()
    {
        AppPaths::setProgramFolder(fixture->root());
        tdm = std::make_unique<Tdm>();
        data = std::make_unique<TdmMainWindowData>(*tdm);
        window = std::make_unique<TFrmPrincipalPB9>(*data);
    }
    Connection& host() { return tdm->Conexao; }
    void show()
    {
        window->show();
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        window.reset();
        data.reset();
        tdm.reset();
        AppPaths::setProgramFolder(QString());
        ExercicioAtual.clear();
    }
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    ScopedScriptedMessages msgs;
    std::unique_ptr<ExerciseFixture> fixture;
    std::unique_ptr<Tdm> tdm;
    std::unique_ptr<TdmMainWindowData> data;
    std::unique_ptr<TFrmPrincipalPB9> window;
    int cleanups = 0;
};

} // namespace

TEST(MenuRules, GateByExercise)
{
    struct Case {
        int year;
        bool generator;
        bool newer;
        const char* responsaveis;
    } cases[] = {
        {2019, false, false, "Responsáveis SIAFIC"}, {2020, true, false, "Responsáveis SIAFIC"},
        {2023, true, false, "Responsáveis SIAFIC"},  {2024, true, true, "Responsáveis"},
        {2026, true, true, "Responsáveis"},          {2027, false, true, "Responsáveis"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        EXPECT_EQ(MenuRules::generatorAvailable(c.year), c.generator);
        EXPECT_EQ(MenuRules::offersNewerRegisters(c.year), c.newer);
        EXPECT_EQ(MenuRules::responsaveisCaption(c.year), QString::fromUtf8(c.responsaveis));
    }
    EXPECT_EQ(MenuRules::exerciseNumber(QStringLiteral("2024")), 2024);
    EXPECT_THROW(MenuRules::exerciseNumber(QStringLiteral("20X4")), ConversionError);
    EXPECT_THROW(MenuRules::exerciseNumber(QString()), ConversionError);
}

TEST_F(MainWindowTest, ShowsCaptionStatusBarAndSideBar)
{
    open(2026);
    show();
    EXPECT_EQ(ExercicioAtual, QStringLiteral("2026"));
    EXPECT_EQ(window->StatusPanels[0]->text(), QString());
    EXPECT_EQ(window->StatusPanels[1]->text(), QStringLiteral("PREFEITURA MUNICIPAL DE TESTE"));
    EXPECT_EQ(window->StatusPanels[2]->text(), QStringLiteral("Versão : ") + VersaoExe());
    EXPECT_EQ(window->StatusPanels[3]->text(), QStringLiteral("Usuário: "));
    EXPECT_EQ(window->RzGroupBar1->count(), 5);
    EXPECT_EQ(window->spSAGRES->text(), QStringLiteral(" Gerar Arquivos          "));
    EXPECT_EQ(window->spSAGRES->toolTip(), QStringLiteral("Gerar Arquivos para o SAGRES"));
    EXPECT_FALSE(window->lblResolucao->isVisible());
    for (QToolButton* b : {window->spSAGRES, window->spTabelasSAGRES, window->SpeedButton3, window->spOrdenadores,
                           window->spResponsaveis, window->spXML, window->spAnexo, window->SpeedButton2,
                           window->BtnConsultaSAGRES, window->SpeedButton1})
        EXPECT_EQ(b->property("tag").toInt(), 99) << b->objectName().toStdString();

    // Look at it, in the program's own look: with ZOBE_SCREENSHOT_DIR set the
    // screenshot is kept there for the developer.
    installLookAndFeel(*qApp);
    window->resize(1100, 700);
    QCoreApplication::processEvents();
    const QPixmap shot = window->grab();
    EXPECT_FALSE(shot.isNull());
    if (const QByteArray dir = qgetenv("ZOBE_SCREENSHOT_DIR"); !dir.isEmpty()) {
        EXPECT_TRUE(shot.save(QString::fromLocal8Bit(dir) + QStringLiteral("/mainwindow.png")));
    }
    EXPECT_EQ(msgs->shown().size(), 0u) << msgs->texts().join('|').toStdString();
}

// The side bar is as wide as its captions need in the desktop's font: with
// a larger one no button or group title is cut and no group scrolls
// sideways; with the usual one it keeps its 180 pixels.
TEST_F(MainWindowTest, SideBarCaptionsReadWholeInTheDesktopsFont)
{
    installLookAndFeel(*qApp);
    const std::vector<DesktopFont> fonts = desktopFonts();
    for (const DesktopFont& c : fonts) {
        SCOPED_TRACE(c.name);
        const ScopedApplicationFont font(c.font);
        open(2026);
        show();
        QFont bold = c.font;
        bold.setBold(true);
        for (int i = 0; i < window->RzGroupBar1->count(); ++i) {
            SCOPED_TRACE(window->RzGroupBar1->itemText(i).toStdString());
            window->RzGroupBar1->setCurrentIndex(i);
            QCoreApplication::processEvents();
            QWidget* page = window->RzGroupBar1->widget(i);
            for (QToolButton* b : page->findChildren<QToolButton*>())
                EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
            auto* area = qobject_cast<QScrollArea*>(page->parentWidget()->parentWidget());
            ASSERT_TRUE(area);
            EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
        }
        for (QAbstractButton* tab : window->RzGroupBar1->findChildren<QAbstractButton*>()) {
            if (QLatin1String(tab->metaObject()->className()) == QLatin1String("QToolBoxButton")) {
                EXPECT_GE(tab->width(), QFontMetrics(bold).horizontalAdvance(tab->text()) + 4)
                    << tab->text().toStdString();
            }
        }
        if (&c == &fonts.front()) {
            EXPECT_EQ(window->Barra->width(), 180);
        }
        window.reset();
        data.reset();
        tdm.reset();
    }
}

TEST(MainWindowCaption, NamesTheExecutablesDateOnlyWhenItExists)
{
    QTemporaryDir dir;
    const QString exe = dir.filePath(QStringLiteral("zobetcepb"));
    EXPECT_EQ(mainWindowCaption(exe, QStringLiteral("1.2.3")), QString());
    QFile f(exe);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    ASSERT_TRUE(f.open(QIODevice::Append));
    ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2026, 12, 14), QTime(10, 48)), QFileDevice::FileModificationTime));
    f.close();
    const QString caption = mainWindowCaption(exe, QStringLiteral("1.2.3"));
    // The date as a Brazilian reads it, whatever the machine's language.
    EXPECT_EQ(caption, QStringLiteral("ZOBE 8.0 - MODULO TCE-PB - Atualizado dia 14/12/2026 10:48   Versão : 1.2.3"));
}

TEST_F(MainWindowTest, MenusFollowTheExercise)
{
    struct Case {
        int year;
        bool newer;
    } cases[] = {{2023, false}, {2024, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        ScreenRecorder screens;
        open(c.year);
        show();
        EXPECT_EQ(window->spResponsaveis->text(), MenuRules::responsaveisCaption(c.year));

        window->spTabelasSAGRES->click();
        EXPECT_TRUE(window->popRelacionameto->isVisible());
        for (QAction* a : {window->N9RelacionamentoAlteraesdaLOA1, window->N10Veculos1, window->N11Mquinas1})
            EXPECT_EQ(a->isVisible(), c.newer) << a->text().toStdString();
        EXPECT_TRUE(window->EntidadesZOBEparaUnidadeJurisdicionadadoSagres1->isVisible());
        window->popRelacionameto->hide();

        window->spResponsaveis->click();
        if (c.newer) {
            // The button opens the menu of responsible persons.
            EXPECT_TRUE(window->PopResponsavel->isVisible());
            EXPECT_TRUE(window->Farmcias1->isVisible());
            EXPECT_TRUE(screens.opened.empty());
            window->PopResponsavel->hide();
        } else {
            // The SIAFIC screen opens directly, over a backdrop.
            ASSERT_EQ(screens.opened.size(), 1u);
            EXPECT_EQ(screens.opened[0].className, QStringLiteral("TfrmResponsavelSiafic"));
            EXPECT_EQ(screens.opened[0].backdropLevel, 1);
        }
        EXPECT_EQ(msgs->shown().size(), 0u) << msgs->texts().join('|').toStdString();
        TearDown();
    }
}

TEST_F(MainWindowTest, GeneratorOnlyForLayoutYears)
{
    for (const char* exercise : {"2019", "2027"}) {
        SCOPED_TRACE(exercise);
        ScreenRecorder screens;
        open(2026, QString::fromLatin1(exercise));
        show();
        // A child window open before stays open.
        window->spAnexo->click();
        ASSERT_EQ(screens.opened.size(), 1u);
        EXPECT_TRUE(window->lblResolucao->isVisible());
        msgs->clear();
        window->spSAGRES->click();
        ASSERT_EQ(msgs->shown().size(), 1u);
        EXPECT_EQ(msgs->last()->text, QStringLiteral("Gerador de arquivos não disponível para esse exercício!"));
        EXPECT_EQ(msgs->last()->icon, MsgIcon::Information);
        EXPECT_EQ(screens.opened.size(), 1u);
        ASSERT_NE(window->activeChild(), nullptr);
        EXPECT_EQ(window->activeChild()->objectName(), QStringLiteral("TfrmAnexosTCE"));
        msgs->clear();
        TearDown();
    }
}

TEST_F(MainWindowTest, GeneratorChildAndSair)
{
    ScreenRecorder screens;
    open(2024);
    show();
    window->spSAGRES->click();
    ASSERT_EQ(screens.opened.size(), 1u);
    EXPECT_EQ(screens.opened[0].className, QStringLiteral("TDmGeracaoFactory"));
    EXPECT_EQ(screens.opened[0].exercise, 2024);
    ASSERT_TRUE(window->FrmGeracao);
    EXPECT_EQ(window->activeChild(), window->FrmGeracao.data());
    EXPECT_TRUE(window->mdiArea()->currentSubWindow()->isMaximized());

    // A second click replaces the open generator.
    QPointer<QWidget> first = window->FrmGeracao;
    window->spSAGRES->click();
    flushDeletes();
    EXPECT_FALSE(first);
    EXPECT_EQ(window->mdiArea()->subWindowList().size(), 1);

    // "Sair" closes the generator and keeps the program; a second one ends it.
    window->SpeedButton1->click();
    flushDeletes();
    EXPECT_FALSE(window->FrmGeracao);
    EXPECT_TRUE(window->isVisible());
    window->SpeedButton1->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(cleanups, 0);
    window.reset();
    EXPECT_EQ(cleanups, 1); // the exit clean-up runs when the window goes
}

// A child screen that closes itself (the generator's and the annexes' own
// "Sair") takes its frame out of the work area; the program stays.
TEST_F(MainWindowTest, AChildThatClosesItselfTakesItsFrame)
{
    ScreenRecorder screens;
    open(2026);
    show();
    for (QToolButton* entry : {window->spSAGRES, window->spAnexo}) {
        SCOPED_TRACE(entry->objectName().toStdString());
        entry->click();
        QPointer<QWidget> child = window->activeChild();
        ASSERT_TRUE(child);
        ASSERT_EQ(window->mdiArea()->subWindowList().size(), 1);
        child->close();
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            flushDeletes();
        }
        EXPECT_FALSE(child);
        EXPECT_TRUE(window->mdiArea()->subWindowList().isEmpty());
        EXPECT_EQ(window->activeChild(), nullptr);
        EXPECT_TRUE(window->isVisible());
    }
}

// An entry whose screen this build does not have says so and leaves the
// open generator as it was; one that has a screen replaces it.
TEST_F(MainWindowTest, AnEntryThatOpensNothingKeepsTheOpenChild)
{
    ScreenRecorder screens;
    ScreenRegistry::remove(QStringLiteral("TfrmAnexosTCE"));
    open(2024);
    show();
    window->spSAGRES->click();
    QPointer<QWidget> generator = window->FrmGeracao;
    ASSERT_TRUE(generator);
    window->spAnexo->click();
    flushDeletes();
    ASSERT_EQ(msgs->shown().size(), 1u);
    EXPECT_EQ(msgs->last()->text, QStringLiteral("Esta tela ainda não está disponível nesta versão do módulo."));
    EXPECT_TRUE(generator);
    EXPECT_EQ(window->activeChild(), generator.data());
    EXPECT_FALSE(window->lblResolucao->isVisible());
}

TEST_F(MainWindowTest, EntriesOpenTheirScreensTheirWay)
{
    ScreenRecorder screens;
    open(2024);
    show();
    struct Case {
        QAction* action;
        const char* screen;
        int backdrop;
    };
    const Case cases[] = {
        {window->EntidadesZOBEparaUnidadeJurisdicionadadoSagres1, "TFSagreEntidade", 1},
        {window->RelacionamentodosVinculosdeAplicao1, "TFSagresUnidade", 1},
        {window->RelacionamentodosSubElementosdeDespesa2, "TFrmRelacionarCATEC", 1},
        {window->RelacionamentodasDespesasExtra1, "TFM9", 0},
        {window->RelacionamentoReceitaExtra1, "TFM9", 1},
        {window->RelacionamentoDespesaExtra1, "TFM9", 1},
        {window->RelacionamentoObejetivodoMilnioProgramasdoPPA2, "TFrmRelacionarPrograma", 1},
        {window->N9RelacionamentoAlteraesdaLOA1, "TfrmAlteracaoLOA", 1},
        {window->N10Veculos1, "TfrmVeiculos", 1},
        {window->N11Mquinas1, "TfrmMaquinas", 1},
        {window->MenuItem8, "TfrmAcerto", 1},
        {window->AcertarEnviodasContasCorrentes1, "TfrmContaCorrentePI", 1},
        {window->ColetordoSAGRES1, "TfrmCaminhoNotas", 1},
        {window->DestravarRegistros1, "TDestravarRegistros", 1},
        {window->SIAFIC1, "TfrmResponsavelSiafic", 1},
        {window->Farmcias1, "TfrmFarmacia", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        screens.opened.clear();
        c.action->trigger();
        ASSERT_EQ(screens.opened.size(), 1u);
        EXPECT_EQ(screens.opened[0].className, QString::fromLatin1(c.screen));
        EXPECT_EQ(screens.opened[0].backdropLevel, c.backdrop);
        for (int l = 1; l <= TFrmFundo::Levels; ++l)
            EXPECT_EQ(TFrmFundo::FrmFundo(l), nullptr);
    }
    struct Button {
        QToolButton* button;
        const char* screen;
        int backdrop;
    };
    const Button buttons[] = {{window->SpeedButton3, "TFrmTipoFolha", 1},
                              {window->spOrdenadores, "TFrmAgPoliticoOrdenador", 1},
                              {window->SpeedButton2, "TFrmRelatoriosAdicionais", 1},
                              {window->BtnConsultaSAGRES, "TFrmConsultaSagres", 0}};
    for (const Button& b : buttons) {
        SCOPED_TRACE(b.screen);
        screens.opened.clear();
        b.button->click();
        ASSERT_EQ(screens.opened.size(), 1u);
        EXPECT_EQ(screens.opened[0].className, QString::fromLatin1(b.screen));
        EXPECT_EQ(screens.opened[0].backdropLevel, b.backdrop);
    }

    // The sub-element screen gets the exercise; the relationship tables one
    // tab and a caption each.
    screens.opened.clear();
    window->RelacionamentodosSubElementosdeDespesa2->trigger();
    window->RelacionamentodasDespesasExtra1->trigger();
    window->RelacionamentoReceitaExtra1->trigger();
    window->RelacionamentoDespesaExtra1->trigger();
    ASSERT_EQ(screens.opened.size(), 4u);
    EXPECT_EQ(screens.opened[0].ano.toInt(), 2024);
    EXPECT_EQ(screens.opened[1].caption, QStringLiteral("   Relacionamento das Receitas de Deduções"));
    EXPECT_EQ(screens.opened[1].visibleTabs, QStringList{QStringLiteral("tabDeducao")});
    EXPECT_EQ(screens.opened[2].caption, QStringLiteral("   Relacionamento da Receita Extra"));
    EXPECT_EQ(screens.opened[2].visibleTabs, QStringList{QStringLiteral("tReceita")});
    EXPECT_EQ(screens.opened[3].caption, QStringLiteral("   Relacionamento da Despesa Extra"));
    EXPECT_EQ(screens.opened[3].visibleTabs, QStringList{QStringLiteral("tDespesa")});
    EXPECT_EQ(msgs->shown().size(), 0u) << msgs->texts().join('|').toStdString();
}

TEST_F(MainWindowTest, ScreensNotBuiltYetSaySo)
{
    open(2024);
    show();
    window->SpeedButton3->click();
    ASSERT_EQ(msgs->shown().size(), 1u);
    EXPECT_EQ(msgs->last()->text, QStringLiteral("Esta tela ainda não está disponível nesta versão do módulo."));
    EXPECT_EQ(TFrmFundo::FrmFundo(1), nullptr);

    // A screen whose creation fails is reported; the window stays usable.
    ScreenRegistry::add(QStringLiteral("TFrmTipoFolha"), [](QWidget*, int) -> QWidget* {
        throw AppError(QStringLiteral("Tabela ausente"));
    });
    msgs->clear();
    window->SpeedButton3->click();
    ScreenRegistry::remove(QStringLiteral("TFrmTipoFolha"));
    ASSERT_EQ(msgs->shown().size(), 1u);
    EXPECT_TRUE(msgs->last()->text.contains(QStringLiteral("Tabela ausente"))) << msgs->last()->text.toStdString();
    EXPECT_EQ(TFrmFundo::FrmFundo(1), nullptr);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(MainWindowTest, ExerciseThatIsNoNumberIsReported)
{
    open(2026);
    // The row changed after the data module was built and closed its copy:
    // the first showing reads it again.
    host().execute(QStringLiteral("UPDATE CADCLI SET MEXER = 'XXXX'"));
    tdm->CdsCliente.close();
    show();
    msgs->clear();
    window->spSAGRES->click();
    ASSERT_EQ(msgs->shown().size(), 1u) << msgs->texts().join('|').toStdString();
    // The global handler's message for a conversion error.
    EXPECT_TRUE(msgs->last()->text.contains(QStringLiteral("'XXXX' não é um valor inteiro válido")))
        << msgs->last()->text.toStdString();
    EXPECT_TRUE(window->isVisible());
}

TEST_F(MainWindowTest, HelpFileMissingOrPresent)
{
    open(2026);
    show();
    QStringList viewed;
    setHelpViewer([&](const QString& path, const QString& topic) {
        viewed << path << topic;
        return true;
    });
    window->BitHelp->click();
    ASSERT_EQ(msgs->shown().size(), 1u);
    EXPECT_EQ(msgs->last()->title, QStringLiteral("Arquivo de Ajuda"));
    EXPECT_EQ(msgs->last()->icon, MsgIcon::Warning);
    EXPECT_EQ(msgs->last()->text,
              QStringLiteral("O Arquivo de Ajuda do ZOBE 8.0 (ZOBE9.chm), \r\nNão foi Encontrado, Faça uma "
                             "Atualização do Item \"Arquivo de Ajuda do ZOBE 8.0\"."));
    EXPECT_TRUE(viewed.isEmpty());

    QFile chm(fixture->root() + QStringLiteral("ZOBE9.chm"));
    ASSERT_TRUE(chm.open(QIODevice::WriteOnly));
    chm.close();
    window->BitHelp->click();
    EXPECT_EQ(msgs->shown().size(), 1u);
    EXPECT_EQ(viewed, (QStringList{fixture->root() + QStringLiteral("ZOBE9.chm"), QStringLiteral("::/IDH_Topic190.htm")}));
    setHelpViewer([](const QString&, const QString&) { return false; });
}

TEST_F(MainWindowTest, EscapeClosesTheProgram)
{
    ScreenRecorder screens;
    open(2026);
    show();
    // Not from inside a child window.
    window->spAnexo->click();
    ASSERT_NE(window->activeChild(), nullptr);
    auto* edit = new QLineEdit(window->activeChild());
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_TRUE(window->isVisible());
    window->spSAGRES->setFocus();

    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &esc);
    EXPECT_FALSE(window->isVisible());
}

// ---- the first-show move of court codes -----------------------------------

namespace {

class CourtCodeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fixture = std::make_unique<ExerciseFixture>(2026);
        ExerciseFixture::runScript(fixture->host(), courtCodeColumnsScript());
    }
    QString value(const QString& sql) { return fixture->host().scalar(sql).asString(); }
    std::unique_ptr<ExerciseFixture> fixture;
};

} // namespace

TEST_F(CourtCodeTest, MovesWhileNoRowHasACourtCode)
{
    fixture->exec("INSERT INTO DESDIS (FICHA, BALCO_TCE) VALUES (1, '333903001')");
    fixture->exec("INSERT INTO DESDIS (FICHA, BALCO_TCE, COD_TCE) VALUES (2, '333903002', '')");
    // RECDIS already has a court code: it is left alone.
    fixture->exec("INSERT INTO RECDIS (FICHA, BALCO_TCE) VALUES (1, '411120101')");
    fixture->exec("INSERT INTO RECDIS (FICHA, BALCO_TCE, COD_TCE) VALUES (2, '411120102', '411120199')");

    EXPECT_EQ(CourtCodeRepair::run(fixture->host()), QStringList{QStringLiteral("DESDIS")});
    EXPECT_EQ(value("SELECT COD_TCE FROM DESDIS WHERE FICHA = 1"), QStringLiteral("333903001"));
    EXPECT_EQ(value("SELECT COD_TCE FROM DESDIS WHERE FICHA = 2"), QStringLiteral("333903002"));
    EXPECT_EQ(value("SELECT COUNT(*) FROM DESDIS WHERE BALCO_TCE IS NOT NULL"), QStringLiteral("0"));
    EXPECT_EQ(value("SELECT BALCO_TCE FROM RECDIS WHERE FICHA = 1"), QStringLiteral("411120101"));
    EXPECT_TRUE(fixture->host().scalar("SELECT COD_TCE FROM RECDIS WHERE FICHA = 1").isNull());

    // Once a code is there the move never runs again.
    fixture->exec("UPDATE DESDIS SET BALCO_TCE = 'NOVO'");
    EXPECT_TRUE(CourtCodeRepair::run(fixture->host()).isEmpty());
    EXPECT_EQ(value("SELECT COD_TCE FROM DESDIS WHERE FICHA = 1"), QStringLiteral("333903001"));
}

TEST_F(CourtCodeTest, BothStatementsOfATableCommitTogether)
{
    fixture->exec("INSERT INTO DESDIS (FICHA, BALCO_TCE) VALUES (1, '333903001')");
    // The host refuses to empty BALCO_TCE: the copy made just before must
    // not stay behind.
    fixture->host().executeRaw("CREATE EXCEPTION E_NO_CLEAR 'BALCO_TCE nao pode ser apagado'");
    ExerciseFixture::runScript(fixture->host(),
                               "SET TERM ^ ;\n"
                               "CREATE TRIGGER DESDIS_NO_CLEAR FOR DESDIS BEFORE UPDATE AS\n"
                               "BEGIN\n"
                               "  IF (NEW.BALCO_TCE IS NULL AND OLD.BALCO_TCE IS NOT NULL) THEN EXCEPTION E_NO_CLEAR;\n"
                               "END^\n"
                               "SET TERM ; ^\n");
    EXPECT_THROW(CourtCodeRepair::run(fixture->host()), DbError);
    EXPECT_FALSE(fixture->host().inTransaction());
    EXPECT_TRUE(fixture->host().scalar("SELECT COD_TCE FROM DESDIS WHERE FICHA = 1").isNull());
    EXPECT_EQ(value("SELECT BALCO_TCE FROM DESDIS WHERE FICHA = 1"), QStringLiteral("333903001"));
}

TEST_F(MainWindowTest, FirstShowingMovesTheCodesAndFailuresKeepTheWindow)
{
    fixture = std::make_unique<ExerciseFixture>(2026);
    ExerciseFixture::runScript(fixture->host(), courtCodeColumnsScript());
    fixture->exec("INSERT INTO DESDIS (FICHA, BALCO_TCE) VALUES (7, '333903001')");
    fixture->exec("INSERT INTO RECDIS (FICHA, BALCO_TCE) VALUES (8, '411120101')");
    fixture->closeConnections();
    start();
    window->setExitCleanup([] {});
    show();
    EXPECT_EQ(host().scalar("SELECT COD_TCE FROM DESDIS WHERE FICHA = 7").asString(), QStringLiteral("333903001"));
    EXPECT_EQ(host().scalar("SELECT COD_TCE FROM RECDIS WHERE FICHA = 8").asString(), QStringLiteral("411120101"));
    EXPECT_EQ(msgs->shown().size(), 0u);
    window.reset();

    // A table without the columns: the failure is reported, the window stays.
    host().executeRaw("ALTER TABLE RECDIS DROP COD_TCE");
    host().execute("UPDATE DESDIS SET COD_TCE = NULL, BALCO_TCE = 'X'");
    window = std::make_unique<TFrmPrincipalPB9>(*data);
    window->setExitCleanup([] {});
    show();
    EXPECT_EQ(msgs->shown().size(), 1u);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(host().scalar("SELECT COD_TCE FROM DESDIS WHERE FICHA = 7").asString(), QStringLiteral("X"));
}
