#pragma once

#include "platform/services/Errors.h"

#include <QByteArray>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

// A report's layout: the page, and bands of elements placed in millimetres.
// It holds data only (no code, no SQL), so it can be stored in the host
// table of report layouts, written to a file and edited in the designer.
//
// How a report is built from bands:
//   page header   on top of every page
//   title         once, at the start of the body
//   column header at the start of the body and after each page break
//   group header  when the value of its field changes (outermost first)
//   detail        once per row
//   group footer  after the last row of its group
//   summary       once, after the last row
//   page footer   at the bottom of every page
// A sub-report element prints another section (its own title, groups,
// detail and summary) over a second table, limited to the rows whose link
// fields match the current row, where it stands in the band.

// The font sizes a layout may hold, in points.
constexpr double kReportMinFontSize = 1.0;
constexpr double kReportMaxFontSize = 400.0;

// A font by family and size in points.
struct ReportFont {
    QString family = QStringLiteral("DejaVu Sans");
    double size = 8.0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const ReportFont&) const = default;
};

enum class ReportElementKind {
    Text,      // fixed text; ${NAME} is replaced by a report variable, a
               // field of the current row, PAGE, PAGES, DATE or TIME
    Field,     // the value of a field of the current row
    Sum,       // the sum of a field over the rows the band stands for
    Count,     // the number of rows the band stands for
    Line,      // a horizontal line at the top of its box (or a vertical
               // one when the box is narrower than it is high)
    Box,       // a rectangle
    SubReport, // another section over a second table
};

struct ReportSection;

struct ReportElement {
    ReportElementKind kind = ReportElementKind::Text;
    QRectF rect;                 // millimetres from the band's top left corner
    QString text;                // Text
    QString field;               // Field, Sum
    QString format;              // "#,0.00;-#,0.00", "0000", "dd/mm/yyyy"...
    bool blankWhenZero = false;
    ReportFont font;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    bool wordWrap = false;       // the text breaks into lines and the band grows
    bool frame = false;          // a border around the element
    double lineWidth = 0.2;      // millimetres (lines, boxes, frames)
    // SubReport: the table and the link (fields separated by ";").
    QString source;
    QString masterFields;
    QString detailFields;
    std::shared_ptr<ReportSection> section;

    bool isSubReport() const { return kind == ReportElementKind::SubReport; }
    // Deep copy (the sub-report's section is copied, not shared).
    ReportElement clone() const;
};

struct ReportBand {
    double height = 0;           // millimetres; 0 with no elements: absent
    std::vector<ReportElement> elements;
    // Left out where every text it prints comes out blank (a heading whose
    // only text is a field that is empty for most rows).
    bool omitWhenBlank = false;
    bool isEmpty() const { return height <= 0 && elements.empty(); }
    ReportBand clone() const;
};

struct ReportGroup {
    QString field;               // rows are grouped while it keeps its value
    ReportBand header;
    ReportBand footer;
    bool newPage = false;        // each group starts on a new page
    bool keepTogether = false;   // a group that fits on a page is not split
    bool reprintHeader = false;  // the header again after a page break
    ReportGroup clone() const;
};

// The body of a report or a sub-report.
struct ReportSection {
    ReportBand title;
    ReportBand columnHeader;
    std::vector<ReportGroup> groups; // outermost first
    ReportBand detail;
    ReportBand summary;
    ReportSection clone() const;
};

struct ReportPageSetup {
    QPageSize::PageSizeId size = QPageSize::A4;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF margins{10, 10, 10, 10};   // millimetres
    bool operator==(const ReportPageSetup&) const = default;
};

// Raised for bytes that are not a layout of this program: a layout of
// another report designer, a newer version, or damaged data. The message
// says which, in Portuguese.
class ReportLayoutError : public AppError {
public:
    using AppError::AppError;
};

class ReportTemplate {
public:
    // The version written by this program; older versions are read.
    static constexpr int CurrentVersion = 1;

    QString name;                 // shown in the designer's title
    ReportPageSetup page;
    ReportBand pageHeader;
    ReportBand pageFooter;
    ReportSection body;

    ReportTemplate() = default;
    ReportTemplate(const ReportTemplate& o) { *this = o; }
    ReportTemplate& operator=(const ReportTemplate& o);
    ReportTemplate(ReportTemplate&&) = default;
    ReportTemplate& operator=(ReportTemplate&&) = default;

    // Page size in millimetres, turned for landscape.
    QSizeF pageSizeMm() const;
    // The area inside the margins.
    QRectF contentRectMm() const;

    // The stored form (UTF-8 JSON with a format tag and a version).
    QByteArray toBytes() const;
    // Reads a stored layout. Anything that is not this program's layout
    // raises ReportLayoutError with the reason, and nothing is read.
    static ReportTemplate fromBytes(const QByteArray& bytes);
    // True when the bytes carry this program's format tag (whatever the
    // version); false for other designers' layouts and anything else.
    static bool isOwnFormat(const QByteArray& bytes);
};
