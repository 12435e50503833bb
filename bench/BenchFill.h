#pragma once
// What the benchmark programs share to build their synthetic exercise.

#include "platform/db/Connection.h"

#include <QString>

// Runs a loop inside the database: far faster than one statement per row.
// `body` uses I (1..count) and the exercise's first day D0.
inline void fill(Connection& c, int count, int year, const QString& body)
{
    c.executeRaw(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; DECLARE D0 DATE = DATE '%1-01-01'; "
                                "BEGIN WHILE (I <= %2) DO BEGIN %3; I = I + 1; END END")
                     .arg(year)
                     .arg(count)
                     .arg(body));
}
