#include "controls/TextFit.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableView>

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
    opt.features = QStyleOptionViewItem::HasDisplay;
    const auto* table = qobject_cast<const QTableView*>(&view);
    return view.style()->sizeFromContents(QStyle::CT_ItemViewItem, &opt, QSize(), &view).width()
           + (table && table->showGrid() ? 1 : 0);
}

void fitColumn(QTableView& view, int column, const QStringList& samples)
{
    int width = std::max(view.columnWidth(column), view.horizontalHeader()->sectionSizeHint(column));
    for (const QString& s : samples)
        width = std::max(width, cellWidth(view, s));
    view.setColumnWidth(column, width);
}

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
