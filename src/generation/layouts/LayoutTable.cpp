#include "generation/layouts/LayoutTable.h"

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

namespace {

bool applies(const PresetRule& r, int month, int periodItem)
{
    if (r.months != 0 && (month < 1 || month > 12 || !(r.months & LayoutBits::month(month))))
        return false;
    if (r.periodItems != 0
        && (periodItem < 0 || periodItem > 15 || !(r.periodItems & LayoutBits::item(periodItem))))
        return false;
    return true;
}

std::set<int> ticked(const std::vector<PresetRule>& rules, int month, int periodItem)
{
    std::set<int> out;
    for (const PresetRule& r : rules)
        if (applies(r, month, periodItem))
            out.insert(r.box);
    return out;
}

} // namespace

std::set<int> LayoutTable::budgetPreset(int periodItem) const
{
    const std::vector<int>& v = periodItem == 0 ? ploa : orcamento;
    return std::set<int>(v.begin(), v.end());
}

std::set<int> LayoutTable::monthPreset(int month, int periodItem) const
{
    return ticked(this->month, month, periodItem);
}

std::set<int> LayoutTable::dailyOnPreset() const
{
    return std::set<int>(dailyOn.begin(), dailyOn.end());
}

std::set<int> LayoutTable::dailyOffPreset(int month, int periodItem) const
{
    return ticked(dailyOff, month, periodItem);
}

std::set<int> LayoutTable::marcarTodos(int month) const
{
    std::set<int> out;
    for (int i = 0; i < boxCount(); ++i)
        out.insert(i);
    if (month != 1)
        for (int b : marcarTodosOutsideJanuary)
            out.erase(b);
    return out;
}

bool LayoutTable::skipsV004(const std::set<int>& tickedBoxes) const
{
    for (const auto& group : skipV004Groups) {
        bool all = true;
        for (int b : group)
            all = all && tickedBoxes.count(b) > 0;
        if (all)
            return true;
    }
    return false;
}

const LayoutTable* layoutForYear(int year)
{
    switch (year) {
    case 2020: return &layout2020();
    case 2021: return &layout2021();
    case 2022: return &layout2022();
    case 2023: return &layout2023();
    case 2024: return &layout2024();
    case 2025: return &layout2025();
    case 2026: return &layout2026();
    default: return nullptr;
    }
}

std::vector<int> layoutYears()
{
    return {2020, 2021, 2022, 2023, 2024, 2025, 2026};
}

namespace LayoutBits {

void addRange(std::vector<PresetRule>& rules, int from, int to, std::uint16_t months,
              std::uint16_t items)
{
    for (int b = from; b <= to; ++b)
        rules.push_back(PresetRule{b, months, items});
}

void addRange(std::vector<int>& boxes, int from, int to)
{
    for (int b = from; b <= to; ++b)
        boxes.push_back(b);
}

} // namespace LayoutBits
