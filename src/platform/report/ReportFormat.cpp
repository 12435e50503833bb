#include "platform/report/ReportFormat.h"

#include "platform/dataset/FieldDef.h"
#include "platform/text/BrazilianFormat.h"

#include <QStringList>
#include <limits>
#include <stdexcept>

namespace ReportFormat {

namespace {

// Splits a mask into its sections at ";" outside quotes.
QStringList sections(const QString& mask)
{
    QStringList out;
    QString cur;
    QChar quote;
    for (QChar c : mask) {
        if (!quote.isNull()) {
            cur += c;
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
            cur += c;
        } else if (c == u';') {
            out << cur;
            cur.clear();
        } else {
            cur += c;
        }
    }
    out << cur;
    return out;
}

// Removes the quotes of literal text.
QString literal(const QString& s)
{
    QString out;
    QChar quote;
    for (QChar c : s) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                out += c;
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else {
            out += c;
        }
    }
    return out;
}

// The value with exactly `places` decimals: rounded when it has more,
// zeros added when it has fewer (so a mask with more places than a
// 64-bit amount can carry at that scale never overflows).
QString fixedDigits(const Decimal& v, int places, QChar separator)
{
    if (places <= v.scale())
        return v.toString(places, separator);
    QString s = v.toString(v.scale(), separator);
    if (v.scale() == 0)
        s += separator;
    return s + QString(places - v.scale(), u'0');
}

// One section of a numeric mask applied to a value without sign.
QString applySection(const Decimal& absValue, const QString& section)
{
    // The placeholders: from the first to the last of 0 # , . outside quotes.
    int first = -1, last = -1;
    QChar quote;
    for (int i = 0; i < section.size(); ++i) {
        const QChar c = section.at(i);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == u'"' || c == u'\'') {
            quote = c;
            continue;
        }
        if (c == u'0' || c == u'#' || c == u',' || c == u'.') {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    if (first < 0)
        return literal(section);   // no digit at all: the section is the text
    const QString prefix = literal(section.left(first));
    const QString suffix = literal(section.mid(last + 1));
    const QString body = section.mid(first, last - first + 1);
    const qsizetype point = body.indexOf(u'.');
    const QString intMask = point < 0 ? body : body.left(point);
    const QString fracMask = point < 0 ? QString() : body.mid(point + 1);
    const bool grouped = intMask.contains(u',');
    const int minInt = static_cast<int>(intMask.count(u'0'));
    const int maxFrac = static_cast<int>(fracMask.count(u'0') + fracMask.count(u'#'));
    int minFrac = 0;
    for (QChar c : fracMask) {
        if (c == u'0')
            ++minFrac;
        else if (c == u'#')
            break;
    }

    QString digits = fixedDigits(absValue, maxFrac, u',');   // "1234,50"
    QString intPart = maxFrac > 0 ? digits.section(u',', 0, 0) : digits;
    QString fracPart = maxFrac > 0 ? digits.section(u',', 1, 1) : QString();
    while (fracPart.size() > minFrac && fracPart.endsWith(u'0'))
        fracPart.chop(1);
    if (intPart == QLatin1String("0") && minInt == 0)
        intPart.clear();
    while (intPart.size() < minInt)
        intPart.prepend(u'0');
    if (grouped)
        for (qsizetype i = intPart.size() - 3; i > 0; i -= 3)
            intPart.insert(i, u'.');
    QString out = intPart;
    if (!fracPart.isEmpty())
        out += u',' + fracPart;
    if (out.isEmpty())
        out = QStringLiteral("0");
    return prefix + out + suffix;
}

const char* const kMonths[] = {"janeiro", "fevereiro", "março",    "abril",   "maio",     "junho",
                               "julho",   "agosto",    "setembro", "outubro", "novembro", "dezembro"};

} // namespace

QString monthName(int month)
{
    if (month < 1 || month > 12)
        return QString();
    return QString::fromUtf8(kMonths[month - 1]);
}

// Decimal places a section shows at most.
static int placesOf(const QString& section)
{
    const qsizetype point = section.indexOf(u'.');
    if (point < 0)
        return 0;
    const QString frac = section.mid(point + 1);
    return static_cast<int>(frac.count(u'0') + frac.count(u'#'));
}

QString number(const Decimal& value, const QString& mask)
{
    if (value.units() == std::numeric_limits<std::int64_t>::min())
        throw std::overflow_error("Decimal: value out of range");   // has no positive counterpart
    if (mask.trimmed().isEmpty())
        return BrazilianFormat::number(value, value.scale(), false);
    const QStringList s = sections(mask);
    // A value the mask rounds to zero is a zero, without a sign.
    const int places = placesOf(s[0]);
    const bool zero = places >= value.scale() ? value.isZero() : value.rescaled(places).isZero();
    if (zero)
        return s.size() >= 3 && !s[2].isEmpty() ? applySection(Decimal(), s[2]) : applySection(Decimal(), s[0]);
    if (value.isNegative())
        return s.size() >= 2 && !s[1].isEmpty() ? applySection(-value, s[1]) : u'-' + applySection(-value, s[0]);
    return applySection(value, s[0]);
}

QString dateTime(const QDateTime& value, const QString& mask)
{
    if (!value.isValid())
        return QString();
    const QString m = mask.trimmed().isEmpty() ? QStringLiteral("dd/mm/yyyy") : mask;
    const QDate d = value.date();
    const QTime t = value.time();
    QString out;
    bool lastWasHour = false;
    for (int i = 0; i < m.size();) {
        const QChar c = m.at(i);
        if (c == u'"' || c == u'\'') {
            const qsizetype end = m.indexOf(c, i + 1);
            out += m.mid(i + 1, (end < 0 ? m.size() : end) - i - 1);
            i = end < 0 ? static_cast<int>(m.size()) : static_cast<int>(end) + 1;
            continue;
        }
        int n = 1;
        while (i + n < m.size() && m.at(i + n) == c)
            ++n;
        const QChar lc = c.toLower();
        if (lc == u'd') {
            out += n >= 2 ? QStringLiteral("%1").arg(d.day(), 2, 10, QLatin1Char('0')) : QString::number(d.day());
        } else if (lc == u'm' && n >= 3) {
            const QString name = monthName(d.month());
            out += c.isUpper() ? name.toUpper() : name;
        } else if (lc == u'm' && lastWasHour) {
            out += n >= 2 ? QStringLiteral("%1").arg(t.minute(), 2, 10, QLatin1Char('0')) : QString::number(t.minute());
        } else if (lc == u'm') {
            out += n >= 2 ? QStringLiteral("%1").arg(d.month(), 2, 10, QLatin1Char('0')) : QString::number(d.month());
        } else if (lc == u'y') {
            out += n >= 3 ? QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0'))
                          : QStringLiteral("%1").arg(d.year() % 100, 2, 10, QLatin1Char('0'));
        } else if (lc == u'h') {
            out += n >= 2 ? QStringLiteral("%1").arg(t.hour(), 2, 10, QLatin1Char('0')) : QString::number(t.hour());
        } else if (lc == u'n') {
            out += n >= 2 ? QStringLiteral("%1").arg(t.minute(), 2, 10, QLatin1Char('0')) : QString::number(t.minute());
        } else if (lc == u's') {
            out += n >= 2 ? QStringLiteral("%1").arg(t.second(), 2, 10, QLatin1Char('0')) : QString::number(t.second());
        } else {
            out += QString(n, c);
        }
        if (lc == u'h')
            lastWasHour = true;
        else if (lc.isLetter())
            lastWasHour = false;
        i += n;
    }
    return out;
}

QString date(const QDate& value, const QString& mask)
{
    return value.isValid() ? dateTime(QDateTime(value, QTime(0, 0)), mask) : QString();
}

bool isNumeric(const DbValue& v)
{
    switch (v.type()) {
    case DbValue::Type::Integer:
    case DbValue::Type::Decimal:
    case DbValue::Type::Double:
        return true;
    default:
        return false;
    }
}

Decimal fromFloat(double v, int places)
{
    // Fewer places for a larger float, as many as the units can carry; a
    // float beyond 64-bit units altogether (or not a number) is refused.
    for (int p = places; p >= 0; --p) {
        try {
            return Decimal::fromDouble(v, p);
        } catch (const std::overflow_error&) {
        }
    }
    throw std::overflow_error("Decimal: value out of range");
}

Decimal toDecimal(const DbValue& v)
{
    switch (v.type()) {
    case DbValue::Type::Integer: return Decimal::fromInt(v.asInt());
    case DbValue::Type::Decimal: return v.asDecimal();
    case DbValue::Type::Double: return fromFloat(v.asDouble(), 6);
    default: return Decimal();
    }
}

QString value(const DbValue& v, const FieldDef* def, const QString& mask, bool blankWhenZero)
{
    if (v.isNull())
        return QString();
    switch (v.type()) {
    case DbValue::Type::Integer:
    case DbValue::Type::Decimal:
    case DbValue::Type::Double: {
        Decimal d = toDecimal(v);
        if (v.type() == DbValue::Type::Double && mask.isEmpty())
            d = fromFloat(v.asDouble(), 2);
        if (blankWhenZero && d.isZero())
            return QString();
        if (mask.isEmpty() && def && (def->type == FieldType::Bcd || def->type == FieldType::FmtBcd))
            return BrazilianFormat::number(d, def->scale, false);
        if (mask.isEmpty() && v.type() == DbValue::Type::Double) {
            // A float without a mask: its shortest form.
            QString s = QString::number(v.asDouble(), 'g', 15);
            return s.replace(u'.', u',');
        }
        const QString s = number(d, mask);
        if (blankWhenZero && !mask.isEmpty()) {
            // Rounded to zero by the mask counts as zero too.
            bool allZero = true;
            for (QChar c : s)
                if (c.isDigit() && c != u'0')
                    allZero = false;
            if (allZero)
                return QString();
        }
        return s;
    }
    case DbValue::Type::Date:
        return date(v.asDate(), mask);
    case DbValue::Type::Timestamp:
        return dateTime(v.asDateTime(), mask);
    case DbValue::Type::Time:
        return v.asTime().toString(QStringLiteral("hh:mm:ss"));
    case DbValue::Type::Boolean:
        return v.asBool() ? QStringLiteral("Sim") : QStringLiteral("Não");
    case DbValue::Type::Bytes:
        return QString();
    default: {
        QString s = v.asString();
        if (def && def->type != FieldType::FixedString)
            return s;
        // The blanks that fill a fixed-width column (CHAR) are no part of it.
        qsizetype n = s.size();
        while (n > 0 && s.at(n - 1) == u' ')
            --n;
        return s.left(n);
    }
    }
}

} // namespace ReportFormat
