// An entry on a revenue line that says neither budget nor extra-budget (or
// whose line is gone from the register) is refused by every revenue file
// that may hold it: the budget file, the extra-budget revenue and its
// reversals. Its amount is named once in the run, by the first of them in
// the run's order (the order of the boxes); the later files' rows point to
// that file and name no amount. Before, each file named it, and the user (and the court) read
// the same money two or three times in LOG_ERROS.XML.

#include "RevenueRun.h"

#include "generation/ErrorLog.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

const QString kBudgetFile = QStringLiteral("ReceitaOrcamentaria.txt");
const QString kExtra = QStringLiteral("GerarReceitaExtra");
const QString kExtraReversal = QStringLiteral("GerarEstornoReceitaExtra");
const QString kBudget = QStringLiteral("GerarReceitaOrcamentaria");

// The log as the user gets it: LOG_ERROS.XML as the run saved it, read back.
std::vector<ErrorLogRow> savedLog(RevenueRun& run)
{
    run.dm().errorLog().save();
    ErrorLog log;
    log.setFilePath(run.dm().errorLog().filePath());
    log.load();
    return log.rows();
}

// The rows whose text names the refusal's cause.
std::vector<ErrorLogRow> rowsOfLine(const std::vector<ErrorLogRow>& rows, const QString& cause)
{
    std::vector<ErrorLogRow> found;
    for (const ErrorLogRow& r : rows)
        if (r.erro.contains(cause))
            found.push_back(r);
    return found;
}

qint64 cents(const std::optional<Decimal>& v)
{
    if (!v)
        return 0;
    const qint64 c = v->rescaled(2).units();
    return c < 0 ? -c : c;
}

struct Shape {
    const char* name;
    const char* sql;
    const char* cause; // the words of the refusal that name the line
};

// Line 8102 of the fixture is extra-budget revenue: income 2002 of 80,25
// and its reversal 2004 of 10,00 in March.
const Shape kShapes[] = {
    {"ficha sem tipo", "UPDATE RECDIS SET EXTRA = NULL WHERE FICHA = 8102",
     "A FICHA DA RECEITA 8102 NÃO INFORMA SE É ORÇAMENTÁRIA OU EXTRAORÇAMENTÁRIA"},
    {"ficha com tipo em branco", "UPDATE RECDIS SET EXTRA = ' ' WHERE FICHA = 8102",
     "A FICHA DA RECEITA 8102 NÃO INFORMA SE É ORÇAMENTÁRIA OU EXTRAORÇAMENTÁRIA"},
    {"ficha de outra letra", "UPDATE RECDIS SET EXTRA = 'X' WHERE FICHA = 8102",
     "A FICHA DA RECEITA 8102 INFORMA \"X\" NO CAMPO EXTRAORÇAMENTÁRIA"},
};

} // namespace

// What the run's order makes of it, by layout year: up to 2023 the
// reversals' box comes before the budget file's, from 2024 after it.
struct YearCase {
    int year;
    qint64 budgetNames;     // what the budget file's rows name
    QStringList budgetPointsTo;
    qint64 reversalsName;   // what the reversals' row names (0: it points to the budget file)
};

const YearCase kYears[] = {
    // A code's level of the period, its lines' net (income less reversal):
    // it cannot be split, so it is named, and the row points to the
    // reversals' file, which named the reversal before it.
    {2020, 7025, {QStringLiteral("EstornoReceitaExtra.txt")}, 1000},
    {2021, 7025, {QStringLiteral("EstornoReceitaExtra.txt")}, 1000},
    {2022, 7025, {QStringLiteral("EstornoReceitaExtra.txt")}, 1000},
    {2023, 7025, {QStringLiteral("EstornoReceitaExtra.txt")}, 1000},
    // Each entry: the budget file, first, names both.
    {2024, 9025, {}, 0},
    {2025, 9025, {}, 0},
    {2026, 9025, {}, 0},
};

TEST(SharedRefusal, AnEntryOnALineOfUnknownKindIsNamedOnceAndTheOtherFilesPointToIt)
{
    for (const YearCase& y : kYears) {
        for (const Shape& shape : kShapes) {
            SCOPED_TRACE(QStringLiteral("%1, %2").arg(y.year).arg(QString::fromUtf8(shape.name)).toStdString());
            RevenueRun run(y.year);
            run.writeCodeTables();
            run.exec(QString::fromUtf8(shape.sql));
            // The whole run, in the run's order (its boxes').
            run.dm().resetErrorLog();
            run.runBoxes({kExtraReversal, kExtra, kBudget});
            const std::vector<ErrorLogRow> rows = rowsOfLine(savedLog(run), QString::fromUtf8(shape.cause));
            qint64 budgetNames = 0;
            QStringList budgetPointsTo;
            int incomes = 0;
            int reversals = 0;
            for (const ErrorLogRow& r : rows) {
                SCOPED_TRACE(r.erro.toStdString());
                const QStringList pointers = ErrorLog::pointersIn(r.erro);
                if (r.id.startsWith(QStringLiteral("RECEITA: "))) {
                    budgetNames += cents(r.valor);
                    budgetPointsTo += pointers;
                } else if (r.id == QStringLiteral("RECEITA EXTRA: 2002")) {
                    // Always after the budget file, which named the income.
                    ++incomes;
                    EXPECT_FALSE(r.valor.has_value());
                    EXPECT_EQ(pointers, QStringList{kBudgetFile});
                } else if (r.id == QStringLiteral("ESTORNO: 2004")) {
                    ++reversals;
                    EXPECT_EQ(cents(r.valor), y.reversalsName);
                    EXPECT_EQ(pointers, y.reversalsName ? QStringList{} : QStringList{kBudgetFile});
                } else {
                    ADD_FAILURE() << "a row of no revenue file: " << r.id.toStdString();
                }
            }
            EXPECT_EQ(incomes, 1);
            EXPECT_EQ(reversals, 1);
            EXPECT_EQ(budgetNames, y.budgetNames);
            budgetPointsTo.removeDuplicates();
            EXPECT_EQ(budgetPointsTo, y.budgetPointsTo);
        }
    }
}

TEST(SharedRefusal, ARunWithoutTheBudgetFileNamesTheAmountInTheFilesItHas)
{
    // The extra-budget revenue names its income; the reversals, which it
    // does not hold, are named by their own file: no row points to a file
    // the run did not write, nor to one that did not name that money.
    for (int year : {2020, 2022, 2024, 2026}) {
        SCOPED_TRACE(year);
        RevenueRun run(year);
        run.writeCodeTables();
        run.exec(QString::fromUtf8(kShapes[0].sql));
        run.dm().resetErrorLog();
        run.runBoxes({kExtraReversal, kExtra});
        const std::vector<ErrorLogRow> rows = rowsOfLine(savedLog(run), QString::fromUtf8(kShapes[0].cause));
        ASSERT_EQ(rows.size(), 2u);
        for (const ErrorLogRow& r : rows) {
            SCOPED_TRACE(r.erro.toStdString());
            EXPECT_TRUE(ErrorLog::pointersIn(r.erro).isEmpty());
            EXPECT_EQ(cents(r.valor), r.id == QStringLiteral("RECEITA EXTRA: 2002") ? 8025 : 1000);
        }
        // Each file alone, as a run of one file: it names its own amount.
        for (const QString& writer : {kExtra, kExtraReversal}) {
            run.dm().resetErrorLog();
            run.runBoxes({writer});
            const std::vector<ErrorLogRow> alone = rowsOfLine(savedLog(run), QString::fromUtf8(kShapes[0].cause));
            ASSERT_EQ(alone.size(), 1u);
            EXPECT_TRUE(alone[0].valor.has_value());
            EXPECT_TRUE(ErrorLog::pointersIn(alone[0].erro).isEmpty());
        }
    }
}
