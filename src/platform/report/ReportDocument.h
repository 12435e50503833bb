#pragma once

#include "platform/report/ReportTemplate.h"

#include <QFont>
#include <QLineF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <vector>

class QPainter;
class QPagedPaintDevice;

// What a page shows, in millimetres from the page's top left corner. Text
// is already broken into lines and cut to its box, so every device (the
// preview, a printer, a PDF file) shows the same lines.
struct ReportTextItem {
    QRectF rect;
    QString text;
    ReportFont font;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
};

struct ReportLineItem {
    QLineF line;
    double width = 0.2;
};

struct ReportBoxItem {
    QRectF rect;
    double width = 0.2;
};

struct ReportPage {
    std::vector<ReportBoxItem> boxes;
    std::vector<ReportLineItem> lines;
    std::vector<ReportTextItem> texts;

    // The texts of the page from top to bottom, left to right.
    QStringList readingOrder() const;
    // True when some text of the page holds `fragment`.
    bool contains(const QString& fragment) const;
    // The first text item holding `fragment`, or nullptr.
    const ReportTextItem* find(const QString& fragment) const;
};

// The page model of a printed report: what the preview shows and what is
// printed or saved are the same pages.
class ReportDocument {
public:
    QString title;
    ReportPageSetup page;
    std::vector<ReportPage> pages;
    // The report's main table had rows.
    bool hasData = false;

    int pageCount() const { return static_cast<int>(pages.size()); }
    QSizeF pageSizeMm() const;
    // Every text of every page, page after page.
    QStringList allTexts() const;
    // Pages (0-based) on which a text holds `fragment`.
    std::vector<int> pagesContaining(const QString& fragment) const;

    // Paints one page with its top left corner at the painter's origin,
    // `pixelsPerMm` device pixels to the millimetre.
    void paintPage(QPainter& painter, int index, double pixelsPerMm) const;
    // Prints every page (or pages from..to, 0-based) on a paged device (a
    // printer or a PDF writer) set up for the document's page.
    void paintTo(QPagedPaintDevice& device, int from = 0, int to = -1) const;
    // Writes the document as a PDF file (replaced whole, never left
    // half-written). Raises AppError when it cannot be written.
    void writePdf(const QString& path) const;
};

// The font a report element is drawn with, in units of 1/100 mm (the unit
// the page model is measured and painted in).
QFont reportQFont(const ReportFont& font);
constexpr double kReportUnitsPerMm = 100.0;
