#pragma once

// Checks that a window shows its texts whole, measured as the program draws
// them: under the program's own style (the flat look main() installs, whose
// combo boxes and lists are not Fusion's), with the font each widget really
// uses. GUI tests only.

#include "controls/TEvXPStyle.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QTableView>

#include <string>
#include <vector>

// The program's style for a scope (as main() installs it, skip tag 99);
// Fusion again after it.
class ScopedProgramStyle {
public:
    ScopedProgramStyle()
    {
        auto* style = new TEvXPStyle();
        style->setSkipTag(99);
        QApplication::setStyle(style);
    }
    ~ScopedProgramStyle() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }
    ScopedProgramStyle(const ScopedProgramStyle&) = delete;
    ScopedProgramStyle& operator=(const ScopedProgramStyle&) = delete;
};

// The texts of a closed combo box's items that its text field would cut
// (the label is drawn a pixel in from each side of the field).
inline std::vector<std::string> cutInClosedCombo(const QComboBox& combo)
{
    QStyleOptionComboBox opt;
    opt.initFrom(&combo);
    opt.editable = combo.isEditable();
    opt.rect = combo.rect();
    const int field =
        combo.style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, &combo).width() - 2;
    std::vector<std::string> cut;
    for (int i = 0; i < combo.count(); ++i)
        if (combo.fontMetrics().horizontalAdvance(combo.itemText(i)) > field)
            cut.push_back(combo.itemText(i).toStdString());
    return cut;
}

// Whether the combo box, arrow included, lies inside its parent's frame.
inline bool insideParent(const QWidget& w)
{
    const QWidget* parent = w.parentWidget();
    return parent && parent->contentsRect().contains(w.geometry());
}

// A picture of the widget (a combo box's open list: its window) in the
// folder ZOBE_TEST_PICTURES names, when it names one: to look at what a
// test checked. Nothing otherwise.
inline void keepPicture(QWidget& w, const QString& name)
{
    const QString folder = qEnvironmentVariable("ZOBE_TEST_PICTURES");
    if (!folder.isEmpty())
        w.grab().save(folder + u'/' + name + QStringLiteral(".png"));
}

// Opens the combo box's list and gives the items whose caption the list
// cuts: the caption's room in an item as wide as the list (as the program's
// style draws a list item) against the caption's width in the box's font,
// which the list's items are drawn in.
inline std::vector<std::string> cutInOpenCombo(QComboBox& combo)
{
    combo.showPopup();
    QApplication::processEvents();
    const QAbstractItemView* view = combo.view();
    const QRect caption = TEvXPStyle::menuItemTextRect(QRect(0, 0, view->viewport()->width(), 20));
    std::vector<std::string> cut;
    for (int i = 0; i < combo.count(); ++i)
        if (combo.fontMetrics().horizontalAdvance(combo.itemText(i)) > caption.width())
            cut.push_back(combo.itemText(i).toStdString());
    keepPicture(*combo.view()->window(), QStringLiteral("lista-aberta-") + combo.objectName());
    combo.hidePopup();
    QApplication::processEvents();
    return cut;
}

// The titles and cells of a table that their column cuts, as the table's
// own delegate measures them in the table's font (icons included). In a
// table that wraps its texts a cell may take several lines: it is cut when
// its lines need more height than its row has.
inline std::vector<std::string> cutInTable(const QTableView& table, int rows = -1)
{
    std::vector<std::string> cut;
    const QAbstractItemModel* model = table.model();
    const int last = rows < 0 ? model->rowCount() : std::min(model->rowCount(), rows);
    for (int c = 0; c < model->columnCount(); ++c) {
        if (table.isColumnHidden(c))
            continue;
        const int width = table.columnWidth(c);
        const QString title = model->headerData(c, Qt::Horizontal).toString();
        if (table.horizontalHeader()->sectionSizeHint(c) > width)
            cut.push_back("title " + title.toStdString());
        for (int r = 0; r < last; ++r) {
            const QModelIndex index = model->index(r, c);
            QStyleOptionViewItem opt;
            opt.initFrom(&table);
            opt.rect = QRect(0, 0, width, table.rowHeight(r));
            if (table.wordWrap())
                opt.features |= QStyleOptionViewItem::WrapText;
            const QAbstractItemView& view = table;
            const QSize need = view.itemDelegateForIndex(index)->sizeHint(opt, index);
            const bool whole = table.wordWrap() ? need.height() <= table.rowHeight(r) && need.width() <= width
                                                : need.width() <= width;
            if (!whole)
                cut.push_back(title.toStdString() + ": " + index.data().toString().toStdString());
        }
    }
    return cut;
}
