#include "shell/LayoutYears.h"

#include <stdexcept>
#include <string>

namespace {

int& lastYearOfRun()
{
    static int last = kLastLayoutYear;
    return last;
}

} // namespace

int lastLayoutYear()
{
    return lastYearOfRun();
}

bool isLayoutYear(int year)
{
    return year >= kFirstLayoutYear && year <= lastLayoutYear();
}

int layoutYearOfTables(int year)
{
    return year > kLastLayoutYear && year <= lastLayoutYear() ? kLastLayoutYear : year;
}

namespace LayoutYearsDetail {

void extendTo(int year)
{
    if (year != lastLayoutYear() + 1)
        throw std::logic_error("the layout year added must be the one after " + std::to_string(lastLayoutYear()));
    lastYearOfRun() = year;
}

} // namespace LayoutYearsDetail
