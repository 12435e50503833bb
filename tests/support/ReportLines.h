#pragma once

// The lines of a report's pages as a reader sees them, for tests: the
// texts that share a line, left to right, joined by " | ", lines from top
// to bottom.

#include "platform/report/ReportDocument.h"

#include <QStringList>
#include <algorithm>
#include <vector>

inline QStringList reportLines(const ReportPage& page)
{
    std::vector<const ReportTextItem*> items;
    for (const ReportTextItem& t : page.texts)
        items.push_back(&t);
    std::stable_sort(items.begin(), items.end(), [](const ReportTextItem* a, const ReportTextItem* b) {
        if (qAbs(a->rect.center().y() - b->rect.center().y()) > 0.6)
            return a->rect.center().y() < b->rect.center().y();
        return a->rect.left() < b->rect.left();
    });
    QStringList out;
    double y = -1000;
    for (const ReportTextItem* t : items) {
        if (out.isEmpty() || qAbs(t->rect.center().y() - y) > 0.6) {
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
