#include "platform/report/ReportFormat.h"

#include "platform/dataset/FieldDef.h"
#include "platform/text/BrazilianFormat.h"

#include <QHash>
#include <QStringList>
#include <charconv>
#include <limits>
#include <string>
#include <stdexcept>
#include <vector>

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

// One section of a numeric mask, read once: the literal text around the
// placeholders and what the placeholders ask for.
struct Section {
    bool present = false;  // written in the mask (an empty one is left out)
    bool digits = false;   // false: the section is a text (no placeholder)
    QString prefix, suffix;
    bool grouped = false;
    int minInt = 0;
    int maxFrac = 0;
    int minFrac = 0;
};

Section parseSection(const QString& section)
{
    Section out;
    out.present = !section.isEmpty();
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
    if (first < 0) {
        out.prefix = literal(section);   // no digit at all: the section is the text
        return out;
    }
    out.digits = true;
    out.prefix = literal(section.left(first));
    out.suffix = literal(section.mid(last + 1));
    const QString body = section.mid(first, last - first + 1);
    const qsizetype point = body.indexOf(u'.');
    const QString intMask = point < 0 ? body : body.left(point);
    const QString fracMask = point < 0 ? QString() : body.mid(point + 1);
    out.grouped = intMask.contains(u',');
    out.minInt = static_cast<int>(intMask.count(u'0'));
    out.maxFrac = static_cast<int>(fracMask.count(u'0') + fracMask.count(u'#'));
    for (QChar c : fracMask) {
        if (c == u'0')
            ++out.minFrac;
        else if (c == u'#')
            break;
    }
    return out;
}

// A section applied to a value without sign, its characters written one
// by one (every amount of every row passes here).
QString applySection(const Decimal& absValue, const Section& sec)
{
    if (!sec.digits)
        return sec.prefix;
    // The value's units at the section's places: rounded to them (half
    // away from zero), or, where the mask shows more places than the value
    // has, its own units with zeros after them (so no 64-bit overflow).
    const int own = absValue.scale();
    const bool rounded = sec.maxFrac <= own;
    const std::int64_t units = rounded ? absValue.rescaled(sec.maxFrac).units() : absValue.units();
    const int scale = rounded ? sec.maxFrac : own;
    const int zerosAfter = rounded ? 0 : sec.maxFrac - own;
    char raw[24];
    const auto res = std::to_chars(raw, raw + sizeof raw, units);
    std::string all(raw, res.ptr);
    if (static_cast<int>(all.size()) <= scale)
        all.insert(0, static_cast<size_t>(scale) + 1 - all.size(), '0');
    std::string intPart = all.substr(0, all.size() - static_cast<size_t>(scale));
    std::string fracPart = all.substr(all.size() - static_cast<size_t>(scale));
    fracPart.append(static_cast<size_t>(zerosAfter), '0');
    while (static_cast<int>(fracPart.size()) > sec.minFrac && !fracPart.empty() && fracPart.back() == '0')
        fracPart.pop_back();
    if (intPart == "0" && sec.minInt == 0)
        intPart.clear();
    if (static_cast<int>(intPart.size()) < sec.minInt)
        intPart.insert(0, static_cast<size_t>(sec.minInt) - intPart.size(), '0');
    QString out;
    out.reserve(sec.prefix.size() + static_cast<qsizetype>(intPart.size() + intPart.size() / 3 + fracPart.size())
                + sec.suffix.size() + 2);
    out += sec.prefix;
    for (size_t i = 0; i < intPart.size(); ++i) {
        // A full stop before each group of three digits but the first.
        if (sec.grouped && i > 0 && (intPart.size() - i) % 3 == 0)
            out += u'.';
        out += QLatin1Char(intPart[i]);
    }
    if (!fracPart.empty()) {
        out += u',';
        out += QLatin1String(fracPart.data(), static_cast<qsizetype>(fracPart.size()));
    }
    if (intPart.empty() && fracPart.empty())
        out += u'0';
    out += sec.suffix;
    return out;
}

// A numeric mask read once: its sections (positive, negative, zero) and
// the places the first one shows. A report formats every amount of every
// row by a handful of masks: they are read once per thread.
struct Mask {
    bool blank = false;   // no mask: the plain number
    std::vector<Section> sections;
    int places = 0;
};

const Mask& parsedMask(const QString& mask)
{
    thread_local QHash<QString, Mask> cache;
    const auto it = cache.constFind(mask);
    if (it != cache.constEnd())
        return *it;
    if (cache.size() > 256)   // masks of stored layouts: never many, but bounded
        cache.clear();
    Mask m;
    m.blank = mask.trimmed().isEmpty();
    const QStringList parts = sections(mask);
    for (const QString& part : parts)
        m.sections.push_back(parseSection(part));
    // Decimal places the first section shows at most.
    const qsizetype point = parts[0].indexOf(u'.');
    if (point >= 0) {
        const QString frac = parts[0].mid(point + 1);
        m.places = static_cast<int>(frac.count(u'0') + frac.count(u'#'));
    }
    return *cache.insert(mask, std::move(m));
}

// Whether a section of the mask is given (not left empty).
bool given(const Mask& m, size_t i)
{
    return m.sections.size() > i && m.sections[i].present;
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

QString number(const Decimal& value, const QString& mask)
{
    if (value.units() == std::numeric_limits<std::int64_t>::min())
        throw std::overflow_error("Decimal: value out of range");   // has no positive counterpart
    const Mask& m = parsedMask(mask);
    if (m.blank)
        return BrazilianFormat::number(value, value.scale(), false);
    // A value the mask rounds to zero is a zero, without a sign.
    const bool zero = m.places >= value.scale() ? value.isZero() : value.rescaled(m.places).isZero();
    if (zero)
        return applySection(Decimal(), given(m, 2) ? m.sections[2] : m.sections[0]);
    if (value.isNegative())
        return given(m, 1) ? applySection(-value, m.sections[1]) : u'-' + applySection(-value, m.sections[0]);
    return applySection(value, m.sections[0]);
}

namespace {

// Two digits, zero on the left.
void twoDigits(QString& out, int n)
{
    out += QChar(u'0' + (n / 10) % 10);
    out += QChar(u'0' + n % 10);
}

// A day and time by a mask (dateTime's rules). Never through QDateTime: a
// date of a report row is no moment in a time zone, and building one reads
// the zone's rules again for every value.
QString formatDateTime(const QDate& d, const QTime& t, const QString& mask)
{
    if ((mask.isEmpty() || mask == QLatin1String("dd/mm/yyyy")) && d.year() >= 1000 && d.year() <= 9999) {
        // The form of nearly every date a report prints.
        QString out;
        out.reserve(10);
        twoDigits(out, d.day());
        out += u'/';
        twoDigits(out, d.month());
        out += u'/';
        twoDigits(out, d.year() / 100);
        twoDigits(out, d.year() % 100);
        return out;
    }
    const QString m = mask.trimmed().isEmpty() ? QStringLiteral("dd/mm/yyyy") : mask;
    if (m != mask)
        return formatDateTime(d, t, m);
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

} // namespace

QString dateTime(const QDateTime& value, const QString& mask)
{
    return value.isValid() ? formatDateTime(value.date(), value.time(), mask) : QString();
}

QString date(const QDate& value, const QString& mask)
{
    return value.isValid() ? formatDateTime(value, QTime(0, 0), mask) : QString();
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
