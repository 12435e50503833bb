/*
 * Reads a DbValue as the type the caller asks for, whatever type it holds. The readings go by
 * type(), the variant's index cast to Type, so the enum and the variant's alternatives must keep
 * the same order. NULL gives an empty value, and a value with no reading in the wanted type ends
 * in badConversion(), which raises a ConversionError quoting it.
 */
#include "platform/db/DbValue.h"

#include "platform/services/Errors.h"
#include "platform/text/BrazilianFormat.h"

#include <cmath>

namespace {
[[noreturn]] void badConversion(const QString& text, const char* kind)
{
    // Both texts go into one arg() call, so a value that itself contains %2 is quoted as it is.
    throw ConversionError(QStringLiteral("'%1' is not a valid %2").arg(text, QString::fromLatin1(kind)));
}
} // namespace

bool DbValue::isNull() const
{
    return std::holds_alternative<std::monostate>(m_v);
}

QString DbValue::asString() const
{
    return std::visit(
        [](const auto& v) -> QString {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return QString();
            else if constexpr (std::is_same_v<T, QString>)
                return v;
            else if constexpr (std::is_same_v<T, std::int64_t>)
                return QString::number(v);
            else if constexpr (std::is_same_v<T, Decimal>)
                return v.toString();
            else if constexpr (std::is_same_v<T, double>)
                return QString::number(v, 'g', 15);
            else if constexpr (std::is_same_v<T, QDate>)
                return BrazilianFormat::date(v);
            else if constexpr (std::is_same_v<T, QTime>)
                return v.toString(QStringLiteral("hh:mm:ss"));
            else if constexpr (std::is_same_v<T, QDateTime>)
                return BrazilianFormat::dateTime(v);
            else if constexpr (std::is_same_v<T, QByteArray>)
                return QString::fromUtf8(v);
            else
                return v ? QStringLiteral("True") : QStringLiteral("False");
        },
        m_v);
}

// Decimals and doubles lose their fraction, so -2.9 gives -2. Text must be a whole number once
// trimmed: "12.5" and blank text raise ConversionError.
std::int64_t DbValue::asInt() const
{
    switch (type()) {
    case Type::Null: return 0;
    case Type::Integer: return std::get<std::int64_t>(m_v);
    case Type::Decimal: return std::get<Decimal>(m_v).truncated();
    case Type::Double: return static_cast<std::int64_t>(std::trunc(std::get<double>(m_v)));
    case Type::Boolean: return std::get<bool>(m_v) ? 1 : 0;
    case Type::Text: {
        const QString t = std::get<QString>(m_v).trimmed();
        bool ok = false;
        const qlonglong v = t.toLongLong(&ok);
        if (!ok)
            badConversion(t, "integer value");
        return v;
    }
    default: badConversion(asString(), "integer value");
    }
}

Decimal DbValue::asDecimal() const
{
    switch (type()) {
    case Type::Null: return Decimal();
    case Type::Integer: return Decimal::fromInt(std::get<std::int64_t>(m_v));
    case Type::Decimal: return std::get<Decimal>(m_v);
    case Type::Double: return Decimal::fromDouble(std::get<double>(m_v), 4);
    case Type::Text: {
        const QString t = std::get<QString>(m_v);
        if (auto d = Decimal::parse(t))
            return *d;
        badConversion(t, "floating point value");
    }
    default: badConversion(asString(), "floating point value");
    }
}

double DbValue::asDouble() const
{
    // A double is returned as it is; the other types follow asDecimal(), so NULL gives 0 and a
    // Boolean raises ConversionError.
    if (type() == Type::Double)
        return std::get<double>(m_v);
    return asDecimal().toDouble();
}

// Blank text is a null date and not an error. Other text is tried in the Brazilian format first
// and then as ISO, such as 2024-03-05.
QDate DbValue::asDate() const
{
    switch (type()) {
    case Type::Null: return QDate();
    case Type::Date: return std::get<QDate>(m_v);
    case Type::Timestamp: return std::get<QDateTime>(m_v).date();
    case Type::Text: {
        const QString t = std::get<QString>(m_v);
        if (t.trimmed().isEmpty())
            return QDate();
        if (auto d = BrazilianFormat::parseDate(t))
            return *d;
        const QDate iso = QDate::fromString(t.trimmed(), Qt::ISODate);
        if (iso.isValid())
            return iso;
        badConversion(t, "date");
    }
    default: badConversion(asString(), "date");
    }
}

// Text is not parsed here: only a time, a timestamp or NULL can be read.
QTime DbValue::asTime() const
{
    switch (type()) {
    case Type::Null: return QTime();
    case Type::Time: return std::get<QTime>(m_v);
    case Type::Timestamp: return std::get<QDateTime>(m_v).time();
    default: badConversion(asString(), "time");
    }
}

// A date becomes midnight of that day. Text goes through asDate(), so blank text gives a null
// QDateTime.
QDateTime DbValue::asDateTime() const
{
    switch (type()) {
    case Type::Null: return QDateTime();
    case Type::Timestamp: return std::get<QDateTime>(m_v);
    case Type::Date: return QDateTime(std::get<QDate>(m_v), QTime(0, 0));
    default: {
        const QDate d = asDate();
        return d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime();
    }
    }
}

QByteArray DbValue::asBytes() const
{
    if (type() == Type::Bytes)
        return std::get<QByteArray>(m_v);
    if (isNull())
        return QByteArray();
    return asString().toUtf8();
}

bool DbValue::asBool() const
{
    switch (type()) {
    case Type::Null: return false;
    case Type::Boolean: return std::get<bool>(m_v);
    case Type::Text: {
        const QString t = std::get<QString>(m_v).trimmed();
        // The single letters count in capitals only. Other text, "s" or "N" for example, is false
        // and raises no error.
        return t == u"S" || t == u"T" || t == u"1" || t.compare(u"true", Qt::CaseInsensitive) == 0;
    }
    default: return asInt() != 0;
    }
}
