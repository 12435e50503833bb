#pragma once

// The exercise the money shapes are tried on: the demo municipality of a
// layout year, prepared once per test program and copied for every shape,
// so that each shape starts from the same rows without building them again.

#include "generation/files/FileWriterRun.h"

#include <QString>
#include <memory>

namespace shapes {

// The folder of the demo of `year` prepared for shape runs (built on first
// use and kept for later programs, one per version of the fixtures).
// Prepared means:
// - the demo's deliberate errors of March taken away, so that every money
//   file of court unit 201001 ends "Gerado com Sucesso" before a shape is
//   added and a refusal says something about the shape;
// - the classification of every appropriation, revenue line and account as
//   it stands before any shape (ZZ_DESDIS, ZZ_RECDIS, ZZ_RECTAB, ZZ_DESCON):
//   the source totals read the file a movement belongs to from there, so a
//   shape that removes a register row does not take the movement out of
//   the total the file must reach;
// - a copy of every table the source totals name, row by row
//   (MoneyFiles.h), for the same reason.
QString preparedDemo(int year);

// A copy of the prepared demo of a year in a temporary folder of its own,
// removed after the run on it has closed its databases.
class DemoCopy {
protected:
    explicit DemoCopy(int year);
    QString copyRoot() const { return m_folder.path(); }

private:
    QTemporaryDir m_folder;
};

// A run of the writers on a copy of the prepared demo of `year` (court unit
// 201001, entity 1, the month of March), with the court's accounting-plan
// rules set as the generator window sets them.
class ShapeRun : private DemoCopy, public FileWriterRun {
public:
    explicit ShapeRun(int year);
    Connection& host() { return fx().host(); }
    // Where a refused file is kept for the check (ending in '/').
    QString refusedFolder() const { return copyRoot() + QStringLiteral("/refused/"); }
};

// The sum of a file's amounts in cents: the field of that name, or the one
// its record table adds up.
qint64 fileCents(ShapeRun& run, const QString& writer, const QStringList& lines, const QString& field = QString());

} // namespace shapes
