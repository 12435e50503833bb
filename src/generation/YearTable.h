#pragma once

#include "generation/LayoutYears.h"
#include "platform/services/Errors.h"

#include <QString>
#include <initializer_list>
#include <set>
#include <vector>

// What differs between the layout years of one thing (a court file's label,
// record table and query; a code table's edition), one row per group of
// years that share it:
//
//   const YearTable<Edition> kEditions{"GerarDotacao", {
//       {2026, kLastLayoutYear, {...}},
//       {2024, 2025, {...}},
//       {kFirstLayoutYear, 2023, {...}},
//   }};
//   const Edition& e = kEditions.at(dm.year());
//
// A year no row covers is refused with a message naming the table, never
// taken as the nearest year that has one.
template <class T>
class YearTable {
public:
    struct Group {
        int from;
        int to;
        T value;
    };

    YearTable(QString name, std::initializer_list<Group> groups) : m_name(std::move(name)), m_groups(groups) {}
    YearTable(QString name, std::vector<Group> groups) : m_name(std::move(name)), m_groups(std::move(groups)) {}

    // One row per year from..to, each made by `make(year)`: for a writer
    // whose years differ step by step (a ladder of "if (year <= 2024)").
    template <class Make>
    static YearTable eachYear(QString name, int from, int to, Make make)
    {
        std::vector<Group> groups;
        for (int y = from; y <= to; ++y)
            groups.push_back({y, y, make(y)});
        return YearTable(std::move(name), std::move(groups));
    }

    const QString& name() const { return m_name; }

    // The row of the year; nullptr when no row covers it.
    const T* find(int year) const
    {
        for (const Group& g : m_groups)
            if (year >= g.from && year <= g.to)
                return &g.value;
        return nullptr;
    }
    // The row of the year; AppError when no row covers it.
    const T& at(int year) const
    {
        if (const T* v = find(year))
            return *v;
        throw AppError(QStringLiteral("O leiaute %1 não define \"%2\".").arg(year).arg(m_name));
    }
    bool covers(int year) const { return find(year) != nullptr; }
    // Every year some row covers, oldest first.
    std::vector<int> years() const
    {
        std::set<int> out;
        for (const Group& g : m_groups)
            for (int y = g.from; y <= g.to; ++y)
                out.insert(y);
        return std::vector<int>(out.begin(), out.end());
    }
    const std::vector<Group>& groups() const { return m_groups; }

private:
    QString m_name;
    std::vector<Group> m_groups;
};
