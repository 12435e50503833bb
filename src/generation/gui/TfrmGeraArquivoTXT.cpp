/*
 * Builds the generator window from a year's layout table and connects its widgets to the driver
 * that runs the generation. The widgets the driver works with are registered by name through
 * add(), and its control record is filled from that registry, so build() has to run before
 * Tela.fill(). User actions go to the driver, which answers through emExecucao: the inputs are
 * locked for the run and get their earlier state back afterwards. The data module supplies the
 * models behind the status list and the error grid. The parameters are loaded at the first show
 * and saved when the window closes.
 */
#include "generation/gui/TfrmGeraArquivoTXT.h"

#include "controls/TEvDateEdit.h"
#include "controls/TextFit.h"
#include "controls/Today.h"
#include "generation/GeneratorDataModule.h"
#include "generation/TCEPBParam.h"
#include "generation/WriterRegistry.h"
#include "generation/gui/GeneratorDialogsQt.h"
#include "generation/gui/WidgetTelaControl.h"
#include "shell/ExecutaPrograma.h"
#include "shell/Funcoes.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QStyle>
#include <QLabel>
#include <QPainter>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

namespace {

// Three entries begin with "01", so the number alone does not identify a period; the change
// handler passes the driver the whole text.
const char* const kPeriodos[] = {
    "01 - PLOA", "01 - Orçamento", "01 - Janeiro", "02 - Fevereiro", "03 - Março", "04 - Abril",
    "05 - Maio", "06 - Junho", "07 - Julho", "08 - Agosto", "09 - Setembro", "10 - Outubro",
    "11 - Novembro", "12 - Dezembro",
};

// The legend in the order the window shows it, with each state's code.
const std::pair<const char*, TStatusArquivo> kLegenda[] = {
    {"Gerado com Sucesso", TStatusArquivo::stGeradoComSucesso},
    {"Dados incorretos", TStatusArquivo::stDadosIncorretos},
    {"Sendo Preenchido", TStatusArquivo::stSendoPreenchido},
    {"Nenhuma Informação", TStatusArquivo::stNenhumaInformacao},
    {"Não Gerado", TStatusArquivo::stNaoGerado},
};

// The legend and the status list both take their images from here, so a row cannot differ from its
// legend entry. The null icon at the end covers an integer from the model that matches no state.
QIcon iconeEstado(TStatusArquivo s)
{
    QStyle* st = QApplication::style();
    switch (s) {
    case TStatusArquivo::stGeradoComSucesso: return st->standardIcon(QStyle::SP_DialogApplyButton);
    case TStatusArquivo::stDadosIncorretos: return st->standardIcon(QStyle::SP_MessageBoxCritical);
    case TStatusArquivo::stSendoPreenchido: return st->standardIcon(QStyle::SP_BrowserReload);
    case TStatusArquivo::stNenhumaInformacao: return st->standardIcon(QStyle::SP_MessageBoxInformation);
    case TStatusArquivo::stNaoGerado: return st->standardIcon(QStyle::SP_DialogCancelButton);
    }
    return QIcon();
}

// The status list with each row's state shown as the legend's image.
class StatusComImagens : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int role) const override
    {
        // The image goes on the file column alone, chosen by the state the source model gives
        // under StateRole. A row without a valid state falls through to the source's own
        // decoration.
        if (role == Qt::DecorationRole && index.column() == StatusList::ColArquivo) {
            const QVariant st = QIdentityProxyModel::data(index, StatusList::StateRole);
            if (st.isValid())
                return iconeEstado(static_cast<TStatusArquivo>(st.toInt()));
        }
        return QIdentityProxyModel::data(index, role);
    }
};

// The handle between the status list and the error grid, drawn with a grip
// so that it can be found even when the grid is collapsed under it.
class GripHandle : public QSplitterHandle {
public:
    using QSplitterHandle::QSplitterHandle;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QRect r = rect();
        p.fillRect(r, palette().color(QPalette::Button).darker(108));
        p.setPen(palette().color(QPalette::Mid));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.bottomLeft(), r.bottomRight());
        const int cy = r.center().y();
        const int cx = r.center().x();
        // Seven marks, 5 pixels apart and centred on the handle: i runs from -3 to 3, so they lie
        // from 15 pixels left of the centre to 15 pixels right of it. The light points sit one
        // pixel right and down of the dark ones, which makes the marks look embossed.
        for (int i = -3; i <= 3; ++i) {
            p.setPen(palette().color(QPalette::Dark));
            p.drawPoint(cx + i * 5, cy - 1);
            p.drawPoint(cx + i * 5, cy + 1);
            p.setPen(palette().color(QPalette::Light));
            p.drawPoint(cx + i * 5 + 1, cy);
            p.drawPoint(cx + i * 5 + 1, cy + 2);
        }
    }
};

class GripSplitter : public QSplitter {
public:
    using QSplitter::QSplitter;

protected:
    // QSplitter calls this for each widget it receives, so adding the panes is enough to get the
    // grip and its tooltip.
    QSplitterHandle* createHandle() override
    {
        auto* h = new GripHandle(orientation(), this);
        h->setToolTip(QStringLiteral("Arraste para mostrar ou esconder o log de erros"));
        return h;
    }
};

} // namespace

// The layout table is kept by reference and has to outlive the window. The context's host is
// dereferenced below, so it must not be null.
TfrmGeraArquivoTXT::TfrmGeraArquivoTXT(const LayoutTable& layout, const GeneratorContext& context,
                                       QWidget* parent, GeneratorDialogs* dialogs)
    : QWidget(parent), m_layout(layout)
{
    setObjectName(QStringLiteral("frmGeraArquivoTXT_%1").arg(layout.year));
    // The title bar shows what the title panel shows (the exercise once the
    // window is open), not the window's object name.
    setWindowTitle(layout.designTitle);
    m_dm = createGeneratorDataModule(layout.year, *context.host);
    m_dm->setPlanRules(context.pcasp);
    if (!dialogs) {
        // The member keeps the default dialogs alive for the driver, which gets only a reference.
        // Dialogs given by the caller have to live as long as the window, since its folder and
        // editor commands use them too.
        m_ownDialogs = std::make_unique<QtGeneratorDialogs>(this);
        dialogs = m_ownDialogs.get();
    }
    m_dialogs = dialogs;
    // The driver is created before the widgets, because the handlers connected in build() call it
    // without a null check.
    m_driver = std::make_unique<GeneratorDriver>(*m_dm, context, *dialogs);
    m_driver->emExecucao = [this](bool on) { setRunning(on); };
    build();
    // Each name is looked up in lower case, the way add() stored it, and one that this window does
    // not have gives nullptr. Before build() the registry would be empty and no control would be
    // found.
    m_driver->Tela.fill(m_layout.boxCount(), [this](const QString& name) -> TelaControl* {
        return m_controls.value(name.toLower(), nullptr);
    });
}

// Defaulted here because destroying the unique_ptr members needs the complete data module and
// adapter types, which the header only declares.
TfrmGeraArquivoTXT::~TfrmGeraArquivoTXT() = default;

template <class W>
W* TfrmGeraArquivoTXT::add(W* w, const QString& name, QLabel* textTarget)
{
    // The object name is also what style sheet selectors match, such as "QFrame#pTitulo" in
    // buildTitle().
    w->setObjectName(name);
    auto adapter = std::make_unique<WidgetTelaControl>(w, textTarget);
    // m_controls only points at the adapter, while m_adapters owns it. Each adapter has its own
    // heap block, so the pointer stays valid when the vector grows. Names have to be unique
    // regardless of capitals: a second "DATA" or "data" would replace the first in the lookup.
    m_controls.insert(name.toLower(), adapter.get());
    m_adapters.push_back(std::move(adapter));
    return w;
}

QWidget* TfrmGeraArquivoTXT::control(const QString& name) const
{
    WidgetTelaControl* c = m_controls.value(name.toLower(), nullptr);
    return c ? c->widget() : nullptr;
}

QCheckBox* TfrmGeraArquivoTXT::fileBox(int i) const
{
    // The index is turned into the layout's name for the box, under which buildSelecionarPage()
    // registered the widget. If the layout has no box for the index, the result is nullptr.
    const FileBox* b = m_layout.box(i);
    return b ? qobject_cast<QCheckBox*>(control(b->name)) : nullptr;
}

void TfrmGeraArquivoTXT::build()
{
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(4, 4, 4, 4);
    lay->addWidget(buildTitle());

    auto* pg = add(new QTabWidget(this), QStringLiteral("PgGerar"));
    // With the tab bar hidden, pages change only through code. mostrarPagina() uses the positions,
    // 0 for "Gerar" and 1 for "Selecionar", so the order of the addTab calls matters.
    pg->tabBar()->hide();
    // The pages' own controls take the focus: the page control would hand
    // it to its hidden tab bar, and Tab stopped before the folder.
    pg->tabBar()->setFocusPolicy(Qt::NoFocus);
    pg->setFocusPolicy(Qt::NoFocus);
    pg->addTab(buildGerarPage(), QStringLiteral("Gerar"));
    pg->addTab(buildSelecionarPage(), QStringLiteral("Selecionar"));
    // The cap leaves extra window height to the splitter, which is the one entry of this layout
    // with a stretch factor.
    pg->setMaximumHeight(300);
    lay->addWidget(pg);

    auto* split = add(new GripSplitter(Qt::Vertical, this), QStringLiteral("RzSplitter1"));
    split->setHandleWidth(8);
    split->addWidget(buildStatusPane());
    split->addWidget(buildErrorPane());
    split->setCollapsible(1, true);
    // QSplitter scales these sizes to the height it really has, so they act as shares: 64% for the
    // status pane and 36% for the error pane.
    split->setSizes({640, 360});
    lay->addWidget(split, 1);
    lay->addWidget(buildBottomBar());
}

QWidget* TfrmGeraArquivoTXT::buildTitle()
{
    auto* panel = new QFrame(this);
    panel->setFixedHeight(58);
    panel->setStyleSheet(QStringLiteral(
        "QFrame#pTitulo { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #1f4e79, stop:1 #9dc3e6); }"));
    auto* caption = new QLabel(m_layout.designTitle, panel);
    QFont f = caption->font();
    f.setBold(true);
    f.setPixelSize(16);
    caption->setFont(f);
    caption->setStyleSheet(QStringLiteral("color: white;"));
    // The panel is the registered control, but a frame has no text of its own, so the caption goes
    // along as its text target. showEvent() finds the same label as a child of the panel.
    add(panel, QStringLiteral("pTitulo"), caption);

    auto* h = new QHBoxLayout(panel);
    auto* grupo = new QFrame(panel);
    auto* g = new QHBoxLayout(grupo);
    g->setContentsMargins(0, 0, 0, 0);
    auto* cbo = add(new QComboBox(grupo), QStringLiteral("cboMesSAGRES"));
    for (const char* p : kPeriodos)
        cbo->addItem(QString::fromUtf8(p));
    cbo->setMaxVisibleItems(12);
    // Adding the first item to an empty combo box makes it current, so the choice is cleared here.
    // The signal is not connected yet, and the driver hears nothing of it.
    cbo->setCurrentIndex(-1);
    // Never narrower than its longest period in the window's font.
    cbo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto* diario = add(new QCheckBox(QStringLiteral("DIÁRIO"), grupo), QStringLiteral("CHECKDIARIO"));
    diario->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
    // The project's own date edit: a click selects the whole date, so typing
    // "15" replaces the day, and the button opens its month calendar.
    auto* data = add(new TEvDateEdit(grupo), QStringLiteral("DATA"));
    data->setShowButton(true);
    data->setHintBtn(QStringLiteral("Calendário"));
    data->setDate(Today::date());
    data->setEnabled(false);
    g->addWidget(cbo);
    g->addWidget(diario);
    g->addWidget(data);
    h->addWidget(grupo);
    h->addStretch();
    h->addWidget(caption);
    h->addStretch();
    m_inputs << cbo << diario << data;

    // Clearing the selection reports index -1, which is not passed on: the driver is told only of
    // a period that was really chosen.
    connect(cbo, &QComboBox::currentIndexChanged, this, [this, cbo](int i) {
        if (i >= 0)
            m_driver->_CboMesChange(cbo->currentText().trimmed());
    });
    connect(diario, &QCheckBox::toggled, this, [this, data](bool on) {
        // The flag is set before the call, so the new mode is already in the driver's variables
        // when _ChDiario() runs.
        m_driver->vars().wDiario = on;
        m_driver->_ChDiario(data->text());
    });
    connect(data, &TEvDateEdit::changed, this, [this, diario, data] {
        // The date counts only in daily mode; a change made while the box is unticked stops here.
        if (diario->isChecked())
            m_driver->DataChange(data->text());
    });
    return panel;
}

QWidget* TfrmGeraArquivoTXT::buildGerarPage()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("tbGerar"));
    auto* v = new QVBoxLayout(page);

    auto* gPasta = new QGroupBox(QStringLiteral("Local onde serão salvos os arquivos gerados:"), page);
    auto* hp = new QHBoxLayout(gPasta);
    auto* edCaminho = add(new QLineEdit(gPasta), QStringLiteral("edCaminho"));
    auto* btnAbrir = add(new QToolButton(gPasta), QStringLiteral("btnAbrir"));
    btnAbrir->setText(QStringLiteral("..."));
    hp->addWidget(edCaminho);
    hp->addWidget(btnAbrir);
    v->addWidget(gPasta);

    auto* linha = new QHBoxLayout;
    auto* gEnt = new QGroupBox(QStringLiteral(" Entidade Contábil: "), page);
    auto* he = new QHBoxLayout(gEnt);
    auto* edEmpresa = add(new QLineEdit(gEnt), QStringLiteral("edEmpresa"));
    // The pattern lets digits through and also accepts an empty field, so the exit handler can
    // receive an empty code.
    edEmpresa->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edEmpresa));
    edEmpresa->setMaximumWidth(80);
    // This lets eventFilter() see the field lose the focus, the moment at which the typed code is
    // handed to the driver.
    edEmpresa->installEventFilter(this);
    auto* btnEntidade = add(new QToolButton(gEnt), QStringLiteral("btnEntidade"));
    btnEntidade->setText(QStringLiteral("..."));
    auto* lblNome = add(new QLabel(gEnt), QStringLiteral("lblNome"));
    he->addWidget(edEmpresa);
    he->addWidget(btnEntidade);
    he->addWidget(lblNome, 1);
    linha->addWidget(gEnt, 3);
    auto* gUni = new QGroupBox(QStringLiteral(" Unidade Gestora: "), page);
    auto* hu = new QHBoxLayout(gUni);
    auto* edUnidade = add(new QLineEdit(gUni), QStringLiteral("edUnidade"));
    hu->addWidget(edUnidade);
    linha->addWidget(gUni, 1);
    v->addLayout(linha);

    auto* chConsolidado = add(new QCheckBox(QStringLiteral("Exportar Dados Consolidados"), page),
                              QStringLiteral("chConsolidado"));
    if (m_layout.consolidatedStartsGrayed) {
        // Qt steps a tri-state box from partially checked to checked, so the first click ticks it.
        // The handler then removes the third state, and later clicks alternate between ticked and
        // unticked. A setCheckState() call from code does not emit clicked and so leaves the third
        // state available.
        chConsolidado->setTristate(true);
        chConsolidado->setCheckState(Qt::PartiallyChecked);
        // Once the user has chosen, the box is a plain one again.
        connect(chConsolidado, &QCheckBox::clicked, chConsolidado, [chConsolidado] {
            chConsolidado->setTristate(false);
        });
    }
    auto* chValidar = add(new QCheckBox(QStringLiteral("Exportar Apenas Registros Válidos"), page),
                          QStringLiteral("chValidar"));
    // The box is hidden yet registered, so a lookup by its name still finds a control. Being out
    // of the user's reach, it is not listed among the inputs to lock.
    chValidar->hide();
    auto* btnSel = add(new QPushButton(QStringLiteral("Selecionar Arquivos"), page), QStringLiteral("btnselecionaarq"));
    auto* lblStatus = add(new QLabel(QStringLiteral("..."), page), QStringLiteral("lblStatus"));
    QFont f = lblStatus->font();
    f.setBold(true);
    lblStatus->setFont(f);
    auto* h2 = new QHBoxLayout;
    h2->addWidget(chConsolidado);
    h2->addWidget(chValidar);
    h2->addStretch();
    h2->addWidget(btnSel);
    v->addLayout(h2);
    v->addWidget(lblStatus);
    v->addStretch();
    m_inputs << edCaminho << btnAbrir << edEmpresa << btnEntidade << edUnidade << chConsolidado << btnSel;

    connect(btnAbrir, &QToolButton::clicked, this, [this] { escolherPasta(); });
    connect(btnEntidade, &QToolButton::clicked, this, [this] { m_driver->_Procurar_Entidade(); });
    connect(btnSel, &QPushButton::clicked, this, [this] { mostrarPagina(1); });
    return page;
}

QWidget* TfrmGeraArquivoTXT::buildSelecionarPage()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("tbSelecionar"));
    auto* v = new QVBoxLayout(page);
    auto* hb = new QHBoxLayout;
    auto* marcar = add(new QPushButton(QStringLiteral("Marcar Todos"), page), QStringLiteral("BtnMarcar"));
    auto* desmarcar = add(new QPushButton(QStringLiteral("Desmarcar Todos"), page), QStringLiteral("BtnDesmarcar"));
    auto* fechar = add(new QPushButton(QStringLiteral("Fechar Seleção"), page), QStringLiteral("BtnFecharSelecao"));
    hb->addWidget(marcar);
    hb->addWidget(desmarcar);
    hb->addStretch();
    hb->addWidget(fechar);
    v->addLayout(hb);
    // The boxes scroll when the window is narrower than their seven
    // columns: the window then still fits a 1366-pixel screen, with
    // "Fechar Seleção" and "Sair" in reach.
    auto* rolagem = new QScrollArea(page);
    rolagem->setFrameShape(QFrame::NoFrame);
    rolagem->setWidgetResizable(true);
    auto* caixas = new QWidget(rolagem);
    auto* grid = new QGridLayout(caixas);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(1);
    // Boxes fill the grid column by column, 8 to a column from 52 boxes on and 7 below that. In a
    // layout of 40 boxes, index 10 goes to row 3, column 1 (10 % 7 and 10 / 7); in one of 60 it
    // goes to row 2, column 1 (10 % 8 and 10 / 8).
    const int porColuna = m_layout.boxCount() >= 52 ? 8 : 7;
    for (int i = 0; i < m_layout.boxCount(); ++i) {
        const FileBox& b = *m_layout.box(i);
        auto* ch = add(new QCheckBox(b.caption, caixas), b.name);
        // A box is greyed out only when its entry names a writer that the registry does not have
        // for this year; an entry without a writer name stays usable. Greyed boxes are kept out of
        // m_inputs, so the end of a run has no state to restore for them.
        if (!b.writer.isEmpty() && !WriterRegistry::instance().contains(m_layout.year, b.writer)) {
            ch->setEnabled(false);
            ch->setToolTip(QStringLiteral("Arquivo ainda não disponível nesta versão"));
        } else {
            m_inputs << ch;
        }
        grid->addWidget(ch, i % porColuna, i / porColuna);
    }
    // The stretch goes to the first row and a column past the boxes, so spare space collects there
    // and the boxes stay packed at the top left. With 40 boxes in sevens the last used column is 5
    // and the stretched one is 40 / 7 + 1 = 6.
    grid->setRowStretch(porColuna, 1);
    grid->setColumnStretch(m_layout.boxCount() / porColuna + 1, 1);
    rolagem->setWidget(caixas);
    v->addWidget(rolagem, 1);
    m_inputs << marcar << desmarcar << fechar;
    connect(marcar, &QPushButton::clicked, this, [this] { m_driver->_Marcar_todos(); });
    connect(desmarcar, &QPushButton::clicked, this, [this] { m_driver->_CHECKBOX(2); });
    connect(fechar, &QPushButton::clicked, this, [this] { mostrarPagina(0); });
    return page;
}

QWidget* TfrmGeraArquivoTXT::buildStatusPane()
{
    auto* pane = new QWidget(this);
    auto* v = new QVBoxLayout(pane);
    v->setContentsMargins(0, 0, 0, 0);
    auto* lst = add(new QTableView(pane), QStringLiteral("lstStatus"));
    // An identity proxy keeps the row numbers of its source, so abrirArquivoGerado() can use the
    // view's current row directly as an index into the status list. A sorting or filtering proxy
    // here would need the row mapped back first.
    auto* comImagens = new StatusComImagens(lst);
    comImagens->setSourceModel(&m_dm->statusList());
    lst->setModel(comImagens);
    lst->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lst->setSelectionBehavior(QAbstractItemView::SelectRows);
    lst->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab passes over the list, while a click still gives it the focus.
    lst->setFocusPolicy(Qt::ClickFocus);
    lst->verticalHeader()->hide();
    lst->setWordWrap(false);
    // A name or path too long for its column keeps its end (the file's own
    // name, the part that tells two lines apart) and loses the middle.
    lst->setTextElideMode(Qt::ElideMiddle);
    lst->horizontalHeader()->setStretchLastSection(true);
    const int larguras[] = {370, 75, 90, 95, 200};
    for (int c = 0; c < 5; ++c)
        lst->setColumnWidth(c, larguras[c]);
    // The count, the day and the size read whole in the window's font.
    const QFontMetrics fm(lst->font());
    TextFit::fitColumn(*lst, StatusList::ColLinhas, {TextFit::widestDigits(fm, QStringLiteral("0000000"))});
    TextFit::fitColumn(*lst, StatusList::ColData, {TextFit::widestDigits(fm, QStringLiteral("00/00/0000"))});
    TextFit::fitColumn(*lst, StatusList::ColTamanho, {TextFit::widestDigits(fm, QStringLiteral("000000,00 Kb"))});
    // A file's name and folder read whole as the run lists them (the
    // table scrolls sideways rather than cut "...Relacioname...rrente...").
    TextFit::keepColumnsWhole(*lst);
    // Under this policy Qt makes the right-click menu from the widget's own actions, so adding the
    // action below is all the menu needs.
    lst->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* acEditor = new QAction(QStringLiteral("Selecionar Editor de Texto"), lst);
    acEditor->setObjectName(QStringLiteral("AcEditor"));
    lst->addAction(acEditor);
    connect(acEditor, &QAction::triggered, this, [this] { editorDeTexto(); });
    connect(lst, &QTableView::doubleClicked, this, [this] { abrirArquivoGerado(); });
    v->addWidget(lst, 1);
    auto* gParte = add(new QProgressBar(pane), QStringLiteral("GParte"));
    auto* gTodos = add(new QProgressBar(pane), QStringLiteral("GTodos"));
    for (auto* p : {gParte, gTodos}) {
        // A range of 0 to 0 would turn on Qt's moving busy display; 0 to 1 with the value 0 shows
        // an idle, empty bar.
        p->setRange(0, 1);
        p->setValue(0);
        v->addWidget(p);
    }
    auto* legenda = new QHBoxLayout;
    for (const auto& [texto, estado] : kLegenda) {
        auto* imagem = new QLabel(pane);
        imagem->setPixmap(iconeEstado(estado).pixmap(16, 16));
        legenda->addWidget(imagem);
        legenda->addWidget(new QLabel(QString::fromUtf8(texto), pane));
        legenda->addSpacing(12);
    }
    legenda->addStretch();
    v->addLayout(legenda);
    return pane;
}

QWidget* TfrmGeraArquivoTXT::buildErrorPane()
{
    auto* pane = new QWidget(this);
    auto* v = new QVBoxLayout(pane);
    v->setContentsMargins(0, 0, 0, 0);
    auto* header = new QLabel(QStringLiteral("Loq de Erros - Arquivos Exportados"), pane);
    header->setStyleSheet(QStringLiteral("font-weight: bold;"));
    v->addWidget(header);
    auto* grid = add(new QTableView(pane), QStringLiteral("DBGridLog"));
    grid->setProperty("tag", 99);
    grid->setModel(&m_dm->errorLog());
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->hide();
    // The header is hidden but still sets the height of the rows: a font 16 pixels high gives rows
    // of 24.
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 8);
    grid->setWordWrap(false);
    grid->horizontalHeader()->setStretchLastSection(true);
    // Room for the key and the error, which say what to correct; each grows
    // to its longest text as the run logs errors, so that an error and its
    // solution read whole.
    for (const auto& [column, width] : {std::pair{0, 30}, {1, 45}, {2, 190}, {3, 230}, {4, 520}})
        grid->setColumnWidth(column, width);
    TextFit::keepColumnsWhole(*grid);
    v->addWidget(grid, 1);
    return pane;
}

QWidget* TfrmGeraArquivoTXT::buildBottomBar()
{
    auto* bar = new QWidget(this);
    auto* h = new QHBoxLayout(bar);
    h->setContentsMargins(0, 0, 0, 0);
    auto* gera = add(new QPushButton(QStringLiteral("Gerar Arquivos"), bar), QStringLiteral("btnGeraArq"));
    auto* visualizar = add(new QPushButton(QStringLiteral("Imprimir Erros"), bar), QStringLiteral("btnVisualizar"));
    visualizar->hide();
    // Shown after the first run; its place is kept meanwhile, so that no
    // button ever moves under the mouse.
    QSizePolicy keep = visualizar->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    visualizar->setSizePolicy(keep);
    auto* parar = add(new QPushButton(QStringLiteral("Cancelar"), bar), QStringLiteral("BitParar"));
    auto* help = add(new QToolButton(bar), QStringLiteral("spHelp"));
    help->setText(QStringLiteral("?"));
    help->setToolTip(QStringLiteral("Abrir Arquivo de Ajuda"));
    auto* sair = add(new QPushButton(QStringLiteral("Sair"), bar), QStringLiteral("BtnSair"));
    h->addWidget(gera);
    h->addWidget(visualizar);
    h->addWidget(parar);
    h->addStretch();
    h->addWidget(help);
    h->addWidget(sair);
    // btnGeraArq and BitParar are not listed, so setRunning() leaves their enabled state alone.
    // The cancel button has to take clicks while the listed widgets are locked.
    m_inputs << visualizar << help << sair;

    connect(gera, &QPushButton::clicked, this, [this] { m_driver->_Gerar(); });
    connect(visualizar, &QPushButton::clicked, this, [this] { m_dm->_Imprimir(); });
    connect(parar, &QPushButton::clicked, this, [this] {
        // The click only raises a flag in the driver's variables and does not wait for the run to
        // end. Events already queued are handled before the handler returns.
        m_driver->vars().wCancelar = true;
        QApplication::processEvents();
    });
    connect(help, &QToolButton::clicked, this, [] { ChamaAjuda(QStringLiteral("::/IDH_Topic1820.htm")); });
    // close() passes through closeEvent(), so leaving by this button saves the parameters just as
    // closing the window does.
    connect(sair, &QPushButton::clicked, this, &QWidget::close);
    return bar;
}

void TfrmGeraArquivoTXT::mostrarPagina(int pagina)
{
    if (auto* pg = qobject_cast<QTabWidget*>(control(QStringLiteral("PgGerar"))))
        pg->setCurrentIndex(pagina);
}

// Calls have to alternate between true and false. A second true in a row would record the already
// locked inputs as disabled, and the end of the run would then leave them so.
void TfrmGeraArquivoTXT::setRunning(bool on)
{
    if (on) {
        m_enabledBeforeRun.clear();
        for (QWidget* w : m_inputs) {
            // The state is recorded before the widget is disabled, so an input that was already
            // off, such as a disabled date field, is still off after the run instead of being
            // switched on with the rest.
            m_enabledBeforeRun.insert(w, w->isEnabled());
            w->setEnabled(false);
        }
        pendingWorkChanged();
    } else {
        for (auto it = m_enabledBeforeRun.constBegin(); it != m_enabledBeforeRun.constEnd(); ++it)
            it.key()->setEnabled(it.value());
        m_enabledBeforeRun.clear();
        pendingWorkChanged();
        // The callback is moved out of the member before it is called, so it runs once and the
        // member is already empty if the call leads back here. It comes last because it may go on
        // to close the window: the inputs are restored by then, and nothing after it uses this
        // object.
        if (auto stopped = std::exchange(m_whenStopped, nullptr))
            stopped();
    }
}

QString TfrmGeraArquivoTXT::pendingWork() const
{
    // An empty text tells the caller that there is nothing to wait for.
    if (!m_driver->running())
        return QString();
    return QStringLiteral("Há uma geração de arquivos em andamento: ao sair, ela é cancelada depois do arquivo que "
                          "está sendo gerado.");
}

void TfrmGeraArquivoTXT::stopPendingWork(std::function<void()> stopped)
{
    // Without a run, no later setRunning(false) would come to fire the callback, so it is called
    // at once.
    if (!m_driver->running()) {
        if (stopped)
            stopped();
        return;
    }
    // The callback is stored before the run is told to cancel, so it is in place even if the run
    // ends during that call. One callback is held at a time: a second request made during the same
    // run replaces the first.
    m_whenStopped = std::move(stopped);
    m_driver->cancelarParaSair();
}

void TfrmGeraArquivoTXT::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Qt sends a show event each time the window reappears after being hidden. The loading below
    // happens only the first time, so what the user has typed since is not overwritten.
    if (m_shown)
        return;
    m_shown = true;
    m_driver->_Show();
    // The caption is read after _Show(), so a text set there reaches the window title.
    if (auto* titulo = control(QStringLiteral("pTitulo"))->findChild<QLabel*>())
        setWindowTitle(titulo->text());
    mostrarPagina(0);
    auto* ed = qobject_cast<QLineEdit*>(control(QStringLiteral("edCaminho")));
    // A remembered folder that no longer exists is cleared. QDir takes an empty path for the
    // current directory, which exists, so a text made only of blanks passes this test and is
    // cleared by the second branch.
    if (ed && !QDir(ed->text().trimmed()).exists())
        ed->clear();
    else if (ed && ed->text().trimmed().isEmpty())
        ed->clear();
}

void TfrmGeraArquivoTXT::closeEvent(QCloseEvent* e)
{
    if (m_driver->running()) {
        // The run is still on the stack: the window stays until it ends.
        e->ignore();
        return;
    }
    // A window that was never shown has not been through _Show(), so what its controls hold is not
    // written over the stored parameters.
    if (m_shown)
        m_driver->_SalvarParametros();
    e->accept();
}

bool TfrmGeraArquivoTXT::eventFilter(QObject* watched, QEvent* e)
{
    // The flag stops a focus loss that happens while _EmpresaExit() is still running from starting
    // it a second time, for instance when a dialog takes the focus.
    if (e->type() == QEvent::FocusOut && watched == control(QStringLiteral("edEmpresa")) && !m_inEntityExit) {
        const auto reason = static_cast<QFocusEvent*>(e)->reason();
        // Leaving the code for another control of the window, not for a
        // dialog or another window.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            m_inEntityExit = true;
            try {
                m_driver->_EmpresaExit(static_cast<QLineEdit*>(watched)->text().trimmed());
            } catch (...) {
                // The flag is cleared on an exception too; left set, it would make every later
                // exit from the field go unnoticed.
                m_inEntityExit = false;
                throw;
            }
            m_inEntityExit = false;
        }
    }
    // The event is passed on whether or not the driver was called, so the line edit still does its
    // own work on losing the focus.
    return QWidget::eventFilter(watched, e);
}

void TfrmGeraArquivoTXT::abrirArquivoGerado()
{
    auto* lst = qobject_cast<QTableView*>(control(QStringLiteral("lstStatus")));
    const StatusList& sl = m_dm->statusList();
    // Without a current row the index is invalid and its row is -1, so this is tested before the
    // row is used to read the list.
    if (!lst || sl.count() == 0 || !lst->currentIndex().isValid())
        return;
    const StatusRow& row = sl.at(lst->currentIndex().row());
    // There is nothing to open for a row without information, one without a path, or one whose
    // file has been moved or deleted since the run.
    if (row.state == TStatusArquivo::stNenhumaInformacao || row.caminho.isEmpty() || !QFile::exists(row.caminho))
        return;
    // The editor is looked up at each double click, in the same data folder that editorDeTexto()
    // passes to its dialog, so a new choice applies without reopening this window.
    const QString editor = TCEPBParam(m_driver->context().dataFolder).blocoNotas();
    if (EmBranco(editor)) {
        MensagemOK(QStringLiteral("Aplicativo para abrir o Arquivo ainda não foi definido.\r\rObs.: Para Defini-lo "
                                  "entre no menu \"Utilitários\" e escolha a opção \r\"Caminho do Editor de Textos\"."),
                   MsgIcon::Warning);
        return;
    }
    if (QFile::exists(editor))
        ExecutaPrograma(editor, {row.caminho});
}

void TfrmGeraArquivoTXT::escolherPasta()
{
    auto* ed = qobject_cast<QLineEdit*>(control(QStringLiteral("edCaminho")));
    const QString pasta = m_dialogs->escolherPasta(ed ? ed->text().trimmed() : QString());
    // An empty answer leaves the folder as it was. It needs its own test because QDir would take
    // it for the current directory and report that it exists.
    if (ed && !pasta.isEmpty() && QDir(pasta).exists())
        ed->setText(pasta);
}

void TfrmGeraArquivoTXT::editorDeTexto()
{
    m_dialogs->escolherEditor(m_driver->context().dataFolder);
}

TfrmGeraArquivoTXT* TDmGeracaoFactory::GetInstanciaFrmGeracao(int Exercicio, QWidget* Owner,
                                                               const GeneratorContext& context,
                                                               GeneratorDialogs* dialogs)
{
    // The window keeps a reference to this table, so the lookup has to return one that outlives
    // the window, not a temporary copy.
    const LayoutTable* layout = layoutForYear(Exercicio);
    return layout ? new TfrmGeraArquivoTXT(*layout, context, Owner, dialogs) : nullptr;
}
