#pragma once

#include <QByteArray>
#include <QString>

// How text crosses the connection. The connections talk WIN1252, the
// databases' own character set, so that the engine hands the tables' texts
// over as they are stored instead of converting each one; the program
// decodes and encodes them itself (Windows-1252, platform/text/Win1252.h).
namespace ConnectionText {

// The engine's numbers of the character sets the program meets.
constexpr unsigned kNone = 0;
constexpr unsigned kOctets = 1;
constexpr unsigned kUnicodeFss = 3;
constexpr unsigned kUtf8 = 4;
constexpr unsigned kWin1252 = 53;

// The character set the connections ask for.
constexpr const char* kConnectionCharset = "WIN1252";

// Text of a column (or a text blob) of the given character set, from its
// bytes. NONE holds the bytes it was given, which come from this
// connection's character set; OCTETS is never text (the caller keeps its
// bytes).
QString decode(unsigned charset, const char* data, qsizetype size);

// The most bytes one character takes in a column of the given character set.
int bytesPerChar(unsigned charset);

// Names the engine gives (aliases, columns, tables), NUL-terminated.
QString name(const char* text);

// Text for the engine: a statement or a bound value. A character that
// WIN1252 cannot hold is never replaced or dropped: DbError (the engine's
// transliteration failure, with a message for the user naming the
// character).
QByteArray encode(const QString& text);

// The engine's own message: the names of files come in the system's
// encoding (UTF-8), values and messages of the database in the connection's.
QString engineMessage(const QByteArray& bytes);

} // namespace ConnectionText
