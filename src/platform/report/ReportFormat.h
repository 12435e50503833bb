#pragma once

#include "platform/db/DbValue.h"
#include "platform/text/Decimal.h"

#include <QDate>
#include <QDateTime>
#include <QString>

struct FieldDef;

// How report fields print their values, always in the Brazilian forms
// (comma for decimals, full stop for thousands), whatever the machine's
// locale.
namespace ReportFormat {

// A number by a display mask, as report designers write them:
//   "#,0.00"            1.234,50     (a comma anywhere in the integer part
//                                     groups thousands)
//   "#,0.00;-#,0.00"    -1.234,50    (second section: negative values,
//   "#,0.00;(#,0.00)"   (1.234,50)    printed without their own sign)
//   "0000"              0007         ("0" a digit always shown, "#" only
//   "0.##"              1,5           when needed)
//   third section: the text of a zero; quoted text is literal.
// An empty mask gives the plain number with its own decimals.
QString number(const Decimal& value, const QString& mask);

// A date or date-time by a mask of dd, d, mm, m, yyyy, yy, hh, nn, ss and
// literal text; "mmmm" gives the month's name ("março"), "MMMM" in
// capitals ("MARÇO"). An empty mask gives dd/mm/yyyy.
QString dateTime(const QDateTime& value, const QString& mask);
QString date(const QDate& value, const QString& mask);

// The month's name in Portuguese: "janeiro" ... "dezembro" (1 to 12).
QString monthName(int month);

// A field's value as the report prints it: NULL is blank; numbers by the
// mask (blank when zero if asked); dates by the mask; texts as they are,
// but for the blanks that fill a fixed-width column (CHAR, or a value of
// unknown field).
QString value(const DbValue& value, const FieldDef* def, const QString& mask, bool blankWhenZero);

// A float as a decimal of at most `places` places (fewer for a float too
// large to carry them); std::overflow_error beyond 64-bit units.
Decimal fromFloat(double value, int places);

// The value as an exact number, for sums; a non-number is zero.
Decimal toDecimal(const DbValue& value);
bool isNumeric(const DbValue& value);

} // namespace ReportFormat
