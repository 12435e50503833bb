#include "platform/db/ConnectionText.h"

#include "platform/db/DbError.h"
#include "platform/text/Win1252.h"

#include <QStringDecoder>
#include <cstring>

namespace ConnectionText {

namespace {

// The character at `at` as the user sees it, with its code (an invisible
// one is still named).
QString describeCharacter(const QString& text, qsizetype at)
{
    char32_t cp = text.at(at).unicode();
    qsizetype units = 1;
    if (QChar::isHighSurrogate(cp) && at + 1 < text.size() && text.at(at + 1).isLowSurrogate()) {
        cp = QChar::surrogateToUcs4(text.at(at), text.at(at + 1));
        units = 2;
    }
    return QStringLiteral("\"%1\" (U+%2)")
        .arg(text.mid(at, units), QString::number(static_cast<uint>(cp), 16).toUpper().rightJustified(4, u'0'));
}

// Where in the text the character is: the whole text when short, else
// the words around it.
QString around(const QString& text, qsizetype at)
{
    constexpr qsizetype kSide = 30;
    if (text.size() <= 2 * kSide + 10)
        return text;
    const qsizetype from = std::max<qsizetype>(0, at - kSide);
    const qsizetype to = std::min(text.size(), at + kSide);
    return (from > 0 ? QStringLiteral("…") : QString()) + text.mid(from, to - from)
        + (to < text.size() ? QStringLiteral("…") : QString());
}

[[noreturn]] void refuse(const QString& text, qsizetype at)
{
    // The codes, SQLCODE and SQLSTATE of the engine's own refusal of such a
    // character, so that handlers keep treating it as that; without its
    // arithmetic-exception code, whose generic message would hide which
    // character it was.
    throw DbError(QStringLiteral("O caractere %1 do texto \"%2\" não pode ser gravado na base de dados, que guarda "
                                 "os textos no conjunto de caracteres Windows-1252 (WIN1252), onde ele não existe. "
                                 "Troque-o por outro ou retire-o.")
                      .arg(describeCharacter(text, at), around(text, at)),
                  {DbCode::Transliteration}, -802, QStringLiteral("22018"));
}

} // namespace

QString decode(unsigned charset, const char* data, qsizetype size)
{
    if (charset == kUtf8 || charset == kUnicodeFss)
        return QString::fromUtf8(data, size);
    return Win1252::decode(data, size);
}

int bytesPerChar(unsigned charset)
{
    switch (charset) {
    case kUtf8: return 4;
    case kUnicodeFss: return 3;
    default: return 1;
    }
}

QString name(const char* text)
{
    return Win1252::decode(text, static_cast<qsizetype>(std::strlen(text)));
}

QByteArray encode(const QString& text)
{
    QByteArray out;
    const qsizetype bad = Win1252::encodeExact(text, out);
    if (bad >= 0)
        refuse(text, bad);
    return out;
}

QString engineMessage(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return Win1252::decode(bytes);
}

} // namespace ConnectionText
