#include "generation/files/expenditure/ExpenditureTables.h"

#include <gtest/gtest.h>

namespace {

// The 2020 to 2022 layouts write the commitments' and liquidations' values
// with their sign; the others never do.
TEST(ExpenditureSigns, MoneyCarriesItsSignOnlyWhereTheYearSaysSo)
{
    struct Case {
        ExpenditureFile file;
        int year;
        bool signedValues;
    } cases[] = {
        {ExpenditureFile::Commitments, 2022, true},  {ExpenditureFile::Commitments, 2023, false},
        {ExpenditureFile::Commitments, 2026, false}, {ExpenditureFile::Liquidations, 2020, true},
        {ExpenditureFile::Liquidations, 2021, true}, {ExpenditureFile::Liquidations, 2022, true},
        {ExpenditureFile::Liquidations, 2023, false}, {ExpenditureFile::Liquidations, 2026, false},
        {ExpenditureFile::Payments, 2022, false},    {ExpenditureFile::CommitmentReversals, 2021, false},
    };
    for (const Case& c : cases) {
        const ExpenditureLayout* l = expenditureLayout(c.file, c.year);
        ASSERT_NE(l, nullptr) << c.year;
        EXPECT_EQ(l->signedValues, c.signedValues) << static_cast<int>(c.file) << " " << c.year;
    }
}

} // namespace
