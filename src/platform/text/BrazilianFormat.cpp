#include "platform/text/BrazilianFormat.h"

#include <QRegularExpression>

namespace BrazilianFormat {

QString number(const Decimal& value, int places, bool grouped)
{
    QString plain = value.toString(places, u',');
    if (!grouped)
        return plain;
    const bool neg = plain.startsWith(u'-');
    if (neg)
        plain.remove(0, 1);
    qsizetype intEnd = plain.indexOf(u',');
    if (intEnd < 0)
        intEnd = plain.size();
    for (qsizetype i = intEnd - 3; i > 0; i -= 3)
        plain.insert(i, u'.');
    return neg ? u'-' + plain : plain;
}

QString date(const QDate& d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString dateTime(const QDateTime& dt)
{
    return dt.isValid() ? dt.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) : QString();
}

std::optional<QDate> parseDate(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("^\\s*(\\d{1,2})/(\\d{1,2})/(\\d{4})\\s*$"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    QDate d(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    if (!d.isValid())
        return std::nullopt;
    return d;
}

std::optional<Decimal> parseNumber(const QString& text)
{
    QString t = text.trimmed();
    // A full stop without a comma is a thousands separator here ("1.234").
    if (!t.contains(u','))
        t.remove(u'.');
    return Decimal::parse(t);
}

} // namespace BrazilianFormat
