#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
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

// A box ticked by a preset, possibly only in some months or for some items
// of the period list.
struct PresetRule {
    int box = 0;
    std::uint16_t months = 0;       // bit m (1..12) set: only in those months; 0: every month
    std::uint16_t periodItems = 0;  // bit i set: only for those list indexes; 0: any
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
    AfterErrorLogReset,   // right after the error log is reset, short message (2020-2022)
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
    // `dailyOff` when it is switched off (the month is that of wDataInicial,
    // the list index the one selected at that moment).
    std::vector<int> ploa;
    std::vector<int> orcamento;
    std::vector<PresetRule> month;
    std::vector<int> dailyOn;
    std::vector<PresetRule> dailyOff;
    // "Marcar Todos" ticks every box and, outside January, unticks these.
    std::vector<int> marcarTodosOutsideJanuary{30, 10, 0};
    // The daily verifications V004 and V006 are skipped when all the boxes of
    // one of these groups are ticked.
    std::vector<std::vector<int>> skipV004Groups{{2, 32, 33}, {1, 32, 33}};
    // The after-run clearing of sent marks follows these boxes.
    int commitmentsBox = 7;
    int liquidationsBox = 9;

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

    // The boxes each preset ticks, in box order. `month` is 1..12 (0 when
    // no period was chosen), `periodItem` the index of the period list.
    std::set<int> budgetPreset(int periodItem) const;
    std::set<int> monthPreset(int month, int periodItem) const;
    std::set<int> dailyOnPreset() const;
    std::set<int> dailyOffPreset(int month, int periodItem) const;
    std::set<int> marcarTodos(int month) const;
    // Whether the ticked boxes make the driver skip V004 and V006.
    bool skipsV004(const std::set<int>& ticked) const;
};

// The layout of a year from 2020 to 2026; nullptr for any other year.
const LayoutTable* layoutForYear(int year);
// The years that have a layout, oldest first.
std::vector<int> layoutYears();

// Helpers for the per-year tables.
namespace LayoutBits {
constexpr std::uint16_t month(int m) { return static_cast<std::uint16_t>(1u << m); }
constexpr std::uint16_t January = month(1);
constexpr std::uint16_t July = month(7);
constexpr std::uint16_t December = month(12);
constexpr std::uint16_t item(int i) { return static_cast<std::uint16_t>(1u << i); }
// Boxes from..to, always ticked.
void addRange(std::vector<PresetRule>& rules, int from, int to, std::uint16_t months = 0,
              std::uint16_t items = 0);
void addRange(std::vector<int>& boxes, int from, int to);
} // namespace LayoutBits

// The tables of each year (layouts/Layout<year>.cpp).
const LayoutTable& layout2020();
const LayoutTable& layout2021();
const LayoutTable& layout2022();
const LayoutTable& layout2023();
const LayoutTable& layout2024();
const LayoutTable& layout2025();
const LayoutTable& layout2026();
