/*
 * Edits a report layout in a dialog with a structure tree, a scaled drawing of the bands, a
 * property panel and a preview. Edits go to a private copy, m_layout, which is handed over when
 * the user concludes. The selection, m_sel, ties the views together through raw pointers into that
 * copy, so adding, removing or moving parts means setting a new selection and rebuilding the tree.
 * An edit takes a snapshot for undo, changes the layout and calls changed(), which redraws the
 * canvas and starts the preview timer. While m_filling is set, signals from the tree and the
 * panels are ignored.
 */
#include "platform/report/gui/ReportDesigner.h"

#include "platform/report/Report.h"
#include "platform/report/gui/ReportViewer.h"
#include "platform/services/MessageService.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QSplitter>
#include <QStackedWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

// ---------------------------------------------------------------- canvas

// The drawing of a section's bands: each band under a caption bar, its
// elements as boxes. Elements move by dragging, resize by their lower right
// corner, and a band's height follows a drag of its lower edge.
class DesignCanvas : public QWidget {
public:
    explicit DesignCanvas(ReportDesigner* designer) : QWidget(designer), m_d(designer)
    {
        // 0.75 of 3 pixels per millimetre is 2.25, the scale the zoom box shows at the start as
        // 75%; the two have to agree, because the box sends no signal until it is changed. Mouse
        // tracking, set below, lets mouseMoveEvent change the pointer shape with no button held.
        m_scale = 0.75 * 3.0;
        setFocusPolicy(Qt::StrongFocus);
        setMouseTracking(true);
        setObjectName(QStringLiteral("canvasDesenho"));
    }

    // The canvas borrows the section. It belongs to the designer's layout, so undo, which replaces
    // that layout, has to point the canvas at the body again.
    void setSection(ReportSection* s)
    {
        m_section = s;
        relayout();
    }
    ReportSection* section() const { return m_section; }
    void setScale(double pxPerMm)
    {
        m_scale = pxPerMm;
        relayout();
    }
    double scale() const { return m_scale; }
    // Resizes the widget to its content, since the scroll area takes its range from the widget's
    // own size. A change of band height, zoom or page width has to come through here, or the
    // scroll range would stay behind.
    void relayout()
    {
        resize(sizeHint());
        update();
    }

    // The height is the lower edge of the last strip plus 20 pixels. The width covers the left
    // gap, the printable width and another 20: for 190 mm at 2.25 pixels per mm that is 10 + 427.5
    // + 20, cut to 457.
    QSize sizeHint() const override
    {
        double h = 0;
        for (const Strip& s : strips())
            h = s.area.bottom();
        return QSize(static_cast<int>(kLeft + contentWidth() * m_scale + 20), static_cast<int>(h + 20));
    }

    // One band as drawn: its caption bar and, below it, the white area, both in widget pixels. The
    // pointers lead into the layout and go stale when its groups change, so strips are worked out
    // anew for each use and not kept. The group is null for a band outside any group.
    struct Strip {
        QString caption;
        ReportBand* band;
        ReportGroup* group;
        QRectF bar;
        QRectF area;
    };

    // Stacks the bands from y = 4: a bar of 16 pixels, the area, then a gap of 2. At 2.25 pixels
    // per mm a first band of 10 mm has its bar at 4 to 20 and its area at 20 to 42.5, and the next
    // bar starts at 44.5. Painting, hit tests and scrolling share this calculation, so a click
    // lands on what is drawn.
    std::vector<Strip> strips() const
    {
        std::vector<Strip> out;
        if (!m_section)
            return out;
        double y = 4;
        for (const auto& e : m_d->bandsOf(m_section)) {
            Strip s{e.caption, e.band, e.group, QRectF(kLeft, y, contentWidth() * m_scale, kBar), QRectF()};
            y += kBar;
            s.area = QRectF(kLeft, y, contentWidth() * m_scale, qMax(0.0, e.band->height) * m_scale);
            y += s.area.height() + 2;
            out.push_back(s);
        }
        return out;
    }

    QRectF elementRect(const Strip& s, const ReportElement& e) const
    {
        return QRectF(s.area.left() + e.rect.x() * m_scale, s.area.top() + e.rect.y() * m_scale,
                      qMax(2.0, e.rect.width() * m_scale), qMax(2.0, e.rect.height() * m_scale));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(220, 220, 220));
        const auto& sel = m_d->selection();
        for (const Strip& s : strips()) {
            // A selected group also lights the bar of its header, since a group selection carries
            // the header as its band.
            const bool bandSelected = sel.band == s.band && sel.kind != ReportDesigner::Selection::Kind::Element;
            p.fillRect(s.bar, bandSelected ? QColor(70, 110, 170) : QColor(150, 150, 150));
            p.setPen(Qt::white);
            QFont f = font();
            f.setPointSizeF(8);
            p.setFont(f);
            p.drawText(s.bar.adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft,
                       s.caption + QStringLiteral("  (%1 mm)").arg(s.band->height, 0, 'f', 1));
            p.fillRect(s.area, Qt::white);
            p.setPen(QPen(QColor(200, 200, 200), 1, Qt::DotLine));
            for (double x = 0; x < contentWidth(); x += 10)
                p.drawLine(QPointF(s.area.left() + x * m_scale, s.area.top()),
                           QPointF(s.area.left() + x * m_scale, s.area.bottom()));
            for (size_t i = 0; i < s.band->elements.size(); ++i) {
                const ReportElement& e = s.band->elements[i];
                const QRectF r = elementRect(s, e);
                paintElement(p, e, r);
                if (sel.kind == ReportDesigner::Selection::Kind::Element && sel.band == s.band
                    && sel.element == static_cast<int>(i)) {
                    p.setPen(QPen(QColor(0, 90, 220), 2));
                    p.setBrush(Qt::NoBrush);
                    p.drawRect(r);
                    p.fillRect(QRectF(r.right() - 4, r.bottom() - 4, 8, 8), QColor(0, 90, 220));
                }
            }
        }
    }

    // Draws a sketch, not the printed result: fields show their name in brackets and sums a sigma
    // sign in front of it. Lines, boxes and sub-reports finish inside the switch; the kinds that
    // print text share the code after it.
    void paintElement(QPainter& p, const ReportElement& e, const QRectF& r)
    {
        switch (e.kind) {
        case ReportElementKind::Line:
            p.setPen(QPen(Qt::black, qMax(1.0, e.lineWidth * m_scale)));
            if (e.rect.width() >= e.rect.height())
                p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
            else
                p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
            return;
        case ReportElementKind::Box:
            p.setPen(QPen(Qt::black, qMax(1.0, e.lineWidth * m_scale)));
            p.setBrush(Qt::NoBrush);
            p.drawRect(r);
            return;
        case ReportElementKind::SubReport:
            p.fillRect(r, QBrush(QColor(210, 225, 245), Qt::BDiagPattern));
            p.setPen(QPen(QColor(70, 110, 170), 1, Qt::DashLine));
            p.drawRect(r);
            p.setPen(QColor(40, 60, 110));
            p.drawText(r, Qt::AlignCenter, QStringLiteral("Sub-relatório: ") + e.source);
            return;
        default:
            break;
        }
        p.setPen(QPen(QColor(170, 170, 170), 1, Qt::DashLine));
        p.setBrush(e.kind == ReportElementKind::Text ? Qt::NoBrush : QBrush(QColor(255, 250, 225)));
        p.drawRect(r);
        if (e.frame) {
            p.setPen(QPen(Qt::black, 1));
            p.drawRect(r);
        }
        QFont f(e.font.family);
        // The size in points is turned into millimetres and then into canvas pixels, so text grows
        // with the zoom and keeps its proportion to the boxes. 8 points are 2.82 mm, or 6 pixels
        // at 2.25 pixels per mm; results below 4 pixels are raised to 4.
        f.setPixelSize(qMax(4, qRound(e.font.size * 25.4 / 72.0 * m_scale)));
        f.setBold(e.font.bold);
        f.setItalic(e.font.italic);
        f.setUnderline(e.font.underline);
        p.setFont(f);
        p.setPen(e.kind == ReportElementKind::Text ? Qt::black : QColor(120, 70, 0));
        QString t;
        switch (e.kind) {
        case ReportElementKind::Text: t = e.text; break;
        case ReportElementKind::Field: t = QStringLiteral("[") + e.field + QStringLiteral("]"); break;
        case ReportElementKind::Sum: t = QStringLiteral("Σ ") + e.field; break;
        case ReportElementKind::Count: t = QStringLiteral("Nº de linhas"); break;
        default: break;
        }
        p.save();
        p.setClipRect(r.adjusted(-1, -1, 1, 1));
        p.drawText(r, static_cast<int>(e.align) | (e.wordWrap ? Qt::TextWordWrap : Qt::TextSingleLine), t);
        p.restore();
    }

    // Tests the strips from top to bottom, and the first hit wins. The lower edge comes before the
    // caption bar, so a band of height 0, whose edge lies on the bottom of its bar, can be pulled
    // open: with the bar at 4 to 20, a press from 17 to 23 starts a height drag.
    void mousePressEvent(QMouseEvent* ev) override
    {
        setFocus();
        const QPointF pos = ev->position();
        m_drag = Drag::None;
        for (const Strip& s : strips()) {
            // The lower edge of a band: its height.
            if (qAbs(pos.y() - s.area.bottom()) <= 3 && pos.x() >= s.area.left() && pos.x() <= s.area.right()) {
                selectBand(s);
                startDrag(Drag::BandHeight, pos, s.band, -1);
                return;
            }
            if (s.bar.contains(pos)) {
                selectBand(s);
                return;
            }
            if (!s.area.contains(pos))
                continue;
            // The topmost element under the pointer (last drawn).
            for (int i = static_cast<int>(s.band->elements.size()) - 1; i >= 0; --i) {
                const QRectF r = elementRect(s, s.band->elements[static_cast<size_t>(i)]).adjusted(-2, -2, 2, 2);
                if (!r.contains(pos))
                    continue;
                ReportDesigner::Selection sel;
                sel.kind = ReportDesigner::Selection::Kind::Element;
                sel.section = m_section;
                sel.band = s.band;
                sel.group = s.group;
                sel.element = i;
                m_d->select(sel);
                // The rectangle was enlarged by 2 pixels, so the resize zone runs from 6 pixels
                // inside the drawn corner to 2 pixels outside it, in both directions.
                const bool corner = pos.x() >= r.right() - 8 && pos.y() >= r.bottom() - 8;
                startDrag(corner ? Drag::Resize : Drag::Move, pos, s.band, i);
                return;
            }
            selectBand(s);
            return;
        }
    }

    // Without a drag this only sets the pointer shape. During one, the new geometry is the one
    // kept at the press plus the whole distance moved since, so rounding does not add up from one
    // event to the next.
    void mouseMoveEvent(QMouseEvent* ev) override
    {
        const QPointF pos = ev->position();
        if (m_drag == Drag::None) {
            Qt::CursorShape shape = Qt::ArrowCursor;
            for (const Strip& s : strips())
                if (qAbs(pos.y() - s.area.bottom()) <= 3 && pos.x() >= s.area.left() && pos.x() <= s.area.right())
                    shape = Qt::SizeVerCursor;
            setCursor(shape);
            return;
        }
        // The distance is rounded, not the resulting position, so an element at 3.3 mm dragged by
        // 4.5 lands on 7.8 and keeps its offset from the half-millimetre steps.
        const double dx = snap((pos.x() - m_start.x()) / m_scale);
        const double dy = snap((pos.y() - m_start.y()) / m_scale);
        // One snapshot covers the whole drag, and it is taken before the first change. A press
        // that moves less than half a step leaves no undo entry.
        if (!m_snapshotTaken && (dx != 0 || dy != 0)) {
            m_d->snapshot();
            m_snapshotTaken = true;
        }
        if (m_drag == Drag::BandHeight) {
            m_band->height = qMax(0.0, m_origHeight + dy);
        } else if (m_element >= 0 && m_element < static_cast<int>(m_band->elements.size())) {
            ReportElement& e = m_band->elements[static_cast<size_t>(m_element)];
            if (m_drag == Drag::Move) {
                // Left and top stop at 0, so an element cannot be dragged out past the band's
                // upper left corner; right and bottom are not limited.
                e.rect.moveTo(qMax(0.0, m_origRect.x() + dx), qMax(0.0, m_origRect.y() + dy));
            } else {
                e.rect.setWidth(qMax(0.5, m_origRect.width() + dx));
                e.rect.setHeight(qMax(0.0, m_origRect.height() + dy));
            }
        }
        m_d->changed(false);
    }

    void mouseReleaseEvent(QMouseEvent*) override
    {
        m_drag = Drag::None;
        m_snapshotTaken = false;
    }

    // Arrow keys move the selected element by 0.5 mm, and with Shift they change its size. Each
    // such key press is an undo step of its own. Keys that are not handled go to QWidget, so the
    // parent can still get them; that includes Delete when no element is selected.
    void keyPressEvent(QKeyEvent* ev) override
    {
        const auto& sel = m_d->selection();
        ReportElement* e = sel.elementPtr();
        if (ev->key() == Qt::Key_Delete && e) {
            m_d->removeSelected();
            return;
        }
        double dx = 0, dy = 0;
        switch (ev->key()) {
        case Qt::Key_Left: dx = -0.5; break;
        case Qt::Key_Right: dx = 0.5; break;
        case Qt::Key_Up: dy = -0.5; break;
        case Qt::Key_Down: dy = 0.5; break;
        default: QWidget::keyPressEvent(ev); return;
        }
        if (!e)
            return;
        m_d->snapshot();
        if (ev->modifiers() & Qt::ShiftModifier) {
            e->rect.setWidth(qMax(0.5, e->rect.width() + dx));
            e->rect.setHeight(qMax(0.0, e->rect.height() + dy));
        } else {
            e->rect.moveTo(qMax(0.0, e->rect.x() + dx), qMax(0.0, e->rect.y() + dy));
        }
        m_d->changed(false);
    }

private:
    enum class Drag { None, Move, Resize, BandHeight };
    static constexpr double kLeft = 10;
    static constexpr double kBar = 16;

    // At least 10 mm, because margins wider than the page make contentRectMm negative and the
    // strips would get a negative width.
    double contentWidth() const { return qMax(10.0, m_d->layout().contentRectMm().width()); }
    // Rounds to steps of 0.5 mm, the step of the spin boxes as well: 4.44 doubles to 8.88, rounds
    // to 9 and halves to 4.5.
    static double snap(double mm) { return std::round(mm * 2) / 2; }

    void selectBand(const Strip& s)
    {
        ReportDesigner::Selection sel;
        sel.kind = ReportDesigner::Selection::Kind::Band;
        sel.section = m_section;
        sel.band = s.band;
        sel.group = s.group;
        m_d->select(sel);
    }

    void startDrag(Drag d, const QPointF& pos, ReportBand* band, int element)
    {
        m_drag = d;
        m_start = pos;
        m_band = band;
        m_element = element;
        m_origHeight = band->height;
        if (element >= 0)
            m_origRect = band->elements[static_cast<size_t>(element)].rect;
        m_snapshotTaken = false;
    }

    ReportDesigner* m_d;
    ReportSection* m_section = nullptr;
    double m_scale = 3.0;
    Drag m_drag = Drag::None;
    QPointF m_start;
    ReportBand* m_band = nullptr;
    int m_element = -1;
    QRectF m_origRect;
    double m_origHeight = 0;
    bool m_snapshotTaken = false;
};

// ---------------------------------------------------------------- designer

namespace {

// The papers offered to the user. Each id here also needs a row in the size table of
// ReportTemplate.cpp, or a layout with that paper would be saved as A4. The captions hold accented
// letters, so they are read as UTF-8.
const struct {
    QPageSize::PageSizeId id;
    const char* caption;
} kPageSizes[] = {{QPageSize::A4, "A4"}, {QPageSize::Letter, "Carta"}, {QPageSize::Legal, "Ofício"}, {QPageSize::A3, "A3"}};

// A spin box for millimetres that starts at 0, so a negative position or size cannot be typed. Its
// arrows step by 0.5 mm like the canvas, while typed values may use tenths.
QDoubleSpinBox* mmBox(QWidget* parent, double max = 1000)
{
    auto* b = new QDoubleSpinBox(parent);
    b->setDecimals(1);
    b->setSingleStep(0.5);
    b->setRange(0, max);
    b->setSuffix(QStringLiteral(" mm"));
    return b;
}

} // namespace

// m_original and m_layout are separate deep copies, so edits cannot reach the one that the discard
// button puts back. The order below matters: buildUi makes the widgets that the rest uses,
// rebuildTree compares its rows with m_sel, and select looks for its row in the finished tree. The
// first preview is rendered at once and does not wait for the timer.
ReportDesigner::ReportDesigner(Report& report, QWidget* parent)
    : QDialog(parent), m_report(report), m_original(report.layout()), m_layout(report.layout())
{
    setObjectName(QStringLiteral("ReportDesigner"));
    setWindowTitle(QStringLiteral("Desenho do Relatório") +
                   (m_layout.name.isEmpty() ? QString() : QStringLiteral(" - ") + m_layout.name));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    buildUi();
    m_sel.section = &m_layout.body;
    rebuildTree();
    m_canvas->setSection(&m_layout.body);
    select(m_sel);
    refreshPreview();
    resize(1280, 800);
}

ReportDesigner::~ReportDesigner() = default;

QWidget* ReportDesigner::canvas() const
{
    return m_canvas;
}

// Lists the bands in the order they print. Footers run through the groups backwards so that they
// nest: groups A and B give header A, header B, detail, footer B, footer A. The page bands belong
// to the template and not to a section, so they are added only for the report's body. The pointers
// are valid until the groups change or the layout is replaced.
std::vector<ReportDesigner::BandEntry> ReportDesigner::bandsOf(ReportSection* s)
{
    std::vector<BandEntry> out;
    if (!s)
        return out;
    const bool main = s == &m_layout.body;
    if (main)
        out.push_back({QStringLiteral("Cabeçalho de página"), &m_layout.pageHeader, nullptr});
    out.push_back({QStringLiteral("Título"), &s->title, nullptr});
    out.push_back({QStringLiteral("Cabeçalho das colunas"), &s->columnHeader, nullptr});
    for (ReportGroup& g : s->groups)
        out.push_back({QStringLiteral("Cabeçalho do grupo ") + g.field, &g.header, &g});
    out.push_back({QStringLiteral("Detalhe"), &s->detail, nullptr});
    for (auto it = s->groups.rbegin(); it != s->groups.rend(); ++it)
        out.push_back({QStringLiteral("Rodapé do grupo ") + it->field, &it->footer, &*it});
    out.push_back({QStringLiteral("Resumo"), &s->summary, nullptr});
    if (main)
        out.push_back({QStringLiteral("Rodapé de página"), &m_layout.pageFooter, nullptr});
    return out;
}

void ReportDesigner::buildUi()
{
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(4, 4, 4, 4);

    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("barraDesenho"));
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto addKind = [this, bar](const QString& caption, ReportElementKind k, const QString& tip) {
        QAction* a = bar->addAction(caption);
        a->setToolTip(tip);
        connect(a, &QAction::triggered, this, [this, k] { addElement(k); });
    };
    addKind(QStringLiteral("Texto"), ReportElementKind::Text, QStringLiteral("Inclui um texto na faixa selecionada"));
    addKind(QStringLiteral("Campo"), ReportElementKind::Field, QStringLiteral("Inclui um campo dos dados"));
    addKind(QStringLiteral("Soma"), ReportElementKind::Sum, QStringLiteral("Inclui a soma de um campo no grupo ou no relatório"));
    addKind(QStringLiteral("Contagem"), ReportElementKind::Count, QStringLiteral("Inclui o número de linhas"));
    addKind(QStringLiteral("Linha"), ReportElementKind::Line, QStringLiteral("Inclui uma linha"));
    addKind(QStringLiteral("Caixa"), ReportElementKind::Box, QStringLiteral("Inclui um retângulo"));
    addKind(QStringLiteral("Sub-relatório"), ReportElementKind::SubReport,
            QStringLiteral("Inclui um sub-relatório sobre outra tabela"));
    bar->addSeparator();
    QAction* del = bar->addAction(QStringLiteral("Excluir"));
    del->setToolTip(QStringLiteral("Exclui o elemento selecionado"));
    connect(del, &QAction::triggered, this, &ReportDesigner::removeSelected);
    bar->addSeparator();
    QAction* grp = bar->addAction(QStringLiteral("Novo Grupo"));
    connect(grp, &QAction::triggered, this, [this] {
        const QStringList fields = fieldsForSection(m_sel.section);
        bool ok = false;
        const QString f = QInputDialog::getItem(this, QStringLiteral("Novo Grupo"), QStringLiteral("Agrupar pelo campo:"),
                                                fields.isEmpty() ? QStringList{QString()} : fields, 0, true, &ok);
        if (ok && !f.trimmed().isEmpty())
            addGroup(f.trimmed());
    });
    QAction* grpDel = bar->addAction(QStringLiteral("Excluir Grupo"));
    connect(grpDel, &QAction::triggered, this, &ReportDesigner::removeGroup);
    QAction* grpUp = bar->addAction(QStringLiteral("Grupo para Fora"));
    grpUp->setToolTip(QStringLiteral("O grupo selecionado passa a envolver o grupo anterior"));
    connect(grpUp, &QAction::triggered, this, [this] { moveGroup(-1); });
    QAction* grpDown = bar->addAction(QStringLiteral("Grupo para Dentro"));
    connect(grpDown, &QAction::triggered, this, [this] { moveGroup(1); });
    bar->addSeparator();
    QAction* undoAct = bar->addAction(QStringLiteral("Desfazer"));
    undoAct->setShortcut(QKeySequence::Undo);
    connect(undoAct, &QAction::triggered, this, &ReportDesigner::undo);
    bar->addSeparator();
    bar->addWidget(new QLabel(QStringLiteral(" Zoom: "), bar));
    auto* zoom = new QComboBox(bar);
    zoom->setObjectName(QStringLiteral("cbZoomDesenho"));
    zoom->addItems({QStringLiteral("50%"), QStringLiteral("75%"), QStringLiteral("100%"), QStringLiteral("125%"),
                    QStringLiteral("150%")});
    zoom->setCurrentIndex(1);
    bar->addWidget(zoom);
    v->addWidget(bar);

    auto* split = new QSplitter(Qt::Horizontal, this);
    split->setObjectName(QStringLiteral("divisorDesenho"));
    m_tree = new QTreeWidget(split);
    m_tree->setObjectName(QStringLiteral("tvEstrutura"));
    m_tree->setHeaderLabel(QStringLiteral("Estrutura"));
    m_tree->setMinimumWidth(220);

    auto* middle = new QSplitter(Qt::Vertical, split);
    auto* scroll = new QScrollArea(middle);
    scroll->setBackgroundRole(QPalette::Mid);
    m_canvas = new DesignCanvas(this);
    // The scroll area takes the canvas over as its child. It is not told to resize its widget, so
    // the size chosen in relayout stays and scroll bars appear when needed.
    scroll->setWidget(m_canvas);
    m_canvasScroll = scroll;
    auto* previewBox = new QWidget(middle);
    auto* pv = new QVBoxLayout(previewBox);
    pv->setContentsMargins(0, 0, 0, 0);
    auto* previewHead = new QHBoxLayout;
    auto* previewTitle = new QLabel(QStringLiteral("<b>Visualização</b> (com os dados do relatório)"), previewBox);
    m_previewStatus = new QLabel(previewBox);
    auto* prevPage = new QToolButton(previewBox);
    prevPage->setText(QStringLiteral("<"));
    auto* nextPage = new QToolButton(previewBox);
    nextPage->setText(QStringLiteral(">"));
    previewHead->addWidget(previewTitle);
    previewHead->addStretch();
    previewHead->addWidget(prevPage);
    previewHead->addWidget(m_previewStatus);
    previewHead->addWidget(nextPage);
    pv->addLayout(previewHead);
    m_preview = new ReportViewer(previewBox);
    m_preview->setObjectName(QStringLiteral("vwPrevia"));
    pv->addWidget(m_preview, 1);
    middle->addWidget(scroll);
    middle->addWidget(previewBox);
    middle->setSizes({520, 330});

    m_panels = new QStackedWidget(split);
    m_panels->setObjectName(QStringLiteral("pnPropriedades"));
    // The order of these four fixes their index, 0 to 3, which showProperties uses to pick the
    // panel: page, band, group, element.
    m_panels->addWidget(buildPagePanel());
    m_panels->addWidget(buildBandPanel());
    m_panels->addWidget(buildGroupPanel());
    m_panels->addWidget(buildElementPanel());
    m_panels->setMinimumWidth(300);
    split->addWidget(m_tree);
    split->addWidget(middle);
    split->addWidget(m_panels);
    split->setSizes({260, 800, 320});
    v->addWidget(split, 1);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* done = buttons->addButton(QStringLiteral("Concluir"), QDialogButtonBox::AcceptRole);
    done->setObjectName(QStringLiteral("btnConcluir"));
    QPushButton* discard = buttons->addButton(QStringLiteral("Descartar Alterações"), QDialogButtonBox::RejectRole);
    discard->setObjectName(QStringLiteral("btnDescartar"));
    v->addWidget(buttons);
    // Here the edited layout is handed over to stay. refreshPreview also puts it into the report,
    // but only for the time of one rendering.
    connect(done, &QPushButton::clicked, this, [this] {
        m_report.setLayout(m_layout);
        accept();
    });
    connect(discard, &QPushButton::clicked, this, [this] {
        m_report.setLayout(m_original);
        reject();
    });

    m_previewTimer = new QTimer(this);
    // Each start() sets the 250 ms running again, so a burst of edits, such as typing or dragging,
    // is rendered once after the last of them.
    m_previewTimer->setSingleShot(true);
    m_previewTimer->setInterval(250);
    connect(m_previewTimer, &QTimer::timeout, this, &ReportDesigner::refreshPreview);
    // The page index counts from 0: index 0 of 3 pages shows as 1 de 3, and a document without
    // pages as 0 de 0.
    connect(m_preview, &ReportViewer::pageChanged, this, [this](int i, int n) {
        m_previewStatus->setText(QStringLiteral(" Página %1 de %2 ").arg(n ? i + 1 : 0).arg(n));
    });
    connect(prevPage, &QToolButton::clicked, m_preview, &ReportViewer::previousPage);
    connect(nextPage, &QToolButton::clicked, m_preview, &ReportViewer::nextPage);
    connect(zoom, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        // 100% stands for 3 pixels per millimetre, so "125%" loses its sign and becomes 125 / 100
        // * 3 = 3.75.
        m_canvas->setScale(QString(t).remove(u'%').toDouble() / 100.0 * 3.0);
    });
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        // rebuildTree and select move the current row themselves with m_filling set; without this
        // test they would call select again from here. The item is null when no row is current, as
        // after the tree is cleared.
        if (m_filling || !item)
            return;
        Selection s;
        s.kind = static_cast<Selection::Kind>(item->data(0, Qt::UserRole).toInt());
        s.section = static_cast<ReportSection*>(item->data(0, Qt::UserRole + 1).value<void*>());
        s.band = static_cast<ReportBand*>(item->data(0, Qt::UserRole + 2).value<void*>());
        s.group = static_cast<ReportGroup*>(item->data(0, Qt::UserRole + 3).value<void*>());
        s.element = item->data(0, Qt::UserRole + 4).toInt();
        select(s);
    });
}

// The paper and orientation boxes are filled before their signals are connected, since adding the
// first item already changes the current index and would call applyPage. The margin boxes follow
// the order left, top, right, bottom, which showProperties and applyPage rely on.
QWidget* ReportDesigner::buildPagePanel()
{
    auto* w = new QWidget;
    auto* f = new QFormLayout(w);
    f->addRow(new QLabel(QStringLiteral("<b>Página</b>")));
    m_pgSize = new QComboBox(w);
    for (const auto& s : kPageSizes)
        m_pgSize->addItem(QString::fromUtf8(s.caption), static_cast<int>(s.id));
    m_pgOrientation = new QComboBox(w);
    m_pgOrientation->addItems({QStringLiteral("Retrato"), QStringLiteral("Paisagem")});
    f->addRow(QStringLiteral("Papel:"), m_pgSize);
    f->addRow(QStringLiteral("Orientação:"), m_pgOrientation);
    const char* margins[] = {"Margem esquerda:", "Margem superior:", "Margem direita:", "Margem inferior:"};
    for (int i = 0; i < 4; ++i) {
        m_pgMargins[i] = mmBox(w, 100);
        f->addRow(QString::fromUtf8(margins[i]), m_pgMargins[i]);
        connect(m_pgMargins[i], &QDoubleSpinBox::valueChanged, this, &ReportDesigner::applyPage);
    }
    connect(m_pgSize, &QComboBox::currentIndexChanged, this, &ReportDesigner::applyPage);
    connect(m_pgOrientation, &QComboBox::currentIndexChanged, this, &ReportDesigner::applyPage);
    return w;
}

QWidget* ReportDesigner::buildBandPanel()
{
    auto* w = new QWidget;
    auto* f = new QFormLayout(w);
    m_bandName = new QLabel(w);
    f->addRow(m_bandName);
    m_bandHeight = mmBox(w);
    m_bandHeight->setObjectName(QStringLiteral("edAlturaFaixa"));
    f->addRow(QStringLiteral("Altura:"), m_bandHeight);
    auto* hint = new QLabel(QStringLiteral("Uma faixa de altura zero e sem elementos não é impressa."), w);
    hint->setWordWrap(true);
    f->addRow(hint);
    connect(m_bandHeight, &QDoubleSpinBox::valueChanged, this, &ReportDesigner::applyBand);
    return w;
}

// Edits the group and the heights of its two bands together, so both can be set without selecting
// each band. The field box is editable and its signal fires for each typed character, so
// applyGroup runs while the name is being typed.
QWidget* ReportDesigner::buildGroupPanel()
{
    auto* w = new QWidget;
    auto* f = new QFormLayout(w);
    f->addRow(new QLabel(QStringLiteral("<b>Grupo</b>")));
    m_grpField = new QComboBox(w);
    m_grpField->setEditable(true);
    m_grpNewPage = new QCheckBox(QStringLiteral("Cada grupo começa em nova página"), w);
    m_grpKeep = new QCheckBox(QStringLiteral("Manter o grupo inteiro na mesma página"), w);
    m_grpReprint = new QCheckBox(QStringLiteral("Repetir o cabeçalho após a quebra de página"), w);
    m_grpHeaderHeight = mmBox(w);
    m_grpFooterHeight = mmBox(w);
    f->addRow(QStringLiteral("Campo:"), m_grpField);
    f->addRow(m_grpNewPage);
    f->addRow(m_grpKeep);
    f->addRow(m_grpReprint);
    f->addRow(QStringLiteral("Altura do cabeçalho:"), m_grpHeaderHeight);
    f->addRow(QStringLiteral("Altura do rodapé:"), m_grpFooterHeight);
    connect(m_grpField, &QComboBox::currentTextChanged, this, &ReportDesigner::applyGroup);
    for (QCheckBox* c : {m_grpNewPage, m_grpKeep, m_grpReprint})
        connect(c, &QCheckBox::toggled, this, &ReportDesigner::applyGroup);
    for (QDoubleSpinBox* b : {m_grpHeaderHeight, m_grpFooterHeight})
        connect(b, &QDoubleSpinBox::valueChanged, this, &ReportDesigner::applyGroup);
    return w;
}

// One form holds the rows for every kind of element, and showProperties hides those that do not
// apply. Widgets that must appear and vanish together share a container, because a form row is
// shown or hidden as a whole.
QWidget* ReportDesigner::buildElementPanel()
{
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    auto* w = new QWidget;
    m_elForm = new QFormLayout(w);
    m_elKind = new QLabel(w);
    m_elForm->addRow(m_elKind);

    m_elTextRow = new QWidget(w);
    auto* tl = new QVBoxLayout(m_elTextRow);
    tl->setContentsMargins(0, 0, 0, 0);
    m_elText = new QPlainTextEdit(m_elTextRow);
    m_elText->setObjectName(QStringLiteral("edTexto"));
    m_elText->setFixedHeight(70);
    auto* insert = new QPushButton(QStringLiteral("Inserir Variável ou Campo..."), m_elTextRow);
    tl->addWidget(m_elText);
    tl->addWidget(insert);
    m_elForm->addRow(QStringLiteral("Texto:"), m_elTextRow);

    m_elField = new QComboBox(w);
    m_elField->setObjectName(QStringLiteral("cbCampo"));
    m_elField->setEditable(true);
    m_elForm->addRow(QStringLiteral("Campo:"), m_elField);
    m_elFormat = new QComboBox(w);
    m_elFormat->setObjectName(QStringLiteral("cbFormato"));
    m_elFormat->setEditable(true);
    m_elFormat->addItems({QString(), QStringLiteral("#,0.00;-#,0.00"), QStringLiteral("#,0.00;(#,0.00)"),
                          QStringLiteral("#,0.00"), QStringLiteral("0000"), QStringLiteral("dd/mm/yyyy"),
                          QStringLiteral("dd/mm/yyyy hh:nn")});
    m_elForm->addRow(QStringLiteral("Formato:"), m_elFormat);
    m_elBlank = new QCheckBox(QStringLiteral("Em branco quando zero"), w);
    m_elForm->addRow(m_elBlank);
    const char* geom[] = {"Esquerda:", "Topo:", "Largura:", "Altura:"};
    for (int i = 0; i < 4; ++i) {
        m_elGeom[i] = mmBox(w);
        m_elForm->addRow(QString::fromUtf8(geom[i]), m_elGeom[i]);
        connect(m_elGeom[i], &QDoubleSpinBox::valueChanged, this, &ReportDesigner::applyElement);
    }
    m_elFont = new QFontComboBox(w);
    m_elForm->addRow(QStringLiteral("Fonte:"), m_elFont);
    m_elFontSize = new QDoubleSpinBox(w);
    // Lies inside the 1 to 400 points that fontFromJson accepts, so a size set here does not stop
    // the layout from being read back, which undo depends on.
    m_elFontSize->setRange(4, 72);
    m_elFontSize->setSingleStep(0.5);
    m_elFontSize->setDecimals(1);
    m_elFontSize->setSuffix(QStringLiteral(" pt"));
    m_elForm->addRow(QStringLiteral("Tamanho:"), m_elFontSize);
    auto* styles = new QWidget(w);
    auto* sl = new QHBoxLayout(styles);
    sl->setContentsMargins(0, 0, 0, 0);
    m_elBold = new QCheckBox(QStringLiteral("Negrito"), styles);
    m_elItalic = new QCheckBox(QStringLiteral("Itálico"), styles);
    m_elUnderline = new QCheckBox(QStringLiteral("Sublinhado"), styles);
    sl->addWidget(m_elBold);
    sl->addWidget(m_elItalic);
    sl->addWidget(m_elUnderline);
    m_elForm->addRow(styles);
    m_elAlign = new QComboBox(w);
    m_elAlign->addItems({QStringLiteral("Esquerda"), QStringLiteral("Centro"), QStringLiteral("Direita")});
    m_elForm->addRow(QStringLiteral("Alinhamento:"), m_elAlign);
    m_elWrap = new QCheckBox(QStringLiteral("Quebrar em linhas (a faixa cresce)"), w);
    m_elForm->addRow(m_elWrap);
    m_elFrame = new QCheckBox(QStringLiteral("Moldura"), w);
    m_elForm->addRow(m_elFrame);
    m_elLineWidth = mmBox(w, 5);
    m_elLineWidth->setDecimals(2);
    m_elLineWidth->setSingleStep(0.1);
    m_elForm->addRow(QStringLiteral("Espessura da linha:"), m_elLineWidth);
    m_elSource = new QComboBox(w);
    m_elSource->setEditable(true);
    m_elForm->addRow(QStringLiteral("Tabela:"), m_elSource);
    m_elMaster = new QLineEdit(w);
    m_elMaster->setPlaceholderText(QStringLiteral("CAMPO;CAMPO"));
    m_elForm->addRow(QStringLiteral("Campos do principal:"), m_elMaster);
    m_elDetail = new QLineEdit(w);
    m_elDetail->setPlaceholderText(QStringLiteral("CAMPO;CAMPO"));
    m_elForm->addRow(QStringLiteral("Campos da tabela:"), m_elDetail);

    connect(m_elText, &QPlainTextEdit::textChanged, this, &ReportDesigner::applyElement);
    connect(insert, &QPushButton::clicked, this, &ReportDesigner::insertVariable);
    for (QComboBox* c : {m_elField, m_elFormat, m_elSource})
        connect(c, &QComboBox::currentTextChanged, this, &ReportDesigner::applyElement);
    for (QCheckBox* c : {m_elBlank, m_elBold, m_elItalic, m_elUnderline, m_elWrap, m_elFrame})
        connect(c, &QCheckBox::toggled, this, &ReportDesigner::applyElement);
    connect(m_elFont, &QFontComboBox::currentFontChanged, this, &ReportDesigner::applyElement);
    for (QDoubleSpinBox* b : {m_elFontSize, m_elLineWidth})
        connect(b, &QDoubleSpinBox::valueChanged, this, &ReportDesigner::applyElement);
    connect(m_elAlign, &QComboBox::currentIndexChanged, this, &ReportDesigner::applyElement);
    connect(m_elMaster, &QLineEdit::textChanged, this, &ReportDesigner::applyElement);
    connect(m_elDetail, &QLineEdit::textChanged, this, &ReportDesigner::applyElement);
    scroll->setWidget(w);
    return scroll;
}

// ---- structure list ------------------------------------------------------

QString ReportDesigner::elementCaption(const ReportElement& e) const
{
    // The part before the colon doubles as the kind's name in the property panel, so captions need
    // to keep that shape. Text is cut to 40 characters and its line breaks become spaces, to fit
    // on one tree row.
    switch (e.kind) {
    case ReportElementKind::Text: return QStringLiteral("Texto: ") + e.text.left(40).replace(u'\n', u' ');
    case ReportElementKind::Field: return QStringLiteral("Campo: ") + e.field;
    case ReportElementKind::Sum: return QStringLiteral("Soma: ") + e.field;
    case ReportElementKind::Count: return QStringLiteral("Contagem");
    case ReportElementKind::Line: return QStringLiteral("Linha");
    case ReportElementKind::Box: return QStringLiteral("Caixa");
    case ReportElementKind::SubReport: return QStringLiteral("Sub-relatório: ") + e.source;
    }
    return QString();
}

// Stores what a Selection needs in five data roles of the row, which the tree's signal handler
// reads back. The pointers are plain addresses into the layout, so after a structural change the
// rows must be rebuilt before they are used again. The index is -1 for rows that are not elements.
static void setNode(QTreeWidgetItem* item, ReportDesigner::Selection::Kind kind, ReportSection* section,
                    ReportBand* band, ReportGroup* group, int element)
{
    item->setData(0, Qt::UserRole, static_cast<int>(kind));
    item->setData(0, Qt::UserRole + 1, QVariant::fromValue(static_cast<void*>(section)));
    item->setData(0, Qt::UserRole + 2, QVariant::fromValue(static_cast<void*>(band)));
    item->setData(0, Qt::UserRole + 3, QVariant::fromValue(static_cast<void*>(group)));
    item->setData(0, Qt::UserRole + 4, element);
}

// Adds a band with its elements below it, and goes on into fillSection when an element is a
// sub-report, so nested sections appear at any depth. An element's row carries the section that
// holds it, while the rows below a sub-report carry the sub-report's own section.
void ReportDesigner::addBandItem(QTreeWidgetItem* parent, const QString& caption, ReportSection* section,
                                 ReportBand* band, ReportGroup* group)
{
    auto* item = new QTreeWidgetItem(parent, {caption});
    setNode(item, Selection::Kind::Band, section, band, group, -1);
    if (band->isEmpty())
        item->setForeground(0, QColor(140, 140, 140));
    for (size_t i = 0; i < band->elements.size(); ++i) {
        ReportElement& e = band->elements[i];
        auto* el = new QTreeWidgetItem(item, {elementCaption(e)});
        setNode(el, Selection::Kind::Element, section, band, group, static_cast<int>(i));
        if (e.isSubReport() && e.section)
            fillSection(el, e.section.get());
    }
}

// Walks the same bands as bandsOf but puts a group's header and footer together under one group
// row, instead of in print order.
void ReportDesigner::fillSection(QTreeWidgetItem* parent, ReportSection* s)
{
    const bool main = s == &m_layout.body;
    if (main)
        addBandItem(parent, QStringLiteral("Cabeçalho de página"), s, &m_layout.pageHeader, nullptr);
    addBandItem(parent, QStringLiteral("Título"), s, &s->title, nullptr);
    addBandItem(parent, QStringLiteral("Cabeçalho das colunas"), s, &s->columnHeader, nullptr);
    for (ReportGroup& g : s->groups) {
        auto* gi = new QTreeWidgetItem(parent, {QStringLiteral("Grupo: ") + g.field});
        // The group row carries the header as its band, so an element added while the group is
        // selected goes into its header.
        setNode(gi, Selection::Kind::Group, s, &g.header, &g, -1);
        addBandItem(gi, QStringLiteral("Cabeçalho do grupo"), s, &g.header, &g);
        addBandItem(gi, QStringLiteral("Rodapé do grupo"), s, &g.footer, &g);
    }
    addBandItem(parent, QStringLiteral("Detalhe"), s, &s->detail, nullptr);
    addBandItem(parent, QStringLiteral("Resumo"), s, &s->summary, nullptr);
    if (main)
        addBandItem(parent, QStringLiteral("Rodapé de página"), s, &m_layout.pageFooter, nullptr);
}

// Makes every row anew from the layout, then looks for the row that matches m_sel and makes it
// current. After a structural change, callers first set m_sel to pointers that are valid in the
// changed layout. m_filling keeps the row changes from coming back as user selections. With no
// match the page row becomes current.
void ReportDesigner::rebuildTree()
{
    m_filling = true;
    m_tree->clear();
    auto* page = new QTreeWidgetItem(m_tree, {QStringLiteral("Página")});
    setNode(page, Selection::Kind::Page, &m_layout.body, nullptr, nullptr, -1);
    auto* root = new QTreeWidgetItem(m_tree, {QStringLiteral("Relatório")});
    setNode(root, Selection::Kind::Page, &m_layout.body, nullptr, nullptr, -1);
    fillSection(root, &m_layout.body);
    m_tree->expandAll();
    // The current item follows the selection.
    QTreeWidgetItem* current = page;
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it) {
        QTreeWidgetItem* item = *it;
        const auto kind = static_cast<Selection::Kind>(item->data(0, Qt::UserRole).toInt());
        if (kind != m_sel.kind || kind == Selection::Kind::Page)
            continue;
        if (item->data(0, Qt::UserRole + 2).value<void*>() == m_sel.band
            && item->data(0, Qt::UserRole + 3).value<void*>() == m_sel.group
            && item->data(0, Qt::UserRole + 4).toInt() == m_sel.element) {
            current = item;
            break;
        }
    }
    m_tree->setCurrentItem(current);
    m_filling = false;
}

// ---- selection and properties ----------------------------------------------

void ReportDesigner::select(const Selection& s)
{
    // Brings the views in line with a selection: the canvas gets its section, the tree its row,
    // the panel its values, and the drawing scrolls. Without a section the report's body is
    // assumed.
    m_sel = s;
    if (!m_sel.section)
        m_sel.section = &m_layout.body;
    if (m_canvas->section() != m_sel.section)
        m_canvas->setSection(m_sel.section);
    // A sub-report element is edited in the section that holds it; its own
    // bands when one of them is chosen.
    if (!m_filling) {
        m_filling = true;
        for (QTreeWidgetItemIterator it(m_tree); *it; ++it) {
            QTreeWidgetItem* item = *it;
            const auto kind = static_cast<Selection::Kind>(item->data(0, Qt::UserRole).toInt());
            // Page rows are left out, because the page row and the report row carry the same data
            // and either may be the current one.
            if (kind == m_sel.kind && item->data(0, Qt::UserRole + 2).value<void*>() == m_sel.band
                && item->data(0, Qt::UserRole + 3).value<void*>() == m_sel.group
                && item->data(0, Qt::UserRole + 4).toInt() == m_sel.element && kind != Selection::Kind::Page) {
                m_tree->setCurrentItem(item);
                break;
            }
        }
        m_filling = false;
    }
    showProperties();
    m_canvas->update();
    // The chosen band or element comes into view on the drawing.
    for (const DesignCanvas::Strip& strip : m_canvas->strips()) {
        if (strip.band != m_sel.band)
            continue;
        QRectF r = strip.bar.united(strip.area);
        if (const ReportElement* e = m_sel.elementPtr())
            r = m_canvas->elementRect(strip, *e);
        // ensureVisible takes a point and margins around it. The centre with half the size plus 20
        // pixels asks for the whole rectangle: one of 100 x 20 pixels gives margins of 70 and 30.
        m_canvasScroll->ensureVisible(static_cast<int>(r.center().x()), static_cast<int>(r.center().y()),
                                      static_cast<int>(r.width() / 2 + 20), static_cast<int>(r.height() / 2 + 20));
        break;
    }
}

// Finds the sub-report element that owns a section and returns its table. A null string means that
// nothing was found, which is also the answer for the report's body. The search goes down through
// nested sub-reports and compares addresses, as a section does not know its owner.
QString ReportDesigner::sourceOfSection(ReportSection* section) const
{
    if (!section || section == &m_layout.body)
        return QString();
    std::function<QString(const ReportSection&)> find = [&](const ReportSection& s) -> QString {
        auto scanBand = [&](const ReportBand& b) -> QString {
            for (const ReportElement& e : b.elements) {
                if (e.section.get() == section)
                    return e.source;
                if (e.section) {
                    const QString r = find(*e.section);
                    if (!r.isNull())
                        return r;
                }
            }
            return QString();
        };
        for (const ReportBand* b : {&s.title, &s.columnHeader, &s.detail, &s.summary})
            if (QString r = scanBand(*b); !r.isNull())
                return r;
        for (const ReportGroup& g : s.groups) {
            if (QString r = scanBand(g.header); !r.isNull())
                return r;
            if (QString r = scanBand(g.footer); !r.isNull())
                return r;
        }
        return QString();
    };
    return find(m_layout.body);
}

// For a sub-report the fields of its own table come first and the report's follow; a name in both
// is kept once, in its first place. ITEM, QTY with ITEM, CLIENT gives ITEM, QTY, CLIENT.
QStringList ReportDesigner::fieldsForSection(ReportSection* section) const
{
    QStringList fields = m_report.fieldNames(sourceOfSection(section));
    if (section != &m_layout.body)
        fields << m_report.fieldNames();
    fields.removeDuplicates();
    return fields;
}

// Loads the panel for the selected kind. m_filling must stay set throughout: the setters below can
// fire signals, and the apply method behind them would write the form, still half filled with the
// previous selection's values, over the new one.
void ReportDesigner::showProperties()
{
    m_filling = true;
    switch (m_sel.kind) {
    case Selection::Kind::Page: {
        m_panels->setCurrentIndex(0);
        for (int i = 0; i < m_pgSize->count(); ++i)
            if (m_pgSize->itemData(i).toInt() == static_cast<int>(m_layout.page.size))
                m_pgSize->setCurrentIndex(i);
        m_pgOrientation->setCurrentIndex(m_layout.page.orientation == QPageLayout::Landscape ? 1 : 0);
        const QMarginsF& m = m_layout.page.margins;
        const double v[4] = {m.left(), m.top(), m.right(), m.bottom()};
        for (int i = 0; i < 4; ++i)
            m_pgMargins[i]->setValue(v[i]);
        break;
    }
    case Selection::Kind::Band: {
        m_panels->setCurrentIndex(1);
        QString caption;
        for (const auto& e : bandsOf(m_sel.section))
            if (e.band == m_sel.band)
                caption = e.caption;
        m_bandName->setText(QStringLiteral("<b>%1</b>").arg(caption.toHtmlEscaped()));
        m_bandHeight->setValue(m_sel.band ? m_sel.band->height : 0);
        break;
    }
    case Selection::Kind::Group: {
        m_panels->setCurrentIndex(2);
        m_grpField->clear();
        m_grpField->addItems(fieldsForSection(m_sel.section));
        m_grpField->setEditText(m_sel.group ? m_sel.group->field : QString());
        m_grpNewPage->setChecked(m_sel.group && m_sel.group->newPage);
        m_grpKeep->setChecked(m_sel.group && m_sel.group->keepTogether);
        m_grpReprint->setChecked(m_sel.group && m_sel.group->reprintHeader);
        m_grpHeaderHeight->setValue(m_sel.group ? m_sel.group->header.height : 0);
        m_grpFooterHeight->setValue(m_sel.group ? m_sel.group->footer.height : 0);
        break;
    }
    case Selection::Kind::Element: {
        m_panels->setCurrentIndex(3);
        const ReportElement* e = m_sel.elementPtr();
        // Leaves only the switch, so m_filling is still cleared at the end.
        if (!e)
            break;
        const bool textual = e->kind == ReportElementKind::Text || e->kind == ReportElementKind::Field
                             || e->kind == ReportElementKind::Sum || e->kind == ReportElementKind::Count;
        const bool valued = e->kind == ReportElementKind::Field || e->kind == ReportElementKind::Sum
                            || e->kind == ReportElementKind::Count;
        const bool drawn = e->kind == ReportElementKind::Line || e->kind == ReportElementKind::Box;
        // Takes the caption up to its first colon: "Campo: TOTAL" gives Campo, and Contagem,
        // without a colon, stays whole.
        m_elKind->setText(QStringLiteral("<b>%1</b>").arg(elementCaption(*e).section(u':', 0, 0).toHtmlEscaped()));
        m_elForm->setRowVisible(m_elTextRow, e->kind == ReportElementKind::Text);
        m_elForm->setRowVisible(m_elField, e->kind == ReportElementKind::Field || e->kind == ReportElementKind::Sum);
        m_elForm->setRowVisible(m_elFormat, valued);
        m_elForm->setRowVisible(m_elBlank, valued);
        for (QWidget* wdg : {static_cast<QWidget*>(m_elFont), static_cast<QWidget*>(m_elFontSize),
                             m_elBold->parentWidget(), static_cast<QWidget*>(m_elAlign),
                             static_cast<QWidget*>(m_elWrap), static_cast<QWidget*>(m_elFrame)})
            m_elForm->setRowVisible(wdg, textual);
        m_elForm->setRowVisible(m_elLineWidth, drawn || e->frame);
        for (QWidget* wdg : {static_cast<QWidget*>(m_elSource), static_cast<QWidget*>(m_elMaster),
                             static_cast<QWidget*>(m_elDetail)})
            m_elForm->setRowVisible(wdg, e->isSubReport());
        m_elText->setPlainText(e->text);
        // Clearing and filling the list changes the text of the box, so the stored field is put
        // back afterwards, even when the list does not contain it.
        m_elField->clear();
        m_elField->addItems(fieldsForSection(m_sel.section));
        m_elField->setEditText(e->field);
        m_elFormat->setEditText(e->format);
        m_elBlank->setChecked(e->blankWhenZero);
        const double g[4] = {e->rect.x(), e->rect.y(), e->rect.width(), e->rect.height()};
        for (int i = 0; i < 4; ++i)
            m_elGeom[i]->setValue(g[i]);
        m_elFont->setCurrentFont(QFont(e->font.family));
        m_elFontSize->setValue(e->font.size);
        m_elBold->setChecked(e->font.bold);
        m_elItalic->setChecked(e->font.italic);
        m_elUnderline->setChecked(e->font.underline);
        m_elAlign->setCurrentIndex((e->align & Qt::AlignRight) ? 2 : (e->align & Qt::AlignHCenter) ? 1 : 0);
        m_elWrap->setChecked(e->wordWrap);
        m_elFrame->setChecked(e->frame);
        m_elLineWidth->setValue(e->lineWidth);
        m_elSource->clear();
        QStringList sources = m_report.sources();
        sources.removeAll(QString());
        m_elSource->addItems(sources);
        m_elSource->setEditText(e->source);
        m_elMaster->setText(e->masterFields);
        m_elDetail->setText(e->detailFields);
        break;
    }
    }
    m_filling = false;
}

// Order matters in all the apply methods: leave when the panel is being filled, take the snapshot,
// then write. A snapshot after the write would make undo return the changed layout.
void ReportDesigner::applyPage()
{
    if (m_filling)
        return;
    snapshot();
    m_layout.page.size = static_cast<QPageSize::PageSizeId>(m_pgSize->currentData().toInt());
    m_layout.page.orientation = m_pgOrientation->currentIndex() == 1 ? QPageLayout::Landscape : QPageLayout::Portrait;
    m_layout.page.margins = QMarginsF(m_pgMargins[0]->value(), m_pgMargins[1]->value(), m_pgMargins[2]->value(),
                                      m_pgMargins[3]->value());
    changed(false);
}

void ReportDesigner::applyBand()
{
    if (m_filling || !m_sel.band)
        return;
    snapshot();
    m_sel.band->height = m_bandHeight->value();
    changed(false);
}

void ReportDesigner::applyGroup()
{
    if (m_filling || !m_sel.group)
        return;
    snapshot();
    // Compared before the field is overwritten. Only a new name needs the tree rebuilt, since the
    // group row shows the field; the bands and their addresses stay as they are.
    const bool renamed = m_sel.group->field != m_grpField->currentText().trimmed();
    m_sel.group->field = m_grpField->currentText().trimmed();
    m_sel.group->newPage = m_grpNewPage->isChecked();
    m_sel.group->keepTogether = m_grpKeep->isChecked();
    m_sel.group->reprintHeader = m_grpReprint->isChecked();
    m_sel.group->header.height = m_grpHeaderHeight->value();
    m_sel.group->footer.height = m_grpFooterHeight->value();
    changed(renamed);
}

void ReportDesigner::applyElement()
{
    ReportElement* e = m_sel.elementPtr();
    if (m_filling || !e)
        return;
    snapshot();
    const QString before = elementCaption(*e);
    e->text = m_elText->toPlainText();
    e->field = m_elField->currentText().trimmed();
    e->format = m_elFormat->currentText();
    e->blankWhenZero = m_elBlank->isChecked();
    e->rect = QRectF(m_elGeom[0]->value(), m_elGeom[1]->value(), m_elGeom[2]->value(), m_elGeom[3]->value());
    e->font.family = m_elFont->currentFont().family();
    e->font.size = m_elFontSize->value();
    e->font.bold = m_elBold->isChecked();
    e->font.italic = m_elItalic->isChecked();
    e->font.underline = m_elUnderline->isChecked();
    const Qt::Alignment h = m_elAlign->currentIndex() == 2   ? Qt::AlignRight
                            : m_elAlign->currentIndex() == 1 ? Qt::AlignHCenter
                                                             : Qt::AlignLeft;
    // The panel offers only the horizontal part, so the vertical flags are kept from the element:
    // right and top with Centro chosen becomes centre and top.
    e->align = h | (e->align & Qt::AlignVertical_Mask);
    e->wordWrap = m_elWrap->isChecked();
    e->frame = m_elFrame->isChecked();
    e->lineWidth = m_elLineWidth->value();
    e->source = m_elSource->currentText().trimmed();
    e->masterFields = m_elMaster->text().trimmed();
    e->detailFields = m_elDetail->text().trimmed();
    if (QTreeWidgetItem* item = m_tree->currentItem(); item && before != elementCaption(*e))
        item->setText(0, elementCaption(*e));
    changed(false);
}

// Inserts ${NAME} at the cursor of the text box, which fires textChanged and so reaches the layout
// through applyElement. The visible caption can differ from the name, so the bare name travels in
// the action's data. A dismissed menu gives no action and inserts nothing.
void ReportDesigner::insertVariable()
{
    QMenu menu(this);
    QStringList names{QStringLiteral("PAGE"), QStringLiteral("PAGES"), QStringLiteral("DATE"), QStringLiteral("TIME")};
    const QStringList captions{QStringLiteral("Número da página"), QStringLiteral("Total de páginas"),
                               QStringLiteral("Data de hoje"), QStringLiteral("Hora")};
    QMenu* builtIn = menu.addMenu(QStringLiteral("Página e data"));
    for (int i = 0; i < names.size(); ++i)
        builtIn->addAction(captions[i])->setData(names[i]);
    QMenu* vars = menu.addMenu(QStringLiteral("Variáveis do relatório"));
    for (auto it = m_report.variables().cbegin(); it != m_report.variables().cend(); ++it)
        vars->addAction(it.key() + QStringLiteral("  (") + it.value().left(30) + QStringLiteral(")"))->setData(it.key());
    vars->setEnabled(!m_report.variables().isEmpty());
    QMenu* fields = menu.addMenu(QStringLiteral("Campos"));
    for (const QString& f : fieldsForSection(m_sel.section))
        fields->addAction(f)->setData(f);
    fields->setEnabled(!fields->isEmpty());
    QAction* chosen = menu.exec(QCursor::pos());
    if (chosen && chosen->data().isValid())
        m_elText->insertPlainText(QStringLiteral("${") + chosen->data().toString() + QStringLiteral("}"));
}

// ---- operations -------------------------------------------------------------

void ReportDesigner::snapshot()
{
    // Has to run before a change. It stores the whole layout in its saved form, so an entry shares
    // nothing with the live data. Past 200 entries the oldest is dropped.
    m_undo.push_back(m_layout.toBytes());
    if (m_undo.size() > 200)
        m_undo.erase(m_undo.begin());
}

// Reading the saved form builds new groups and sections, so pointers to the old ones in the
// selection, the tree or the canvas are stale afterwards. The selection and the canvas go back to
// the body, whose address as a member does not change, before the tree is rebuilt from the new
// data.
void ReportDesigner::undo()
{
    if (m_undo.empty())
        return;
    m_layout = ReportTemplate::fromBytes(m_undo.back());
    m_undo.pop_back();
    m_sel = Selection();
    m_sel.section = &m_layout.body;
    m_canvas->setSection(&m_layout.body);
    rebuildTree();
    select(m_sel);
    changed(false);
}

// Follows each edit of the layout. The argument is true when tree rows have to appear, vanish,
// move or take a new group name; m_sel must then already fit the changed layout, as rebuildTree
// compares with it.
void ReportDesigner::changed(bool structure)
{
    if (structure)
        rebuildTree();
    m_canvas->relayout();
    m_previewTimer->start();
}

void ReportDesigner::refreshPreview()
{
    m_previewTimer->stop();
    // The report renders the edited layout; it gets its own layout back
    // unless the user concludes.
    ReportTemplate keep = m_report.layout();
    m_report.setLayout(m_layout);
    // A layout that cannot be rendered clears the preview and shows the reason. Catching the error
    // here lets the method go on and put the report's own layout back below.
    try {
        m_preview->setDocument(m_report.render());
    } catch (const std::exception& e) {
        m_preview->clear();
        m_previewStatus->setText(QStringLiteral(" Não foi possível visualizar: ") + QString::fromUtf8(e.what()));
    }
    m_report.setLayout(std::move(keep));
}

// Puts the new element at the top left corner of the selected band. With a group selected that is
// its header, with an element selected the band that holds it, and with the page selected there is
// none, hence the warning. The first field or table on offer is taken as a start, to be changed in
// the panel.
void ReportDesigner::addElement(ReportElementKind kind)
{
    ReportBand* band = m_sel.band;
    if (!band) {
        messages().warning(QStringLiteral("Selecione a faixa onde o elemento será incluído."),
                           QStringLiteral("Desenho do Relatório"));
        return;
    }
    snapshot();
    ReportElement e;
    e.kind = kind;
    switch (kind) {
    case ReportElementKind::Text:
        e.rect = QRectF(0, 0, 40, 4.5);
        e.text = QStringLiteral("Texto");
        break;
    case ReportElementKind::Field:
    case ReportElementKind::Sum: {
        e.rect = QRectF(0, 0, 30, 4.5);
        const QStringList f = fieldsForSection(m_sel.section);
        e.field = f.isEmpty() ? QString() : f.first();
        if (kind == ReportElementKind::Sum) {
            e.format = QStringLiteral("#,0.00;-#,0.00");
            e.align = Qt::AlignRight | Qt::AlignVCenter;
        }
        break;
    }
    case ReportElementKind::Count:
        e.rect = QRectF(0, 0, 20, 4.5);
        e.align = Qt::AlignRight | Qt::AlignVCenter;
        break;
    case ReportElementKind::Line:
        e.rect = QRectF(0, 0, m_layout.contentRectMm().width(), 0.5);
        break;
    case ReportElementKind::Box:
        e.rect = QRectF(0, 0, 40, 10);
        break;
    case ReportElementKind::SubReport: {
        e.rect = QRectF(0, 0, m_layout.contentRectMm().width(), 10);
        QStringList s = m_report.sources();
        s.removeAll(QString());
        e.source = s.isEmpty() ? QString() : s.first();
        // The tree rows and the band list of a sub-report come from its section, so it gets one
        // from the start. The detail of 5 mm keeps that band from counting as absent.
        e.section = std::make_shared<ReportSection>();
        e.section->detail.height = 5;
        break;
    }
    }
    // The band grows to hold the element but does not shrink: a text 4.5 mm high raises a band of
    // 0 to 4.5 and leaves one of 10 alone.
    if (band->height < e.rect.bottom())
        band->height = e.rect.bottom();
    band->elements.push_back(std::move(e));
    Selection s = m_sel;
    s.kind = Selection::Kind::Element;
    s.element = static_cast<int>(band->elements.size()) - 1;
    // m_sel is set first because changed(true) looks for it in the new tree; select then fills the
    // panel and scrolls. The selection holds a band and an index, so growth of the element list,
    // which can move the elements in memory, does not break it.
    m_sel = s;
    changed(true);
    select(s);
}

// After the removal the band becomes the selection, with index -1 as its tree row has; the old
// index would point at the element that moved up into the free place, or past the end.
void ReportDesigner::removeSelected()
{
    ReportElement* e = m_sel.elementPtr();
    if (!e)
        return;
    snapshot();
    m_sel.band->elements.erase(m_sel.band->elements.begin() + m_sel.element);
    Selection s = m_sel;
    s.kind = Selection::Kind::Band;
    s.element = -1;
    m_sel = s;
    changed(true);
    select(s);
}

void ReportDesigner::addGroup(const QString& field)
{
    ReportSection* sec = m_sel.section ? m_sel.section : &m_layout.body;
    snapshot();
    // A new group goes inside the selected one, or innermost.
    size_t at = sec->groups.size();
    // With groups A and B and A selected, the new one goes to index 1, giving A, new, B; with no
    // group selected it goes to the end.
    for (size_t i = 0; i < sec->groups.size(); ++i)
        if (&sec->groups[i] == m_sel.group)
            at = i + 1;
    ReportGroup g;
    g.field = field;
    g.header.height = 6;
    // Inserting can move the groups in memory, so the old selection is stale from here on and the
    // pointers are taken again from the list.
    sec->groups.insert(sec->groups.begin() + static_cast<std::ptrdiff_t>(at), std::move(g));
    Selection s;
    s.kind = Selection::Kind::Group;
    s.section = sec;
    s.group = &sec->groups[at];
    s.band = &sec->groups[at].header;
    m_sel = s;
    changed(true);
    select(s);
}

// Finds the group by its address in the selected section. Erasing moves the later groups up, so
// the old pointer would name the next group or none; the new selection keeps only the section, and
// the tree is rebuilt before select reads its rows.
void ReportDesigner::removeGroup()
{
    ReportSection* sec = m_sel.section;
    if (!sec || !m_sel.group)
        return;
    for (size_t i = 0; i < sec->groups.size(); ++i) {
        if (&sec->groups[i] != m_sel.group)
            continue;
        snapshot();
        sec->groups.erase(sec->groups.begin() + static_cast<std::ptrdiff_t>(i));
        Selection s;
        s.section = sec;
        m_sel = s;
        changed(true);
        select(s);
        return;
    }
}

// Moves the selected group by delta places in the nesting: with A, B and B selected, -1 swaps
// indexes 1 and 0 and makes B the outer one. At either end nothing happens and no undo entry is
// made.
void ReportDesigner::moveGroup(int delta)
{
    ReportSection* sec = m_sel.section;
    if (!sec || !m_sel.group)
        return;
    for (size_t i = 0; i < sec->groups.size(); ++i) {
        if (&sec->groups[i] != m_sel.group)
            continue;
        // Signed, so that index 0 with -1 gives -1 and fails the check; an unsigned index would
        // wrap round to a huge value.
        const long j = static_cast<long>(i) + delta;
        if (j < 0 || j >= static_cast<long>(sec->groups.size()))
            return;
        snapshot();
        // The swap exchanges the contents while the places in the list keep their addresses, so
        // the selection has to change to place j to follow the moved group.
        std::swap(sec->groups[i], sec->groups[static_cast<size_t>(j)]);
        Selection s;
        s.kind = Selection::Kind::Group;
        s.section = sec;
        s.group = &sec->groups[static_cast<size_t>(j)];
        s.band = &s.group->header;
        m_sel = s;
        changed(true);
        select(s);
        return;
    }
}
