#pragma once

// The layout years the program writes the court's files for: every year
// from the first to the last, each with its layout table (layouts/), its
// generator window and its writers. Every year table, every loop over the
// years and every bound ("is there a generator for this exercise?") reads
// these two, never a year of its own: a table whose last row reaches the
// last layout year says so with kLastLayoutYear, so that the next year
// starts as a copy of the last one until its own rows say otherwise.
// The build reads them too (the root CMakeLists.txt passes them to the
// benchmarks' and tests' lists of years, make_demo --anos to the scripts):
// keep each on its own line, as it stands.
// It lives with the shell because the main menu offers the generator for
// these years too. docs/generation-writer-frame.md says how to add the
// next year.
inline constexpr int kFirstLayoutYear = 2020;
inline constexpr int kLastLayoutYear = 2026;

// The last layout year of the run: kLastLayoutYear, unless the years after
// it were added at run time as copies of it (addNextLayoutYear,
// generation/layouts/LayoutTable.h), which only a test of the recipe for
// the next year does.
int lastLayoutYear();

// Whether the program has a layout for the year.
bool isLayoutYear(int year);

// The year a year's tables are read as: a year added after kLastLayoutYear
// at run time reads the rows that reach kLastLayoutYear; any other year is
// itself.
int layoutYearOfTables(int year);

namespace LayoutYearsDetail {
// Makes `year`, the year after lastLayoutYear(), a layout year of the run
// (addNextLayoutYear calls it with the year's table in hand).
void extendTo(int year);
} // namespace LayoutYearsDetail
