#pragma once

// The lines of a report's pages as a reader sees them, for tests: the
// texts that share a line, left to right, joined by " | ", lines from top
// to bottom; and the texts whose ink runs into another's.

#include "platform/report/ReportDocument.h"

#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>
#include <vector>

// Texts whose centres are this close (mm) stand on one line.
constexpr double kSameLine = 0.6;

// The page's texts in reading order: lines from top to bottom, each left
// to right.
inline std::vector<const ReportTextItem*> inReadingOrder(const ReportPage& page)
{
    std::vector<const ReportTextItem*> items;
    for (const ReportTextItem& t : page.texts)
        items.push_back(&t);
    std::stable_sort(items.begin(), items.end(), [](const ReportTextItem* a, const ReportTextItem* b) {
        if (qAbs(a->rect.center().y() - b->rect.center().y()) > kSameLine)
            return a->rect.center().y() < b->rect.center().y();
        return a->rect.left() < b->rect.left();
    });
    return items;
}

inline QStringList reportLines(const ReportPage& page)
{
    QStringList out;
    double y = -1000;
    for (const ReportTextItem* t : inReadingOrder(page)) {
        if (out.isEmpty() || qAbs(t->rect.center().y() - y) > kSameLine) {
            out << t->text;
            y = t->rect.center().y();
        } else {
            out.last() += QStringLiteral(" | ") + t->text;
        }
    }
    return out;
}

inline QStringList reportLines(const ReportDocument& doc)
{
    QStringList out;
    for (const ReportPage& p : doc.pages)
        out << reportLines(p);
    return out;
}

// Where a text's ink lies on the page (mm): its width as the report's font
// measures it, placed in its box as its alignment says (an amount wider
// than its box is never cut: it runs out of the box on the side away from
// its alignment), one line high.
inline QRectF inkRect(const ReportTextItem& t)
{
    const QFontMetricsF fm(reportQFont(t.font));
    const double w = fm.horizontalAdvance(t.text) / kReportUnitsPerMm;
    const double h = fm.height() / kReportUnitsPerMm;
    double x = t.rect.left();
    if (t.align & Qt::AlignRight)
        x = t.rect.right() - w;
    else if (t.align & Qt::AlignHCenter)
        x = t.rect.center().x() - w / 2;
    double y = t.rect.center().y() - h / 2;
    if (t.align & Qt::AlignTop)
        y = t.rect.top();
    else if (t.align & Qt::AlignBottom)
        y = t.rect.bottom() - h;
    return QRectF(x, y, w, h);
}

// The pairs of texts of a page whose ink overlaps (more than a hair, 0.1 mm
// either way), as readable texts: empty when every text stands clear of
// the others.
inline QStringList overlappingTexts(const ReportPage& page)
{
    QStringList out;
    std::vector<QRectF> ink;
    for (const ReportTextItem& t : page.texts)
        ink.push_back(t.text.trimmed().isEmpty() ? QRectF() : inkRect(t));
    for (size_t i = 0; i < ink.size(); ++i)
        for (size_t j = i + 1; j < ink.size(); ++j) {
            const QRectF both = ink[i].intersected(ink[j]);
            if (both.width() > 0.1 && both.height() > 0.1)
                out << QStringLiteral("\"%1\" (%2 a %3 mm) e \"%4\" (%5 a %6 mm) em %7 mm")
                           .arg(page.texts[i].text)
                           .arg(ink[i].left(), 0, 'f', 1)
                           .arg(ink[i].right(), 0, 'f', 1)
                           .arg(page.texts[j].text)
                           .arg(ink[j].left(), 0, 'f', 1)
                           .arg(ink[j].right(), 0, 'f', 1)
                           .arg(ink[i].top(), 0, 'f', 1);
        }
    return out;
}

// The same for every page of a document, each pair with its page number.
inline QStringList overlappingTexts(const ReportDocument& doc)
{
    QStringList out;
    for (size_t p = 0; p < doc.pages.size(); ++p)
        for (const QString& s : overlappingTexts(doc.pages[p]))
            out << QStringLiteral("página %1: %2").arg(p + 1).arg(s);
    return out;
}
