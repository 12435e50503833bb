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
};

// Every shape, in a fixed order (a seed picks among them by index). The
// shapes drawn from the queries are added as they are first asked for: a
// deque, so that a shape already handed out stays where it is.
const std::deque<Shape>& allShapes();
// A shape of allShapes, or one only the fixed cases try, by name.
const Shape* findShape(const QString& name);

// The shapes drawn from the money writers' own record sources in the
// exercise of a year (DerivedShapes in Shapes.cpp): for every host table a
// writer's query names (directly, or through a procedure or view it reads,
// as the database's dependencies tell), the table's row taken away and
// stored twice, and for every column of it the query names, that column
// set NULL (a column the schema declares NOT NULL can hold no NULL: left
// out). The shapes are added to allShapes() (named "NULL T.C", "missing T
// row", "T row stored twice"); the names of those of the year are returned.
// A shape "T row stored twice under its key" (a host that does not declare
// the table's key: the row again as it is, its key constraints taken away)
// is made by its name for the fixed cases.
class ShapeRun;
QStringList deriveShapes(ShapeRun& run);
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
