#include "platform/dataset/ValueCompare.h"

#include <QCollator>
#include <QLocale>

namespace {

const QCollator& collator(bool caseInsensitive)
{
    static thread_local const QCollator sensitive = [] {
        QCollator c(QLocale(QLocale::Portuguese, QLocale::Brazil));
        c.setCaseSensitivity(Qt::CaseSensitive);
        return c;
    }();
    static thread_local const QCollator insensitive = [] {
        QCollator c(QLocale(QLocale::Portuguese, QLocale::Brazil));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return caseInsensitive ? insensitive : sensitive;
}

template <typename T> int cmp(const T& a, const T& b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

bool isNumber(DbValue::Type t)
{
    return t == DbValue::Type::Integer || t == DbValue::Type::Decimal || t == DbValue::Type::Double
        || t == DbValue::Type::Boolean;
}

} // namespace

int compareValues(const DbValue& a, const DbValue& b, bool caseInsensitive)
{
    const bool an = a.isNull();
    const bool bn = b.isNull();
    if (an || bn)
        return an == bn ? 0 : (an ? -1 : 1);
    const DbValue::Type ta = a.type();
    const DbValue::Type tb = b.type();
    if (ta == DbValue::Type::Text || tb == DbValue::Type::Text) {
        const QString sa = a.asString();
        const QString sb = b.asString();
        // The same text is equal in every collation: a sort by a few
        // repeated keys (a plate, who filled a form in) meets it most of
        // the time, and the collation is far slower than this test.
        if (rightTrimmed(sa) == rightTrimmed(sb))
            return 0;
        const int c = collator(caseInsensitive).compare(rightTrimmed(sa), rightTrimmed(sb));
        if (c != 0 || caseInsensitive)
            return c < 0 ? -1 : (c > 0 ? 1 : 0);
        // The collation may call distinct texts equal; an exact tie-break
        // keeps the order total.
        const int e = rightTrimmed(sa).compare(rightTrimmed(sb));
        return e < 0 ? -1 : (e > 0 ? 1 : 0);
    }
    if (isNumber(ta) && isNumber(tb)) {
        if (ta == DbValue::Type::Double || tb == DbValue::Type::Double)
            return cmp(a.asDouble(), b.asDouble());
        return a.asDecimal().compare(b.asDecimal()) < 0 ? -1 : (a.asDecimal() == b.asDecimal() ? 0 : 1);
    }
    if (ta == DbValue::Type::Date && tb == DbValue::Type::Date && a.asDate().isValid() && b.asDate().isValid())
        return cmp(a.asDate(), b.asDate());   // no time zone needed: each is its day's midnight
    switch (ta) {
    case DbValue::Type::Date:
    case DbValue::Type::Timestamp:
        return cmp(a.asDateTime(), b.asDateTime());
    case DbValue::Type::Time:
        return cmp(a.asTime(), b.asTime());
    case DbValue::Type::Bytes:
        return cmp(a.asBytes(), b.asBytes());
    default:
        return cmp(a.asString(), b.asString());
    }
}

QStringView rightTrimmed(const QString& s)
{
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == QLatin1Char(' '))
        --n;
    return QStringView(s).first(n);
}
