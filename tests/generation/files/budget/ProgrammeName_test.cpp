// A programme's name is a court text: the record layout cleans it, as it
// cleans every text, and the layout year gives it its length in the field.

#include "fixtures/ExerciseFixture.h"
#include "generation/CourtFileWriter.h"
#include "generation/GeneratorDataModule.h"
#include "generation/RecordLayout.h"
#include "generation/WriterRegistry.h"

#include <gtest/gtest.h>

TEST(BudgetRecordTables, AProgrammesNameIsCleanedByTheLayoutThenCutToTheLengthOfItsYear)
{
    ExerciseFixture fixture(kLastLayoutYear);
    registerAllWriters();
    // A ligature and a roman numeral the code page lacks become their
    // letters before the cleaning, so they reach the file in capitals as
    // the rest of the name does; a slash is a blank.
    const QString name = QStringLiteral("ﬁnanças ⅷ/") + QString(80, QLatin1Char('x'));
    const QString cleaned = QStringLiteral("FINANCAS VIII ") + QString(80, QLatin1Char('X'));
    const struct {
        int year;
        int length;  // the name's characters in its field of 70
    } cases[] = {{kFirstLayoutYear, 69}, {2022, 69}, {2023, 70}, {kLastLayoutYear, 70}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year);
        auto dm = createGeneratorDataModule(c.year, fixture.host());
        const auto w = WriterRegistry::instance().make(*dm, QStringLiteral("GerarProgramas"));
        ASSERT_TRUE(w);
        const RecordField* denominacao = nullptr;
        for (const RecordField& f : w->record().fields())
            if (f.name == QStringLiteral("denominação"))
                denominacao = &f;
        ASSERT_NE(denominacao, nullptr);
        const MapRow row{{QStringLiteral("NOME"), DbValue(name)}};
        RunVariables vars;
        const QString text = RecordLayout::formatField(*denominacao, RecordContext{row, dm.get(), &vars});
        EXPECT_EQ(text, cleaned.left(c.length).leftJustified(70, QLatin1Char(' ')));
    }
}
