#include "platform/text/Cited.h"

#include <algorithm>

QString cited(QStringView value, qsizetype limit)
{
    limit = std::max<qsizetype>(limit, 8);
    QString out;
    if (value.size() <= limit) {
        out = value.toString();
    } else {
        // Two thirds from the beginning, one third from the end.
        qsizetype tail = (limit - 3) / 3;
        qsizetype head = limit - 3 - tail;
        // Never half of a character beyond the 16-bit range.
        if (value.at(head - 1).isHighSurrogate())
            --head;
        if (value.at(value.size() - tail).isLowSurrogate())
            --tail;
        out = value.left(head).toString() + QStringLiteral(" \u2026 ") + value.right(tail).toString();
    }
    for (QChar& c : out)
        if (c.unicode() < 32 || c.unicode() == 127)
            c = QLatin1Char(' ');
    return out;
}
