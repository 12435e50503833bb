// Every record-source statement of every layout year runs on the host
// schema, in every kind of period and entity selection, and the columns
// each record table and hook read are there.

#include "fixtures/ExerciseFixture.h"
#include "generation/files/budget/BudgetWriter.h"
#include "platform/db/Query.h"

#include <gtest/gtest.h>

using namespace budget;

namespace {

class BudgetRecordSources : public ::testing::Test {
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

ExerciseFixture* BudgetRecordSources::fixture = nullptr;

struct PeriodCase {
    int index;
    QDate first;
    QDate last;
};

} // namespace

TEST_F(BudgetRecordSources, RunInEveryYearPeriodAndEntitySelection)
{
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
        QList<int> entities;
    };
    const EntityCase selections[] = {
        {true, false, {}}, {false, true, {2}}, {false, false, {1}}, {false, false, {1, 2}}, {false, false, {}}};

    for (int year = 2020; year <= 2026; ++year) {
        for (const auto& w : makeBudgetWriters(year)) {
            w->prepare(fixture->host());
            for (const PeriodCase& p : periods) {
                for (const EntityCase& e : selections) {
                    BudgetRun run;
                    run.layoutYear = year;
                    run.periodIndex = p.index;
                    run.first = p.first;
                    run.last = p.last;
                    run.exercise = QStringLiteral("2026");
                    run.consolidated = e.consolidated;
                    run.otherEntityType = e.chamber;
                    run.entities = e.entities;
                    const SqlText t = w->recordSource(run);
                    SCOPED_TRACE(QStringLiteral("%1 %2 index %3: %4").arg(w->writerName()).arg(year).arg(p.index).arg(t.sql).toStdString());
                    Query q(fixture->host(), t.sql);
                    q.setParams(t.params);
                    ASSERT_NO_THROW(q.open());
                    for (; !q.eof(); q.next()) {
                        for (const Field& f : w->record()) {
                            if (f.source == Source::Column || (f.source == Source::UnitCode && *f.key)) {
                                ASSERT_TRUE(q.hasColumn(QString::fromUtf8(f.key))) << f.key;
                            }
                        }
                        RowOutcome out;
                        ASSERT_NO_THROW(w->checkRow(q, run, out));
                    }
                }
            }
            w->finish();
        }
    }
}
