#pragma once

#include <QStringList>

class QAbstractItemView;
class QFontMetrics;
class QTableView;

// Widths that let a text be read whole, measured in the control's own font
// and style, so that a value is never cut when the fonts are not the ones a
// fixed pixel count was chosen for.
namespace TextFit {

// The width a cell of `view` needs to show `text` whole (with a table's
// grid line).
int cellWidth(const QAbstractItemView& view, const QString& text);

// Widens a column of `view` (never narrows it) so that its title and each
// of `samples` read whole.
void fitColumn(QTableView& view, int column, const QStringList& samples);

// Keeps every title and value of `view` whole from now on: after rows come
// or change (gathered, once the events in hand are done), each column widens
// to what its title and its values need (never narrows, so a column the user
// widened stays so), and the last column takes whatever room is left (the
// table scrolls sideways when the texts need more than the window has).
// Values are measured as the view's own delegate draws them (icons
// included), over the rows the header measures contents by
// (QHeaderView::resizeContentsPrecision).
void keepColumnsWhole(QTableView& view);

// `pattern` with every digit replaced by the font's widest one: the widest
// text of that shape (a date "00/00/0000", a count "000000").
QString widestDigits(const QFontMetrics& fm, QString pattern);

} // namespace TextFit
