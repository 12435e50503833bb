#pragma once

// Shapes a real host database holds that a seeded exercise lacks: a
// movement whose register row is gone, an invoice stored twice, a NULL
// column, a share split across accounts or days, the reversal of one share
// of a split, a retention and its reversal on one day. Each shape is a
// mutation of the exercise: the targets it can apply to (rows of the
// exercise, listed by a query), and what it does to one of them.

#include "platform/db/Connection.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <map>
#include <vector>

namespace shapes {

struct Shape {
    const char* name;
    // The targets, one per row (the first column, as text; a target of two
    // columns is "A|B"), in a stable order.
    const char* targets;
    // Applies the shape to one target.
    std::function<void(Connection&, const QString& target)> apply;
    // The targets, where a query of the text above cannot say them (the
    // shapes drawn from the queries, whose targets depend on the table).
    std::function<QStringList(Connection&)> list = nullptr;
    // A shape the program must say: the amount (a query of the target, :T,
    // read after the shape) that some error row of the run names. A run
    // that sends it without a word fails, naming it.
    const char* said = nullptr;
};

// Every shape, in a fixed order (a seed picks among them by index). The
// shapes drawn from the queries are added as they are first asked for: a
// deque, so that a shape already handed out stays where it is.
const std::deque<Shape>& allShapes();
// A shape of allShapes, or one only the fixed cases try, by name.
const Shape* findShape(const QString& name);

// The shapes drawn from what the money writers read in the exercise of a
// year: their record sources and every other statement they prepare while
// their files are written (statementsOf: look-ups, counts, the checks
// before and after the records). For every host table such a statement
// names (directly, or through a procedure or view it reads, as the
// database's dependencies tell): the table's row taken away ("missing T
// row"), stored twice under the next key ("T row stored twice") and under
// its own key, the table's keys dropped first ("T row stored twice under
// its key"); for every column of it the statements name: set NULL ("NULL
// T.C"; a column the schema declares NOT NULL is left out), and, a text
// that may be NULL, left blank and put in lower case ("T.C left blank",
// "T.C in lower case"), a one-letter mark given a letter the program does
// not know ("T.C of another letter"); a date set to the last second of
// March, to 31/12 of the year before and to 05/01 of the year after ("T.C
// at the last second", "T.C in the year before", "T.C in the year after"),
// and to the day after March's last day ("T.C after the period": a
// register entered after its movements); a text that holds numbers given a
// zero or a space before it ("T.C with a leading zero", "... with a leading
// space"), the row stored again so ("T row stored twice, C with a leading
// zero": two rows of one number to the court) and set to zeros ("T.C of
// zeros", as a register's whole-number code: 0); an amount set to 0,00 ("T.C
// of 0,00"), given a part of a cent ("T.C with a sub-cent part") and, a
// movement's, split in three thirds with parts of a cent ("T.C split in
// three sub-cent parts").
// The shapes are added to allShapes(); the names of those of the year are
// returned, and, in `byWriter`, those each writer's own statements make.
class ShapeRun;
QStringList deriveShapes(ShapeRun& run, std::map<QString, QStringList>* byWriter = nullptr);
// The table a derived shape works on ("NULL DESSUB.NOTA": DESSUB).
QString tableOfDerived(const QString& name);
bool isDerivedName(const QString& name);

// The targets of a shape in an exercise.
QStringList targetsOf(Connection& c, const Shape& shape);

// A copy of one row of `table` (the row whose `key` column is `value`),
// every stored column copied but those `changes` gives an expression for
// (a column of the row, a constant: texts of the test, never outside
// input); the copy's key is the next free number.
void copyRow(Connection& c, const QString& table, const QString& key, const QString& value,
             const std::vector<std::pair<QString, QString>>& changes);

// The primary key's columns of a table.
QStringList primaryKeyOf(Connection& c, const QString& table);

} // namespace shapes
