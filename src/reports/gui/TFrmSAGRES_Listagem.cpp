/*
 * Searches one court listing, shows the result in one to several linked grids, and prints it or
 * opens its layouts. The SagresListing description decides the shape of the window: its grids, the
 * optional send-kind box and the key handling. BTNPROCURARClick checks the fields, runs the search
 * in the data module behind a cancellable wait window, and afterSearch then brings buttons, count
 * and grids in line with the datasets. The grid models point into the data module's datasets, so
 * m_dm must exist before the grids are built and the grids must let go before it is destroyed.
 */
#include "reports/gui/TFrmSAGRES_Listagem.h"

#include "controls/TEvDateEdit.h"
#include "generation/gui/WidgetTelaControl.h"
#include "platform/report/Report.h"
#include "platform/services/Errors.h"
#include "reports/SagresListingReport.h"
#include "reports/TDM_SAGRES_Listagem.h"
#include "reports/gui/HeadingBand.h"
#include "reports/gui/ListingPrinting.h"
#include "reports/gui/SagresGridModel.h"
#include "shell/Funcoes.h"
#include "shell/gui/TfrmAguardeVista.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The wait window of a search, with the search's progress and a way out.
class EsperaDaConsulta {
public:
    // Shows the window and hooks itself into the data module for the length of one search. The
    // callbacks capture this, so the object must stay where it was made until the destructor takes
    // them out again.
    EsperaDaConsulta(QWidget* owner, TDM_SAGRES_Listagem& dm) : m_dm(dm)
    {
        m_janela = new TfrmAguardeVista(owner);
        m_janela->setWindowModality(Qt::ApplicationModal);
        m_janela->lblCaption->setText(QStringLiteral("Aguarde..."));
        m_janela->Lmens1->setText(QStringLiteral("Consultando o serviço do Tribunal..."));
        m_janela->setFixedSize(420, 136);
        auto* cancelar = new QPushButton(QStringLiteral("Cancelar"), m_janela);
        cancelar->setObjectName(QStringLiteral("btnCancelarConsulta"));
        cancelar->setCursor(Qt::ArrowCursor);
        if (auto* v = qobject_cast<QVBoxLayout*>(m_janela->layout())) {
            v->setContentsMargins(10, 8, 10, 8);
            v->addWidget(cancelar, 0, Qt::AlignRight);
        }
        // Just asks the data module to stop. The wait goes on until _Procurar returns, which then
        // reports the cancellation as its result.
        QObject::connect(cancelar, &QPushButton::clicked, m_janela, [this] {
            m_janela->Lmens1->setText(QStringLiteral("Cancelando..."));
            m_dm.cancelar();
        });
        m_dm.setProgresso([this](const QString& etapa, qint64 feito, qint64 total) {
            if (!m_janela)
                return;
            m_janela->Lmens1->setText(etapa);
            QProgressBar* bar = m_janela->Progress;
            // The share is scaled to 0..1000 because the 64-bit counts may not fit the bar's int
            // range: 300 of 1200 gives 250. Counts beyond the total are held at 1000. With no
            // known total, the range 0..0 makes a bar that moves without showing a share.
            if (total > 0) {
                bar->setRange(0, 1000);
                bar->setValue(static_cast<int>(std::min<qint64>(1000, feito * 1000 / total)));
            } else {
                bar->setRange(0, 0);
            }
            bar->show();
        });
        // Gone before any message of the search, which must not sit on it.
        m_dm.setFimDaEspera([this] {
            if (m_janela)
                m_janela->hide();
        });
        m_janela->show();
        m_janela->Progress->setRange(0, 0);
        m_janela->Progress->show();
        cancelar->setFocus();
    }
    ~EsperaDaConsulta()
    {
        // The callbacks go before the window, so the data module keeps no call into an object that
        // is gone. m_janela is a QPointer: if the owner has already deleted the window it is null,
        // and deleting null does nothing.
        m_dm.setProgresso({});
        m_dm.setFimDaEspera({});
        delete m_janela;
    }

private:
    TDM_SAGRES_Listagem& m_dm;
    QPointer<TfrmAguardeVista> m_janela;
};

} // namespace

// The order matters: the data module comes first because makeGrid takes its datasets, and the
// inputs must exist before their control records are made. The closing afterSearch sets the
// buttons and the count before a first search.
TFrmSAGRES_Listagem::TFrmSAGRES_Listagem(const SagresListing& listing, Connection* host,
                                         SagresServiceSettings settings, QWidget* parent)
    : QDialog(parent), m_listing(listing), m_host(host)
{
    setObjectName(listing.componentName());
    setWindowTitle(listing.caption);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_dm = std::make_unique<TDM_SAGRES_Listagem>(listing, std::move(settings), this);
    m_relatorio = std::make_unique<Report>(SagresListingReport::layoutPadrao(listing));
    m_relatorio->name = QStringLiteral("RELATORIO");

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 6);
    lay->setSpacing(4);
    lay->addWidget(buildHeading());
    lay->addWidget(buildInputs());
    lay->addWidget(buildGrids(), 1);
    lay->addWidget(buildButtons());
    resize(994, 521);
    // No fixed least size: the layout's own, which grows with the font and
    // the longest unit, keeps every box whole inside its frame.

    // The control record: where a failed check puts the focus.
    auto tela = [this](QWidget* w) {
        m_tela.push_back(std::make_unique<WidgetTelaControl>(w));
        return m_tela.back().get();
    };
    m_dm->Tela.EdUnidGe = tela(CbUnidGe);
    m_dm->Tela.EdDtIni = tela(EdDtIni);
    // CbTipoEnvio is null for a listing without a send kind, and its record is then left unset.
    m_dm->Tela.EdDtFim = tela(EdDtFim);
    if (CbTipoEnvio)
        m_dm->Tela.tipoEnvio = tela(CbTipoEnvio);

    fillUnits();
    afterSearch();
}

// Members such as m_dm are destroyed after this body, but the child views only later, by the
// QWidget base. Without the detaching, views would for a while have models that point to destroyed
// datasets. setModel does not delete the models; they belong to their views.
TFrmSAGRES_Listagem::~TFrmSAGRES_Listagem()
{
    // The grids' models go before the tables they show.
    for (QTableView* v : std::as_const(m_grids))
        v->setModel(nullptr);
}

QWidget* TFrmSAGRES_Listagem::buildHeading()
{
    QFrame* band = makeHeadingBand(m_listing.heading, 16, this);
    band->setFixedHeight(34);
    return band;
}

// The inputs get this dialog as event filter, which is what gives them the Enter and arrow
// handling of eventFilter.
QWidget* TFrmSAGRES_Listagem::buildInputs()
{
    auto* band = new QWidget(this);
    auto* h = new QHBoxLayout(band);
    h->setContentsMargins(8, 0, 8, 0);

    auto* gUnid = new QGroupBox(QStringLiteral("Unidade Gestora"), band);
    auto* hu = new QHBoxLayout(gUnid);
    CbUnidGe = new QComboBox(gUnid);
    CbUnidGe->setObjectName(QStringLiteral("CbUnidGe"));
    CbUnidGe->setEditable(false);
    CbUnidGe->setMinimumWidth(380);
    CbUnidGe->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    CbUnidGe->installEventFilter(this);
    hu->addWidget(CbUnidGe);
    h->addWidget(gUnid, 1);

    auto* gPer = new QGroupBox(QStringLiteral("Período"), band);
    auto* hp = new QHBoxLayout(gPer);
    EdDtIni = new TEvDateEdit(gPer);
    EdDtIni->setObjectName(QStringLiteral("EdDtIni"));
    EdDtFim = new TEvDateEdit(gPer);
    EdDtFim->setObjectName(QStringLiteral("EdDtFim"));
    for (TEvDateEdit* d : {EdDtIni, EdDtFim}) {
        d->setShowButton(true);
        d->installEventFilter(this);
    }
    hp->addWidget(new QLabel(QStringLiteral("De"), gPer));
    hp->addWidget(EdDtIni);
    hp->addWidget(new QLabel(QStringLiteral("Até"), gPer));
    hp->addWidget(EdDtFim);
    h->addWidget(gPer);
    // Leaving the end date checks the period in every listing; leaving the start date does so just
    // where the listing asks for it.
    connect(EdDtFim, &TEvDateEdit::exited, this, [this] { checkPeriod(); });
    if (m_listing.periodCheckOnStart)
        connect(EdDtIni, &TEvDateEdit::exited, this, [this] { checkPeriod(); });

    // The caption is for the user and the item data is the value sent to the search. Listings
    // without a send kind leave CbTipoEnvio null, which later code has to allow for.
    if (m_listing.sendKind) {
        auto* gTipo = new QGroupBox(QStringLiteral("Tipo de Envio"), band);
        auto* ht = new QHBoxLayout(gTipo);
        CbTipoEnvio = new QComboBox(gTipo);
        CbTipoEnvio->setObjectName(QStringLiteral("CbTipoEnvio"));
        CbTipoEnvio->addItem(QStringLiteral("Diário"), QStringLiteral("diario"));
        CbTipoEnvio->addItem(QStringLiteral("Mensal"), QStringLiteral("mensal"));
        CbTipoEnvio->setCurrentIndex(0);
        CbTipoEnvio->installEventFilter(this);
        ht->addWidget(CbTipoEnvio);
        h->addWidget(gTipo);
    }

    BTNPROCURAR = new QPushButton(QStringLiteral("&Listar"), band);
    BTNPROCURAR->setObjectName(QStringLiteral("BTNPROCURAR"));
    BTNPROCURAR->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    BTNPROCURAR->setMinimumHeight(32);
    BTNPROCURAR->setAutoDefault(true);
    BTNPROCURAR->setDefault(true);
    connect(BTNPROCURAR, &QPushButton::clicked, this, [this] { BTNPROCURARClick(); });
    h->addWidget(BTNPROCURAR, 0, Qt::AlignBottom);
    return band;
}

// Makes the view and its model for one grid description. The model is a child of the view but
// reads a dataset owned by m_dm, hence the work in the destructor.
QTableView* TFrmSAGRES_Listagem::makeGrid(const SagresGrid& spec)
{
    auto* view = new QTableView(this);
    view->setObjectName(spec.name);
    auto* model = new SagresGridModel(&m_dm->dataSet(spec.dataSet), spec, view);
    view->setModel(model);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setWordWrap(false);
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setSectionsClickable(true);
    view->horizontalHeader()->setHighlightSections(false);
    view->setStyleSheet(QStringLiteral("QTableView { selection-background-color: rgb(247, 222, 156);"
                                       " selection-color: black; }"));
    // Columns are hidden by field name, translated by the model, so this has to come after
    // setModel, when the header has its sections.
    for (const SagresGridColumn& c : spec.columns)
        if (c.hidden)
            view->setColumnHidden(model->columnOfField(c.field), true);

    // A title click sorts that column ascending (a second click sorts the
    // same way again) and goes to the first row.
    connect(view->horizontalHeader(), &QHeaderView::sectionClicked, view, [view, model](int column) {
        QApplication::processEvents();
        model->sort(column, Qt::AscendingOrder);
        ClientDataSet* ds = model->dataSet();
        // The dataset and the view are both put on the first row so that they agree; an inactive
        // or empty dataset has no row to go to.
        if (ds && ds->isActive() && !ds->isEmpty()) {
            ds->first();
            view->setCurrentIndex(model->index(0, 0));
        }
    });
    // A negative dataSet marks the main grid, whose rows are those of CDS. The connection must
    // follow setModel, which gives the view a new selection model.
    if (spec.dataSet < 0) {
        // The nested grids follow the row chosen here.
        connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this](const QModelIndex& current) {
                    // Skips an invalid index, as after a reset, and a row the dataset is already
                    // on, which saves a needless move.
                    if (current.isValid() && m_dm->CDS.isActive() && current.row() != m_dm->CDS.currentRow())
                        m_dm->CDS.moveTo(current.row());
                });
    }
    m_grids.insert(spec.name, view);
    sizeColumns(view);
    return view;
}

QWidget* TFrmSAGRES_Listagem::buildGrids()
{
    auto* split = new QSplitter(m_listing.gridsSideBySide ? Qt::Horizontal : Qt::Vertical, this);
    // afterSearch finds the splitter by this name, so the two must change together.
    split->setObjectName(QStringLiteral("spGrids"));
    split->setChildrenCollapsible(false);
    for (const SagresGrid& g : m_listing.grids) {
        // Made with the dialog as parent; adding it to the splitter or the pane's layout moves it
        // there.
        QTableView* view = makeGrid(g);
        if (g.heading.isEmpty()) {
            split->addWidget(view);
            continue;
        }
        auto* pane = new QWidget(split);
        auto* v = new QVBoxLayout(pane);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(0);
        auto* band = new QLabel(QLatin1Char(' ') + g.heading, pane);
        band->setObjectName(QStringLiteral("lbl") + g.name);
        band->setStyleSheet(QStringLiteral("background: #1f4e79; color: white; font-weight: bold; padding: 3px;"));
        v->addWidget(band);
        v->addWidget(view, 1);
        split->addWidget(pane);
    }
    // The main grid takes most of the room; a stack of three keeps the
    // lower two small.
    if (m_listing.grids.size() == 3)
        split->setSizes({260, 130, 90});
    else if (m_listing.grids.size() == 2)
        split->setSizes(m_listing.gridsSideBySide ? QList<int>{560, 420} : QList<int>{300, 170});
    auto* holder = new QWidget(this);
    auto* v = new QVBoxLayout(holder);
    v->setContentsMargins(8, 0, 8, 0);
    v->addWidget(split);
    return holder;
}

QWidget* TFrmSAGRES_Listagem::buildButtons()
{
    auto* band = new QWidget(this);
    auto* h = new QHBoxLayout(band);
    h->setContentsMargins(8, 0, 8, 0);
    BtnImprimir = new QPushButton(QStringLiteral("Imprimir"), band);
    BtnImprimir->setObjectName(QStringLiteral("BtnImprimir"));
    BtnImprimir->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    BitLayoutMail = new QPushButton(QStringLiteral("&Layout "), band);
    BitLayoutMail->setObjectName(QStringLiteral("BitLayoutMail"));
    lblRegistros = new QLabel(band);
    lblRegistros->setObjectName(QStringLiteral("lblRegistros"));
    BtnSair = new QPushButton(QStringLiteral("Sair"), band);
    BtnSair->setObjectName(QStringLiteral("BtnSair"));
    BtnSair->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    // With autoDefault off, Enter on one of these buttons does not make it the dialog's default in
    // place of "&Listar".
    for (QPushButton* b : {BtnImprimir, BitLayoutMail, BtnSair}) {
        b->setAutoDefault(false);
        b->setMinimumWidth(96);
    }
    h->addWidget(BtnImprimir);
    h->addWidget(BitLayoutMail);
    h->addSpacing(12);
    h->addWidget(lblRegistros, 1);
    h->addWidget(BtnSair);
    connect(BtnImprimir, &QPushButton::clicked, this, [this] { BtnImprimirClick(); });
    connect(BitLayoutMail, &QPushButton::clicked, this, [this] { BitLayoutMailClick(); });
    connect(BtnSair, &QPushButton::clicked, this, &QDialog::reject);
    return band;
}

// Fills the unit box and widens it to its longest text. Without a connection the box stays empty
// and a search then gets an empty unit code.
void TFrmSAGRES_Listagem::fillUnits()
{
    CbUnidGe->clear();
    if (!m_host)
        return;
    for (const auto& u : TDM_SAGRES_Listagem::unidadesGestoras(*m_host)) {
        // An entity without the court's code is listed, and refused when chosen.
        const QString texto = u.codigo.isEmpty() ? QStringLiteral("(sem código) - ") + u.nome : u.texto();
        CbUnidGe->addItem(texto, u.codigo);
    }
    if (CbUnidGe->count() > 0)
        CbUnidGe->setCurrentIndex(0);
    // Never narrower than its longest unit ("201003 - FUNDO MUNICIPAL DE
    // PREVIDÊNCIA DE ...") in the window's font: the text's width and the
    // room the frame and the arrow take.
    QStyleOptionComboBox opt;
    opt.initFrom(CbUnidGe);
    // A trial width of 1000 shows how much the style takes for frame and arrow: an edit field of
    // 970 leaves 30. A longest text of 420 then gives 420 + 30 + 2 = 452, while one of 200 gives
    // 232 and the floor of 380 holds.
    opt.rect = QRect(0, 0, 1000, CbUnidGe->sizeHint().height());
    const int moldura =
        1000 - CbUnidGe->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, CbUnidGe).width();
    int texto = 0;
    for (int i = 0; i < CbUnidGe->count(); ++i)
        texto = std::max(texto, CbUnidGe->fontMetrics().horizontalAdvance(CbUnidGe->itemText(i)));
    CbUnidGe->setMinimumWidth(std::max(380, texto + moldura + 2));
}

// Checks, searches, then reports. What is searched for is the code kept as item data, not the text
// shown. An invalid date leaves by exception before the wait window opens and before the old
// result is touched.
void TFrmSAGRES_Listagem::BTNPROCURARClick()
{
    const QString unidade = CbUnidGe->currentIndex() >= 0 ? CbUnidGe->currentData().toString() : QString();
    m_dm->_VerificaCampos(unidade, EdDtIni->text(), EdDtFim->text());
    const QDate inicio = EdDtIni->date();
    const QDate fim = EdDtFim->date();
    if (!inicio.isValid())
        throw ConversionError(QStringLiteral("'%1' não é uma data válida").arg(EdDtIni->text().trimmed()));
    if (!fim.isValid())
        throw ConversionError(QStringLiteral("'%1' não é uma data válida").arg(EdDtFim->text().trimmed()));
    TDM_SAGRES_Listagem::Resultado resultado;
    {
        // The block ends the wait before afterSearch, which moves the focus to the grid; an
        // application-modal window still open would hold it back.
        EsperaDaConsulta espera(this, *m_dm);
        // Dates travel as year-month-day: 5 March 2024 goes out as 2024-03-05. The send kind is an
        // empty string where the listing has none.
        resultado = m_dm->_Procurar(unidade, inicio.toString(QStringLiteral("yyyy-MM-dd")),
                                    fim.toString(QStringLiteral("yyyy-MM-dd")),
                                    CbTipoEnvio ? CbTipoEnvio->currentData().toString() : QString());
    }
    // Must come before the messages below, because it writes the plain count into the same label
    // and would erase the reason.
    afterSearch();
    // An empty listing says why it is empty.
    if (resultado == TDM_SAGRES_Listagem::Resultado::Falhou)
        lblRegistros->setText(QStringLiteral("A consulta não foi concluída."));
    else if (resultado == TDM_SAGRES_Listagem::Resultado::Cancelado)
        lblRegistros->setText(QStringLiteral("Consulta cancelada."));
    else if (!m_dm->temLinhas())
        lblRegistros->setText(QStringLiteral("Nenhum registro no Tribunal para esta unidade e período."));
}

// Brings the window in line with the data module after a search, and once at construction. An
// inactive dataset gives a blank count, unlike an active one without rows, which reads "0
// registros".
void TFrmSAGRES_Listagem::afterSearch()
{
    const bool linhas = m_dm->temLinhas();
    BtnImprimir->setEnabled(linhas);
    const int n = m_dm->CDS.isActive() ? m_dm->CDS.recordCount() : 0;
    lblRegistros->setText(!m_dm->CDS.isActive() ? QString()
                          : n == 1             ? QStringLiteral("1 registro")
                                               : QStringLiteral("%1 registros").arg(n));
    // Comes before the splitter is divided, since that adds up the column widths set here.
    for (QTableView* v : std::as_const(m_grids))
        sizeColumns(v);
    // Side by side, the main grid shows all its columns when they fit in
    // three fifths of the room; the sub-records take the rest.
    auto* split = findChild<QSplitter*>(QStringLiteral("spGrids"));
    if (linhas && split && m_listing.gridsSideBySide && m_listing.grids.size() == 2) {
        QTableView* v = grid(m_listing.grids[0].name);
        int wanted = v->frameWidth() * 2 + v->verticalScrollBar()->sizeHint().width() + 8;
        for (int c = 0; c < v->model()->columnCount(); ++c)
            if (!v->isColumnHidden(c))
                wanted += v->columnWidth(c);
        const int total = split->width();
        // The left part is kept between three and six tenths. In a width of 990 the limits are 297
        // and 594: wanting 450 gives 450 and 540, wanting 700 gives 594 and 396.
        const int left = std::clamp(wanted, total * 3 / 10, total * 6 / 10);
        split->setSizes({left, total - left});
    }
    if (linhas) {
        QTableView* main = grid(m_listing.grids.front().name);
        // Making the first row current also runs the handler from makeGrid, which moves CDS there
        // if it stands elsewhere, so the nested grids match the row shown.
        main->setCurrentIndex(main->model()->index(0, 0));
        main->setFocus();
    }
}

void TFrmSAGRES_Listagem::sizeColumns(QTableView* view)
{
    // As wide as titles and values need, within reason: long texts are cut
    // on screen (the whole text is in the tooltip-free cell when widened).
    view->resizeColumnsToContents();
    // The limit follows the font: where an M is 9 pixels wide, a column gets at most 216. A hidden
    // column reports width 0 and so is left alone.
    const int most = view->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 24;
    for (int c = 0; c < view->model()->columnCount(); ++c)
        if (view->columnWidth(c) > most)
            view->setColumnWidth(c, most);
}

void TFrmSAGRES_Listagem::checkPeriod()
{
    // Both dates are needed to measure the period; a missing start date is
    // reported by "&Listar".
    if (DataVazia(EdDtFim->text()) || DataVazia(EdDtIni->text()) || !EdDtIni->date().isValid())
        return;
    // When the check fails, the end date is the one given up, even if the start date was the field
    // just left. Clearing both text and date means that leaving the empty field again takes the
    // early return above.
    if (!VerificaPeriodo(30, EdDtIni->dateText().trimmed(), EdDtFim->dateText().trimmed(), QStringLiteral("MAIOR"))) {
        EdDtFim->clear();
        EdDtFim->setDate(QDate());
        EdDtFim->setFocus();
    }
}

void TFrmSAGRES_Listagem::BtnImprimirClick()
{
    // Repeats the condition that enables the button, because relatorio needs a connection to
    // dereference and rows to print.
    if (!m_host || !m_dm->temLinhas())
        return;
    ListingPrinting::print(this, *m_relatorio, m_dm->relatorio(*m_host));
}

// Unlike printing this needs no rows, so layouts can be edited before a search. It works on the
// same m_relatorio that BtnImprimirClick prints with.
void TFrmSAGRES_Listagem::BitLayoutMailClick()
{
    if (!m_host)
        return;
    m_dm->filtroDeLayout(true);
    // Turns the layout filter off again on leaving, also when building the report or the layout
    // window throws; otherwise it would stay on for the next print.
    struct Desliga {
        TDM_SAGRES_Listagem& dm;
        ~Desliga() { dm.filtroDeLayout(false); }
    } desliga{*m_dm};
    ListingPrinting::openLayouts(this, *m_relatorio, m_dm->relatorio(*m_host), *m_host);
}

// Turns Enter and, in some boxes, Up and Down into moves between fields. Returning true keeps the
// key from the box, so Enter here does not press the default "&Listar" and the arrows do not
// change a value.
bool TFrmSAGRES_Listagem::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    // The unit box joins in just where the listing says so; elsewhere Up and Down go on choosing a
    // unit in it. A null CbTipoEnvio matches nothing, because watched is a real object.
    const bool arrows = watched == EdDtIni || watched == EdDtFim || watched == CbTipoEnvio
                        || (watched == CbUnidGe && m_listing.unitKeysLikeDates);
    if (enter || (arrows && key == Qt::Key_Down)) {
        focusNextChild();
        return true;
    }
    if (arrows && key == Qt::Key_Up) {
        focusPreviousChild();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
