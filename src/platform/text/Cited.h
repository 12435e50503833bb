#pragma once

#include <QString>
#include <QStringView>

// A value that comes from outside (a key of a settings file, a path made
// from one, a name or value read from a file) as a message quotes it: its
// control characters made blanks, so that it cannot break the message's
// lines, and, when it is longer than `limit` characters, its beginning and
// its end with " … " between them (a path keeps its file name), so that a
// message never carries megabytes of what a damaged file holds.
//
//   QStringLiteral("O valor \"%1\" da chave %2 não é aceito.").arg(cited(text), key)
inline constexpr qsizetype kCitedLimit = 120;   // the length a message quotes whole
QString cited(QStringView value, qsizetype limit = kCitedLimit);
