/*
 * Pins down how typed dd/mm/yyyy text becomes a date, through tables of input and expected output.
 * Typed text is first normalised to padded digits, then checked or completed against the calendar,
 * and converted to and from a day number. Normalising and completing borrow missing parts from the
 * current day, so those tests fix it before calling the rules; the validity and day-number tests
 * use static functions and need no such setup.
 */
#include "controls/DateEditRules.h"
#include "controls/Today.h"

#include <gtest/gtest.h>

namespace {

struct NormalizeCase {
    const char* typed;
    // With 0 no window applies and 95 becomes 2095; with 50 it becomes 1995, while 49 and 50 stay
    // in the 2000s.
    int overCentury;
    const char* expected;
};

TEST(DateEditRules, NormalizeTextCompletesYearsWithTheCenturyWindow)
{
    // Short years replace the last digits of the current year: with 2026, 5 gives 202+5 = 2025 and
    // 195 gives 2+195 = 2195. On the real clock these expectations would expire.
    const Today::ScopedFixed today(QDate(2026, 3, 15));
    const NormalizeCase cases[] = {
        {"5/3/26", 0, "05/03/2026"},
        {"1/1/5", 0, "01/01/2025"},
        {"5/3/95", 50, "05/03/1995"},
        {"5/3/49", 50, "05/03/2049"},
        {"5/3/50", 50, "05/03/2050"},
        {"5/3/95", 0, "05/03/2095"},
        {"1/1/", 0, "01/01/0000"},
        {"", 0, "00/00/0000"},
        {"__/__/____", 0, "00/00/0000"},
        {" 5/ 3/  26", 0, "05/03/2026"},
        {"123/5/2026", 0, "23/05/2026"},
        {"5/3/195", 50, "05/03/2195"},      // three digits: no window
        {"5/3/12345", 0, "05/03/12345"},    // four or more digits: as typed
        {"05/03/2026/17", 0, "05/03/2026"}, // pieces beyond the third ignored
        {"5a/b3/x26", 0, "05/03/2026"},
    };
    for (const auto& c : cases) {
        DateEditRules rules;
        rules.overCentury = c.overCentury;
        EXPECT_EQ(rules.normalizeText(QString::fromLatin1(c.typed)), QString::fromLatin1(c.expected))
            << c.typed << " window " << c.overCentury;
    }
}

TEST(DateEditRules, ValidityFollowsMonthLengthsAndLeapYears)
{
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"29/02/2024", true}, {"29/02/2000", true}, {"29/02/2100", false}, {"29/02/2026", false},
        {"28/02/2026", true}, {"31/02/2026", false}, {"31/04/2026", false}, {"31/12/2026", true},
        {"00/01/2026", false}, {"01/00/2026", false}, {"01/13/2026", false}, {"01/01/0000", false},
        {"01/01/0001", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DateEditRules::isValidText(QString::fromLatin1(c.text)), c.valid) << c.text;
    EXPECT_TRUE(DateEditRules::isEmptyText(QStringLiteral("00/00/0000")));
    // Zero day and month are not enough: the year must be zero too.
    EXPECT_FALSE(DateEditRules::isEmptyText(QStringLiteral("00/00/2000")));
}

TEST(DateEditRules, DateNumbersCountDaysFromTheEndOf1899)
{
    // Day 0 is 30/12/1899, so 31/12 is 1 and 01/01/1900 is 2.
    EXPECT_EQ(DateEditRules::textToDate(QStringLiteral("30/12/1899")), 0.0);
    EXPECT_EQ(DateEditRules::textToDate(QStringLiteral("01/01/1900")), 2.0);
    EXPECT_EQ(DateEditRules::textToDate(QStringLiteral("05/03/2026")), 46086.0);
    EXPECT_EQ(DateEditRules::textToDate(QStringLiteral("31/02/2026")), DateEditRules::EmptyDate);
    // One day before 01/01/0001, which is -693593, so the empty text collides with no valid date.
    EXPECT_EQ(DateEditRules::textToDate(QStringLiteral("00/00/0000")), -693594.0);
    EXPECT_EQ(DateEditRules::dateFromNumber(46086.0), QDate(2026, 3, 5));
}

// Year and month must be settled before the day is cut, since they decide the month's length:
// 00/02/0000 on 31/01/2024 takes day 31 and year 2024, then drops to 29.
TEST(DateEditRules, CompleteTextFillsMissingPartsFromTodayAndCutsTheDay)
{
    struct Case {
        QDate today;
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {QDate(2026, 3, 15), "31/02/2026", "28/02/2026"},
        {QDate(2026, 3, 15), "30/02/2024", "29/02/2024"},
        {QDate(2026, 3, 15), "31/02/2100", "28/02/2100"},
        {QDate(2026, 3, 15), "15/13/2026", "15/12/2026"},
        {QDate(2026, 3, 15), "05/03/0000", "05/03/2026"},
        {QDate(2026, 3, 15), "05/00/0000", "05/03/2026"},
        {QDate(2026, 3, 15), "00/00/0000", "15/03/2026"},
        {QDate(2026, 3, 15), "45/04/2026", "30/04/2026"},
        {QDate(2026, 1, 31), "00/02/2026", "28/02/2026"},
        {QDate(2024, 1, 31), "00/02/0000", "29/02/2024"},
    };
    for (const auto& c : cases) {
        const Today::ScopedFixed today(c.today);
        DateEditRules rules;
        EXPECT_EQ(rules.completeText(QString::fromLatin1(c.text)), QString::fromLatin1(c.expected))
            << c.text << " today " << c.today.toString(Qt::ISODate).toStdString();
    }
}

TEST(DateEditRules, FormatsMasksAndEmptyTextFollowTheCenturySetting)
{
    DateEditRules rules;
    // Here mm means month, unlike in Qt's own date formats, where it means minutes.
    EXPECT_EQ(rules.displayFormat(), QStringLiteral("dd/mm/yyyy"));
    EXPECT_EQ(rules.editMask(), QStringLiteral("00/00/0000;_"));
    EXPECT_EQ(rules.formatDateValue(46086.0), QStringLiteral("05/03/2026"));
    EXPECT_EQ(rules.formatDateValue(DateEditRules::EmptyDate), QStringLiteral("00/00/0000"));
    // Changed on the same object, so the results must follow the current settings rather than
    // those at construction.
    rules.century = false;
    rules.baseChar = QLatin1Char('#');
    EXPECT_EQ(rules.displayFormat(), QStringLiteral("dd/mm/yy"));
    EXPECT_EQ(rules.editMask(), QStringLiteral("00/00/00;#"));
    EXPECT_EQ(rules.formatDateValue(46086.0), QStringLiteral("05/03/26"));
    EXPECT_EQ(rules.formatDateValue(DateEditRules::EmptyDate), QStringLiteral("00/00/00"));
}

} // namespace
