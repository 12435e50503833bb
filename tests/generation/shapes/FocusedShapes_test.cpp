// Shapes of the host's data that no mutation of one row makes, tried on the
// demo of every layout year as focused cases: a run mode (the consolidated
// export) meeting an entity without its court unit, and a host column of
// amounts that keeps more than two decimals.

#include "ShapeExercise.h"
#include "Shapes.h"

#include "generation/CourtFileWriter.h"
#include "generation/WriterRegistry.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>

using namespace shapes;

namespace {

// The records a refused file held when the run refused it.
QStringList refusedRecords(ShapeRun& run, const QString& writer)
{
    return gentest::crlfRecordsOf(
        gentest::fileBytes(run.refusedFolder() + QFileInfo(run.path(writer)).fileName()));
}

// Runs a writer: the records of its file, or of the file it refused.
QStringList records(ShapeRun& run, const QString& writer)
{
    QDir(run.refusedFolder()).removeRecursively();
    QDir().mkpath(run.refusedFolder());
    run.dm().resetErrorLog();
    const QStringList lines = run.run(writer);
    return run.fileExists(writer) ? lines : refusedRecords(run, writer);
}

// The amounts of a file: the field of that name, or the one its record
// table adds up.
qint64 fileCents(ShapeRun& run, const QString& writer, const QStringList& lines, const QString& field = QString())
{
    const gentest::AmountField amount = gentest::amountField(run.dm(), writer, field);
    qint64 total = 0;
    for (const QString& l : lines)
        total += Decimal::parse(l.mid(amount.offset, amount.width).trimmed().remove(u'-').replace(u',', u'.'))
                     .value_or(Decimal())
                     .rescaled(2)
                     .units();
    return total;
}

} // namespace

// The consolidated export has no entity filter: it reads the movements of
// every entity of the database, each record under its own entity's court
// unit. The chamber's commitments, liquidations and payments, its entity's
// court unit gone, went under unit 000000, which matches nothing at the
// court, in files that said "Gerado com Sucesso". Each such record is kept
// out with an error row naming the entity and its amount, and the file is
// refused; a file without any (the chamber has no retention) is written as
// before. In every layout year.
class ConsolidatedExport : public ::testing::TestWithParam<int> {};

TEST_P(ConsolidatedExport, KeepsOutTheRecordsOfAnEntityWithoutItsCourtUnit)
{
    const int year = GetParam();
    const QStringList writers{QStringLiteral("GerarEmpenhos"), QStringLiteral("GerarLiquidacao"),
                              QStringLiteral("GerarPagamentos"), QStringLiteral("GerarRetencao")};
    // The amount of each file's record (the commitments and liquidations add
    // up nothing).
    const QStringList amounts{QStringLiteral("VADEM"), QStringLiteral("VADEM"), QString(), QString()};
    // The chamber's records and amounts in the consolidated export as the
    // demo is.
    std::vector<QStringList> chamber;
    {
        ShapeRun run(year);
        run.setConsolidated(true);
        for (const QString& writer : writers) {
            QStringList mine;
            for (const QString& record : records(run, writer))
                if (record.startsWith(QLatin1String("201002")))
                    mine << record;
            chamber.push_back(mine);
        }
    }
    ShapeRun run(year);
    run.exec(QStringLiteral("UPDATE TABEMPRESA SET CODAUDESP = NULL WHERE EMPRESA = 2"));
    run.setConsolidated(true);
    for (qsizetype i = 0; i < writers.size(); ++i) {
        const QString& writer = writers[i];
        const QStringList& before = chamber[static_cast<std::size_t>(i)];
        SCOPED_TRACE(writer.toStdString());
        const QStringList held = records(run, writer);
        ASSERT_NE(run.statusRow(writer), nullptr);
        for (const QString& record : held)
            EXPECT_FALSE(record.startsWith(QLatin1String("000000"))) << record.toStdString();
        if (before.isEmpty()) {
            EXPECT_EQ(statusCaption(run.statusRow(writer)->state), statusCaption(TStatusArquivo::stGeradoComSucesso));
            EXPECT_TRUE(run.errors().empty());
            continue;
        }
        EXPECT_EQ(statusCaption(run.statusRow(writer)->state), statusCaption(TStatusArquivo::stDadosIncorretos));
        EXPECT_FALSE(run.fileExists(writer));
        // One error row per record kept out, each with its amount.
        qint64 named = 0;
        int rows = 0;
        for (const ErrorLogRow& e : run.errors()) {
            EXPECT_TRUE(e.id.startsWith(QLatin1String("ENTIDADE: 2 ("))) << e.id.toStdString();
            EXPECT_TRUE(e.erro.startsWith(QStringLiteral("A ENTIDADE 2 NÃO TEM A UNIDADE GESTORA DO SAGRES RELACIONADA")))
                << e.erro.toStdString();
            ASSERT_TRUE(e.valor.has_value()) << e.id.toStdString();
            named += (e.valor->isNegative() ? -*e.valor : *e.valor).rescaled(2).units();
            ++rows;
        }
        EXPECT_EQ(rows, before.size());
        EXPECT_GT(named, 0);
        EXPECT_EQ(named, fileCents(run, writer, before, amounts[i]));
    }
}

INSTANTIATE_TEST_SUITE_P(MoneyShapes, ConsolidatedExport, ::testing::Range(2020, 2027),
                         [](const ::testing::TestParamInfo<int>& info) { return "Year" + std::to_string(info.param); });


// One rule for every file: each movement's amount is taken to the cent
// before anything adds it up. With a host column that keeps four decimals,
// three retentions of 33,3350 on one liquidation are one retention record
// (its key) and three extra-budget revenue entries: both files send
// 100,02, the sum of what each movement is at the cent (the retentions
// sent 100,01, their sum rounded once).
class Rounding : public ::testing::TestWithParam<int> {};

TEST_P(Rounding, EveryFileAddsUpItsMovementsAtTheCent)
{
    const int year = GetParam();
    const QStringList writers{QStringLiteral("GerarRetencao"), QStringLiteral("GerarReceitaExtra")};
    // What each file holds on the demo as it is.
    // The retention's entry names its creditor, as the extra-budget revenue
    // of 2020 and 2021 asks (the demo's entry names none).
    const QString creditor = QStringLiteral("UPDATE RECEIT SET CODIF = 801 WHERE NLANC = 801");
    std::vector<qint64> before;
    std::vector<std::size_t> errorsBefore;
    {
        ShapeRun plain(year);
        plain.exec(creditor);
        for (const QString& writer : writers) {
            before.push_back(fileCents(plain, writer, records(plain, writer)));
            errorsBefore.push_back(plain.errors().size());
        }
    }
    ShapeRun run(year);
    run.exec(creditor);
    run.host().executeRaw(QStringLiteral("ALTER TABLE RECEIT ALTER COLUMN VAREC TYPE NUMERIC(18, 4)"));
    run.exec(QStringLiteral("UPDATE RECEIT SET VAREC = 33.335 WHERE NLANC = 801"));
    for (int copy = 1; copy <= 2; ++copy)
        copyRow(run.host(), QStringLiteral("RECEIT"), QStringLiteral("NLANC"), QStringLiteral("801"), {});
    for (qsizetype i = 0; i < writers.size(); ++i) {
        const QString& writer = writers[i];
        SCOPED_TRACE(writer.toStdString());
        const QStringList lines = records(run, writer);
        ASSERT_NE(run.statusRow(writer), nullptr);
        // The copies add no error row (the extra-budget revenue of 2020 and
        // 2021 refuses another entry of the demo as it is).
        EXPECT_EQ(run.errors().size(), errorsBefore[static_cast<std::size_t>(i)]);
        const QString all = lines.join(u'\n');
        // The three entries' amounts, and no record of their sum at once.
        EXPECT_FALSE(all.contains(QLatin1String("100,01"))) << all.toStdString();
        // 65,00 became three entries of 33,3350: 100,02 at the cent.
        EXPECT_EQ(fileCents(run, writer, lines) - before[static_cast<std::size_t>(i)], 10002 - 6500);
    }
}

INSTANTIATE_TEST_SUITE_P(MoneyShapes, Rounding, ::testing::Range(2020, 2027),
                         [](const ::testing::TestParamInfo<int>& info) { return "Year" + std::to_string(info.param); });

// Every sum a writer's record source makes adds amounts taken to the cent
// (SUM(ROUND(x, 2)), or the parts of a whole as each is sent,
// SUM({PARCELA:A,TABLE})), whatever the file, the layout year or the host
// column's decimals: the rule above, written in each statement. The one
// sum of amounts as stored is the running total of a whole's parts inside
// that rule piece (its rows named PARTE_), rounded as a whole.
TEST(Rounding, EverySumOfEveryRecordSourceTakesItsAmountsToTheCent)
{
    static const QRegularExpression sum(QStringLiteral("\\bSUM\\s*\\((?!\\s*ROUND\\s*\\()(?!\\s*PARTE_\\.)"),
                                        QRegularExpression::CaseInsensitiveOption);
    for (int year = 2020; year <= 2026; ++year) {
        ShapeRun run(year);
        for (const QString& id : WriterRegistry::instance().writers(year)) {
            const auto w = WriterRegistry::instance().make(run.dm(), id);
            if (!w)
                continue;
            QString sql;
            try {
                sql = w->recordSource().sql;
            } catch (const std::exception& e) {
                ADD_FAILURE() << id.toStdString() << " " << year << ": " << e.what();
                continue;
            }
            const QRegularExpressionMatch m = sum.match(sql);
            EXPECT_FALSE(m.hasMatch()) << id.toStdString() << " " << year << ": "
                                       << sql.mid(std::max<qsizetype>(0, m.capturedStart() - 40), 120).toStdString();
        }
    }
}
