#pragma once

// The lines of a report's pages as a reader sees them, for tests: the
// texts that share a line, left to right, joined by " | ", lines from top
// to bottom.

#include "platform/report/ReportDocument.h"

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
