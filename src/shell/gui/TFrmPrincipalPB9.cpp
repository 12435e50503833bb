#include "shell/gui/TFrmPrincipalPB9.h"

#include "platform/os/AppPaths.h"
#include "platform/services/Errors.h"
#include "platform/services/MessageService.h"
#include "shell/AppException.h"
#include "shell/CourtCodeRepair.h"
#include "shell/Funcoes.h"
#include "shell/MainWindowData.h"
#include "shell/MenuRules.h"
#include "shell/ProcessCleanup.h"
#include "shell/gui/PendingWork.h"
#include "shell/gui/ScreenRegistry.h"
#include "shell/gui/TFrmFundo.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QToolBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

QString ExercicioAtual;
QString NomeUsuario;
QPointer<TFrmPrincipalPB9> FrmPrincipalPB9;

namespace {

QString programVersion()
{
    return VersaoExe();
}

// The executable's fixed file name, in small letters as installed.
const QString ExecutableName = QStringLiteral("zobetcepb");

void showNotAvailable()
{
    messages().information(QStringLiteral("Esta tela ainda não está disponível nesta versão do módulo."));
}

const char* const SideBarStyle =
    "QToolBox#RzGroupBar1 { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #1d7a80, stop:1 #000000); }"
    "QToolBox#RzGroupBar1::tab { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #2a9aa0, stop:1 #0d3c3f);"
    " color: white; font-weight: bold; border: 1px solid #062022; padding-left: 4px; }"
    "QToolBox#RzGroupBar1 QScrollArea, QToolBox#RzGroupBar1 QScrollArea > QWidget { background: transparent; }"
    "QToolBox#RzGroupBar1 QWidget#group { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
    " stop:0 #1d7a80, stop:1 #000000); }"
    "QToolBox#RzGroupBar1 QToolButton { color: white; border: none; padding: 4px; text-align: left; }"
    "QToolBox#RzGroupBar1 QToolButton:hover { background: rgba(255,255,255,40); }"
    // Disabled while a run is on: it must look so.
    "QToolBox#RzGroupBar1 QToolButton:disabled { color: rgba(255,255,255,90); }";

} // namespace

QString mainWindowCaption(const QString& executablePath, const QString& version)
{
    const QFileInfo exe(executablePath);
    if (!exe.exists())
        return QString();
    return QStringLiteral("ZOBE 8.0 - MODULO TCE-PB - Atualizado dia ")
        + QLocale(QLocale::Portuguese, QLocale::Brazil).toString(exe.lastModified(), QLocale::ShortFormat)
        + QStringLiteral("   ")
        + QStringLiteral("Versão : ") + version;
}

TFrmPrincipalPB9::TFrmPrincipalPB9(MainWindowData& data, QWidget* parent)
    : QMainWindow(parent), m_data(data), m_mdi(new QMdiArea(this))
{
    setObjectName(QStringLiteral("FrmPrincipalPB9"));
    FrmPrincipalPB9 = this;
    // The file name this program runs under, so that a renamed copy ends
    // only its own kind.
    m_exitCleanup = [] { FinalizaProcesso(QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUpper()); };
    FormCreate();
}

TFrmPrincipalPB9::~TFrmPrincipalPB9()
{
    // FormDestroy: end the other running copies of the program.
    if (m_exitCleanup) {
        try {
            m_exitCleanup();
        } catch (...) {
        }
    }
    if (FrmPrincipalPB9 == this)
        FrmPrincipalPB9 = nullptr;
}

void TFrmPrincipalPB9::FormCreate()
{
    m_mdi->setObjectName(QStringLiteral("ClientArea"));
    m_mdi->setBackground(QColor(0x2b, 0x2b, 0x2b));
    m_mdi->setViewMode(QMdiArea::SubWindowView);

    auto* central = new QWidget(this);
    auto* outer = new QVBoxLayout(central);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    buildTopPanel();
    outer->addWidget(painel2);
    auto* body = new QHBoxLayout;
    body->setSpacing(0);
    buildSideBar();
    body->addWidget(Barra);
    body->addWidget(m_mdi, 1);
    outer->addLayout(body, 1);
    setCentralWidget(central);
    buildMenus();
    buildStatusBar();

    // The caption names the executable's date and version when it is found
    // under its installed name beside itself.
    setWindowTitle(mainWindowCaption(QCoreApplication::applicationDirPath() + u'/' + ExecutableName, programVersion()));
    StatusPanels[2]->setText(QStringLiteral("Versão : ") + programVersion());
    StatusPanels[3]->setText(QStringLiteral("Usuário: ") + NomeUsuario);
    setWindowState(windowState() | Qt::WindowMaximized);
    resize(1024, 700);
}

void TFrmPrincipalPB9::buildTopPanel()
{
    painel2 = new QFrame(this);
    painel2->setObjectName(QStringLiteral("painel2"));
    painel2->setFixedHeight(56);
    painel2->setAutoFillBackground(true);
    painel2->setStyleSheet(QStringLiteral("QFrame#painel2 { background: black; } QLabel { color: white; }"));

    auto* Panel14 = new QFrame(painel2);
    Panel14->setObjectName(QStringLiteral("Panel14"));
    Image1 = new QLabel(Panel14);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setText(QStringLiteral("<span style='font-size:20pt; font-weight:bold; color:#2ab3b9'>ZOBE</span>"
                                   "<span style='font-size:14pt; color:white'>&nbsp;TCE-PB</span>"));
    lblResolucao = new QLabel(QStringLiteral("Resolução nº 1.605/2007"), Panel14);
    lblResolucao->setObjectName(QStringLiteral("lblResolucao"));
    lblResolucao->hide();
    auto* logo = new QHBoxLayout(Panel14);
    logo->setContentsMargins(10, 0, 0, 0);
    logo->addWidget(Image1);
    logo->addSpacing(20);
    logo->addWidget(lblResolucao);
    logo->addStretch(1);

    auto* Panel13 = new QFrame(painel2);
    Panel13->setObjectName(QStringLiteral("Panel13"));
    SpeedButton1 = new QToolButton(Panel13);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("Sair"));
    SpeedButton1->setIcon(style()->standardIcon(QStyle::SP_BrowserStop));
    SpeedButton1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setProperty("tag", 99);
    SpeedButton1->setStyleSheet(QStringLiteral("QToolButton { color: white; }"));
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { guarded([this] { SpeedButton1Click(); }); });
    auto* exit = new QHBoxLayout(Panel13);
    exit->setContentsMargins(0, 0, 10, 0);
    exit->addWidget(SpeedButton1);

    auto* layout = new QHBoxLayout(painel2);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Panel14, 1);
    layout->addWidget(Panel13);
}

QToolButton* TFrmPrincipalPB9::addButton(QWidget* group, const char* name, const QString& caption, const QString& hint)
{
    auto* b = new QToolButton(group);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(caption);
    b->setToolTip(hint);
    b->setAutoRaise(true);
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    b->setProperty("tag", 99);
    group->layout()->addWidget(b);
    return b;
}

void TFrmPrincipalPB9::buildSideBar()
{
    Barra = new QFrame(this);
    Barra->setObjectName(QStringLiteral("Barra"));
    Barra->setStyleSheet(QStringLiteral("QFrame#Barra { background: black; }"));
    RzGroupBar1 = new QToolBox(Barra);
    RzGroupBar1->setObjectName(QStringLiteral("RzGroupBar1"));
    RzGroupBar1->setStyleSheet(QString::fromLatin1(SideBarStyle));

    auto newGroup = [this](const QString& caption) {
        auto* g = new QWidget;
        g->setObjectName(QStringLiteral("group"));
        g->setAttribute(Qt::WA_StyledBackground);
        auto* l = new QVBoxLayout(g);
        l->setContentsMargins(2, 6, 2, 6);
        l->setSpacing(4);
        RzGroupBar1->addItem(g, caption);
        return g;
    };
    auto finish = [](QWidget* g) { static_cast<QVBoxLayout*>(g->layout())->addStretch(1); };
    auto icon = [this](QStyle::StandardPixmap p) { return style()->standardIcon(p); };

    QWidget* g = newGroup(QStringLiteral("SAGRES - PB"));
    spSAGRES = addButton(g, "spSAGRES", QStringLiteral(" Gerar Arquivos          "),
                         QStringLiteral("Gerar Arquivos para o SAGRES"));
    spSAGRES->setIcon(icon(QStyle::SP_DialogSaveButton));
    finish(g);

    g = newGroup(QStringLiteral("Relacionamentos"));
    spTabelasSAGRES = addButton(g, "spTabelasSAGRES", QString::fromUtf8(MenuRules::RelationshipsButton));
    spTabelasSAGRES->setIcon(icon(QStyle::SP_FileDialogDetailedView));
    finish(g);

    g = newGroup(QStringLiteral("Cadastros"));
    SpeedButton3 = addButton(g, "SpeedButton3", QStringLiteral("Código Agrup. Folha"));
    SpeedButton3->setIcon(icon(QStyle::SP_FileDialogListView));
    spOrdenadores = addButton(g, "spOrdenadores", QStringLiteral("Ordenadores por Unidade"));
    spOrdenadores->setIcon(icon(QStyle::SP_DirHomeIcon));
    spResponsaveis = addButton(g, "spResponsaveis", QStringLiteral("Responsáveis SIAFIC"));
    spResponsaveis->setIcon(icon(QStyle::SP_FileDialogInfoView));
    finish(g);

    g = newGroup(QStringLiteral("Utilitários"));
    spXML = addButton(g, "spXML", QStringLiteral(" Utilitários SAGRES"));
    spXML->setIcon(icon(QStyle::SP_ComputerIcon));
    finish(g);

    g = newGroup(QStringLiteral("MUNICIPAL"));
    spAnexo = addButton(g, "spAnexo", QStringLiteral(" Relatórios                  "),
                        QStringLiteral("Impressão dos Anexos"));
    spAnexo->setIcon(icon(QStyle::SP_FileIcon));
    SpeedButton2 = addButton(g, "SpeedButton2", QStringLiteral(" Rel.   Adicionais "),
                             QStringLiteral("Relatórios Adicionais"));
    SpeedButton2->setIcon(icon(QStyle::SP_FileDialogContentsView));
    BtnConsultaSAGRES = addButton(g, "BtnConsultaSAGRES", QStringLiteral("Consulta SAGRES"),
                                  QStringLiteral("Relatórios Adicionais"));
    BtnConsultaSAGRES->setIcon(icon(QStyle::SP_BrowserReload));
    finish(g);

    auto wire = [this](QToolButton* b, void (TFrmPrincipalPB9::*handler)()) {
        connect(b, &QToolButton::clicked, this, [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
    };
    wire(spSAGRES, &TFrmPrincipalPB9::spSAGRESClick);
    wire(spTabelasSAGRES, &TFrmPrincipalPB9::spTabelasSAGRESClick);
    wire(SpeedButton3, &TFrmPrincipalPB9::SpeedButton3Click);
    wire(spOrdenadores, &TFrmPrincipalPB9::spOrdenadoresClick);
    wire(spResponsaveis, &TFrmPrincipalPB9::spResponsaveisClick);
    wire(spXML, &TFrmPrincipalPB9::spXMLClick);
    wire(spAnexo, &TFrmPrincipalPB9::spAnexoClick);
    wire(SpeedButton2, &TFrmPrincipalPB9::SpeedButton2Click);
    wire(BtnConsultaSAGRES, &TFrmPrincipalPB9::BtnConsultaSAGRESClick);

    auto* Panel2 = new QFrame(Barra);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    BitHelp = new QToolButton(Panel2);
    BitHelp->setObjectName(QStringLiteral("BitHelp"));
    BitHelp->setText(QStringLiteral("Arquivo de Help"));
    BitHelp->setToolTip(QStringLiteral("Abrir Arquivo de Ajuda"));
    BitHelp->setIcon(icon(QStyle::SP_MessageBoxQuestion));
    BitHelp->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    BitHelp->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    BitHelp->setAutoRaise(true);
    BitHelp->setStyleSheet(QStringLiteral("QToolButton { color: white; background: #0d3c3f; border: 1px solid #1d7a80;"
                                          " padding: 3px; }"));
    wire(BitHelp, &TFrmPrincipalPB9::BitHelpClick);
    auto* help = new QVBoxLayout(Panel2);
    help->setContentsMargins(2, 2, 2, 2);
    help->addWidget(BitHelp);

    auto* layout = new QVBoxLayout(Barra);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(RzGroupBar1, 1);
    layout->addWidget(Panel2);
    Barra->setFixedWidth(larguraDaBarra());
}

int TFrmPrincipalPB9::larguraDaBarra() const
{
    // As wide as its widest caption needs in the program's font: a group's
    // buttons, a group's bold title (its tab keeps a small margin and the
    // room of its arrow) and the help button; never narrower than the
    // suite's 180 pixels.
    int largura = 180;
    QFont negrito = RzGroupBar1->font();
    negrito.setBold(true);
    const QFontMetrics titulo(negrito);
    for (int i = 0; i < RzGroupBar1->count(); ++i) {
        largura = std::max(largura, RzGroupBar1->widget(i)->sizeHint().width());
        largura = std::max(largura, titulo.horizontalAdvance(RzGroupBar1->itemText(i)) + 2 * 4 + 8 + 2);
    }
    return std::max(largura, BitHelp->sizeHint().width() + 4);
}

QAction* TFrmPrincipalPB9::addItem(QMenu* menu, const char* name, const QString& caption,
                                   void (TFrmPrincipalPB9::*handler)())
{
    QAction* a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    connect(a, &QAction::triggered, this, [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
    return a;
}

void TFrmPrincipalPB9::buildMenus()
{
    popRelacionameto = new QMenu(this);
    popRelacionameto->setObjectName(QStringLiteral("popRelacionameto"));
    EntidadesZOBEparaUnidadeJurisdicionadadoSagres1 =
        addItem(popRelacionameto, "EntidadesZOBEparaUnidadeJurisdicionadadoSagres1",
                QStringLiteral("1 - Relacionamento das Entidades Contábeis (ZOBE - SAGRES)"), &TFrmPrincipalPB9::EntidadesClick);
    popRelacionameto->addSeparator();
    RelacionamentodosVinculosdeAplicao1 =
        addItem(popRelacionameto, "RelacionamentodosVinculosdeAplicao1",
                QStringLiteral("2 - Relacionamento das Unidades Orçamentárias (ZOBE - SAGRES)"), &TFrmPrincipalPB9::UnidadesClick);
    // The application links' court sources of funds: the screen works, but
    // the suite does not offer it (the entry stays hidden).
    VinculosAplicacao1 = addItem(popRelacionameto, "VinculosAplicacao1",
                                 QStringLiteral("3 - Relacionamento dos Vinculos de Aplicação"),
                                 &TFrmPrincipalPB9::VinculosAplicacaoClick);
    VinculosAplicacao1->setVisible(false);
    popRelacionameto->addSeparator();
    RelacionamentodosSubElementosdeDespesa2 =
        addItem(popRelacionameto, "RelacionamentodosSubElementosdeDespesa2",
                QStringLiteral("4 - Relacionamento dos Subelementos de Despesa"), &TFrmPrincipalPB9::SubElementosClick);
    popRelacionameto->addSeparator();
    RelacionamentodasDespesasExtra1 =
        addItem(popRelacionameto, "RelacionamentodasDespesasExtra1",
                QStringLiteral("5 - Relacionamento das Receitas de Dedução"), &TFrmPrincipalPB9::DeducaoClick);
    popRelacionameto->addSeparator();
    RelacionamentoReceitaExtra1 = addItem(popRelacionameto, "RelacionamentoReceitaExtra1",
                                          QString::fromUtf8(MenuRules::ExtraRevenueEntry), &TFrmPrincipalPB9::ReceitaExtraClick);
    RelacionamentoDespesaExtra1 = addItem(popRelacionameto, "RelacionamentoDespesaExtra1",
                                          QString::fromUtf8(MenuRules::ExtraExpenseEntry), &TFrmPrincipalPB9::DespesaExtraClick);
    popRelacionameto->addSeparator();
    RelacionamentoObejetivodoMilnioProgramasdoPPA2 =
        addItem(popRelacionameto, "RelacionamentoObejetivodoMilnioProgramasdoPPA2",
                QStringLiteral("8 - Relacionamento Objetivo do Milênio / Programas do PPA"), &TFrmPrincipalPB9::ProgramasClick);
    popRelacionameto->addSeparator();
    N9RelacionamentoAlteraesdaLOA1 = addItem(popRelacionameto, "N9RelacionamentoAlteraesdaLOA1",
                                             QStringLiteral("9 - Relacionamento Alterações da LOA"),
                                             &TFrmPrincipalPB9::AlteracoesLOAClick);
    popRelacionameto->addSeparator();
    N10Veculos1 = addItem(popRelacionameto, "N10Veculos1", QStringLiteral("10 - Relacionamento Veículos"),
                          &TFrmPrincipalPB9::VeiculosClick);
    N11Mquinas1 = addItem(popRelacionameto, "N11Mquinas1", QStringLiteral("11 - Relacionamento Máquinas"),
                          &TFrmPrincipalPB9::MaquinasClick);
    connect(popRelacionameto, &QMenu::aboutToShow, this, [this] { guarded([this] { popRelacionametoPopup(); }); });

    popUtil = new QMenu(this);
    popUtil->setObjectName(QStringLiteral("popUtil"));
    MenuItem8 = addItem(popUtil, "MenuItem8", QStringLiteral("Acertar Informações Gerais para Exportação"),
                        &TFrmPrincipalPB9::MenuItem8Click);
    popUtil->addSeparator();
    AcertarEnviodasContasCorrentes1 = addItem(popUtil, "AcertarEnviodasContasCorrentes1",
                                              QStringLiteral("Configuração das Contas Correntes"),
                                              &TFrmPrincipalPB9::AcertarEnviodasContasCorrentes1Click);
    popUtil->addSeparator();
    ColetordoSAGRES1 = addItem(popUtil, "ColetordoSAGRES1", QStringLiteral("Caminho do Editor de Texto (Bloco de Notas)"),
                               &TFrmPrincipalPB9::ColetordoSAGRES1Click);
    popUtil->addSeparator();
    DestravarRegistros1 = addItem(popUtil, "DestravarRegistros1", QStringLiteral("Destravar Registros"),
                                  &TFrmPrincipalPB9::DestravarRegistros1Click);

    PopResponsavel = new QMenu(this);
    PopResponsavel->setObjectName(QStringLiteral("PopResponsavel"));
    SIAFIC1 = addItem(PopResponsavel, "SIAFIC1", QStringLiteral("SIAFIC"), &TFrmPrincipalPB9::SIAFIC1Click);
    Farmcias1 = addItem(PopResponsavel, "Farmcias1", QStringLiteral("Farmácias"), &TFrmPrincipalPB9::Farmcias1Click);
    connect(PopResponsavel, &QMenu::aboutToShow, this, [this] { guarded([this] { PopResponsavelPopup(); }); });
}

void TFrmPrincipalPB9::buildStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    for (int i = 0; i < 4; ++i) {
        StatusPanels[i] = new QLabel(bar);
        StatusPanels[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i + 1));
        StatusPanels[i]->setAlignment(Qt::AlignCenter);
        StatusPanels[i]->setFrameShape(QFrame::StyledPanel);
        bar->addWidget(StatusPanels[i], i == 1 ? 3 : 1);
    }
}

void TFrmPrincipalPB9::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    guarded([this] { FormShow(); });
}

void TFrmPrincipalPB9::FormShow()
{
    ExercicioAtual = m_data.clientExercise();
    StatusPanels[1]->setText(m_data.clientName());
    Barra->updateGeometry();

    CourtCodeRepair::run(m_data.hostConnection());

    bool ok = false;
    const int registerExercise = m_data.registerExercise().trimmed().toInt(&ok);
    spResponsaveis->setText(MenuRules::responsaveisCaption(ok ? registerExercise : 0));
}

void TFrmPrincipalPB9::keyPressEvent(QKeyEvent* event)
{
    // Escape on the main window itself ends the program; an Escape that a
    // child window left unhandled is not the main window's key.
    QWidget* focus = QApplication::focusWidget();
    if (event->key() == Qt::Key_Escape && !(focus && m_mdi->isAncestorOf(focus))) {
        close();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

QString TFrmPrincipalPB9::workUnderWay() const
{
    for (QMdiSubWindow* sub : m_mdi->subWindowList()) {
        if (auto* work = dynamic_cast<PendingWork*>(sub->widget()); work && !work->pendingWork().isEmpty())
            return work->pendingWork();
    }
    return QString();
}

void TFrmPrincipalPB9::updateRunLock()
{
    const bool running = !workUnderWay().isEmpty();
    for (QToolButton* b : {spSAGRES, spTabelasSAGRES, SpeedButton3, spOrdenadores, spResponsaveis, spXML, spAnexo,
                           SpeedButton2, BtnConsultaSAGRES})
        b->setEnabled(!running);
    // An entry of a pop-up menu left open when the run began.
    for (QMenu* menu : {popRelacionameto, popUtil, PopResponsavel})
        menu->close();
    StatusPanels[0]->setText(running ? QStringLiteral("Geração de arquivos em andamento") : QString());
}

bool TFrmPrincipalPB9::refusedDuringRun()
{
    if (workUnderWay().isEmpty())
        return false;
    messages().information(QStringLiteral("Há uma geração de arquivos em andamento: aguarde o seu fim (ou cancele-a) "
                                          "para abrir outra tela."));
    return true;
}

void TFrmPrincipalPB9::closeEvent(QCloseEvent* event)
{
    for (QMdiSubWindow* sub : m_mdi->subWindowList()) {
        auto* work = dynamic_cast<PendingWork*>(sub->widget());
        const QString what = work ? work->pendingWork() : QString();
        if (what.isEmpty())
            continue;
        event->ignore();
        if (m_closeWhenStopped)
            return; // asked already: the window closes once the work stops
        if (!messages().confirm(what + QStringLiteral("\r\rDeseja sair do sistema assim mesmo?"), QString(), BtnNo))
            return;
        m_closeWhenStopped = true;
        work->stopPendingWork([this] {
            // Once the work's own call has returned to the event loop.
            QTimer::singleShot(0, this, [this] {
                m_closeWhenStopped = false;
                close();
            });
        });
        return;
    }
    // The child windows close first, each its own way (the generator keeps
    // its parameters); one that refuses keeps the program open.
    m_mdi->closeAllSubWindows();
    for (QMdiSubWindow* sub : m_mdi->subWindowList()) {
        if (sub->isVisible()) {
            event->ignore();
            return;
        }
    }
    QMainWindow::closeEvent(event);
}

void TFrmPrincipalPB9::bringToFront()
{
    if (isMinimized() || !isVisible())
        showMaximized();
    raise();
    activateWindow();
}

int TFrmPrincipalPB9::exercise() const
{
    return MenuRules::exerciseNumber(ExercicioAtual);
}

void TFrmPrincipalPB9::guarded(const std::function<void()>& action)
{
    try {
        action();
    } catch (...) {
        handleApplicationException(std::current_exception());
    }
}

QWidget* TFrmPrincipalPB9::activeChild() const
{
    QMdiSubWindow* sub = m_mdi->currentSubWindow();
    return sub && sub->isVisible() ? sub->widget() : nullptr;
}

void TFrmPrincipalPB9::closeActiveChild()
{
    if (QMdiSubWindow* sub = m_mdi->currentSubWindow(); sub && sub->isVisible())
        sub->close();
}

QWidget* TFrmPrincipalPB9::createScreen(const QString& className)
{
    const ScreenRegistry::Factory factory = ScreenRegistry::find(className);
    if (!factory) {
        showNotAvailable();
        return nullptr;
    }
    // Screens that need the exercise get it as a number (0 when it is none);
    // the entries that depend on it have checked it already.
    return factory(this, ExercicioAtual.trimmed().toInt());
}

void TFrmPrincipalPB9::openOverBackdrop(const QString& className, const std::function<void(QWidget*)>& prepare)
{
    if (refusedDuringRun())
        return;
    std::unique_ptr<QWidget> screen(createScreen(className));
    if (!screen)
        return;
    auto* dialog = qobject_cast<QDialog*>(screen.get());
    if (!dialog)
        throw AppError(QStringLiteral("A tela %1 não pode ser aberta como diálogo.").arg(className));
    if (prepare)
        prepare(dialog);
    ExibeModal(dialog);
}

void TFrmPrincipalPB9::openPlainModal(const QString& className, const std::function<void(QWidget*)>& prepare)
{
    if (refusedDuringRun())
        return;
    std::unique_ptr<QWidget> screen(createScreen(className));
    if (!screen)
        return;
    auto* dialog = qobject_cast<QDialog*>(screen.get());
    if (!dialog)
        throw AppError(QStringLiteral("A tela %1 não pode ser aberta como diálogo.").arg(className));
    if (prepare)
        prepare(dialog);
    dialog->exec();
}

QWidget* TFrmPrincipalPB9::openChild(const QString& className)
{
    if (refusedDuringRun())
        return nullptr;
    // An entry that opens nothing leaves the open child alone: the window
    // the user is working in is closed only for one that replaces it.
    if (!ScreenRegistry::find(className)) {
        showNotAvailable();
        return nullptr;
    }
    closeActiveChild();
    if (activeChild())
        return nullptr; // it refused to close (a run is still on)
    QWidget* screen = createScreen(className);
    if (!screen)
        return nullptr;
    setUpdatesEnabled(false);
    QMdiSubWindow* sub = m_mdi->addSubWindow(screen);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    screen->setAttribute(Qt::WA_DeleteOnClose);
    // A screen that closes itself (its own "Sair") takes its frame with it:
    // an empty frame would stay in the work area until its own × closed it.
    connect(screen, &QObject::destroyed, sub, &QMdiSubWindow::close, Qt::QueuedConnection);
    if (auto* work = dynamic_cast<PendingWork*>(screen)) {
        QPointer<TFrmPrincipalPB9> self(this);
        work->watchPendingWork([self] {
            if (self)
                self->updateRunLock();
        });
    }
    sub->showMaximized();
    setUpdatesEnabled(true);
    return screen;
}

void TFrmPrincipalPB9::popUp(QMenu* menu, QToolButton* button)
{
    const QPoint at = button->mapToGlobal(QPoint(button->x() + 5, button->height()));
    menu->popup(at);
}

// ---- side bar ------------------------------------------------------------

void TFrmPrincipalPB9::spSAGRESClick()
{
    const int year = exercise();
    if (!MenuRules::generatorAvailable(year)) {
        messages().show({QString(), MenuRules::generatorNotAvailableMessage(), MsgIcon::Information, BtnOk, BtnOk});
        return;
    }
    FrmGeracao = openChild(QStringLiteral("TDmGeracaoFactory"));
}

void TFrmPrincipalPB9::spTabelasSAGRESClick()
{
    popUp(popRelacionameto, spTabelasSAGRES);
}

void TFrmPrincipalPB9::SpeedButton3Click()
{
    openOverBackdrop(QStringLiteral("TFrmTipoFolha"));
}

void TFrmPrincipalPB9::spOrdenadoresClick()
{
    openOverBackdrop(QStringLiteral("TFrmAgPoliticoOrdenador"));
}

void TFrmPrincipalPB9::spResponsaveisClick()
{
    if (!MenuRules::offersNewerRegisters(exercise()))
        SIAFIC1Click();
    else
        popUp(PopResponsavel, spResponsaveis);
}

void TFrmPrincipalPB9::spXMLClick()
{
    popUp(popUtil, spXML);
}

void TFrmPrincipalPB9::spAnexoClick()
{
    if (!openChild(QStringLiteral("TfrmAnexosTCE")))
        return;
    lblResolucao->show();
    QApplication::processEvents();
}

void TFrmPrincipalPB9::SpeedButton2Click()
{
    openOverBackdrop(QStringLiteral("TFrmRelatoriosAdicionais"));
}

void TFrmPrincipalPB9::BtnConsultaSAGRESClick()
{
    openPlainModal(QStringLiteral("TFrmConsultaSagres"));
}

void TFrmPrincipalPB9::BitHelpClick()
{
    ChamaAjuda(QStringLiteral("::/IDH_Topic190.htm"));
}

void TFrmPrincipalPB9::SpeedButton1Click()
{
    // During a run it asks, as Esc and the close box do: the child window
    // would only refuse to close.
    if (!workUnderWay().isEmpty()) {
        close();
        return;
    }
    if (QMdiSubWindow* sub = m_mdi->currentSubWindow(); sub && sub->isVisible()) {
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->close();
        return;
    }
    close();
}

// ---- pop-up menus --------------------------------------------------------

void TFrmPrincipalPB9::popRelacionametoPopup()
{
    const bool newer = MenuRules::offersNewerRegisters(exercise());
    N9RelacionamentoAlteraesdaLOA1->setVisible(newer);
    N10Veculos1->setVisible(newer);
    N11Mquinas1->setVisible(newer);
}

void TFrmPrincipalPB9::PopResponsavelPopup()
{
    Farmcias1->setVisible(MenuRules::offersNewerRegisters(exercise()));
}

void TFrmPrincipalPB9::EntidadesClick()
{
    openOverBackdrop(QStringLiteral("TFSagreEntidade"));
}

void TFrmPrincipalPB9::UnidadesClick()
{
    openOverBackdrop(QStringLiteral("TFSagresUnidade"));
}

void TFrmPrincipalPB9::VinculosAplicacaoClick()
{
    openOverBackdrop(QStringLiteral("TFrmRelacionarFonte"));
}

void TFrmPrincipalPB9::SubElementosClick()
{
    const int year = exercise();
    openOverBackdrop(QStringLiteral("TFrmRelacionarCATEC"), [year](QWidget* w) { w->setProperty("_ANO", year); });
}

void TFrmPrincipalPB9::openTFM9(const QString& caption, const QString& tab, bool overBackdrop)
{
    auto prepare = [caption, tab](QWidget* w) {
        if (QObject* pNome = w->findChild<QObject*>(QStringLiteral("pNome")))
            pNome->setProperty("text", caption);
        // Exactly one of the five pages stays visible.
        static const QStringList pages{QStringLiteral("tConta"), QStringLiteral("tReceita"), QStringLiteral("tDespesa"),
                                       QStringLiteral("tabOrcamentaria"), QStringLiteral("tabDeducao")};
        for (QTabWidget* tabs : w->findChildren<QTabWidget*>()) {
            for (int i = 0; i < tabs->count(); ++i) {
                const QString name = tabs->widget(i)->objectName();
                if (pages.contains(name))
                    tabs->setTabVisible(i, name == tab);
                if (name == tab)
                    tabs->setCurrentIndex(i);
            }
        }
    };
    if (overBackdrop)
        openOverBackdrop(QStringLiteral("TFM9"), prepare);
    else
        openPlainModal(QStringLiteral("TFM9"), prepare);
}

void TFrmPrincipalPB9::DeducaoClick()
{
    openTFM9(QStringLiteral("   Relacionamento das Receitas de Deduções"), QStringLiteral("tabDeducao"), false);
}

void TFrmPrincipalPB9::ReceitaExtraClick()
{
    openTFM9(QStringLiteral("   Relacionamento da Receita Extra"), QStringLiteral("tReceita"), true);
}

void TFrmPrincipalPB9::DespesaExtraClick()
{
    openTFM9(QStringLiteral("   Relacionamento da Despesa Extra"), QStringLiteral("tDespesa"), true);
}

void TFrmPrincipalPB9::ProgramasClick()
{
    openOverBackdrop(QStringLiteral("TFrmRelacionarPrograma"));
}

void TFrmPrincipalPB9::AlteracoesLOAClick()
{
    openOverBackdrop(QStringLiteral("TfrmAlteracaoLOA"));
}

void TFrmPrincipalPB9::VeiculosClick()
{
    openOverBackdrop(QStringLiteral("TfrmVeiculos"));
}

void TFrmPrincipalPB9::MaquinasClick()
{
    openOverBackdrop(QStringLiteral("TfrmMaquinas"));
}

void TFrmPrincipalPB9::MenuItem8Click()
{
    openOverBackdrop(QStringLiteral("TfrmAcerto"));
}

void TFrmPrincipalPB9::AcertarEnviodasContasCorrentes1Click()
{
    openOverBackdrop(QStringLiteral("TfrmContaCorrentePI"));
}

void TFrmPrincipalPB9::ColetordoSAGRES1Click()
{
    openOverBackdrop(QStringLiteral("TfrmCaminhoNotas"));
}

void TFrmPrincipalPB9::DestravarRegistros1Click()
{
    openOverBackdrop(QStringLiteral("TDestravarRegistros"));
}

void TFrmPrincipalPB9::SIAFIC1Click()
{
    openOverBackdrop(QStringLiteral("TfrmResponsavelSiafic"));
}

void TFrmPrincipalPB9::Farmcias1Click()
{
    openOverBackdrop(QStringLiteral("TfrmFarmacia"));
}
