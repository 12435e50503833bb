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

// `only`: the writers run (every writer of the year when empty).
Written runAll(ShapeRun& run, qint64 journalNumbers, const QStringList& only = {})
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
        if (!b.writer.isEmpty() && WriterRegistry::instance().contains(run.year(), b.writer)
            && (only.isEmpty() || only.contains(b.writer)))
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

// The columns of a host table (or view), in their order.
QStringList columnsOf(Connection& host, const char* table)
{
    Query q(host, QStringLiteral("SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS"
                                 " WHERE RDB$RELATION_NAME = :T ORDER BY RDB$FIELD_POSITION"));
    q.setParam(QStringLiteral("T"), DbValue(QString::fromLatin1(table)));
    QStringList columns;
    for (q.open(); !q.eof(); q.next())
        columns << q.value(0).asString();
    return columns;
}

// Every positive liquidation row, payment share, retention and transfer
// between entities made two rows of one movement on its day, at 09:00 and
// at 16:00, that add up to it: the others copied under a new key, the
// liquidations (one row per liquidation in the demo's register) through
// the view the files read them from.
void splitEveryMovementInTwoHours(Connection& host)
{
    const QString at9 = QStringLiteral("DATEADD(9 HOUR TO CAST(CAST(%1 AS DATE) AS TIMESTAMP))");
    const QString at16 = QStringLiteral("DATEADD(16 HOUR TO CAST(CAST(%1 AS DATE) AS TIMESTAMP))");
    // A third at 16:00, the rest at 09:00: two parts that never read alike.
    const QString third = QStringLiteral("CAST(%1 / 3 AS NUMERIC(15, 2))");
    struct Copied {
        const char* table;
        const char* key;
        const char* date;
        const char* value;
        const char* which;
        bool everyYear; // the demo of every year has such rows in March
    };
    const Copied copied[] = {
        {"RATEIO_PAGAMENTO", "ITEM", "DTLAN", "VALOR",
         "VALOR > 0 AND UPPER(TRIM(CHEQN)) IS DISTINCT FROM 'DESCONTO' AND DTLAN IS NOT NULL", true},
        {"RECEIT", "NLANC", "DTLAN", "VAREC", "VAREC > 0 AND PKEMP IS NOT NULL AND DTLAN IS NOT NULL", true},
        {"TRANSFENTIDADE", "PK_TRANSFENTIDADE", "DTLAN", "VALOR", "VALOR > 0 AND DTLAN IS NOT NULL", false},
    };
    for (const Copied& c : copied) {
        const QStringList columns = columnsOf(host, c.table);
        if (columns.isEmpty())
            continue; // a table this year's demo does not have
        const QString key = QString::fromLatin1(c.key), date = QString::fromLatin1(c.date),
                      value = QString::fromLatin1(c.value);
        const qint64 offset =
            host.scalar(QStringLiteral("SELECT COALESCE(MAX(%1), 0) FROM %2").arg(key, QLatin1String(c.table))).asInt();
        if (host.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 AND EXTRACT(MONTH FROM %3) = 3")
                            .arg(QLatin1String(c.table), QLatin1String(c.which), date))
                .asInt()
                == 0
            && c.everyYear)
            ADD_FAILURE() << c.table << ": no row of March to split";
        QStringList picked;
        for (const QString& col : columns)
            picked << (col == key     ? QStringLiteral("%1 + %2").arg(col).arg(offset)
                       : col == date  ? at16.arg(col)
                       : col == value ? third.arg(col)
                                      : col);
        host.executeRaw(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %1 WHERE %4")
                            .arg(QLatin1String(c.table), columns.join(u','), picked.join(u','),
                                 QLatin1String(c.which)));
        host.executeRaw(QStringLiteral("UPDATE %1 SET %2 = %3, %4 = %4 - %5 WHERE %6 <= %7 AND %8")
                            .arg(QLatin1String(c.table), date, at9.arg(date), value, third.arg(value), key)
                            .arg(offset)
                            .arg(QLatin1String(c.which)));
    }
    const QStringList columns = columnsOf(host, "VIEWLIQ");
    const QString split = QStringLiteral("(D.VADEM > 0 AND D.DATAE IS NOT NULL)");
    QStringList picked;
    for (const QString& col : columns)
        picked << (col == QLatin1String("DATAE")
                       ? QStringLiteral("IIF(%1, IIF(P.PARTE = 1, %2, %3), D.DATAE)")
                             .arg(split, at9.arg(QStringLiteral("D.DATAE")), at16.arg(QStringLiteral("D.DATAE")))
                   : col == QLatin1String("VADEM")
                       ? QStringLiteral("IIF(%1, IIF(P.PARTE = 1, D.VADEM - %2, %2), D.VADEM)")
                             .arg(split, third.arg(QStringLiteral("D.VADEM")))
                       : QStringLiteral("D.") + col);
    host.executeRaw(QStringLiteral("ALTER VIEW VIEWLIQ (%1) AS SELECT %2 FROM DESSUB D"
                                   " JOIN (SELECT 1 AS PARTE FROM RDB$DATABASE UNION ALL SELECT 2 FROM RDB$DATABASE) P"
                                   " ON P.PARTE = 1 OR %3")
                        .arg(columns.join(u','), picked.join(u','), split));
}

// Two rows of one liquidation, payment share, retention or transfer on one
// day, at different hours, are one movement: each file sends one record
// with their sum, the same file as for the one row, and no error row (a
// record sent twice under one court key is refused).
TEST_P(TimeOfDay, TwoRowsOfAMovementOnOneDayAreOneRecord)
{
    ShapeRun run(GetParam());
    giveTimesOfDay(run.host());
    const QStringList writers{
        QStringLiteral("GerarLiquidacao"),        QStringLiteral("GerarPagamentos"),
        QStringLiteral("GerarRetencao"),          QStringLiteral("GerarLiquidacaoRestos"),
        QStringLiteral("GerarPagamentosRestos"),  QStringLiteral("GerarRetencaoRestos"),
        QStringLiteral("GerarEstornoLiquidacao"), QStringLiteral("GerarEstornoPagamento"),
        QStringLiteral("GerarEstornoRetencao"),   QStringLiteral("GerarEstornoLiquidacaoRestos"),
        QStringLiteral("GerarEstornoPagamentoRestos"), QStringLiteral("GerarEstornoRetencaoRestos"),
        QStringLiteral("GerarTransfRecebida"),    QStringLiteral("GerarTransfConcedida"),
    };
    run.setMonth(3);
    const Written before = runAll(run, -1, writers);
    ASSERT_GT(before.files.at(QStringLiteral("GerarPagamentos")).count(u'\n'), 1) << "no payment in March";
    splitEveryMovementInTwoHours(run.host());
    run.setMonth(3);
    const Written after = runAll(run, -1, writers);
    for (const auto& [writer, text] : before.files)
        EXPECT_EQ(after.files.at(writer).toStdString(), text.toStdString()) << writer.toStdString();
    EXPECT_EQ(after.errors, before.errors);
    EXPECT_TRUE(after.errors.isEmpty()) << after.errors.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(MoneyShapes, TimeOfDay, ::testing::Range(kFirstLayoutYear, kLastLayoutYear + 1),
                         [](const ::testing::TestParamInfo<int>& info) { return "Year" + std::to_string(info.param); });

} // namespace
