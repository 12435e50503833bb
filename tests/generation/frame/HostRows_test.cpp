// Every record source of every layout year names the host rows it reads
// (CourtFileWriter::hostRows), and selects every column it names: the frame
// tells two records of one court key apart by them (the same row read
// twice, shares of one movement, two movements).

#include "fixtures/ExerciseFixture.h"
#include "generation/CourtFileWriter.h"
#include "generation/GeneratorDataModule.h"
#include "generation/WriterRegistry.h"
#include "platform/db/Query.h"
#include "platform/services/Errors.h"
#include "shell/LayoutYears.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

struct RunCase {
    const char* name;
    int index; // the period's index: 0 the draft budget, 1 January, 4 March
    QDate first;
    QDate last;
    bool consolidated;
};

} // namespace

TEST(HostRows, EveryRecordSourceNamesAndSelectsThem)
{
    ExerciseFixture fixture(2026);
    ExerciseFixture::runScriptFolder(fixture.host(), QStringLiteral("seed/demo/host"));
    const RunCase runs[] = {
        {"março", 4, QDate(2026, 3, 1), QDate(2026, 3, 31), false},
        {"proposta orçamentária", 0, QDate(2026, 1, 1), QDate(2026, 1, 31), false},
        {"janeiro", 1, QDate(2026, 1, 1), QDate(2026, 1, 31), false},
        {"consolidado de março", 4, QDate(2026, 3, 1), QDate(2026, 3, 31), true},
    };
    registerAllWriters();
    for (int year = kFirstLayoutYear; year <= kLastLayoutYear; ++year) {
        auto dm = createGeneratorDataModule(year, fixture.host());
        RunVariables& run = dm->vars();
        run.wExercicio = QStringLiteral("2026");
        run.setUnidadeGestora(QStringLiteral("201001"));
        for (const QString& id : WriterRegistry::instance().writers(year)) {
            const auto w = WriterRegistry::instance().make(*dm, id);
            if (!w)
                continue;
            for (const RunCase& c : runs) {
                SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(id).arg(year).arg(QString::fromUtf8(c.name)).toStdString());
                run.setPeriodo(c.first, c.last, c.index);
                run.wConsolidado = c.consolidated;
                run.prepararExecucao(c.consolidated ? std::vector<int>{} : std::vector<int>{1},
                                     dm->layout().ploaPeriodCodeIsMonthYear);
                const HostRows rows = w->hostRows();
                EXPECT_TRUE(rows.named());
                SqlText t;
                try {
                    w->prepare();
                    t = w->recordSource();
                } catch (const AppError&) {
                    // A file the fixture cannot write (the journal without
                    // the accounting plan's rules): its source is not read.
                    continue;
                }
                Query q(fixture.host(), t.sql);
                ASSERT_NO_THROW(q.prepare());
                QStringList columns;
                for (const DbColumn& col : q.columns())
                    columns << col.name;
                for (const QString& column : rows.columns())
                    EXPECT_TRUE(q.hasColumn(column))
                        << "does not select " << column.toStdString() << "; it selects "
                        << columns.join(u' ').toStdString();
            }
        }
    }
}

// The error log names a court field by its name in every file ("CAMPO 7 -
// TIPO DE RETENÇÃO"): the court's description of the field, never the
// column it reads ("TIPO_RET"), which tells the user nothing and named the
// same field one way in one family and another way in the next.
TEST(HostRows, EveryFieldOfEveryYearIsNamedByItsDescription)
{
    ExerciseFixture fixture(2026);
    registerAllWriters();
    static const QRegularExpression column(QStringLiteral("^[A-Z0-9_]+$"));
    for (int year = kFirstLayoutYear; year <= kLastLayoutYear; ++year) {
        auto dm = createGeneratorDataModule(year, fixture.host());
        for (const QString& id : WriterRegistry::instance().writers(year)) {
            const auto w = WriterRegistry::instance().make(*dm, id);
            if (!w)
                continue;
            for (const RecordField& f : w->record().fields())
                EXPECT_FALSE(column.match(f.name).hasMatch())
                    << id.toStdString() << " " << year << ": " << f.name.toStdString();
        }
    }
}
