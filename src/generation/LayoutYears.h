#pragma once

// The layout years the program writes the court's files for: every year
// from the first to the last, each with its layout table (layouts/), its
// generator window and its writers. Every year table, every loop over the
// years and every bound ("is there a generator for this exercise?") reads
// these two, never a year of its own: a table whose last row reaches the
// last layout year says so with kLastLayoutYear, so that the next year
// starts as a copy of the last one until its own rows say otherwise.
// docs/generation-writer-frame.md says how to add the next year.
inline constexpr int kFirstLayoutYear = 2020;
inline constexpr int kLastLayoutYear = 2026;

// Whether the program has a layout for the year.
constexpr bool isLayoutYear(int year)
{
    return year >= kFirstLayoutYear && year <= kLastLayoutYear;
}
