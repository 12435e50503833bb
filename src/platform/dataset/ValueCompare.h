#pragma once

#include "platform/db/DbValue.h"

// Order of two values of a table: NULL first, numbers by value (integers
// and exact decimals compared exactly), texts by the Brazilian collation
// with trailing blanks ignored, dates and times in time order.
int compareValues(const DbValue& a, const DbValue& b, bool caseInsensitive);

// The text without its trailing blanks (the blanks a fixed-width column
// pads with), as a view of it.
QStringView rightTrimmed(const QString& s);
