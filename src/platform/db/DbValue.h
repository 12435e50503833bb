#pragma once

#include "platform/text/Decimal.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <cstdint>
#include <variant>

// One value read from or bound to the database. Exact decimals stay exact;
// a NULL is its own state and reads as the type's empty value.
class DbValue {
public:
    enum class Type { Null, Text, Integer, Decimal, Double, Date, Time, Timestamp, Bytes, Boolean };

    DbValue() = default;
    DbValue(const QString& v) : m_v(v) {}
    DbValue(const char* v) : m_v(QString::fromUtf8(v)) {}
    DbValue(int v) : m_v(static_cast<std::int64_t>(v)) {}
    DbValue(long v) : m_v(static_cast<std::int64_t>(v)) {}
    DbValue(long long v) : m_v(static_cast<std::int64_t>(v)) {}
    DbValue(unsigned v) : m_v(static_cast<std::int64_t>(v)) {}
    DbValue(const Decimal& v) : m_v(v) {}
    DbValue(double v) : m_v(v) {}
    DbValue(const QDate& v) : m_v(v) {}
    DbValue(const QTime& v) : m_v(v) {}
    DbValue(const QDateTime& v) : m_v(v) {}
    DbValue(const QByteArray& v) : m_v(v) {}
    DbValue(bool v) : m_v(v) {}
    static DbValue null() { return DbValue(); }

    Type type() const { return static_cast<Type>(m_v.index()); }
    bool isNull() const;

    // Readings in the manner of the host suite: NULL reads as empty text,
    // zero, a null date. A text that is not a number or date raises a
    // ConversionError.
    QString asString() const;      // decimals with '.', dates dd/mm/yyyy
    std::int64_t asInt() const;    // decimals truncated toward zero
    Decimal asDecimal() const;
    double asDouble() const;
    QDate asDate() const;
    QTime asTime() const;
    QDateTime asDateTime() const;
    QByteArray asBytes() const;    // text as UTF-8
    bool asBool() const;           // numbers non-zero, text "S"/"T"/"1"/"true"

    bool operator==(const DbValue& o) const { return m_v == o.m_v; }

private:
    std::variant<std::monostate, QString, std::int64_t, Decimal, double, QDate, QTime,
                 QDateTime, QByteArray, bool>
        m_v;
};
