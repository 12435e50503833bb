/*
 * Shows the stored layouts of one report beside a rendered preview, and opens that window modally
 * for other screens. A layout operation goes through executar to the ReportLayoutManager, which
 * holds the rows and the selection; PreencheRelatorios then rebuilds the list from it and
 * visualizar renders the shared Report again. A change of current row takes a shorter path:
 * lvRelatoriosSelectItem tells the manager and redraws the preview without a rebuild. List
 * position and manager row number are the same number throughout, so the list must stay in the
 * manager's order.
 */
#include "reports/gui/TFRelatorio.h"

#include "platform/os/SafeSave.h"
#include "platform/report/Report.h"
#include "platform/report/gui/ReportDesigner.h"
#include "platform/report/gui/ReportViewer.h"
#include "shell/ConfigPaths.h"
#include "shell/gui/TFrmFundo.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Readable means marked as this program's format and also parsed without error; the parsed
// template is thrown away. ReportLayoutError is the one failure turned into false, so a different
// exception still reaches the caller.
bool legivel(const StoredLayout& s)
{
    if (!s.ownFormat)
        return false;
    try {
        ReportTemplate::fromBytes(s.layout);
    } catch (const ReportLayoutError&) {
        return false;
    }
    return true;
}

} // namespace

TFRelatorio::TFRelatorio(Connection& host, const QString& formulario, Report& relatorio, QWidget* parent,
                         ReportLayoutDialogs* dialogs)
    : TForm(parent), m_relatorio(relatorio)
{
    setObjectName(QStringLiteral("FRelatorio"));
    // A caller's dialogs object is used but not owned, so it must outlive the window. The window's
    // own one sits in m_ownDialogs, declared before m_manager, so the manager that refers to it is
    // destroyed first.
    if (!dialogs) {
        m_ownDialogs = std::make_unique<QtReportLayoutDialogs>(this);
        dialogs = m_ownDialogs.get();
    }
    m_manager = std::make_unique<ReportLayoutManager>(host, formulario, relatorio, *dialogs);
    build();
}

TFRelatorio::~TFRelatorio() = default;

// Creates the widgets and connects the signals; it loads no rows, which is left to showEvent.
void TFRelatorio::build()
{
    setWindowTitle(QStringLiteral("ZOBE 8.0"));
    auto* v = new QVBoxLayout(this);
    auto* heading = new QLabel(QStringLiteral("   GERENCIADOR DE RELATÓRIOS"), this);
    heading->setObjectName(QStringLiteral("lblTitulo"));
    heading->setStyleSheet(QStringLiteral("font-size: 15pt; font-weight: bold; padding: 6px;"));
    v->addWidget(heading);
    auto* band = new QLabel(QStringLiteral("Selecione o Relatório Abaixo"), this);
    band->setStyleSheet(QStringLiteral("font-weight: bold; padding: 2px 6px;"));
    v->addWidget(band);

    auto* split = new QSplitter(Qt::Horizontal, this);
    auto* left = new QWidget(split);
    auto* lv = new QVBoxLayout(left);
    lv->setContentsMargins(0, 0, 0, 0);
    m_list = new QTreeWidget(left);
    m_list->setObjectName(QStringLiteral("lvRelatorios"));
    m_list->setColumnCount(3);
    m_list->setHeaderLabels({QStringLiteral("Nome do Relatório"), QStringLiteral("Data/Hora"), QStringLiteral("Padrão")});
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_list->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_list->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    m_list->header()->setStretchLastSection(false);
    lv->addWidget(m_list, 1);
    auto* legend = new QLabel(QStringLiteral("Em cinza: layout gravado em outro formato (somente listado)."), left);
    legend->setObjectName(QStringLiteral("lblLegenda"));
    legend->setStyleSheet(QStringLiteral("color: #666;"));
    lv->addWidget(legend);

    auto* right = new QWidget(split);
    auto* rv = new QVBoxLayout(right);
    rv->setContentsMargins(0, 0, 0, 0);
    auto* previewBar = new QHBoxLayout;
    auto* previewTitle = new QLabel(QStringLiteral("Visualização"), right);
    previewTitle->setStyleSheet(QStringLiteral("font-weight: bold;"));
    auto* btnZM = new QToolButton(right);
    btnZM->setObjectName(QStringLiteral("btnZM"));
    btnZM->setText(QStringLiteral("+"));
    btnZM->setToolTip(QStringLiteral("Aumentar o zoom"));
    auto* btnZN = new QToolButton(right);
    btnZN->setObjectName(QStringLiteral("btnZN"));
    btnZN->setText(QStringLiteral("−"));
    btnZN->setToolTip(QStringLiteral("Diminuir o zoom"));
    auto* prev = new QToolButton(right);
    prev->setText(QStringLiteral("<"));
    prev->setToolTip(QStringLiteral("Página anterior"));
    auto* next = new QToolButton(right);
    next->setText(QStringLiteral(">"));
    next->setToolTip(QStringLiteral("Próxima página"));
    m_cancelar = new QPushButton(QStringLiteral("Cancelar"), right);
    m_cancelar->setObjectName(QStringLiteral("btnCancelar"));
    previewBar->addWidget(previewTitle);
    previewBar->addStretch();
    previewBar->addWidget(prev);
    previewBar->addWidget(next);
    previewBar->addWidget(btnZN);
    previewBar->addWidget(btnZM);
    previewBar->addWidget(m_cancelar);
    rv->addLayout(previewBar);
    m_viewer = new ReportViewer(right);
    m_viewer->setObjectName(QStringLiteral("ppVisualizar"));
    rv->addWidget(m_viewer, 1);
    m_status = new QLabel(right);
    m_status->setObjectName(QStringLiteral("ppStatus"));
    m_status->setFrameShape(QFrame::StyledPanel);
    rv->addWidget(m_status);
    split->addWidget(left);
    split->addWidget(right);
    split->setStretchFactor(0, 2);
    split->setStretchFactor(1, 3);
    v->addWidget(split, 1);

    auto* buttons = new QHBoxLayout;
    auto button = [this, buttons](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        buttons->addWidget(b);
        return b;
    };
    QPushButton* btnNovo = button("BtnNovo", QStringLiteral("Incluir"));
    QPushButton* btnAlterar = button("BtnAlterar", QStringLiteral("Alterar"));
    QPushButton* btnExcluir = button("BtnExcluir", QStringLiteral("Excluir"));
    QPushButton* btnFerramentas = button("btnFerramentas", QStringLiteral("Opções"));
    QPushButton* btnPadrao = button("BtnPadrao", QStringLiteral("Padrão"));
    QPushButton* btnOriginal = button("btnOriginal", QStringLiteral("Original"));
    buttons->addStretch();
    QPushButton* btnOk = button("BtnOK", QStringLiteral("Ok"));
    QPushButton* btnSair = button("btnSair", QStringLiteral("Sair"));
    v->addLayout(buttons);

    m_opcoes = new QMenu(this);
    m_opcoes->setObjectName(QStringLiteral("popOpcoes"));
    QAction* renomear = m_opcoes->addAction(QStringLiteral("Renomear"));
    QAction* copiar = m_opcoes->addAction(QStringLiteral("Copiar"));
    QAction* salvar = m_opcoes->addAction(QStringLiteral("Salvar em Arquivo"));
    QAction* carregar = m_opcoes->addAction(QStringLiteral("Carregar de Arquivo"));

    // Cancelar is switched after executar returns, so an operation that throws leaves it as it
    // was. Padrão, Original and Ok follow the same order when they enable it again.
    connect(btnNovo, &QPushButton::clicked, this, [this] {
        executar([this] { m_manager->Incluir(); });
        // "Incluir" stops the preview's cancel until the changes are applied.
        m_cancelar->setEnabled(false);
    });
    connect(btnAlterar, &QPushButton::clicked, this, [this] { executar([this] { m_manager->Alterar(); }); });
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this] { executar([this] { m_manager->Alterar(); }); });
    connect(btnExcluir, &QPushButton::clicked, this, [this] { executar([this] { m_manager->Excluir(); }); });
    // popup returns at once and the choice arrives later through triggered. The point (0, height)
    // is the button's lower left corner, so the menu opens right under it.
    connect(btnFerramentas, &QPushButton::clicked, this, [this, btnFerramentas] {
        m_opcoes->popup(btnFerramentas->mapToGlobal(QPoint(0, btnFerramentas->height())));
    });
    connect(renomear, &QAction::triggered, this, [this] { executar([this] { m_manager->Renomear(); }); });
    connect(copiar, &QAction::triggered, this, [this] { executar([this] { m_manager->Copiar(); }); });
    connect(salvar, &QAction::triggered, this, [this] { executar([this] { m_manager->SalvarEmArquivo(); }); });
    connect(carregar, &QAction::triggered, this, [this] { executar([this] { m_manager->CarregarDeArquivo(); }); });
    connect(btnPadrao, &QPushButton::clicked, this, [this] {
        executar([this] { m_manager->Padrao(); });
        m_cancelar->setEnabled(true);
    });
    connect(btnOriginal, &QPushButton::clicked, this, [this] {
        executar([this] { m_manager->Original(); });
        m_cancelar->setEnabled(true);
    });
    connect(btnOk, &QPushButton::clicked, this, [this] {
        executar([this] { m_manager->Ok(); });
        m_cancelar->setEnabled(true);
    });
    // Goes through close rather than straight to a dialog result, so that closeEvent runs and
    // closes the manager's item dataset.
    connect(btnSair, &QPushButton::clicked, this, &QDialog::close);
    connect(btnZM, &QToolButton::clicked, this, [this] { m_viewer->zoomBy(5); });
    connect(btnZN, &QToolButton::clicked, this, [this] { m_viewer->zoomBy(-5); });
    connect(prev, &QToolButton::clicked, m_viewer, &ReportViewer::previousPage);
    connect(next, &QToolButton::clicked, m_viewer, &ReportViewer::nextPage);
    connect(m_cancelar, &QPushButton::clicked, this, [this] { m_status->setText(QStringLiteral("Visualização Cancelada")); });
    // The page index counts from 0: i = 0 with n = 3 reads "Página 1 de 3". With no pages the text
    // stays, so a message set by semVisualizacao is not overwritten.
    connect(m_viewer, &ReportViewer::pageChanged, this, [this](int i, int n) {
        if (n > 0)
            m_status->setText(QStringLiteral("Página %1 de %2").arg(i + 1).arg(n));
    });
    // Clearing and filling the list also changes the current item. Without the m_filling test
    // those changes would be sent to the manager as selections and rendered in the middle of a
    // rebuild.
    connect(m_list, &QTreeWidget::currentItemChanged, this, [this] {
        if (!m_filling)
            lvRelatoriosSelectItem();
    });
    resize(1150, 720);
}

void TFRelatorio::showEvent(QShowEvent* e)
{
    TForm::showEvent(e);
    PreencheRelatorios();
}

// The dataset is closed first, while the manager that owns the store is still there; the base
// class then handles the event.
void TFRelatorio::closeEvent(QCloseEvent* e)
{
    m_manager->store().cdsItem().close();
    TForm::closeEvent(e);
}

// Rebuilds the list from the manager and restores its selection, then draws the preview once. Rows
// are added in the manager's order because lvRelatoriosSelectItem hands the list position back to
// it as the row number.
void TFRelatorio::PreencheRelatorios()
{
    // Done before the guard is set and the list is cleared: if the manager throws here, the old
    // rows stay on screen and the selection handler keeps working.
    m_manager->PreencheRelatorios();
    m_filling = true;
    m_list->clear();
    const int selected = m_manager->selected();
    QTreeWidgetItem* current = nullptr;
    for (int i = 0; i < m_manager->count(); ++i) {
        const StoredLayout s = m_manager->row(i);
        auto* item = new QTreeWidgetItem(m_list, {s.nome, s.modificado.toString(QStringLiteral("dd/MM/yyyy HH:mm")),
                                                  s.padrao});
        item->setData(0, Qt::UserRole, s.key);
        item->setTextAlignment(2, Qt::AlignCenter);
        // The grey matches the legend under the list. The format test comes first, so a protected
        // row in another format gets the tooltip about the format, not the one about protection.
        if (!s.ownFormat) {
            for (int c = 0; c < 3; ++c)
                item->setForeground(c, QColor(130, 130, 130));
            item->setToolTip(0, QStringLiteral("Layout gravado em outro formato: não pode ser aberto por este programa."));
        } else if (s.protegido) {
            item->setToolTip(0, QStringLiteral("Layout protegido: pode ser visualizado, copiado e salvo em arquivo."));
        }
        item->setIcon(0, style()->standardIcon(i == selected ? QStyle::SP_DialogApplyButton : QStyle::SP_FileIcon));
        if (i == selected)
            current = item;
    }
    // With no selected row current is still null and the list ends up without a current item. The
    // guard is lifted after this call, which can itself emit currentItemChanged.
    m_list->setCurrentItem(current);
    m_filling = false;
    visualizar();
}

// Passes the user's choice to the manager, with -1 when there is no current item. The check mark
// moves to the new row even if the manager refuses it, and the preview then gives way to a
// message; for -1 the status is left blank.
void TFRelatorio::lvRelatoriosSelectItem()
{
    QTreeWidgetItem* item = m_list->currentItem();
    const int row = item ? m_list->indexOfTopLevelItem(item) : -1;
    const bool ok = m_manager->selecionar(row);
    for (int i = 0; i < m_list->topLevelItemCount(); ++i)
        m_list->topLevelItem(i)->setIcon(0, style()->standardIcon(QStyle::SP_FileIcon));
    if (item)
        item->setIcon(0, style()->standardIcon(QStyle::SP_DialogApplyButton));
    if (ok)
        visualizar();
    else
        semVisualizacao(row >= 0);
}

void TFRelatorio::semVisualizacao(bool outroFormato)
{
    m_viewer->clear();
    if (outroFormato)
        m_status->setText(QStringLiteral("Este layout não pode ser aberto por este programa: sem visualização."));
    else
        m_status->clear();
}

// Renders whatever layout the Report holds at this moment, so it depends on the manager having
// loaded the selected row into it beforehand.
void TFRelatorio::visualizar()
{
    const int selected = m_manager->selected();
    if (selected < 0) {
        semVisualizacao(false);
        return;
    }
    // A row this program cannot read has never been loaded into the report,
    // which still holds another layout.
    if (!legivel(m_manager->row(selected))) {
        semVisualizacao(true);
        return;
    }
    m_viewer->setDocument(m_relatorio.render());
    // Asked for after each new document, so the zoom chosen with + and − applies until the next
    // preview.
    m_viewer->setFit(ReportPageView::Fit::Width);
}

// The refresh sits in the destructor of a local object, so it runs after a normal return and also
// while an exception from operacao unwinds. That exception then goes on to the caller.
void TFRelatorio::executar(const std::function<void()>& operacao)
{
    struct Depois {
        TFRelatorio* w;
        ~Depois()
        {
            // Nothing may leave this destructor: destructors are noexcept by default, and an
            // exception escaping one ends the program. This covers the refresh after a successful
            // operation too.
            try {
                w->PreencheRelatorios();
            } catch (...) {
                // The operation's own failure is what the user hears about.
            }
        }
    } depois{this};
    operacao();
}

// ---------------------------------------------------------------- dialogs

bool QtReportLayoutDialogs::inputText(const QString& title, const QString& prompt, QString& value)
{
    // value is both the proposed text and the result. On cancel it keeps its old content and false
    // is returned; an empty answer confirmed with OK counts as accepted.
    bool ok = false;
    const QString answer = QInputDialog::getText(m_parent, title, prompt, QLineEdit::Normal, value, &ok);
    if (ok)
        value = answer;
    return ok;
}

// Starts in the home folder with the proposed name filled in. Cancelling gives an empty string,
// which the caller must test for. Both spellings of the extension are listed for file systems that
// tell case apart.
QString QtReportLayoutDialogs::saveFileName(const QString& proposedName)
{
    return QFileDialog::getSaveFileName(m_parent, QStringLiteral("Salvar em Arquivo"),
                                        QDir::home().filePath(proposedName),
                                        QStringLiteral("Tormalen Relatorio (*.RTM *.rtm)"));
}

QString QtReportLayoutDialogs::openFileName()
{
    return QFileDialog::getOpenFileName(
        m_parent, QStringLiteral("Carregar de Arquivo"), QDir::homePath(),
        QStringLiteral("Tormalen Relatórios (RTM,EMP) (*.RTM *.EMP *.rtm *.emp);;Todos (*.*) (*)"));
}

// exec blocks until the designer is closed, so the caller can read the edited report straight
// after. Its result code is not passed on.
void QtReportLayoutDialogs::design(Report& report)
{
    ReportDesigner designer(report, m_parent);
    designer.setWindowState(designer.windowState() | Qt::WindowMaximized);
    designer.exec();
}

// ---------------------------------------------------------------- entry

void AbreGerenciadorRelatorios(const QString& Formulario, const QString& Arquivo, Report& Relatorio,
                               Connection& host, QWidget* parent)
{
    // The copy is written before the window exists because the manager loads other layouts into
    // this same Report, after which the one it came with could no longer be read from it.
    if (!Arquivo.isEmpty()) {
        // The pieces are joined without a separator after the RTM path, so that path has to end in
        // one for TMP to be its subfolder. An Arquivo of "X.RTM" gives RELTMP_X.RTM there.
        const QString pasta = RetornaCaminho(QStringLiteral("RTM")) + QStringLiteral("TMP") + QDir::separator();
        QDir().mkpath(pasta);
        const QString arquivo = pasta + QStringLiteral("RELTMP_") + Arquivo;
        // Clears a copy left from an earlier call; when there is none, remove just returns false.
        QFile::remove(arquivo);
        SafeSave::write(arquivo, Relatorio.layout().toBytes());
    }
    TFRelatorio janela(host, Formulario, Relatorio, parent);
    ExibeModal(&janela);
}
