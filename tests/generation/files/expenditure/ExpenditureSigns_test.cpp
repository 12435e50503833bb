#include "fixtures/ExerciseFixture.h"
#include "generation/CourtFileWriter.h"
#include "generation/GeneratorDataModule.h"
#include "generation/RecordLayout.h"
#include "generation/WriterRegistry.h"

#include <gtest/gtest.h>

namespace {

// The 2020 to 2022 layouts write the commitments' and liquidations' values
// with their sign; the others never do.
TEST(ExpenditureSigns, MoneyCarriesItsSignOnlyWhereTheYearSaysSo)
{
    ExerciseFixture fx(2026);
    registerAllWriters();
    struct Case {
        const char* writer;
        int year;
        const char* field;
        bool signedValues;
    } cases[] = {
        {"GerarEmpenhos", 2020, "valor do empenho", true},    {"GerarEmpenhos", 2021, "valor do empenho", true},
        {"GerarEmpenhos", 2022, "valor do empenho", true},    {"GerarEmpenhos", 2023, "valor do empenho", false},
        {"GerarEmpenhos", 2026, "valor do empenho", false},   {"GerarLiquidacao", 2020, "valor da liquidação", true},
        {"GerarLiquidacao", 2021, "valor da nota fiscal", true},  {"GerarLiquidacao", 2022, "valor da liquidação", true},
        {"GerarLiquidacao", 2023, "valor da liquidação", false}, {"GerarLiquidacao", 2026, "valor da nota fiscal", false},
        {"GerarPagamentos", 2022, "valor pago", false}, {"GerarEstorno", 2021, "valor estornado", false},
    };
    for (const Case& c : cases) {
        auto dm = createGeneratorDataModule(c.year, fx.host());
        const auto w = WriterRegistry::instance().make(*dm, QString::fromLatin1(c.writer));
        ASSERT_TRUE(w) << c.writer << " " << c.year;
        const RecordField* money = nullptr;
        for (const RecordField& f : w->record().fields())
            if (f.name == QString::fromUtf8(c.field))
                money = &f;
        ASSERT_NE(money, nullptr) << c.writer << " " << c.year;
        EXPECT_EQ(money->chain == Chain::signedMoney, c.signedValues) << c.writer << " " << c.year;
        EXPECT_TRUE(money->chain == Chain::signedMoney || money->chain == Chain::money) << c.writer << " " << c.year;
    }
}

} // namespace
