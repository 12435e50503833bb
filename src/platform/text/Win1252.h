#pragma once

#include <QByteArray>
#include <QString>

// Windows-1252, the code page of the host database and of the court's files.
// Text is Unicode inside the program and becomes these bytes only at the
// edges (files, INI files, data packets declared in this encoding).
namespace Win1252 {

// Encodes text. A character outside the code page becomes its closest letter
// where one exists (the letter without its diacritic: "ł" stays unknown, "ő"
// becomes "o"), otherwise "?"; never byte 0x1A, the substitute some
// converters use. Control characters of the text (0x1A among them) are
// encoded as they stand: a caller whose output must hold none (a fixed-width
// record) blanks them first. `spare` bytes of room are left after the text
// for what the caller appends (a line's end).
QByteArray encode(const QString& text, qsizetype spare = 0);
// The same bytes, appended to `out`.
void appendEncoded(QByteArray& out, const QString& text);

// Decodes bytes; every byte has a meaning (the five bytes the code page
// leaves undefined map to the C1 control of the same number, as Windows does).
QString decode(const QByteArray& bytes);
QString decode(const char* data, qsizetype size);

// Encodes text that the code page holds whole, with no character replaced:
// the five C1 controls of its undefined bytes go back to those bytes. At the
// first character it lacks, returns its index in the text (the first half
// of a pair of surrogates) and leaves `out` unspecified; -1 when all went.
qsizetype encodeExact(QStringView text, QByteArray& out);

// True when every character of the text is in the code page.
bool canEncode(const QString& text);

// The text as it comes back after encode/decode: what a file or a WIN1252
// column will really hold.
QString fold(const QString& text);

} // namespace Win1252
