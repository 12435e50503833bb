/*
 * Holds each layout year's box tables, presets, switches and messages to values written out by
 * hand, so that an edit meant for one year shows up if it reaches another. The preset cases name a
 * year and a preset, run() turns that into a call on the year's LayoutTable, and the set of box
 * positions that comes back is compared whole. The other tests read the layout's fields directly,
 * or pass its switches on to the period code, the run variables and the message builders. Expected
 * sets use box positions counted from 0, not the numbers shown in captions.
 */
#include "generation/RunVariables.h"
#include "generation/layouts/LayoutTable.h"

#include <gtest/gtest.h>

namespace {

// Both ends are included: range(0, 3) is 0, 1, 2, 3. If from is greater than to, the set is empty.
std::set<int> range(int from, int to)
{
    std::set<int> s;
    for (int b = from; b <= to; ++b)
        s.insert(b);
    return s;
}

// A box named in two parts is kept once, so a result can be smaller than the sum of its parts.
std::set<int> join(std::initializer_list<std::set<int>> parts)
{
    std::set<int> s;
    for (const auto& p : parts)
        s.insert(p.begin(), p.end());
    return s;
}

// Works on its own copy of the set, so the shared month and daily sets can be passed in unchanged.
// Erasing a box that is not there does nothing.
std::set<int> without(std::set<int> s, std::initializer_list<int> boxes)
{
    for (int b : boxes)
        s.erase(b);
    return s;
}

// The order matters: describe() uses the enumerator's value as an index into its list of names, so
// a new preset needs its name at the same place there.
enum class Preset { Budget, Month, DailyOn, DailyOff, MarcarTodos };

struct PresetCase {
    int year;
    Preset preset;
    int month;        // 1..12, 0 for none
    int periodItem;   // index of the period list
    std::set<int> expected;
};

// Passes on just what the preset takes. Budget ignores the month, MarcarTodos ignores the period
// item and DailyOn ignores both, so the 0 and -1 in such rows are fillers and do not affect the
// result.
std::set<int> run(const LayoutTable& l, const PresetCase& c)
{
    switch (c.preset) {
    case Preset::Budget: return l.budgetPreset(c.periodItem);
    case Preset::Month: return l.monthPreset(c.month, c.periodItem);
    case Preset::DailyOn: return l.dailyOnPreset();
    case Preset::DailyOff: return l.dailyOffPreset(c.month, c.periodItem);
    case Preset::MarcarTodos: return l.marcarTodos(c.month);
    }
    // Reached only with a value outside the enumeration. The switch has no default, which lets a
    // compiler warn when a new preset is left out of it.
    return {};
}

// The month sets written out box by box for each year (index of the list:
// January 2, May 6, June 7, July 8, December 13).
const std::set<int> month2026 = join({range(0, 3), {25, 26, 36, 37, 38, 40}, range(43, 51)});
const std::set<int> month2025 = join({range(0, 3), range(16, 21), range(25, 33), {36, 37, 38, 40}, range(42, 52)});
// Stops at box 43 where 2025 goes on from 42 to 52, and has 39 in every month, which 2025 adds
// only in December. That makes 4 + 6 + 9 + 5 = 24 boxes, the count expected for May below.
const std::set<int> month2024 = join({range(0, 3), range(16, 21), range(25, 33), {36, 37, 38, 39, 43}});
const std::set<int> month2023 = join({{6, 7}, range(10, 27), {29, 30}, range(34, 41), {44, 45}});
const std::set<int> month2022 = join({{6, 7}, range(10, 27), {29, 30}, range(34, 41), {44}});
// Box 31 is part of the plain month here. The daily off rows of 2022 and 2023 have to add 31 to
// their month set, while those of 2021 do not.
const std::set<int> month2021 = join({{6, 7}, range(10, 27), {29, 30, 31}, range(34, 41)});
const std::set<int> daily2026 = join({range(0, 5), range(7, 23), range(27, 35), {42, 52}});
// Also the expected daily set of 2024.
const std::set<int> daily2025 = join({range(0, 5), range(7, 15), {22, 23, 34, 35}});
// Also the expected daily set of 2022, 2021 and 2020, so a change to it moves four years at once.
const std::set<int> daily2023 = join({{4, 5}, range(9, 18), {32, 33}, range(35, 40)});

const PresetCase kCases[] = {
    // 2026
    {2026, Preset::Budget, 1, 0, {0, 1, 2, 3, 6}},
    {2026, Preset::Budget, 1, 1, {0, 1, 2, 3, 6}},
    {2026, Preset::Month, 2, 3, month2026},
    {2026, Preset::Month, 1, 2, join({month2026, {6, 24, 41}})},
    {2026, Preset::Month, 12, 13, join({month2026, {39}})},
    {2026, Preset::DailyOn, 0, -1, daily2026},
    {2026, Preset::DailyOff, 3, -1, month2026},
    {2026, Preset::MarcarTodos, 0, -1, without(range(0, 52), {0, 10, 30})},
    {2026, Preset::MarcarTodos, 1, 2, range(0, 52)},
    // 2025
    {2025, Preset::Budget, 1, 0, {0, 1, 2, 3, 6}},
    {2025, Preset::Month, 5, 6, month2025},
    {2025, Preset::Month, 1, 2, join({month2025, {6, 24, 41}})},
    {2025, Preset::Month, 12, 13, join({month2025, {39}})},
    {2025, Preset::DailyOn, 0, -1, daily2025},
    {2025, Preset::DailyOff, 3, -1, month2025},
    {2025, Preset::MarcarTodos, 4, 5, without(range(0, 52), {0, 10, 30})},
    // 2024
    {2024, Preset::Budget, 1, 1, {0, 1, 2, 3, 6}},
    {2024, Preset::Month, 5, 6, month2024},
    {2024, Preset::Month, 1, 2, join({month2024, {6, 24, 42}})},
    {2024, Preset::Month, 7, 8, join({month2024, {40, 41}})},
    {2024, Preset::Month, 12, 13, month2024},
    {2024, Preset::DailyOn, 0, -1, daily2025},
    {2024, Preset::DailyOff, 3, -1, month2024},
    {2024, Preset::DailyOff, 1, -1, join({month2024, {24, 40, 41, 42}})},
    {2024, Preset::DailyOff, 7, -1, month2024},
    {2024, Preset::MarcarTodos, 3, 4, without(range(0, 51), {0, 10, 30})},
    {2024, Preset::MarcarTodos, 1, 2, range(0, 51)},
    // 2023
    {2023, Preset::Budget, 1, 0, {0, 1, 2, 3, 8}},
    {2023, Preset::Budget, 1, 1, {0, 1, 2, 3}},
    {2023, Preset::Month, 5, 6, month2023},
    {2023, Preset::Month, 1, 2, join({month2023, {8, 28}})},
    {2023, Preset::Month, 6, 7, join({month2023, {43}})},
    {2023, Preset::Month, 7, 8, join({month2023, {43}})},
    {2023, Preset::Month, 12, 13, join({month2023, {42}})},
    {2023, Preset::DailyOn, 0, -1, daily2023},
    {2023, Preset::DailyOff, 3, -1, join({month2023, {31}})},
    {2023, Preset::DailyOff, 1, -1, join({month2023, {28, 31}})},
    {2023, Preset::DailyOff, 12, -1, join({month2023, {31, 42}})},
    {2023, Preset::MarcarTodos, 3, 4, without(range(0, 45), {0, 10, 30})},
    // 2022
    {2022, Preset::Budget, 1, 0, {0, 1, 2, 3, 8}},
    {2022, Preset::Month, 5, 6, month2022},
    {2022, Preset::Month, 1, 2, join({month2022, {8, 28, 42}})},
    {2022, Preset::Month, 12, 13, join({month2022, {42}})},
    {2022, Preset::Month, 6, 7, join({month2022, {43}})},
    {2022, Preset::DailyOn, 0, -1, daily2023},
    {2022, Preset::DailyOff, 1, -1, join({month2022, {28, 31, 42}})},
    {2022, Preset::DailyOff, 2, -1, join({month2022, {31}})},
    {2022, Preset::MarcarTodos, 1, 2, range(0, 44)},
    // 2021
    {2021, Preset::Budget, 1, 0, {0, 1, 2, 3, 8}},
    {2021, Preset::Budget, 1, 1, {0, 1, 2, 3}},
    {2021, Preset::Month, 5, 6, month2021},
    {2021, Preset::Month, 1, 2, join({month2021, {8, 28, 42}})},
    {2021, Preset::Month, 6, 7, join({month2021, {43}})},
    {2021, Preset::Month, 12, 13, month2021},
    {2021, Preset::DailyOn, 0, -1, daily2023},
    {2021, Preset::DailyOff, 1, -1, join({month2021, {28, 42}})},
    {2021, Preset::DailyOff, 6, 7, join({month2021, {43}})},
    {2021, Preset::MarcarTodos, 3, 4, without(range(0, 43), {0, 10, 30})},
    // 2020 is 2021's
    {2020, Preset::Month, 1, 2, join({month2021, {8, 28, 42}})},
    {2020, Preset::DailyOn, 0, -1, daily2023},
    {2020, Preset::MarcarTodos, 1, 2, range(0, 43)},
};

// Names the failing row in the test output, as the compared sets alone do not tell which year or
// preset they came from.
QString describe(const PresetCase& c)
{
    static const char* names[] = {"budget", "month", "daily on", "daily off", "Marcar Todos"};
    return QStringLiteral("%1 %2 month %3 item %4")
        .arg(c.year)
        .arg(names[static_cast<int>(c.preset)])
        .arg(c.month)
        .arg(c.periodItem);
}

} // namespace

// A year without a layout ends the test at once, because the pointer is dereferenced next. A wrong
// set is only recorded, so one run reports all the rows that differ.
TEST(Layouts, PresetsTickTheBoxesOfEachYear)
{
    for (const PresetCase& c : kCases) {
        const LayoutTable* l = layoutForYear(c.year);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(run(*l, c), c.expected) << describe(c).toStdString();
    }
}

// Guards against a slip in the hand-written sets themselves. January 2026 is the 19 boxes of
// month2026 plus 6, 24 and 41, which gives 22. The July 2021 count has no matching row in kCases,
// so it is checked only here.
TEST(Layouts, PresetCountsOfEachYear)
{
    // The counts the window shows, for a quick reading of the tables above.
    struct { int year, month, item; size_t count; } counts[] = {
        {2026, 1, 2, 22}, {2026, 12, 13, 20}, {2026, 3, 4, 19},
        {2025, 1, 2, 37}, {2025, 12, 13, 35}, {2025, 5, 6, 34},
        {2024, 1, 2, 27}, {2024, 7, 8, 26}, {2024, 5, 6, 24},
        {2023, 5, 6, 32}, {2022, 5, 6, 31}, {2022, 1, 2, 34},
        {2021, 5, 6, 31}, {2021, 1, 2, 34}, {2021, 7, 8, 32},
    };
    for (const auto& c : counts)
        EXPECT_EQ(layoutForYear(c.year)->monthPreset(c.month, c.item).size(), c.count)
            << c.year << " month " << c.month;
    // The 34 of 2026 is 6 + 17 + 9 + 2, the four parts of daily2026.
    const struct { int year; size_t daily; } dailies[] = {
        {2026, 34}, {2025, 19}, {2024, 19}, {2023, 20}, {2022, 20}, {2021, 20}, {2020, 20}};
    for (const auto& d : dailies)
        EXPECT_EQ(layoutForYear(d.year)->dailyOnPreset().size(), d.daily) << d.year;
}

TEST(Layouts, FileTablesOfEachYear)
{
    // One row per year. 2020 has the same presets as 2021 but not the same table: its box 12
    // writes Estornos.txt, not Estorno.txt.
    const struct {
        int year;
        int boxes;
        int commitments, liquidations;
        const char* box12File;
        const char* programsFile;
        const char* lastCaption;
    } tables[] = {
        {2026, 53, 7, 9, "EstornoPagamento.txt", "Programas.txt", "59. Mov. Contas Bancárias"},
        {2025, 53, 7, 9, "EstornoPagamento.txt", "Programas.txt", "59. Mov. Contas Bancárias"},
        {2024, 52, 7, 9, "EstornoPagamento.txt", "Programas.txt", "57. Farmácia"},
        {2023, 46, 11, 13, "Estorno.txt", "Programas.txt", "46. Responsável SIAFIC"},
        {2022, 45, 11, 13, "Estorno.txt", "Programas.txt", "45. Saldo Mensal CO"},
        {2021, 44, 11, 13, "Estorno.txt", "Programa.txt", "44. Rel Empenho/Tipo Meta"},
        {2020, 44, 11, 13, "Estornos.txt", "Programa.txt", "44. Rel Empenho/Tipo Meta"},
    };
    for (const auto& t : tables) {
        const LayoutTable* l = layoutForYear(t.year);
        ASSERT_NE(l, nullptr) << t.year;
        // Catches a layout built from another year's that kept the other year's number.
        EXPECT_EQ(l->year, t.year);
        EXPECT_EQ(l->boxCount(), t.boxes) << t.year;
        EXPECT_EQ(l->boxOfWriter("GerarEmpenhos"), t.commitments) << t.year;
        EXPECT_EQ(l->boxOfWriter("GerarLiquidacao"), t.liquidations) << t.year;
        EXPECT_EQ(l->box(12)->fileName, QString::fromUtf8(t.box12File)) << t.year;
        EXPECT_EQ(l->box(1)->fileName, QString::fromUtf8(t.programsFile)) << t.year;
        EXPECT_EQ(l->box(1)->ploaFileName, "PloaPrograma.txt") << t.year;
        EXPECT_EQ(l->boxes.back().caption, QString::fromUtf8(t.lastCaption)) << t.year;
        // Every name a preset or rule gives is a box of the year.
        EXPECT_TRUE(l->unknownBoxNames().isEmpty()) << t.year << " " << l->unknownBoxNames().join(' ').toStdString();
        // Box names follow the window's components: "Ch<n>" or "ch<n>".
        for (int i = 0; i < l->boxCount(); ++i)
            EXPECT_EQ(l->box(i)->name.mid(2).toInt(), i) << t.year;
        // Every box with a writer has a file; draft-budget names only on
        // the five draft-budget files.
        int drafts = 0;
        for (const FileBox& b : l->boxes) {
            // Both are set or both are empty: a box without a writer must not name a file either.
            EXPECT_EQ(b.writer.isEmpty(), b.fileName.isEmpty()) << t.year << " " << b.caption.toStdString();
            drafts += b.ploaFileName.isEmpty() ? 0 : 1;
        }
        EXPECT_EQ(drafts, 5) << t.year;
    }
    // The years just outside the range give a null pointer, which callers have to test before use.
    EXPECT_EQ(layoutForYear(kFirstLayoutYear - 1), nullptr);
    EXPECT_EQ(layoutForYear(kLastLayoutYear + 1), nullptr);
    // Captions and numbers as the window shows them.
    EXPECT_EQ(layout2026().box(37)->caption, "38. Rel. Empenho/Licitação");
    // Position and shown number drift apart: box 37 is captioned 38, but box 51 is captioned 58.
    // number() gives the shown one, while box() and the presets take the position.
    EXPECT_EQ(layout2026().box(51)->caption, "58. Rel. Liquidação/Pagto");
    EXPECT_EQ(layout2026().box(51)->number(), 58);
    // The names start with "Ch" or "ch", so finding "CH42" shows that the lookup ignores case.
    EXPECT_EQ(layout2026().boxIndex("CH42"), 42);
    EXPECT_EQ(layout2024().box(47)->caption, "53. Abastecimentos");
    // Boxes without a writer in 2022 and 2023.
    for (int year : {2022, 2023})
        for (int b : {30, 31, 34})
            EXPECT_TRUE(layoutForYear(year)->box(b)->writer.isEmpty()) << year << " " << b;
    // In 2021 box 30 does have a writer. month2022 and month2023 still tick 30 and 34, which have
    // none in those years, so a ticked box does not imply a file to write.
    EXPECT_EQ(layout2021().box(30)->writer, "GerarDiarioFinanceiro");
}

// Most switches change at one year and keep their value afterwards, which the loop states as a
// comparison with the year. A layout added after 2026 is therefore held to the same values as 2026
// until a condition is changed.
TEST(Layouts, ChecksAndSwitchesOfEachYear)
{
    EXPECT_EQ(layout2026().relationshipChecks.size(), 6u);
    EXPECT_EQ(layout2024().relationshipChecks.size(), 6u);
    EXPECT_EQ(layout2023().relationshipChecks.size(), 2u);
    EXPECT_EQ(layout2022().relationshipChecks.size(), 2u);
    EXPECT_EQ(layout2021().relationshipChecks, std::vector<RelationshipCheck>{RelationshipCheck::BudgetUnits});

    EXPECT_EQ(layout2026().requiredCodeTables.at(3), "ZUDAZ_SUBELEMDESP_2026.XML");
    EXPECT_EQ(layout2025().requiredCodeTables.at(3), "ZUDAZ_SUBELEMDESP_2025.XML");
    // Compared as a list, so the order counts too. The year in a file name is not the layout year:
    // 2024 asks for tables of 2014, 2022 and 2024.
    EXPECT_EQ(layout2024().requiredCodeTables,
              (QStringList{"ZUDAZ_DESPESAEXT_2014.XML", "ZUDAZ_PLANOCONTAS_2024.XML",
                           "ZUDAZ_ELEMDESP_2022.XML", "ZUDAZ_SUBELEMDESP_2022.XML",
                           "ZUDAZ_RECEITAEXT_2014.XML", "ZUDAZ_FONTE_RECURSO_2022.XML",
                           "ZUDAZ_FONTE_RECURSO_2024.XML"}));
    // Without a check there is also no list of files, and the two must change together.
    EXPECT_EQ(layout2023().codeTableCheck, CodeTableCheck::None);
    EXPECT_TRUE(layout2023().requiredCodeTables.isEmpty());
    EXPECT_EQ(layout2022().codeTableCheck, CodeTableCheck::BeforeOtherChecks);
    EXPECT_EQ(layout2022().requiredCodeTables, QStringList{"ZUDAZ_SUBELEMDESP_2022.XML"});
    EXPECT_EQ(layout2021().requiredCodeTables, QStringList{"ZUDAZ_SUBELEMDESP_2021.XML"});
    // 2020 asks for the 2019 table, so the name cannot be derived from the layout's year.
    EXPECT_EQ(layout2020().requiredCodeTables, QStringList{"ZUDAZ_SUBELEMDESP_2019.XML"});

    EXPECT_EQ(layout2026().unsplitPaymentsMessage, UnsplitPaymentsMessage::MenuItem8);
    EXPECT_EQ(layout2025().unsplitPaymentsMessage, UnsplitPaymentsMessage::MenuItem8);
    EXPECT_EQ(layout2024().unsplitPaymentsMessage, UnsplitPaymentsMessage::MenuItem6);
    EXPECT_EQ(layout2021().unsplitPaymentsMessage, UnsplitPaymentsMessage::MenuItem6WithList);
    EXPECT_EQ(layout2020().unsplitPaymentsMessage, UnsplitPaymentsMessage::MenuItem6);
    EXPECT_EQ(layout2025().noBoxBehaviour, NoBoxBehaviour::Information);
    EXPECT_EQ(layout2024().noBoxBehaviour, NoBoxBehaviour::WarningAndSelection);

    for (int y : layoutYears()) {
        const LayoutTable& l = *layoutForYear(y);
        EXPECT_EQ(l.signedMoney, y <= 2022) << y;
        EXPECT_EQ(l.consolidatedStartsGrayed, y <= 2023) << y;
        EXPECT_EQ(l.entityLookupReadsType, y >= 2024) << y;
        EXPECT_EQ(l.errorLogRevealsGrid, y <= 2022) << y;
        EXPECT_EQ(l.v004ByLinkCode, y <= 2021) << y;
        EXPECT_EQ(l.ploaPeriodCodeIsMonthYear, y == 2020) << y;
        EXPECT_EQ(l.statusImages, y == 2020) << y;
        EXPECT_EQ(l.windowCaption, QStringLiteral("frmGeraArquivoTXT_%1").arg(y));
        // The switch that skips V004 and V006 reads the same positions every year.
        EXPECT_TRUE(l.skipsV004({1, 32, 33})) << y;
        EXPECT_TRUE(l.skipsV004({2, 32, 33, 40})) << y;
        EXPECT_FALSE(l.skipsV004({1, 2, 32})) << y;
    }
    // The 2021 daily set has 32 and 33 but neither 1 nor 2, so V004 still runs. The 2026 set has
    // 1, 2, 32 and 33, so it is skipped.
    EXPECT_FALSE(layout2021().skipsV004(layout2021().dailyOnPreset()));
    EXPECT_TRUE(layout2026().skipsV004(layout2026().dailyOnPreset()));
}

TEST(Layouts, PeriodCodesAndRunVariables)
{
    const QDate jan(2026, 1, 31);
    // Item 0 gives the year alone, unless the layout's switch asks for month and year, as in 2020.
    // Other items give month and year, and a daily run, the first argument, gives day, month and
    // year.
    EXPECT_EQ(codigoPeriodo(false, 0, jan, layout2026().ploaPeriodCodeIsMonthYear), "2026");
    EXPECT_EQ(codigoPeriodo(false, 0, QDate(2020, 1, 31), layout2020().ploaPeriodCodeIsMonthYear), "012020");
    EXPECT_EQ(codigoPeriodo(false, 1, jan, false), "012026");
    EXPECT_EQ(codigoPeriodo(false, 4, QDate(2026, 3, 31), false), "032026");
    EXPECT_EQ(codigoPeriodo(true, -1, QDate(2026, 3, 15), false), "15032026");

    // Before a period is set, the month texts are empty and the run does not count as starting in
    // January.
    RunVariables v;
    EXPECT_EQ(v.mesInicial(), "");
    EXPECT_EQ(v.mesAno(), "");
    EXPECT_FALSE(startsInJanuary(v));
    v.setPeriodo(QDate(2026, 3, 1), QDate(2026, 3, 31), 4);
    EXPECT_EQ(v.mesAno(), "032026");
    EXPECT_EQ(v.mesInicial(), "03");
    v.wCaminho = "/saida/";
    v.setUnidadeGestora("201001");
    EXPECT_EQ(v.unidadeGestora, 201001);
    // Builds the prefix from what was set before, so the period, the court unit and the path have
    // to come first: "201001" and "032026" give "201001032026", and the path goes in front of
    // that. The companies keep the order given and are not sorted.
    v.prepararExecucao({3, 1, 12}, false);
    EXPECT_EQ(v.wPrefixo, "201001032026");
    EXPECT_EQ(v.wCaminhoPrefixo, "/saida/201001032026");
    EXPECT_EQ(v.wListaEmpresas, "3,1,12");
    EXPECT_EQ(v.empresas, (std::vector<int>{3, 1, 12}));
    v.setPeriodo(QDate(2020, 1, 1), QDate(2020, 1, 31), 0);
    EXPECT_TRUE(startsInJanuary(v));
    // The prefix is built again after each change of period. Item 0 with 2020's switch gives
    // "012020", and an empty company list gives an empty text.
    v.prepararExecucao({}, layout2020().ploaPeriodCodeIsMonthYear);
    EXPECT_EQ(v.wPrefixo, "201001012020");
    EXPECT_EQ(v.wListaEmpresas, "");
    // With this on, the period code takes the day as well, so the prefix ends in 15032026, while
    // mesAno() stays at month and year.
    v.wDiario = true;
    v.setPeriodo(QDate(2026, 3, 15), QDate(2026, 3, 15), -1);
    v.prepararExecucao({1}, false);
    EXPECT_EQ(v.wPrefixo, "20100115032026");
    EXPECT_EQ(v.mesAno(), "032026");
    // The court unit is named as typed; its number is for the queries.
    v.setUnidadeGestora("012345");
    // The number loses the leading zero, but the prefix below keeps it. Building the prefix from
    // the number would change the file names.
    EXPECT_EQ(v.unidadeGestora, 12345);
    v.prepararExecucao({1}, false);
    EXPECT_EQ(v.wPrefixo, "01234515032026");
    // Text that is not wholly a number gives 0, not the 12 it starts with.
    v.setUnidadeGestora("12a");
    EXPECT_EQ(v.unidadeGestora, 0);

    // Each year keeps its own run variables, kept between uses.
    runVariables(2025).wCaminho = "/a/";
    runVariables(2026).wCaminho = "/b/";
    // Read back after both writes, to show that the second year did not overwrite the first and
    // that each call returns the kept object, not a fresh one.
    EXPECT_EQ(runVariables(2025).wCaminho, "/a/");
    EXPECT_EQ(runVariables(2026).wCaminho, "/b/");
}

#include "generation/layouts/LayoutMessages.h"

TEST(Layouts, MessageVariantsOfEachYear)
{
    const QString item8 = QString::fromUtf8(
        "Foram encontrados alguns pagamentos sem especificação do empenho!\rEntre no módulo lavris, no menu "
        "\"Conta Corrente\" - \"6-Ordem de pagamento\" - \"8-Efetuar Rateio dos cheques p/ empenhos\"");
    QString item6 = item8;
    // The opening quote is part of the pattern, so only the last menu step changes and "6-Ordem de
    // pagamento" stays as it is.
    item6.replace("\"8-Efetuar", "\"6-Efetuar");
    EXPECT_EQ(LayoutMessages::unsplitPaymentsMessage(layout2026()), item8);
    EXPECT_EQ(LayoutMessages::unsplitPaymentsMessage(layout2025()), item8);
    // 2021 is left out because its message also takes the list of payments, which is checked
    // below.
    for (int y : {2020, 2022, 2023, 2024})
        EXPECT_EQ(LayoutMessages::unsplitPaymentsMessage(*layoutForYear(y)), item6) << y;
    // The second payment has no commitment number: its label stays, followed by nothing, and the
    // line is not dropped.
    const QStringList lines{
        LayoutMessages::unsplitPaymentLine("1", "15", "0000123", QDate(2021, 3, 5)),
        LayoutMessages::unsplitPaymentLine("2", "16", "", QDate(2021, 3, 6))};
    EXPECT_EQ(lines[0], "UG:1 ORDPG:15 EMPENHO:0000123 DATA PG:05/03/2021");
    // The list follows the text after a space and a carriage return, and each line, the last one
    // included, ends with a carriage return.
    EXPECT_EQ(LayoutMessages::unsplitPaymentsMessage(layout2021(), lines),
              item6 + " \rUG:1 ORDPG:15 EMPENHO:0000123 DATA PG:05/03/2021\rUG:2 ORDPG:16 EMPENHO: DATA PG:06/03/2021\r");
    EXPECT_TRUE(LayoutMessages::unsplitPaymentsSql(layout2021()).contains("ORDPAG.ORDPGSEQ"));
    EXPECT_FALSE(LayoutMessages::unsplitPaymentsSql(layout2026()).contains("ORDPGSEQ"));

    // Folder and file name are joined as they are, so the folder has to end with its separator.
    EXPECT_EQ(LayoutMessages::missingCodeTableMessage(layout2026(), "/tabelas/", "ZUDAZ_FONTE_RECURSO_2025.XML"),
              QString::fromUtf8("Para essa versão do Sagres é necessário um arquivo de parâmetros que não foi encontrado!\r"
                                "/tabelas/ZUDAZ_FONTE_RECURSO_2025.XML\rAtualize o sistema baixando o módulo: "
                                "\"ZOBE - Auxiliares (Morvex)\" ou configure corretamente o caminho"));
    // These years do not name the file: neither the folder nor "X.XML" passed in appears in the
    // text.
    for (int y : {2020, 2021, 2022})
        EXPECT_EQ(LayoutMessages::missingCodeTableMessage(*layoutForYear(y), "/tabelas/", "X.XML"),
                  QString::fromUtf8("Para essa versão do Sagres é necessário um arquivo de parâmetros que não foi "
                                    "encontrado!\rAtualize o sistema baixando o módulo: \"ZOBE - Auxiliares (Morvex)\""))
            << y;
    // Only the end of the message, the menu path for this check, is held fixed here.
    EXPECT_TRUE(LayoutMessages::relationshipCheckMessage(RelationshipCheck::Machines)
                    .endsWith(QString::fromUtf8("\rAcesse o Menu \"RELACIONAMENTO SAGRES\" > \"Relacionamento Máquinas\"")));
}
