#include "platform/text/Win1252.h"

#include <algorithm>

#include <QList>

namespace {

// 0x80..0x9F; the undefined positions hold the C1 control of the same number.
const char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Returns the byte for a code point, or -1 when the code page lacks it.
int byteFor(char32_t cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<int>(cp);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == cp)
            return 0x80 + i;
    return -1;
}

// The closest character the code page has: the base letter of a decomposed
// character (combining marks dropped), a few typographic look-alikes, or '?'.
QByteArray closest(char32_t cp)
{
    switch (cp) {
    case 0x2212: return "-";   // minus sign
    case 0x2010: case 0x2011: case 0x2012: return "-";
    case 0x2032: return "'";
    case 0x2033: return "\"";
    case 0x00A0: return " ";
    default: break;
    }
    const QString decomposed = QString::fromUcs4(&cp, 1).normalized(QString::NormalizationForm_KD);
    QByteArray out;
    bool any = false;
    for (QChar c : decomposed) {
        if (c.category() == QChar::Mark_NonSpacing || c.category() == QChar::Mark_SpacingCombining
            || c.category() == QChar::Mark_Enclosing)
            continue;
        int b = byteFor(c.unicode());
        if (b < 0 || (decomposed.size() > 1 && b < 0x20))
            return "?";
        out.append(static_cast<char>(b));
        any = true;
    }
    if (!any || decomposed == QString::fromUcs4(&cp, 1))
        return "?";
    return out;
}

} // namespace

namespace Win1252 {

QByteArray encode(const QString& text, qsizetype spare)
{
    QByteArray out;
    out.reserve(text.size() + spare);
    appendEncoded(out, text);
    return out;
}

void appendEncoded(QByteArray& out, const QString& text)
{
    // One byte a UTF-16 unit in the common case, written in place; a
    // character outside the code page may take more (its closest letters).
    const qsizetype n = text.size();
    const char16_t* u = reinterpret_cast<const char16_t*>(text.utf16());
    const qsizetype start = out.size();
    out.resize(start + n);
    char* p = out.data() + start;
    qsizetype w = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = u[i];
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            p[w++] = static_cast<char>(c);
            continue;
        }
        char32_t cp = c;
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(u[i + 1]))
            cp = QChar::surrogateToUcs4(c, u[++i]);
        else if (QChar::isSurrogate(c))
            cp = 0xFFFD; // a lone half of a pair is no character
        const int b = byteFor(cp);
        if (b >= 0) {
            p[w++] = static_cast<char>(b);
            continue;
        }
        const QByteArray alt = closest(cp);
        out.resize(start + w);
        out.append(alt);
        w = out.size() - start;
        out.resize(start + w + (n - i - 1));
        p = out.data() + start;
    }
    out.resize(start + w);
}

QString decode(const QByteArray& bytes)
{
    return decode(bytes.constData(), bytes.size());
}

QString decode(const char* data, qsizetype size)
{
    // Every byte is one UTF-16 unit: written in place, with no growing.
    QString out(size, Qt::Uninitialized);
    char16_t* u = reinterpret_cast<char16_t*>(out.data());
    const auto* b = reinterpret_cast<const unsigned char*>(data);
    for (qsizetype i = 0; i < size; ++i)
        u[i] = b[i] >= 0x80 && b[i] <= 0x9F ? kHigh[b[i] - 0x80] : static_cast<char16_t>(b[i]);
    return out;
}

qsizetype encodeExact(QStringView text, QByteArray& out)
{
    const qsizetype n = text.size();
    out.resize(n);
    char* p = out.data();
    const char16_t* u = text.utf16();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = u[i];
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            p[i] = static_cast<char>(c);
            continue;
        }
        // Outside the code page's own block only the 32 of 0x80..0x9F; a
        // surrogate is never one of them.
        const int b = byteFor(c);
        if (b < 0)
            return i;
        p[i] = static_cast<char>(b);
    }
    return -1;
}

bool canEncode(const QString& text)
{
    const auto ucs4 = text.toUcs4();
    for (char32_t cp : ucs4)
        if (byteFor(cp) < 0)
            return false;
    return true;
}

QString fold(const QString& text)
{
    // Texts of the code page alone, nearly all of them, come back as they
    // are, with no copy.
    const bool inPage = std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        const char16_t u = c.unicode();
        return u < 0x80 || (u >= 0xA0 && u <= 0xFF);
    });
    return inPage ? text : decode(encode(text));
}

} // namespace Win1252
