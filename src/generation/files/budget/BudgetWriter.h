#pragma once

#include "generation/CourtFileWriter.h"
#include "generation/GeneratorDataModule.h"
#include "generation/RecordLayout.h"
#include "generation/RunVariables.h"
#include "generation/YearTable.h"
#include "generation/WriterRegistry.h"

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

// The record of a writer's settings: the one made with them (`record`,
// editionsWithRecord). A file whose settings choose among records some other
// way gives its own recordOf for its Settings.
template <class Settings>
const RecordLayout& recordOf(const Settings& s)
{
    return *s.record;
}

// The writer of every budget-planning file: the settings of the run's layout
// year from the file's table of editions (`editions`, one row per year, each
// with its `file`), which also gives the years the writer is registered for,
// and the record of those settings (recordOf). Each file names its writer
// (using AcaoFile = BudgetFile<Settings, editions>) and gives, in its source
// file, its record source and its checks, and its lookups where it has any
// (prepare, m_lookup), as specializations of these members:
//
//   template <>
//   SqlText AcaoFile::recordSource() const { ... }
//
// A file that leaves recordSource, hostRows or checkRow out does not link.
template <class Settings, const YearTable<Settings>& (*editions)()>
class BudgetFile : public CourtFileWriter {
public:
    explicit BudgetFile(GeneratorDataModule& dm)
        : CourtFileWriter(dm, editions().at(dm.year()).file), m_s(editions().at(dm.year()))
    {
    }
    static std::vector<int> years() { return editions().years(); }
    const RecordLayout& record() const override { return recordOf(m_s); }
    SqlText recordSource() const override;
    HostRows hostRows() const override;
    void prepare() override {}
    void checkRow(const Query& row, RowOutcome& out) override;

private:
    const Settings& m_s;
    // A register row the checks look up (prepared by prepare).
    std::unique_ptr<Query> m_lookup;
};

// Each file's writer is registered for the years of its editions by a
// function in the source file of its name; register_budget.cpp calls them in
// box order.
void registerUnidadeOrcamentaria(WriterRegistry&), registerProgramas(WriterRegistry&), registerAcao(WriterRegistry&),
    registerDotacao(WriterRegistry&), registerAtualizacaoOrcamentaria(WriterRegistry&),
    registerDecretoseOficios(WriterRegistry&), registerReceitaPrevista(WriterRegistry&);

// The court's code of the kind of update of one group of the budget
// updates' file (AtualizacaoOrcamentaria) in a layout year, "" when the
// host's kind has none.
QString updateKindCode(int layoutYear, const Decimal& dotac, const QString& credito, int ie, const Decimal& valor);

} // namespace budget
