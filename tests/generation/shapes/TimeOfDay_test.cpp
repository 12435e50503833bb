// A date that holds a time of day belongs to its day, to the day's last
// second: the host keeps the commitments' and the ledger's dates as
// timestamps, and a host may keep any movement's date so. On the demo of
// every layout year, every court file of the month of March and of the day
// 15/03 (records, state and error rows) is the same after the movements'
// dates are moved to the last second of their days (a column the fixtures
// keep as a date declared a timestamp first) as before.

#include "ShapeExercise.h"

#include "generation/CourtFileWriter.h"
#include "generation/layouts/LayoutTable.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <map>
#include <stdexcept>

using namespace shapes;

namespace {

// The movement dates the files read their periods from.
const char* const kMovementDates[][2] = {
    {"DESPES", "DATAE"},         {"DESSUB", "DATAE"},       {"RATEIO_PAGAMENTO", "DTLAN"},
    {"RECEIT", "DTLAN"},         {"TRANSFENTIDADE", "DTLAN"}, {"DESALD", "DTLAN"},
    {"TRANSFERENCIA", "DTLAN"},  {"CONDIA_TCE", "DATAE"},   {"ORDPAG", "DTPAG"},
    {"REQUI", "DTPAG"},          {"CADDECRETO", "DTLAN"},   {"NOTA", "DTLAN"},
    {"ORDCAI", "DTLAN"},
};

// What a run wrote: per file, its state and records (a refused file as the
// run wrote it before deleting it), and the error rows.
struct Written {
    std::map<QString, QString> files;
    QStringList errors;
};

Written runAll(ShapeRun& run, qint64 journalNumbers)
{
    // The journal draws its entries' numbers from a generator: each run
    // from the same one, so that two runs number alike.
    if (journalNumbers >= 0)
        run.host().executeRaw(QStringLiteral("ALTER SEQUENCE GEN_CONPLA_SAGRES_ID RESTART WITH %1").arg(journalNumbers));
    QDir(run.refusedFolder()).removeRecursively();
    QDir().mkpath(run.refusedFolder());
    run.dm().resetErrorLog();
    QStringList writers;
    for (const FileBox& b : run.dm().layout().boxes)
        if (!b.writer.isEmpty() && WriterRegistry::instance().contains(run.year(), b.writer))
            writers << b.writer;
    run.runBoxes(writers);
    Written w;
    for (const QString& writer : writers) {
        const StatusRow* status = run.statusRow(writer);
        const QString refused = run.refusedFolder() + QFileInfo(run.path(writer)).fileName();
        const QByteArray bytes = QFile::exists(refused) ? gentest::fileBytes(refused) : run.bytes(writer);
        w.files[writer] = (status ? statusCaption(status->state) : QStringLiteral("sem linha de estado")) + u'\n'
                          + QString::fromLatin1(bytes);
    }
    for (const ErrorLogRow& e : run.errors())
        w.errors << e.tipo + u'|' + e.id + u'|' + e.erro;
    return w;
}

// Every movement date of the exercise at the last second of its day (a
// time that keeps the rows of a day in the order they had).
void giveTimesOfDay(Connection& host)
{
    for (const auto& [table, column] : kMovementDates) {
        const DbValue type = host.scalar(QStringLiteral("SELECT F.RDB$FIELD_TYPE FROM RDB$RELATION_FIELDS R"
                                                        " JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE"
                                                        " WHERE R.RDB$RELATION_NAME = :T AND R.RDB$FIELD_NAME = :C"),
                                         {{QStringLiteral("T"), QString::fromLatin1(table)},
                                          {QStringLiteral("C"), QString::fromLatin1(column)}});
        if (type.isNull())
            continue; // a table this year's demo does not have
        if (type.asInt() == 12) // DATE
            host.executeRaw(QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 TYPE TIMESTAMP")
                                .arg(QLatin1String(table), QLatin1String(column)));
        host.executeRaw(QStringLiteral("UPDATE %1 SET %2 = DATEADD(86399 SECOND TO CAST(CAST(%2 AS DATE) AS TIMESTAMP))"
                                       " WHERE %2 IS NOT NULL")
                            .arg(QLatin1String(table), QLatin1String(column)));
    }
}

class TimeOfDay : public ::testing::TestWithParam<int> {};

TEST_P(TimeOfDay, ChangesNoFileOfTheMonthOrTheDay)
{
    ShapeRun run(GetParam());
    const DbValue journal = run.host().scalar(
        QStringLiteral("SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = 'GEN_CONPLA_SAGRES_ID'"));
    const qint64 journalNumbers =
        journal.asInt() > 0
            ? run.host().scalar(QStringLiteral("SELECT GEN_ID(GEN_CONPLA_SAGRES_ID, 0) FROM RDB$DATABASE")).asInt()
            : -1;
    struct Period {
        const char* name;
        std::function<void()> set;
    };
    const std::vector<Period> periods{{"março", [&] { run.setMonth(3); }}, {"15/03", [&] { run.setDay(3, 15); }}};
    std::vector<Written> before;
    for (const Period& p : periods) {
        p.set();
        before.push_back(runAll(run, journalNumbers));
    }
    giveTimesOfDay(run.host());
    for (std::size_t i = 0; i < periods.size(); ++i) {
        SCOPED_TRACE(periods[i].name);
        periods[i].set();
        const Written after = runAll(run, journalNumbers);
        for (const auto& [writer, text] : before[i].files)
            EXPECT_EQ(after.files.at(writer).toStdString(), text.toStdString()) << writer.toStdString();
        EXPECT_EQ(after.errors, before[i].errors);
    }
}

// Every writer's record source of the year, in March and on a day, binds
// its period as the day after the last (SqlText::bindPeriod refuses a text
// that compares with the last day as an inclusive end).
TEST_P(TimeOfDay, EveryRecordSourceTakesTheWholeLastDay)
{
    ShapeRun run(GetParam());
    for (const bool day : {false, true}) {
        day ? run.setDay(3, 15) : run.setMonth(3);
        for (const FileBox& b : run.dm().layout().boxes) {
            if (b.writer.isEmpty() || !WriterRegistry::instance().contains(run.year(), b.writer))
                continue;
            try {
                WriterRegistry::instance().make(run.dm(), b.writer)->recordSource();
            } catch (const std::logic_error& e) {
                ADD_FAILURE() << b.writer.toStdString() << (day ? " 15/03: " : " março: ") << e.what();
            } catch (const std::exception&) {
                // A writer that reads its rows otherwise (its own checks first).
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(MoneyShapes, TimeOfDay, ::testing::Range(2020, 2027),
                         [](const ::testing::TestParamInfo<int>& info) { return "Year" + std::to_string(info.param); });

} // namespace
