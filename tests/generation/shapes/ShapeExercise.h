#pragma once

// The exercise the money shapes are tried on: the demo municipality of a
// layout year, prepared once per test program and copied for every shape,
// so that each shape starts from the same rows without building them again.

#include "generation/files/FileWriterRun.h"

#include <QSet>
#include <QString>
#include <map>
#include <memory>
#include <optional>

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
    // Starts again as a new run of court unit 201001, entity 1, in March,
    // on the same copy, still attached (FileWriterRun::restart).
    void restart();
    // Where a refused file is kept for the check (ending in '/').
    QString refusedFolder() const { return copyRoot() + QStringLiteral("/refused/"); }

private:
    bool m_started = false;
};

// A run on a copy of the prepared demo of a year kept, attached, for many
// cases one after the other: a case runs in one transaction of the run's
// host connection (its shape, its files and the check's statements), rolled
// back after it, so that the copy is the prepared demo again for the next
// case without a new copy and a new attachment. The engine's counts of what
// a case wrote are read on a second attachment (a transaction reads one
// snapshot of them). After the rollback, each table the case wrote is read
// through (its old row versions collected there and then, as on a fresh
// copy) and compared, row by row and place by place, with the prepared
// demo, and the sequences are set back: a copy that is not the prepared
// demo again is given up (held() is false) and the next case gets a new one.
class KeptRun {
public:
    explicit KeptRun(int year);
    ~KeptRun();
    KeptRun(const KeptRun&) = delete;
    KeptRun& operator=(const KeptRun&) = delete;

    ShapeRun& run() { return *m_run; }
    // A second attachment to the run's host database.
    Connection& monitor() { return *m_monitor; }
    // A new run on the copy (ShapeRun::restart), and the case's transaction.
    void begin();
    // Rolls the case's transaction back and puts the copy back as it was;
    // false when it could not (the copy is given up).
    bool end();
    bool held() const { return m_held; }
    // Whether the case so far has written the engine's own tables (a
    // statement of the schema: see schemaWrites).
    bool wroteTheSchema();
    // The columns the case has changed so far in each of `tables`, read
    // through in the case's transaction and compared, row by row and
    // column by column, with the prepared demo; none for a table whose
    // rows are not the same rows (one added or taken away): every column
    // of it counts as changed.
    std::map<QString, std::optional<QSet<QString>>> changedColumns(const QSet<QString>& tables);

private:
    qint64 schemaWrites();
    // A table's rows as stored: the digest of the whole, and what tells
    // which columns changed (each row's place, each column's digest).
    struct Image {
        QByteArray digest;
        QByteArray places;
        QStringList columns;
        QList<QByteArray> columnDigests;
    };
    static Image imageOf(Connection& c, const QString& table);
    QByteArray digestOf(const QString& table);
    QList<qint64> sequences();

    std::unique_ptr<ShapeRun> m_run;
    std::unique_ptr<Connection> m_monitor;
    std::unique_ptr<Connection> m_planHolder; // an attachment to the accounting plan's database
    QHash<QString, Image> m_tables; // each host table's rows, in storage order, as prepared
    QStringList m_sequenceNames;
    QList<qint64> m_sequences;
    QHash<QString, QString> m_writes; // the engine's counts when the case began
    qint64 m_schemaWrites = 0;
    bool m_held = true;
};

// The sum of a file's amounts in cents: the field of that name, or the one
// its record table adds up.
qint64 fileCents(ShapeRun& run, const QString& writer, const QStringList& lines, const QString& field = QString());

// The month's check of the commitments against the ledger (V001) of entity
// 1 in March of the run's year: the commitments' total it prints and the
// ledger's, in cents (-1 each when the two agree and it prints nothing).
std::pair<qint64, qint64> monthsCommitmentsCheck(ShapeRun& run);

} // namespace shapes
