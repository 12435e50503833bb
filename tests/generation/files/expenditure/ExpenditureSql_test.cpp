// Every record source of every expenditure file and layout year runs on the
// demo exercise, in a month and a day, for every kind of entity selection,
// with and without "only valid records"; each row goes through the file's
// rules and record table.

#include "fixtures/ExerciseFixture.h"
#include "generation/CourtFileWriter.h"
#include "generation/GeneratorDataModule.h"
#include "generation/RecordLayout.h"
#include "generation/WriterRegistry.h"
#include "generation/files/expenditure/ExpenditureFiles.h"
#include "platform/db/Query.h"
#include "shell/LayoutYears.h"

#include <gtest/gtest.h>

using expenditure::expenditureWriterIds;

namespace {

// Runs the expenditure writers against one demo database that is built once and shared by both
// tests. The larger test takes each writer through its whole path: run variables, SQL text, open
// query, row check, record build. It asserts only that nothing throws, never what the records
// hold. The smaller test asks the registry for an edition per file and year, without touching the
// database.
class ExpenditureRecordSources : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        fixture = new ExerciseFixture(2026);
        ExerciseFixture::runScriptFolder(fixture->host(), QStringLiteral("seed/demo/host"));
    }
    static void TearDownTestSuite()
    {
        delete fixture;
        fixture = nullptr;
    }
    static ExerciseFixture* fixture;
};

ExerciseFixture* ExpenditureRecordSources::fixture = nullptr;

} // namespace

TEST_F(ExpenditureRecordSources, RunInEveryYearPeriodAndEntitySelection)
{
    struct PeriodCase {
        int index;
        QDate first;
        QDate last;
    } const periods[] = {
        {4, QDate(2026, 3, 1), QDate(2026, 3, 31)},
        {-1, QDate(2026, 3, 10), QDate(2026, 3, 10)},
    };
    // The last selection is neither consolidated nor has an entity: its SQL must still be complete
    // and open.
    struct EntityCase {
        bool consolidated;
        std::vector<int> entities;
    } const selections[] = {{true, {}}, {false, {1}}, {false, {1, 2}}, {false, {}}};

    registerAllWriters();
    for (int year = kFirstLayoutYear; year <= kLastLayoutYear; ++year) {
        auto dm = createGeneratorDataModule(year, fixture->host());
        RunVariables& run = dm->vars();
        // The exercise stays 2026 while the layout year varies, so the same demo data goes through
        // each layout.
        run.wExercicio = QStringLiteral("2026");
        run.setUnidadeGestora(QStringLiteral("201001"));
        for (const QString& id : expenditureWriterIds()) {
            // One writer, prepared once, serves all 16 combinations (2 periods, 4 selections, 2
            // validity settings), so recordSource() is called again after the run variables
            // change.
            const auto w = WriterRegistry::instance().make(*dm, id);
            ASSERT_TRUE(w) << id.toStdString() << " " << year;
            w->prepare();
            for (const PeriodCase& p : periods) {
                for (const EntityCase& e : selections) {
                    for (bool onlyValid : {false, true}) {
                        run.setPeriodo(p.first, p.last, p.index);
                        run.wConsolidado = e.consolidated;
                        run.prepararExecucao(e.entities, dm->layout().ploaPeriodCodeIsMonthYear);
                        run.wApenasValidos = onlyValid;
                        const SqlText t = w->recordSource();
                        // The SQL is the last argument because each arg() fills the lowest marker
                        // left: a text such as LIKE '%1' inserted earlier would be taken for a
                        // marker.
                        SCOPED_TRACE(QStringLiteral("%1 %2 index %3: %4").arg(id).arg(year).arg(p.index).arg(t.sql).toStdString());
                        ASSERT_NO_THROW(t.checkFilled());
                        Query q(fixture->host(), t.sql);
                        q.setParams(t.params);
                        ASSERT_NO_THROW(q.open());
                        RowOutcome out;
                        for (; !q.eof(); q.next()) {
                            // The outcome object is shared by the query's rows, so it is cleared
                            // before each check. A query without rows tests the SQL alone.
                            out.clear();
                            ASSERT_NO_THROW(w->checkRow(q, out));
                            if (out.skipped())
                                continue;
                            const OutcomeRow row(q, out);
                            const RecordContext ctx{row, dm.get(), &run};
                            ASSERT_NO_THROW(w->record().build(ctx));
                        }
                    }
                }
            }
        }
    }
}

// A layout year no edition covers is refused by name, never written as the
// nearest year's file.
TEST_F(ExpenditureRecordSources, EveryFileHasAnEditionForEveryLayoutYear)
{
    // Registered here too, so that this test can run alone under a filter.
    registerAllWriters();
    // EXPECT, unlike the ASSERTs above, goes on after a failure and so lists each missing pair of
    // file and year.
    for (const QString& id : expenditureWriterIds())
        for (int year = kFirstLayoutYear; year <= kLastLayoutYear; ++year)
            EXPECT_TRUE(WriterRegistry::instance().find(year, id)) << id.toStdString() << " " << year;
}
