#include "generation/LayoutYears.h"
#include "generation/WriterRegistry.h"
#include "generation/YearTable.h"
#include "generation/layouts/LayoutTable.h"
#include "shell/MenuRules.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>

namespace {

using Table = YearTable<int>;

struct TableCase {
    const char* what;
    std::vector<Table::Group> rows;
    const char* fault;  // what the refusal says; nullptr: the rows are sound
};

} // namespace

// A year table's rows are its claim: one run of layout years, each year in
// one row. A row that breaks it would have a year written by the wrong
// edition (the first row that happens to cover it) or refused in a run as
// "not defined" though the table seems to define it.
TEST(LayoutYears, AYearTableIsRefusedWhenItsRowsDoNotCoverTheYearsTheyClaim)
{
    const int first = kFirstLayoutYear;
    const int last = kLastLayoutYear;
    const std::vector<TableCase> cases = {
        {"rows from the first to the last layout year", {{2024, last, 3}, {2022, 2023, 2}, {first, 2021, 1}}, nullptr},
        {"a table that starts at a later year", {{2025, last, 2}, {2024, 2024, 1}}, nullptr},
        {"a file the court dropped", {{2021, 2022, 2}, {first, 2020, 1}}, nullptr},
        {"a row that ends before it starts", {{2025, 2024, 2}, {first, 2023, 1}}, "ends before it starts"},
        {"two rows that cover one year", {{2024, last, 2}, {first, 2024, 1}}, "covers 2024, which an earlier row covers"},
        {"a year between two rows", {{2025, last, 2}, {first, 2023, 1}}, "no row covers 2024"},
        {"a row past the last layout year", {{2024, last + 1, 2}, {first, 2023, 1}}, "not within the layout years"},
        {"a row before the first layout year", {{2022, last, 2}, {first - 1, 2021, 1}}, "not within the layout years"},
        {"no row", {}, "no row"},
    };
    for (const TableCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Table table(QStringLiteral("GerarTeste"), c.rows);
        if (!c.fault) {
            EXPECT_TRUE(table.fault().isEmpty()) << table.fault().toStdString();
            std::set<int> claimed;
            for (const Table::Group& g : c.rows)
                for (int y = g.from; y <= g.to; ++y) {
                    claimed.insert(y);
                    EXPECT_EQ(table.at(y), g.value) << y;
                }
            const std::vector<int> years = table.years();
            EXPECT_EQ(std::set<int>(years.begin(), years.end()), claimed);
            // A layout year the table does not claim is refused by name.
            for (int y : layoutYears())
                if (!claimed.count(y)) {
                    try {
                        table.at(y);
                        ADD_FAILURE() << y << " was not refused";
                    } catch (const AppError& e) {
                        EXPECT_EQ(e.message(), QStringLiteral("O leiaute %1 não define \"GerarTeste\".").arg(y));
                    }
                }
            continue;
        }
        EXPECT_TRUE(table.fault().contains(QLatin1String(c.fault))) << table.fault().toStdString();
        // Every reading of the table refuses it, registration (years) included.
        try {
            table.years();
            ADD_FAILURE() << "years() did not refuse the table";
        } catch (const std::logic_error& e) {
            EXPECT_NE(std::string(e.what()).find("GerarTeste"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
        }
        for (const Table::Group& g : c.rows)
            EXPECT_THROW(table.find(g.from), std::logic_error) << g.from;
        EXPECT_THROW(table.at(last), std::logic_error);
    }
}

// Which years exist is said once: the layouts, their list, the main window's
// "Gerar Arquivos" and the year tables read it, and no year outside it has a
// layout.
TEST(LayoutYears, EveryLayoutYearHasItsLayoutAndNoOtherYearHasOne)
{
    const std::vector<int> years = layoutYears();
    ASSERT_FALSE(years.empty());
    EXPECT_EQ(years.front(), kFirstLayoutYear);
    EXPECT_EQ(years.back(), kLastLayoutYear);
    EXPECT_EQ(static_cast<int>(years.size()), kLastLayoutYear - kFirstLayoutYear + 1);
    for (int y = kFirstLayoutYear - 2; y <= kLastLayoutYear + 2; ++y) {
        SCOPED_TRACE(y);
        const bool exists = y >= kFirstLayoutYear && y <= kLastLayoutYear;
        EXPECT_EQ(isLayoutYear(y), exists);
        EXPECT_EQ(MenuRules::generatorAvailable(y), exists);
        const LayoutTable* layout = layoutForYear(y);
        ASSERT_EQ(layout != nullptr, exists);
        if (layout) {
            EXPECT_EQ(layout->year, y);
            EXPECT_EQ(layout->windowCaption, QStringLiteral("frmGeraArquivoTXT_%1").arg(y));
        }
    }
}

// What the layout tables and the writers' year tables claim agrees: a box of
// a year's window has its writer's edition for that year, a writer is
// registered only for years whose window has its box, and a writer's years
// are one run of layout years (a table whose rows break it is refused when
// it is registered, so registerAllWriters throws).
TEST(LayoutYears, EveryBoxOfEveryYearHasItsWriterAndEveryWriterItsBox)
{
    ASSERT_NO_THROW(registerAllWriters());
    const WriterRegistry& registry = WriterRegistry::instance();
    std::map<QString, std::set<int>> yearsOf;
    for (int year : layoutYears()) {
        SCOPED_TRACE(year);
        const LayoutTable& layout = *layoutForYear(year);
        std::set<QString> boxWriters;
        for (const FileBox& box : layout.boxes)
            if (!box.writer.isEmpty()) {
                boxWriters.insert(box.writer);
                EXPECT_TRUE(registry.contains(year, box.writer))
                    << "the box " << box.caption.toStdString() << " calls " << box.writer.toStdString()
                    << ", which has no edition for " << year;
            }
        for (const QString& id : registry.writers(year)) {
            yearsOf[id].insert(year);
            EXPECT_TRUE(boxWriters.count(id)) << id.toStdString() << " is registered for " << year
                                              << ", whose window has no box for it";
        }
    }
    for (const auto& [id, years] : yearsOf) {
        SCOPED_TRACE(id.toStdString());
        EXPECT_EQ(*years.rbegin() - *years.begin() + 1, static_cast<int>(years.size()))
            << "the years of " << id.toStdString() << " leave a year out";
    }
}
