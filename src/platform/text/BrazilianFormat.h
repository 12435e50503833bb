#pragma once

#include "platform/text/Decimal.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

// Number and date forms of a Brazilian installation, pinned: they never
// depend on the machine's locale. Comma as decimal separator, full stop as
// thousands separator, dates as dd/mm/yyyy.
namespace BrazilianFormat {

// "1.234,56" (grouped) or "1234,56" (plain), rounded half away from zero.
QString number(const Decimal& value, int places, bool grouped = true);
QString date(const QDate& d);                 // "dd/mm/yyyy"; empty for a null date
QString dateTime(const QDateTime& dt);        // "dd/mm/yyyy hh:mm:ss"
std::optional<QDate> parseDate(const QString& text);      // "d/m/yyyy", "dd/mm/yyyy"
std::optional<Decimal> parseNumber(const QString& text);  // "1.234,56", "1234,56", "-3"

} // namespace BrazilianFormat
