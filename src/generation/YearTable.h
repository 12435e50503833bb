#pragma once

#include "shell/LayoutYears.h"
#include "platform/services/Errors.h"

#include <QString>
#include <initializer_list>
#include <set>
#include <stdexcept>
#include <string>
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
// taken as the nearest year that has one. A year added after the last at run
// time (addNextLayoutYear) is covered by the row that reaches
// kLastLayoutYear, as the next year is when the recipe adds it.
//
// The rows are the table's claim: they cover one run of layout years, each
// year once. A row that ends before it starts, a year two rows cover, a year
// left out between two rows or a year that is not a layout year
// (LayoutYears.h) is a writer's fault: the table is refused whenever it is
// read (std::logic_error, naming the table and the row), so that every test
// that registers or runs the writers fails, never a year written by the
// wrong row.
template <class T>
class YearTable {
public:
    struct Group {
        int from;
        int to;
        T value;
    };

    YearTable(QString name, std::initializer_list<Group> groups)
        : m_name(std::move(name)), m_groups(groups), m_fault(faultOf(m_groups))
    {
    }
    YearTable(QString name, std::vector<Group> groups)
        : m_name(std::move(name)), m_groups(std::move(groups)), m_fault(faultOf(m_groups))
    {
    }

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
        refuseIfFaulty();
        const int y = layoutYearOfTables(year);
        for (const Group& g : m_groups)
            if (y >= g.from && y <= g.to)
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
        refuseIfFaulty();
        std::set<int> out;
        for (const Group& g : m_groups)
            for (int y = g.from; y <= g.to; ++y)
                out.insert(y);
        if (out.count(kLastLayoutYear))
            for (int y = kLastLayoutYear + 1; y <= lastLayoutYear(); ++y)
                out.insert(y);
        return std::vector<int>(out.begin(), out.end());
    }
    const std::vector<Group>& groups() const { return m_groups; }

    // What is wrong with the rows (see above); empty when nothing is.
    const QString& fault() const { return m_fault; }

private:
    static QString faultOf(const std::vector<Group>& groups)
    {
        const auto row = [](const Group& g) { return QStringLiteral("%1-%2").arg(g.from).arg(g.to); };
        std::set<int> covered;
        for (const Group& g : groups) {
            if (g.from > g.to)
                return QStringLiteral("the row %1 ends before it starts").arg(row(g));
            if (g.from < kFirstLayoutYear || g.to > kLastLayoutYear)
                return QStringLiteral("the row %1 is not within the layout years %2-%3")
                    .arg(row(g))
                    .arg(kFirstLayoutYear)
                    .arg(kLastLayoutYear);
            for (int y = g.from; y <= g.to; ++y)
                if (!covered.insert(y).second)
                    return QStringLiteral("the row %1 covers %2, which an earlier row covers").arg(row(g)).arg(y);
        }
        if (covered.empty())
            return QStringLiteral("no row");
        if (*covered.rbegin() - *covered.begin() + 1 != static_cast<int>(covered.size()))
            for (int y = *covered.begin(); y <= *covered.rbegin(); ++y)
                if (!covered.count(y))
                    return QStringLiteral("no row covers %1, between the rows that cover %2 and %3")
                        .arg(y)
                        .arg(*covered.begin())
                        .arg(*covered.rbegin());
        return QString();
    }

    void refuseIfFaulty() const
    {
        if (!m_fault.isEmpty())
            throw std::logic_error(("the year table \"" + m_name + "\": " + m_fault).toStdString());
    }

    QString m_name;
    std::vector<Group> m_groups;
    QString m_fault;
};
