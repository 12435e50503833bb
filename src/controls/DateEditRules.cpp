#include "controls/DateEditRules.h"

#include "controls/Today.h"

#include <QStringList>
#include <cmath>

namespace {

const qint64 kDayZero = QDate(1899, 12, 30).toJulianDay();

// Pieces between separators: from the character after the previous separator
// to the next one or the end.
QStringList pieces(const QString& text, QChar sep)
{
    return text.split(sep);
}

QString lastTwo(const QString& piece)
{
    const QString padded = QStringLiteral("00") + piece;
    return padded.right(2);
}

int readField(const QString& text, int from, int count)
{
    QString field = text.mid(from, count);
    field.remove(QLatin1Char(' '));
    if (field.isEmpty())
        return 0;
    bool ok = false;
    const int value = field.toInt(&ok);
    return ok ? value : 0;
}

} // namespace

QString DateEditRules::displayFormat() const
{
    QString f = QStringLiteral("dd") + Separator + QStringLiteral("mm") + Separator + QStringLiteral("yy");
    if (century)
        f += QStringLiteral("yy");
    return f;
}

QString DateEditRules::editMask() const
{
    QString m = QStringLiteral("00") + Separator + QStringLiteral("00") + Separator + QStringLiteral("00");
    if (century)
        m += QStringLiteral("00");
    return m + QLatin1Char(';') + baseChar;
}

QString DateEditRules::emptyText() const
{
    QString t = QStringLiteral("00") + Separator + QStringLiteral("00") + Separator + QStringLiteral("00");
    if (century)
        t += QStringLiteral("00");
    return t;
}

QString DateEditRules::normalizeText(const QString& text) const
{
    QString kept;
    for (const QChar c : text) {
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == Separator)
            kept += c;
    }
    kept += Separator;
    kept += Separator;
    const QStringList p = pieces(kept, Separator);
    const QString day = lastTwo(p.value(0));
    const QString month = lastTwo(p.value(1));
    QString year = p.value(2);
    if (year.isEmpty())
        year = QStringLiteral("0000");
    int thisYear = Today::date().year();
    if (overCentury > 0 && year.size() < 3 && year.toInt() > overCentury)
        thisYear -= 100;
    if (year.size() < 4)
        year = QString::number(thisYear).left(4 - year.size()) + year;
    return day + Separator + month + Separator + year;
}

DateEditRules::Parts DateEditRules::splitDate(const QString& canonical)
{
    return {readField(canonical, 0, 2), readField(canonical, 3, 2), readField(canonical, 6, 4)};
}

bool DateEditRules::isEmptyText(const QString& canonical)
{
    for (const QChar c : canonical) {
        if (c >= QLatin1Char('1') && c <= QLatin1Char('9'))
            return false;
    }
    return true;
}

bool DateEditRules::isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateEditRules::daysInMonth(int year, int month)
{
    static const char lengths[] = "312831303130313130313031";
    if (month < 1 || month > 12)
        return 0;
    const int n = (lengths[(month - 1) * 2] - '0') * 10 + (lengths[(month - 1) * 2 + 1] - '0');
    return month == 2 && isLeapYear(year) ? 29 : n;
}

bool DateEditRules::isValidText(const QString& canonical)
{
    const Parts p = splitDate(canonical);
    return p.day >= 1 && p.month >= 1 && p.month <= 12 && p.day <= daysInMonth(p.year, p.month)
        && p.year != 0;
}

double DateEditRules::textToDate(const QString& canonical)
{
    if (isEmptyText(canonical) || !isValidText(canonical))
        return EmptyDate;
    const Parts p = splitDate(canonical);
    return dateNumber(QDate(p.year, p.month, p.day));
}

QString DateEditRules::completeText(const QString& canonical) const
{
    const QDate today = Today::date();
    Parts p = splitDate(canonical);
    if (p.year == 0)
        p.year = today.year();
    if (p.month == 0)
        p.month = today.month();
    else if (p.month > 12)
        p.month = 12;
    if (p.day == 0)
        p.day = today.day();
    const int length = daysInMonth(p.year, p.month);
    if (p.day > length)
        p.day = length;
    return formatDateValue(dateNumber(QDate(p.year, p.month, p.day)));
}

QString DateEditRules::formatDateValue(double value) const
{
    if (isEmptyValue(value))
        return emptyText();
    const QDate d = dateFromNumber(value);
    const QString day = QStringLiteral("%1").arg(d.day(), 2, 10, QLatin1Char('0'));
    const QString month = QStringLiteral("%1").arg(d.month(), 2, 10, QLatin1Char('0'));
    QString year;
    if (century)
        year = QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0'));
    else
        year = QStringLiteral("%1").arg(((d.year() % 100) + 100) % 100, 2, 10, QLatin1Char('0'));
    return day + Separator + month + Separator + year;
}

double DateEditRules::dateNumber(const QDate& d)
{
    return static_cast<double>(d.toJulianDay() - kDayZero);
}

QDate DateEditRules::dateFromNumber(double value)
{
    return QDate::fromJulianDay(kDayZero + static_cast<qint64>(std::floor(value)));
}
