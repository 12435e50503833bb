#pragma once

#include "generation/files/budget/RecordLayout.h"
#include "platform/db/Connection.h"
#include "platform/db/DbValue.h"

#include <QDate>
#include <QList>
#include <QString>
#include <memory>
#include <vector>

class Query;

namespace budget {

// What a budget-planning writer needs to know of the run.
struct BudgetRun {
    int layoutYear = 2026;
    int periodIndex = 1;   // 0 draft budget, 1 budget, 2..13 months, -1 daily mode
    QDate first;           // first day of the period (the day in daily mode)
    QDate last;            // last day of the period
    QString exercise;      // four digits
    bool consolidated = false;
    bool otherEntityType = false; // the chosen entity is the chamber (type "1")
    QList<int> entities;          // the entities of the court unit

    bool isDraftBudget() const { return periodIndex == 0; }
    int month() const { return first.month(); }
    bool startsInJanuary() const { return first.month() == 1; }
};

// A statement with its bound values.
struct SqlText {
    QString sql;
    SqlParams params;
};

// A record the court would reject.
struct RowError {
    int seq;
    QString tipo;
    QString id;
    QString erro;
    QString solucao;
};

// What a writer's hook works out for one row: its derived values and the
// checks that failed. A failed check never keeps the record from being
// written.
class RowOutcome {
public:
    void set(const char* key, const DbValue& v);
    const DbValue& get(const char* key) const;
    void fail(int seq, const QString& tipo, const QString& id, const QString& erro,
              const QString& solucao);
    const std::vector<RowError>& errors() const { return m_errors; }
    void clear();

private:
    std::vector<std::pair<const char*, DbValue>> m_values;
    std::vector<RowError> m_errors;
};

// One budget-planning file of one layout year: the values of the writer
// frame's slots, its record table and its per-row hook.
class BudgetWriter {
public:
    explicit BudgetWriter(int layoutYear) : m_year(layoutYear) {}
    virtual ~BudgetWriter() = default;

    int layoutYear() const { return m_year; }
    // The method name the generator's file table refers to.
    virtual QString writerName() const = 0;
    virtual QString fileName(const BudgetRun& run) const = 0;
    virtual QString progressLabel() const = 0;
    virtual SqlText recordSource(const BudgetRun& run) const = 0;
    virtual const RecordTable& record() const = 0;
    // Prepares the per-record lookups once per file.
    virtual void prepare(Connection& /*connection*/) {}
    // Checks one row and works out its derived values.
    virtual void checkRow(const Query& /*row*/, const BudgetRun& /*run*/, RowOutcome& /*out*/) {}
    // Releases what prepare() made.
    virtual void finish() {}

private:
    int m_year;
};

// The budget-planning writers, in check-box order, for a layout year.
std::vector<std::unique_ptr<BudgetWriter>> makeBudgetWriters(int layoutYear);
// One writer by its method name ("GerarDotacao"); null when unknown.
std::unique_ptr<BudgetWriter> makeBudgetWriter(const QString& writerName, int layoutYear);

// The entity-list filter on `alias`.EMPRESA with each entity a bound value
// (:EMP0, :EMP1 ...). An empty list selects nothing.
QString entityListFilter(const QString& alias, const QList<int>& entities, SqlParams& params);

} // namespace budget
