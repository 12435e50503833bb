// Every record table adds up to the record length the court's layout
// states, for each layout year and each kind of period.

#include "fixtures/ExerciseFixture.h"
#include "generation/GeneratorDataModule.h"
#include "generation/WriterRegistry.h"
#include "generation/files/budget/BudgetWriter.h"

#include <gtest/gtest.h>

using namespace budget;

namespace {

// One writer's expected widths over an inclusive run of years. A length that changes with the year
// needs a row of its own, and a year that no row covers is not measured for that writer.
struct Lengths {
    const char* writer;
    int fromYear;
    int toYear;
    int draft;  // period index 0
    int budget; // index 1
    int month;  // index 2..13
    int daily;  // index -1
};

// Steps of six between columns are six-character complements: GerarDotacao in 2024 to 2026 is 54
// bare, 60 with one in a month and 66 with two in the budget. The growth in 2026 from 77 to 78 and
// from 41 to 42 is the decree number going from eight to nine characters.
const Lengths kLengths[] = {
    {"GerarUnidadeOrcamentaria", 2024, 2026, 134, 140, 140, 134},
    {"GerarUnidadeOrcamentaria", 2020, 2023, 134, 140, 134, 134},
    {"GerarProgramas", 2024, 2026, 232, 238, 238, 232},
    {"GerarProgramas", 2020, 2023, 232, 238, 232, 232},
    {"GerarAcao", 2024, 2026, 281, 287, 287, 281},
    {"GerarAcao", 2020, 2023, 281, 287, 281, 281},
    {"GerarDotacao", 2024, 2026, 54, 66, 60, 54},
    {"GerarDotacao", 2022, 2023, 54, 66, 54, 54},
    {"GerarDotacao", 2021, 2021, 66, 66, 66, 66},
    {"GerarDotacao", 2020, 2020, 60, 66, 60, 60},
    {"GerarAtualizacaoOrcamentaria", 2026, 2026, 78, 78, 78, 78},
    {"GerarAtualizacaoOrcamentaria", 2020, 2025, 77, 77, 77, 77},
    {"GerarDecretoseOficios", 2026, 2026, 42, 42, 42, 42},
    {"GerarDecretoseOficios", 2020, 2025, 41, 41, 41, 41},
    {"GerarReceitaPrevista", 2020, 2026, 39, 45, 39, 39},
};

// The period index is all the width can depend on here: the row is empty and there is no data
// module, so a field whose presence hung on either could not be measured this way.
int recordLength(const CourtFileWriter& w, int periodIndex)
{
    RunVariables vars;
    vars.wIndicePeriodo = periodIndex;
    const MapRow row;
    return w.record().width(RecordContext{row, nullptr, &vars});
}

} // namespace

TEST(BudgetRecordTables, WidthsAddUpToTheStatedRecordLength)
{
    ExerciseFixture fixture(2026);
    registerAllWriters();
    for (const Lengths& l : kLengths) {
        for (int year = l.fromYear; year <= l.toYear; ++year) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(l.writer)).arg(year).toStdString());
            auto dm = createGeneratorDataModule(year, fixture.host());
            auto w = WriterRegistry::instance().make(*dm, QLatin1String(l.writer));
            ASSERT_TRUE(w);
            EXPECT_EQ(recordLength(*w, 0), l.draft);
            EXPECT_EQ(recordLength(*w, 1), l.budget);
            // Indices 2 to 13 are January to December, each one above its month's number.
            for (int month = 2; month <= 13; ++month)
                EXPECT_EQ(recordLength(*w, month), l.month);
            EXPECT_EQ(recordLength(*w, -1), l.daily);
        }
    }
}
