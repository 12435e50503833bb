// The court's code of the kind of an appropriation change, by layout year.

#include "generation/files/budget/BudgetWriter.h"

#include <gtest/gtest.h>

using budget::updateKindCode;

namespace {

struct KindCase {
    int year;
    const char* dotac;
    const char* credito;
    int ie;
    const char* valor;
    const char* code;
};

Decimal dec(const char* s) { return *Decimal::parse(QString::fromLatin1(s)); }

const KindCase kCases[] = {
    // A line with an initial amount.
    {2026, "100.00", "OR", 1, "10.00", "4"},
    {2026, "100.00", "EX", 1, "10.00", "10"},
    {2026, "100.00", "OR", 1, "-10.00", "11"},
    {2026, "100.00", "OR", 2, "10.00", "3"},
    {2026, "100.00", "OR", 3, "-10.00", "2"},
    {2026, "100.00", "OR", 4, "-10.00", "1"},
    {2026, "100.00", "OR", 5, "10.00", "2"},
    // A line opened with no initial amount (credit kind "ES" or none).
    {2026, "0", "ES", 1, "10.00", "8"},
    {2026, "0", "", 1, "10.00", "8"},
    {2026, "0", "ES", 1, "-10.00", "11"},
    {2026, "0", "ES", 2, "10.00", "9"},
    {2026, "0", "ES", 3, "10.00", "7"},
    {2026, "0", "ES", 4, "10.00", "6"},
    {2026, "0", "ES", 5, "10.00", "2"},
    // No initial amount but another credit kind: an existing line.
    {2026, "0", "EX", 1, "10.00", "10"},
    {2026, "0", "OR", 2, "10.00", "3"},
    // Kinds 8 and 9 by their sign, whatever the line.
    {2026, "100.00", "OR", 8, "10.00", "13"},
    {2026, "0", "ES", 9, "-10.00", "12"},
    // A kind with no court code gets none (never the previous row's).
    {2026, "100.00", "OR", 6, "10.00", ""},
    {2026, "100.00", "OR", 0, "10.00", ""},
    // 2025: the same rules.
    {2025, "100.00", "EX", 1, "10.00", "10"},
    {2024, "0", "ES", 2, "10.00", "9"},
    // 2020 to 2023: the credit kind plays no part.
    {2023, "100.00", "EX", 1, "10.00", "4"},
    {2023, "0", "EX", 1, "10.00", "8"},
    {2022, "0", "OR", 4, "-10.00", "6"},
    {2020, "100.00", "OR", 9, "10.00", "13"},
};

} // namespace

TEST(BudgetUpdateKind, CourtCodeOfEachKindOfUpdate)
{
    for (const KindCase& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.year << " dotac " << c.dotac << " credito " << c.credito
                                        << " ie " << c.ie << " valor " << c.valor);
        EXPECT_EQ(updateKindCode(c.year, dec(c.dotac), QString::fromLatin1(c.credito), c.ie, dec(c.valor)),
                  QString::fromLatin1(c.code));
    }
}
