#pragma once

#include "generation/CourtFileWriter.h"
#include "generation/RecordLayout.h"
#include "generation/RunVariables.h"
#include "generation/YearTable.h"

#include <QString>
#include <memory>
#include <vector>

// What the budget-planning files share beyond the writer frame
// (CourtFileWriter.h): the writer ids in box order, the period tests their
// queries make and the fields only they write.
namespace budget {

// The budget-planning writer ids, in check-box order ("GerarUnidadeOrcamentaria"
// ... "GerarReceitaPrevista").
const std::vector<QString>& budgetWriterIds();

// The draft-budget period ("01 - PLOA", index 0 of the period list).
bool isDraftBudget(const RunVariables& run);

// A register's rows that a run reads, for a text's {PERIODO}: from January
// every row (nothing), else the rows inserted in the period
// (<alias>.DT_INSERIR, bound by SqlText::bindPeriod).
QString insertedInPeriod(const RunVariables& run, const QString& alias);

// When a field is written, by the index of the period list (0 draft
// budget, 1 budget, 2..13 the months, -1 daily mode).
enum class When { Always, IndexAtLeast1, IndexIs1 };
FieldCondition written(When when);
// A number of `digits` digits followed by the exercise (decree fields).
FieldSource numberWithExercise(const QString& column, int digits);
// The first fields of an appropriation's records, all of the court's key:
// court unit, exercise, budget unit, function, sub-function, programme and
// action.
std::vector<RecordField> functionalKey();

// The editions of a writer whose record follows from its settings, one per
// year from..to: `settingsFor(year)` with its `record` member made once by
// `makeRecord(settings)`. A year no row covers is refused, never given
// another year's record.
template <class Settings, class SettingsFor, class MakeRecord>
YearTable<Settings> editionsWithRecord(QString name, int from, int to, SettingsFor settingsFor, MakeRecord makeRecord)
{
    return YearTable<Settings>::eachYear(std::move(name), from, to, [&](int year) {
        Settings s = settingsFor(year);
        s.record = std::make_shared<const RecordLayout>(makeRecord(s));
        return s;
    });
}

} // namespace budget
