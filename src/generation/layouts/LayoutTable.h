#pragma once

#include "shell/LayoutYears.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <initializer_list>
#include <set>
#include <vector>

// The layout years differ only in data: which file boxes the generator
// window shows and which writer each calls, how the period presets tick
// them, which preconditions the driver checks and a few message variants
// and switches. One LayoutTable per year holds all of that; everything else
// is the same code for every year.

// One file box of the "Selecionar" page.
struct FileBox {
    QString name;         // component name, with the window's capitalisation ("Ch0", "ch42")
    QString caption;      // "12. Pagamentos"
    QString writer;       // writer id ("GerarPagamentos"); empty: the box has no writer
    QString fileName;     // "Pagamentos.txt"
    QString ploaFileName; // the draft-budget name ("PloaDotacao.txt") or empty

    // The file's number: the number in front of the caption (12).
    int number() const;
};

// A box named in a layout table: by the writer id of its file
// ("GerarDotacao"), or, for a box without a writer, by its component name
// ("Ch30"). Rules the window states by box position ("Marcar Todos", the
// switch that skips V004) name the component.
using BoxName = QString;

// A box ticked by a preset, possibly only in some months or for some items
// of the period list.
struct PresetRule {
    BoxName box;
    std::uint16_t months = 0;       // bit m (1..12) set: only in those months; 0: every month
    std::uint16_t periodItems = 0;  // bit i set: only for those list indexes; 0: any
};

// The editions of the court's code tables that the layout year's writers
// read (file names in the code-table folder); empty: the year has none.
struct CodeTableEditions {
    QString elementosDespesa;     // elements of expense
    QString subelementosDespesa;  // sub-elements of expense
    QString planoContas;          // the court's plan of accounts
    QString receitaExtra;         // extra-budget revenue codes
    QString despesaExtra;         // extra-budget expense codes
};

// Which relationship tables the driver checks before a run (in this order).
enum class RelationshipCheck {
    BudgetUnits = 1,      // budget units without a court code
    RetentionTypes,       // extra-revenue retentions without a retention type
    BudgetLawChanges,     // budget-law amendments without a court code
    Vehicles,
    Machines,
    Pharmacies,
};

// Where the driver looks for the court code tables it requires.
enum class CodeTableCheck {
    None,                 // nothing required (2023)
    AfterRelationships,   // after the relationship checks, naming folder and file (2024-2026)
    BeforeOtherChecks,    // first of the checks, after the period, short message (2020-2022)
};

// The text of the message on payments not split over commitments.
enum class UnsplitPaymentsMessage {
    MenuItem8,            // "... \"8-Efetuar Rateio dos cheques p/ empenhos\""
    MenuItem6,            // "... \"6-Efetuar Rateio dos cheques p/ empenhos\""
    MenuItem6WithList,    // item 6, a trailing blank, then one line per payment (2021)
};

// What the driver does when no file box is ticked.
enum class NoBoxBehaviour {
    Information,          // an information message (2025, 2026)
    WarningAndSelection,  // a warning, then the file-selection page (2020-2024)
};

struct LayoutTable {
    int year = 0;
    std::vector<FileBox> boxes;

    // Presets of the period list. `ploa` for index 0, `orcamento` for index 1,
    // `month` for the months, `dailyOn` when daily mode is switched on,
    // `dailyOff` when it is switched off (the month is that of the period's first day,
    // the list index the one selected at that moment).
    std::vector<BoxName> ploa;
    std::vector<BoxName> orcamento;
    std::vector<PresetRule> month;
    std::vector<BoxName> dailyOn;
    std::vector<PresetRule> dailyOff;
    // "Marcar Todos" ticks every box and, outside January, unticks these, in
    // this order (by position, the same components in every year).
    std::vector<BoxName> marcarTodosOutsideJanuary{"Ch30", "Ch10", "Ch0"};
    // The daily verifications V004 and V006 are skipped when all the boxes of
    // one of these groups are ticked (by position, as "Marcar Todos").
    std::vector<std::vector<BoxName>> skipV004Groups{{"Ch2", "Ch32", "Ch33"}, {"Ch1", "Ch32", "Ch33"}};

    // The court code tables the writers read.
    CodeTableEditions codeTables;

    // Preconditions of the driver.
    std::vector<RelationshipCheck> relationshipChecks;
    CodeTableCheck codeTableCheck = CodeTableCheck::None;
    QStringList requiredCodeTables;
    UnsplitPaymentsMessage unsplitPaymentsMessage = UnsplitPaymentsMessage::MenuItem8;
    NoBoxBehaviour noBoxBehaviour = NoBoxBehaviour::Information;

    // Switches.
    bool ploaPeriodCodeIsMonthYear = false;   // 2020: mmyyyy for the draft budget too
    bool signedMoney = false;                 // 2020-2022: some value fields carry a sign
    bool consolidatedStartsGrayed = false;    // 2020-2023
    bool entityLookupReadsType = true;        // 2024-2026: the entity's TIPO is read and the window repainted
    bool errorLogRevealsGrid = false;         // 2020-2022: a logged error moves the splitter
    bool statusImages = false;                // 2020: status rows show the legend's images
    bool v004ByLinkCode = false;              // 2020, 2021: V004 compares link codes
    bool afterRunJoinsLinkCode = false;       // 2020, 2021: the commitments update joins VINCODIGO
    QString windowCaption;                    // "frmGeraArquivoTXT_2026"
    QString designTitle;                      // "S A G R E S  -  2 0 2 6"

    int boxCount() const { return static_cast<int>(boxes.size()); }
    const FileBox* box(int index) const;
    // Index of the box with this component name (any capitalisation), or -1.
    int boxIndex(const QString& name) const;
    // Index of the first box whose writer is `writer`, or -1.
    int boxOfWriter(const QString& writer) const;
    // Index of the box a table names (writer id, else component name), or -1.
    int boxOf(const BoxName& name) const;
    // The names of the table's presets and rules that name no box (empty
    // when the table is sound).
    QStringList unknownBoxNames() const;

    // The boxes each preset ticks, in box order. `month` is 1..12 (0 when
    // no period was chosen), `periodItem` the index of the period list.
    std::set<int> budgetPreset(int periodItem) const;
    std::set<int> monthPreset(int month, int periodItem) const;
    std::set<int> dailyOnPreset() const;
    std::set<int> dailyOffPreset(int month, int periodItem) const;
    std::set<int> marcarTodos(int month) const;
    // The boxes "Marcar Todos" unticks outside January, in their order.
    std::vector<int> marcarTodosOutsideJanuaryBoxes() const;
    // Whether the ticked boxes make the driver skip V004 and V006.
    bool skipsV004(const std::set<int>& ticked) const;

private:
    std::set<int> boxesOf(const std::vector<BoxName>& names) const;
    std::set<int> ticked(const std::vector<PresetRule>& rules, int month, int periodItem) const;
};

// The layout of a layout year (kFirstLayoutYear to kLastLayoutYear);
// nullptr for any other year.
const LayoutTable* layoutForYear(int year);
// The layout years, oldest first.
std::vector<int> layoutYears();

// Adds table.year, the year after the last layout year, to the run's layout
// years, as the recipe for the next year adds it in the source
// (docs/generation-writer-frame.md): its layout table is this one, and every
// year table's row that reaches kLastLayoutYear covers it (YearTable). A
// year out of turn is a std::logic_error. Only the test of that recipe
// calls it, before any writer is registered; the program's years are
// kFirstLayoutYear to kLastLayoutYear.
void addNextLayoutYear(const LayoutTable& table);

// Helpers for the per-year tables.
namespace LayoutBits {
constexpr std::uint16_t month(int m) { return static_cast<std::uint16_t>(1u << m); }
constexpr std::uint16_t January = month(1);
constexpr std::uint16_t July = month(7);
constexpr std::uint16_t December = month(12);
constexpr std::uint16_t item(int i) { return static_cast<std::uint16_t>(1u << i); }
// Rules for boxes always ticked (or in the same months and items).
void add(std::vector<PresetRule>& rules, std::initializer_list<const char*> boxes, std::uint16_t months = 0,
         std::uint16_t items = 0);
} // namespace LayoutBits

// The tables of each year (layouts/Layout<year>.cpp).
const LayoutTable& layout2020();
const LayoutTable& layout2021();
const LayoutTable& layout2022();
const LayoutTable& layout2023();
const LayoutTable& layout2024();
const LayoutTable& layout2025();
const LayoutTable& layout2026();

// What layout years share, each named by the years that share it, so that a
// change to one year's table shows which others it changes.
// The file boxes of the 2025 and 2026 layouts (Layout2026.cpp).
std::vector<FileBox> fileBoxes2025And2026();
// The driver's relationship checks of the 2024 to 2026 layouts (Layout2024.cpp).
std::vector<RelationshipCheck> relationshipChecks2024To2026();
// The 2021 table without year, caption and title; the 2020 table is made
// from it (Layout2021.cpp).
LayoutTable makeLayout2021Family();
// The 2023 table without year, caption and title; the 2022 table is made
// from it without 2023's extras (Layout2023.cpp).
LayoutTable makeLayout2023Family(bool with2023Extras);
