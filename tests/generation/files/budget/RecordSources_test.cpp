// Every record-source statement of every layout year runs on the host
// schema, in every kind of period and entity selection, and the columns
// each record table and hook read are there.

#include "fixtures/ExerciseFixture.h"
#include "generation/GeneratorDataModule.h"
#include "generation/WriterRegistry.h"
#include "generation/files/budget/BudgetWriter.h"
#include "platform/db/Query.h"
#include "shell/LayoutYears.h"

#include <gtest/gtest.h>

using namespace budget;

namespace {

// One demo database serves the whole suite: it is built before the first test and freed after the
// last, so a test that changed host rows would change them for any test after it.
class BudgetRecordSources : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        fixture = new ExerciseFixture(2026);
        // Without rows the loop over each query would pass without checking a row or building a
        // record.
        ExerciseFixture::runScriptFolder(fixture->host(), QStringLiteral("seed/demo/host"));
    }
    static void TearDownTestSuite()
    {
        delete fixture;
        fixture = nullptr;
    }
    static ExerciseFixture* fixture;
};

ExerciseFixture* BudgetRecordSources::fixture = nullptr;

struct PeriodCase {
    int index;
    QDate first;
    QDate last;
};

} // namespace

TEST_F(BudgetRecordSources, RunInEveryYearPeriodAndEntitySelection)
{
    // Indices 0, 1 and 2 share January's dates, so only the index tells them apart. A month's
    // index is its number plus one (March is 4), and -1 is a single day.
    const PeriodCase periods[] = {
        {0, QDate(2026, 1, 1), QDate(2026, 1, 31)},
        {1, QDate(2026, 1, 1), QDate(2026, 1, 31)},
        {2, QDate(2026, 1, 1), QDate(2026, 1, 31)},
        {4, QDate(2026, 3, 1), QDate(2026, 3, 31)},
        {-1, QDate(2026, 3, 10), QDate(2026, 3, 10)},
    };
    struct EntityCase {
        bool consolidated;
        bool chamber;
        std::vector<int> entities;
    };
    // The last selection has both flags off and no entity: an empty list must still give SQL that
    // opens.
    const EntityCase selections[] = {
        {true, false, {}}, {false, true, {2}}, {false, false, {1}}, {false, false, {1, 2}}, {false, false, {}}};

    registerAllWriters();
    for (int year = kFirstLayoutYear; year <= kLastLayoutYear; ++year) {
        auto dm = createGeneratorDataModule(year, fixture->host());
        RunVariables& run = dm->vars();
        run.wExercicio = QStringLiteral("2026");
        run.setUnidadeGestora(QStringLiteral("201001"));
        for (const QString& id : budgetWriterIds()) {
            const auto w = WriterRegistry::instance().make(*dm, id);
            ASSERT_TRUE(w) << id.toStdString() << " " << year;
            // The writer is prepared once and then serves all 25 pairs of period and selection, so
            // what it keeps from here must not depend on either.
            w->prepare();
            for (const PeriodCase& p : periods) {
                for (const EntityCase& e : selections) {
                    run.setPeriodo(p.first, p.last, p.index);
                    run.wConsolidado = e.consolidated;
                    run.wEntidadeOutroTipo = e.chamber;
                    // The period and both entity flags are set before this call and the statement
                    // is asked for after it, so that it is built from a finished set of run
                    // variables.
                    run.prepararExecucao(e.entities, dm->layout().ploaPeriodCodeIsMonthYear);
                    const SqlText t = w->recordSource();
                    SCOPED_TRACE(QStringLiteral("%1 %2 index %3: %4").arg(id).arg(year).arg(p.index).arg(t.sql).toStdString());
                    Query q(fixture->host(), t.sql);
                    q.setParams(t.params);
                    // A failed ASSERT leaves the test at once, so the first statement that does
                    // not open ends the run, with its SQL in the trace.
                    ASSERT_NO_THROW(q.open());
                    RowOutcome out;
                    for (; !q.eof(); q.next()) {
                        // The hook and every field find what they read.
                        out.clear();
                        ASSERT_NO_THROW(w->checkRow(q, out));
                        // checkRow() has to come first, as the record is built from the query row
                        // together with the outcome it was given to fill.
                        const OutcomeRow row(q, out);
                        const RecordContext ctx{row, dm.get(), &run};
                        FormattedRecord record;
                        ASSERT_NO_THROW(record = w->record().build(ctx));
                        // The layout's width, every field fitting.
                        EXPECT_EQ(record.text.size(), w->record().width(ctx));
                        for (const FieldMisfit& m : record.misfits)
                            ADD_FAILURE() << m.name.toStdString() << " " << m.value.toStdString();
                    }
                }
            }
        }
    }
}
