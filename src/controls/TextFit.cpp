/*
 * Sizes table columns so that their texts are not cut. fitColumn() widens one column once for
 * given sample texts, while keepColumnsWhole() attaches a helper that measures again after model
 * changes and gives spare room to the last column. The helper's signals only start a timer; its
 * timeout measures the columns, remembers their needs and then sizes the last one, which a
 * viewport resize also does on its own.
 */
#include "controls/TextFit.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTimer>

#include <algorithm>

namespace TextFit {

int cellWidth(const QAbstractItemView& view, const QString& text)
{
    // What the item delegate asks of the style for a cell holding the text,
    // and the grid line a table draws inside the cell's width.
    QStyleOptionViewItem opt;
    opt.initFrom(&view);
    opt.font = view.font();
    opt.fontMetrics = view.fontMetrics();
    opt.text = text;
    // Without this flag the style leaves the text out of the measured size.
    opt.features = QStyleOptionViewItem::HasDisplay;
    const auto* table = qobject_cast<const QTableView*>(&view);
    return view.style()->sizeFromContents(QStyle::CT_ItemViewItem, &opt, QSize(), &view).width()
           + (table && table->showGrid() ? 1 : 0);
}

// Only ever widens: the present width and the header's need are the lower bounds, and an empty
// sample list still makes the header fit.
void fitColumn(QTableView& view, int column, const QStringList& samples)
{
    int width = std::max(view.columnWidth(column), view.horizontalHeader()->sectionSizeHint(column));
    for (const QString& s : samples)
        width = std::max(width, cellWidth(view, s));
    view.setColumnWidth(column, width);
}

namespace {

// Gathers the table's changes into one fitting, once the events in hand are
// done (a run adds rows one by one), and fits the last column again when
// the table is resized.
class ColumnKeeper : public QObject {
public:
    // The view is the parent and deletes the keeper with itself, so the reference stays valid for
    // the keeper's working life.
    explicit ColumnKeeper(QTableView& view) : QObject(&view), m_view(view)
    {
        m_timer.setSingleShot(true);
        m_timer.setInterval(0);
        connect(&m_timer, &QTimer::timeout, this, [this] { fit(); });
        // The header's own stretching would override the width that fillLast() sets.
        view.horizontalHeader()->setStretchLastSection(false);
        view.viewport()->installEventFilter(this);
        watch(view.model());
    }

    // Also starts a first fitting, so rows already in the model are measured without waiting for a
    // change.
    void watch(QAbstractItemModel* model)
    {
        if (!model)
            return;
        connect(model, &QAbstractItemModel::rowsInserted, &m_timer, qOverload<>(&QTimer::start));
        connect(model, &QAbstractItemModel::dataChanged, &m_timer, qOverload<>(&QTimer::start));
        connect(model, &QAbstractItemModel::modelReset, &m_timer, qOverload<>(&QTimer::start));
        connect(model, &QAbstractItemModel::layoutChanged, &m_timer, qOverload<>(&QTimer::start));
        m_timer.start();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_view.viewport() && event->type() == QEvent::Resize)
            fillLast();
        return false;
    }

private:
    void fit()
    {
        const QAbstractItemModel* model = m_view.model();
        if (!model)
            return;
        const QHeaderView* header = m_view.horizontalHeader();
        for (int c = 0; c < model->columnCount(); ++c) {
            if (m_view.isColumnHidden(c))
                continue;
            // The cast is needed because QTableView makes sizeHintForColumn() protected, while the
            // base class has it public.
            const int need = std::max(header->sectionSizeHint(c), static_cast<const QAbstractItemView&>(m_view).sizeHintForColumn(c));
            // Never narrows, so a width the user enlarged survives.
            if (need > m_view.columnWidth(c))
                m_view.setColumnWidth(c, need);
            // Keeps the largest need seen, which fillLast() uses on a resize without measuring the
            // cells again.
            m_need[c] = std::max(m_need.value(c), need);
        }
        fillLast();
    }

    // The last column: what its texts need, or the room left if more.
    void fillLast()
    {
        const QAbstractItemModel* model = m_view.model();
        if (!model || model->columnCount() == 0)
            return;
        const int last = model->columnCount() - 1;
        int others = 0;
        for (int c = 0; c < last; ++c)
            if (!m_view.isColumnHidden(c))
                others += m_view.columnWidth(c);
        // With a 500 pixel viewport and 380 in the other columns, 120 is left; a need of 90 gives
        // 120. At 400 only 20 is left, so the column takes 90.
        const int room = m_view.viewport()->width() - others;
        const int need = std::max(m_need.value(last), m_view.horizontalHeader()->sectionSizeHint(last));
        m_view.setColumnWidth(last, std::max(need, room));
    }

    QTableView& m_view;
    QTimer m_timer;
    QHash<int, int> m_need;
};

} // namespace

// The model must already be set, since its signals are connected here and once only.
void keepColumnsWhole(QTableView& view)
{
    new ColumnKeeper(view);
}

// Replaces each digit with the font's widest one, so "12/05/2024" becomes "88/88/8888" if 8 is
// widest. On a tie the lower digit stays; other characters are untouched.
QString widestDigits(const QFontMetrics& fm, QString pattern)
{
    QChar widest = u'0';
    for (char16_t d = u'1'; d <= u'9'; ++d)
        if (fm.horizontalAdvance(QChar(d)) > fm.horizontalAdvance(widest))
            widest = QChar(d);
    for (QChar& c : pattern)
        if (c.isDigit())
            c = widest;
    return pattern;
}

} // namespace TextFit
