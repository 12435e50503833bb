/*
 * Answers questions about a layout table and finds the table for a year. Presets are stored as
 * names; boxOf() turns them into positions in boxes, with -1 for an unknown name, and the
 * set-building methods drop that -1 before returning. layoutForYear() joins two sources, the
 * built-in year functions and the tables added at run time, both addressed by their distance from
 * a fixed year.
 */
#include "generation/layouts/LayoutTable.h"

#include <cstddef>
#include <deque>
#include <iterator>

// "46. Rel. Empenho/Natureza" gives 46. A caption without a dot, or starting with one, gives 0, as
// does text before the dot that is no number.
int FileBox::number() const
{
    const qsizetype dot = caption.indexOf(QLatin1Char('.'));
    return dot > 0 ? caption.left(dot).toInt() : 0;
}

const FileBox* LayoutTable::box(int index) const
{
    if (index < 0 || index >= boxCount())
        return nullptr;
    return &boxes[static_cast<size_t>(index)];
}

int LayoutTable::boxIndex(const QString& name) const
{
    for (int i = 0; i < boxCount(); ++i)
        if (boxes[static_cast<size_t>(i)].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int LayoutTable::boxOfWriter(const QString& writer) const
{
    for (int i = 0; i < boxCount(); ++i)
        if (boxes[static_cast<size_t>(i)].writer == writer)
            return i;
    return -1;
}

// The writer is tried first, with exact case, then the box name, ignoring case: "ch0" finds box
// "Ch0", but "gerarAcao" does not find writer "GerarAcao". An empty name skips the writer search,
// so it cannot match a box whose writer is empty.
int LayoutTable::boxOf(const BoxName& name) const
{
    const int byWriter = name.isEmpty() ? -1 : boxOfWriter(name);
    return byWriter >= 0 ? byWriter : boxIndex(name);
}

QStringList LayoutTable::unknownBoxNames() const
{
    QStringList unknown;
    auto check = [&](const BoxName& n) {
        if (boxOf(n) < 0)
            unknown << n;
    };
    for (const auto* list : {&ploa, &orcamento, &dailyOn, &marcarTodosOutsideJanuary})
        for (const BoxName& n : *list)
            check(n);
    for (const auto* rules : {&month, &dailyOff})
        for (const PresetRule& r : *rules)
            check(r.box);
    for (const auto& group : skipV004Groups)
        for (const BoxName& n : group)
            check(n);
    return unknown;
}

namespace {

bool applies(const PresetRule& r, int month, int periodItem)
{
    // A mask of 0 means no restriction. Otherwise the range is checked before the bit is formed,
    // so month 0 or 13 fails a rule limited to some months yet passes one without a limit.
    if (r.months != 0 && (month < 1 || month > 12 || !(r.months & LayoutBits::month(month))))
        return false;
    if (r.periodItems != 0
        && (periodItem < 0 || periodItem > 15 || !(r.periodItems & LayoutBits::item(periodItem))))
        return false;
    return true;
}

} // namespace

std::set<int> LayoutTable::boxesOf(const std::vector<BoxName>& names) const
{
    std::set<int> out;
    for (const BoxName& n : names)
        out.insert(boxOf(n));
    // Unknown names all collapse into the single entry -1, so one erase removes them and callers
    // get valid indexes only.
    out.erase(-1);
    return out;
}

std::set<int> LayoutTable::ticked(const std::vector<PresetRule>& rules, int month, int periodItem) const
{
    std::set<int> out;
    for (const PresetRule& r : rules)
        if (applies(r, month, periodItem))
            out.insert(boxOf(r.box));
    out.erase(-1);
    return out;
}

std::set<int> LayoutTable::budgetPreset(int periodItem) const
{
    return boxesOf(periodItem == 0 ? ploa : orcamento);
}

std::set<int> LayoutTable::monthPreset(int month, int periodItem) const
{
    // this-> is needed because the parameter month hides the rule list of the same name.
    return ticked(this->month, month, periodItem);
}

std::set<int> LayoutTable::dailyOnPreset() const
{
    return boxesOf(dailyOn);
}

std::set<int> LayoutTable::dailyOffPreset(int month, int periodItem) const
{
    return ticked(dailyOff, month, periodItem);
}

std::vector<int> LayoutTable::marcarTodosOutsideJanuaryBoxes() const
{
    std::vector<int> out;
    for (const BoxName& n : marcarTodosOutsideJanuary)
        if (boxOf(n) >= 0)
            out.push_back(boxOf(n));
    return out;
}

std::set<int> LayoutTable::marcarTodos(int month) const
{
    std::set<int> out;
    for (int i = 0; i < boxCount(); ++i)
        out.insert(i);
    // In January every box stays ticked; in other months the listed exceptions are taken out
    // again.
    if (month != 1)
        for (int b : marcarTodosOutsideJanuaryBoxes())
            out.erase(b);
    return out;
}

// True as soon as one group is ticked in full. A group containing an unknown name can never match,
// because -1 is not among the ticked boxes; without groups the answer is false.
bool LayoutTable::skipsV004(const std::set<int>& tickedBoxes) const
{
    for (const auto& group : skipV004Groups) {
        bool all = true;
        for (const BoxName& n : group)
            all = all && tickedBoxes.count(boxOf(n)) > 0;
        if (all)
            return true;
    }
    return false;
}

namespace {

// The tables of the years added after the last at run time, oldest first
// (a deque: a table handed out stays where it is when another is added).
std::deque<LayoutTable>& addedLayouts()
{
    static std::deque<LayoutTable> added;
    return added;
}

} // namespace

const LayoutTable* layoutForYear(int year)
{
    // One table per layout year, oldest first.
    using Layout = const LayoutTable& (*)();
    // Holds functions, not tables, so asking for one year builds that year's table alone.
    static constexpr Layout layouts[] = {
        layout2020, layout2021, layout2022, layout2023, layout2024, layout2025, layout2026,
    };
    static_assert(std::size(layouts) == kLastLayoutYear - kFirstLayoutYear + 1,
                  "every layout year from kFirstLayoutYear to kLastLayoutYear has its layout table, in order");
    if (!isLayoutYear(year))
        return nullptr;
    // Added years are found by position: 2027 is entry 0 and 2028 entry 1, as the last built-in
    // year is 2026.
    if (year > kLastLayoutYear)
        return &addedLayouts()[static_cast<std::size_t>(year - kLastLayoutYear - 1)];
    return &layouts[static_cast<std::size_t>(year - kFirstLayoutYear)]();
}

std::vector<int> layoutYears()
{
    std::vector<int> years;
    for (int y = kFirstLayoutYear; y <= lastLayoutYear(); ++y)
        years.push_back(y);
    return years;
}

// Tables must arrive one per year, in order and without gaps, since layoutForYear() computes the
// position from the year. The deque stores a copy, so the caller's table may go away afterwards.
void addNextLayoutYear(const LayoutTable& table)
{
    LayoutYearsDetail::extendTo(table.year);
    addedLayouts().push_back(table);
}

namespace LayoutBits {

// Appends one rule per name, all with the same masks, and leaves existing rules in place, so
// repeated calls build up a preset. fromLatin1 suits the plain ASCII writer names used by the
// layouts.
void add(std::vector<PresetRule>& rules, std::initializer_list<const char*> boxes, std::uint16_t months,
         std::uint16_t items)
{
    for (const char* b : boxes)
        rules.push_back(PresetRule{QString::fromLatin1(b), months, items});
}

} // namespace LayoutBits
