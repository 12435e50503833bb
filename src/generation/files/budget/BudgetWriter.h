#pragma once

#include "generation/RecordLayout.h"
#include "generation/RunVariables.h"
#include "platform/db/Connection.h"
#include "platform/db/DbValue.h"

#include <QString>
#include <memory>
#include <vector>

class GeneratorDataModule;
class Query;

namespace budget {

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

// What a writer's hook works out for one row: its derived values (read by
// the record like columns) and the checks that failed. A failed check never
// keeps the record from being written.
class RowOutcome {
public:
    void set(const char* key, const DbValue& v);
    // The derived value, or null when the hook set none under that name.
    const DbValue* find(const QString& key) const;
    void fail(int seq, const QString& tipo, const QString& id, const QString& erro,
              const QString& solucao);
    const std::vector<RowError>& errors() const { return m_errors; }
    void clear();

private:
    std::vector<std::pair<QLatin1String, DbValue>> m_values;
    std::vector<RowError> m_errors;
};

// The row a record is made from: the hook's derived values, then the
// record-source columns.
class HookedRow : public RowAccess {
public:
    HookedRow(const Query& row, const RowOutcome& outcome) : m_row(row), m_outcome(outcome) {}
    DbValue value(const QString& column) const override;

private:
    const Query& m_row;
    const RowOutcome& m_outcome;
};

// One budget-planning file of one layout year: the values of the writer
// frame's slots (the file names are the layout table's), its record table
// and its per-row hook.
class BudgetWriter {
public:
    explicit BudgetWriter(int layoutYear) : m_year(layoutYear) {}
    virtual ~BudgetWriter() = default;

    int layoutYear() const { return m_year; }
    // The writer id of the layout tables ("GerarDotacao").
    virtual QString writerName() const = 0;
    virtual QString progressLabel() const = 0;
    // The record-source statement for the run.
    virtual SqlText recordSource(const RunVariables& run) const = 0;
    virtual const RecordLayout& record() const = 0;
    // Prepares the per-record lookups once per file.
    virtual void prepare(Connection& /*connection*/) {}
    // Checks one row and works out its derived values.
    virtual void checkRow(const Query& /*row*/, const RunVariables& /*run*/, RowOutcome& /*out*/) {}
    // Releases what prepare() made.
    virtual void finish() {}

private:
    int m_year;
};

// The budget-planning writers, in check-box order, for a layout year.
std::vector<std::unique_ptr<BudgetWriter>> makeBudgetWriters(int layoutYear);
// One writer by its id ("GerarDotacao"); null when unknown.
std::unique_ptr<BudgetWriter> makeBudgetWriter(const QString& writerName, int layoutYear);

// Writes the writer's file for the data module's run through the writer
// frame: the record source streamed row by row, each row checked by the
// hook, logged when rejected, and written.
void runBudgetWriter(GeneratorDataModule& dm, BudgetWriter& writer);

// --- Pieces the record tables and statements share -------------------------

// The entity-list condition on `alias`.EMPRESA with each entity a bound
// value (:EMP0, :EMP1 ...). An empty list selects nothing.
QString entityListFilter(const QString& alias, const std::vector<int>& entities, SqlParams& params);
// The period bounds as bound values :DATAINICIAL and :DATAFINAL.
void bindPeriod(const RunVariables& run, SqlParams& params);
// True when the period starts in January (month of the quoted start date).
bool startsInJanuary(const RunVariables& run);
bool isDraftBudget(const RunVariables& run);

// When a field is written, by the index of the period list (0 draft
// budget, 1 budget, 2..13 the months, -1 daily mode).
enum class When { Always, IndexAtLeast1, IndexIs1 };
FieldCondition written(When when);
// The run's six-character constant ("000000") and exercise.
FieldSource complement();
FieldSource exercise();
// A number of `digits` digits followed by the exercise (decree fields).
FieldSource numberWithExercise(const QString& column, int digits);
// A text cleaned, without line breaks and cut to its first `n` characters.
FieldSource cleanedAndCut(const QString& column, int n);

} // namespace budget
