#include "platform/dataset/PacketFeed.h"

#include <QHash>
#include <QStringDecoder>

#include <algorithm>
#include <cstring>

namespace {

char16_t unit(const QByteArray& t, qsizetype i) { return static_cast<unsigned char>(t[i]); }
char16_t unit(const QString& t, qsizetype i) { return t[i].unicode(); }

qsizetype find(const QByteArray& t, char c, qsizetype from) { return t.indexOf(c, from); }
qsizetype find(const QString& t, char c, qsizetype from) { return t.indexOf(QLatin1Char(c), from); }
qsizetype find(const QByteArray& t, const char* s, qsizetype from) { return t.indexOf(s, from); }
qsizetype find(const QString& t, const char* s, qsizetype from) { return t.indexOf(QLatin1String(s), from); }

QString decoded(const QByteArray& t, qsizetype from, qsizetype size, bool& ok)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(QByteArrayView(t).sliced(from, size));
    ok = !utf8.hasError();
    return text;
}
QString decoded(const QString& t, qsizetype from, qsizetype size, bool& ok)
{
    ok = true;
    return t.sliced(from, size);
}

QByteArrayView view(const QByteArray& t) { return t; }
QStringView view(const QString& t) { return t; }

void append(QByteArray& to, const QString& text) { to += text.toUtf8(); }
void append(QString& to, const QString& text) { to += text; }

bool blank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }

// A character XML may carry.
bool xmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
           || (c >= 0x10000 && c <= 0x10FFFF);
}

// The names read here: ASCII letters, digits, "_", "-" and ".", not
// beginning with a digit, "-" or ".", and any other character of the basic
// plane XML may carry (the XML reader takes every one of them in a name);
// not beginning with "xml" (the namespace declarations). Any other name is
// left to the XML reader.
bool nameStart(char16_t c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_'
           || (c >= 0x80 && !QChar::isSurrogate(c) && xmlChar(c));
}
bool nameChar(char16_t c) { return nameStart(c) || (c >= u'0' && c <= u'9') || c == u'-' || c == u'.'; }


// The reference at `s[i]` ("&"), appended to `value`; `i` moves to its
// ";". False for what is not one of XML's own entities or a character
// reference to a character XML may carry.
bool reference(QStringView s, qsizetype& i, QString& value)
{
    const qsizetype semi = s.indexOf(u';', i);
    if (semi < 0 || semi - i > 12)
        return false;
    const QStringView name = s.sliced(i + 1, semi - i - 1);
    char32_t c = 0;
    if (name == u"lt")
        c = u'<';
    else if (name == u"gt")
        c = u'>';
    else if (name == u"amp")
        c = u'&';
    else if (name == u"quot")
        c = u'"';
    else if (name == u"apos")
        c = u'\'';
    else if (name.size() >= 2 && name[0] == u'#') {
        const bool hex = name[1] == u'x';
        const QStringView digits = name.sliced(hex ? 2 : 1);
        if (digits.isEmpty())
            return false;
        for (const QChar d : digits) {
            const char16_t u = d.unicode();
            int v;
            if (u >= u'0' && u <= u'9')
                v = u - u'0';
            else if (hex && u >= u'a' && u <= u'f')
                v = u - u'a' + 10;
            else if (hex && u >= u'A' && u <= u'F')
                v = u - u'A' + 10;
            else
                return false;
            c = c * (hex ? 16 : 10) + static_cast<char32_t>(v);
            if (c > 0x10FFFF)
                return false;
        }
        if (!xmlChar(c))
            return false;
    } else {
        return false;
    }
    if (c > 0xFFFF) {
        value += QChar(QChar::highSurrogate(c));
        value += QChar(QChar::lowSurrogate(c));
    } else {
        value += QChar(static_cast<char16_t>(c));
    }
    i = semi;
    return true;
}

// A start tag's attributes, as the XML reader would give them.
struct TagAttributes {
    QXmlStreamAttributes list;
    // A repeated name: where each of the two attributes is (begin, end).
    std::optional<std::pair<std::pair<qsizetype, qsizetype>, std::pair<qsizetype, qsizetype>>> repeated;
};

// Reads what follows a start tag's name up to its "/>" or ">"; nothing when
// it holds what is left to the XML reader (a name of other characters, a
// namespace, an entity of a document type) or is not well formed.
std::optional<TagAttributes> readAttributes(QStringView s)
{
    TagAttributes r;
    QHash<QStringView, std::pair<qsizetype, qsizetype>> names;
    const qsizetype n = s.size();
    qsizetype i = 0;
    for (;;) {
        const qsizetype spaces = i;
        while (i < n && blank(s[i].unicode()))
            ++i;
        if (i == n)
            return r;
        if (i == spaces || !nameStart(s[i].unicode()))
            return std::nullopt;
        const qsizetype start = i;
        while (i < n && nameChar(s[i].unicode()))
            ++i;
        const QStringView name = s.sliced(start, i - start);
        if (name.startsWith(u"xml", Qt::CaseInsensitive))
            return std::nullopt;
        while (i < n && blank(s[i].unicode()))
            ++i;
        if (i == n || s[i] != u'=')
            return std::nullopt;
        ++i;
        while (i < n && blank(s[i].unicode()))
            ++i;
        if (i == n || (s[i] != u'"' && s[i] != u'\''))
            return std::nullopt;
        const QChar quote = s[i++];
        const qsizetype end = s.indexOf(quote, i);
        if (end < 0)
            return std::nullopt;
        QString value;
        value.reserve(end - i);
        for (; i < end; ++i) {
            const char16_t c = s[i].unicode();
            if (c == u'<') {
                return std::nullopt;
            } else if (c == u'&') {
                if (!reference(s.first(end), i, value))
                    return std::nullopt;
            } else if (c == u'\r') {
                // A line's end is one character, then a blank.
                value += u' ';
                if (i + 1 < end && s[i + 1] == u'\n')
                    ++i;
            } else if (c == u'\t' || c == u'\n') {
                value += u' ';
            } else if (QChar::isHighSurrogate(c) && i + 1 < end && QChar::isLowSurrogate(s[i + 1].unicode())) {
                value += s[i];
                value += s[++i];
            } else if (QChar::isSurrogate(c) || !xmlChar(c)) {
                return std::nullopt;
            } else {
                value += QChar(c);
            }
        }
        ++i;
        // The first repeated name is kept; the rest of the tag is still
        // checked, as a fault after it is what the XML reader reports.
        if (const auto seen = names.constFind(name); seen != names.constEnd()) {
            if (!r.repeated)
                r.repeated = {*seen, {start, i}};
            continue;
        }
        names.insert(name, {start, i});
        if (!r.repeated)
            r.list.append(name.toString(), value);
    }
}

} // namespace

template <typename Text>
Text PacketFeed<Text>::push(const Text& piece)
{
    // Scanned in a buffer kept from piece to piece (its memory stays warm).
    if (m_pending.capacity() < m_pending.size() + piece.size())
        m_pending.reserve(2 * (m_pending.size() + piece.size()));
    m_pending += piece;
    scan();
    const bool between = m_state == State::Between || m_state == State::Through;
    return take(between ? m_pending.size() : m_item);
}

template <typename Text>
Text PacketFeed<Text>::finish()
{
    return take(m_pending.size());
}

template <typename Text>
std::optional<QXmlStreamAttributes> PacketFeed<Text>::attributesOf(qint64 ordinal)
{
    while (!m_read.empty() && m_read.front().first < ordinal)
        m_read.pop_front();
    if (m_read.empty() || m_read.front().first != ordinal)
        return std::nullopt;
    QXmlStreamAttributes attributes = std::move(m_read.front().second);
    m_read.pop_front();
    return attributes;
}

template <typename Text>
Text PacketFeed<Text>::take(qsizetype cut)
{
    Text given;
    if (m_out.isEmpty() && m_copied == 0) {
        // Nothing blanked: the buffer itself is given, cut short, and what
        // is left goes to the other buffer, whose memory is used again once
        // the XML reader has let go of it.
        std::swap(m_pending, m_spare);
        m_pending.resize(0);
        m_pending += view(m_spare).sliced(cut);
        m_spare.truncate(cut);
        given = m_spare;
    } else {
        given = std::move(m_out);
        m_out = Text();
        given += view(m_pending).sliced(m_copied, cut - m_copied);
        m_pending.remove(0, cut);
    }
    m_copied = 0;
    m_scan -= cut;
    m_item -= cut;
    if (m_nameEnd >= 0)
        m_nameEnd -= cut;
    return given;
}

// Where an item that ends with `end` ends: scanning goes on past it, or
// stops where the end may begin in the next piece.
template <typename Text>
bool PacketFeed<Text>::findEnd(const char* end, qsizetype size)
{
    const qsizetype at = find(m_pending, end, m_scan);
    if (at < 0) {
        m_scan = std::max(m_scan, m_pending.size() - (size - 1));
        return false;
    }
    m_scan = at + size;
    m_state = State::Between;
    return true;
}

template <typename Text>
void PacketFeed<Text>::scan()
{
    const qsizetype n = m_pending.size();
    while (m_scan < n) {
        switch (m_state) {
        case State::Through:
            // After a document type (refused) or what is not well formed:
            // the XML reader has the last word.
            m_scan = n;
            break;
        case State::Between: {
            const qsizetype lt = find(m_pending, '<', m_scan);
            if (lt < 0) {
                m_scan = n;
                break;
            }
            m_item = lt;
            m_scan = lt + 1;
            m_state = State::Open;
            break;
        }
        case State::Open: {
            const char16_t c = unit(m_pending, m_scan);
            if (c == u'/') {
                m_state = State::EndTag;
                ++m_scan;
            } else if (c == u'!') {
                m_state = State::Bang;
                ++m_scan;
            } else if (c == u'?') {
                m_state = State::Instruction;
                ++m_scan;
            } else {
                m_state = State::StartTag;
                m_nameEnd = -1;
                m_equals = 0;
                m_quote = 0;
            }
            break;
        }
        case State::EndTag:
            if (!findEnd(">", 1))
                return;
            break;
        case State::Instruction:
            if (!findEnd("?>", 2))
                return;
            break;
        case State::Comment:
            if (!findEnd("-->", 3))
                return;
            break;
        case State::CData:
            if (!findEnd("]]>", 3))
                return;
            break;
        case State::Bang: {
            const char16_t c = unit(m_pending, m_scan);
            if (c == u'-') {
                if (m_scan + 1 >= n)
                    return;
                if (unit(m_pending, m_scan + 1) != u'-') {
                    m_state = State::Through;
                    break;
                }
                m_state = State::Comment;
                m_scan += 2;
            } else if (c == u'[') {
                static const char kCData[] = "[CDATA[";
                const qsizetype size = sizeof kCData - 1;
                for (qsizetype k = 0; k < size; ++k) {
                    if (m_scan + k >= n)
                        return;
                    if (unit(m_pending, m_scan + k) != static_cast<char16_t>(kCData[k])) {
                        m_state = State::Through;
                        break;
                    }
                }
                if (m_state == State::Through)
                    break;
                m_state = State::CData;
                m_scan += size;
            } else {
                m_state = State::Through;
            }
            break;
        }
        case State::StartTag: {
            qsizetype i = m_scan;
            for (; i < n; ++i) {
                if (m_quote) {
                    const qsizetype close = find(m_pending, static_cast<char>(m_quote), i);
                    if (close < 0) {
                        i = n;
                        break;
                    }
                    i = close;
                    m_quote = 0;
                    continue;
                }
                const char16_t c = unit(m_pending, i);
                if (m_nameEnd < 0 && (blank(c) || c == u'/' || c == u'>'))
                    m_nameEnd = i;
                if (c == u'"' || c == u'\'') {
                    m_quote = c;
                } else if (c == u'=') {
                    ++m_equals;
                } else if (c == u'>') {
                    startTagDone(i);
                    m_scan = i + 1;
                    m_state = State::Between;
                    break;
                } else if (c == u'<') {
                    m_state = State::Through;
                    break;
                }
            }
            if (m_state == State::StartTag) {
                m_scan = n;
                return;
            }
            if (m_state == State::Through)
                m_scan = i;
            break;
        }
        }
    }
}

template <typename Text>
void PacketFeed<Text>::startTagDone(qsizetype close)
{
    ++m_startTags;
    if (m_equals <= kManyAttributes || m_nameEnd <= m_item + 1)
        return;
    qsizetype end = close;
    if (end > m_nameEnd && unit(m_pending, end - 1) == u'/')
        --end;
    bool ok = false;
    const QString text = decoded(m_pending, m_nameEnd, end - m_nameEnd, ok);
    if (!ok)
        return;
    std::optional<TagAttributes> read = readAttributes(text);
    if (!read)
        return;
    // Their place blanked, line ends kept; a repeated attribute stays with
    // the one it repeats, for the reader to refuse the tag as before.
    QString blanks(text.size(), u' ');
    for (qsizetype k = 0; k < text.size(); ++k)
        if (text[k] == u'\n' || text[k] == u'\r')
            blanks[k] = text[k];
    if (read->repeated) {
        for (const auto& [from, to] : {read->repeated->first, read->repeated->second})
            for (qsizetype k = from; k < to; ++k)
                blanks[k] = text[k];
    } else {
        m_read.emplace_back(m_startTags, std::move(read->list));
    }
    m_out += m_pending.sliced(m_copied, m_nameEnd - m_copied);
    append(m_out, blanks);
    m_copied = end;
}

template class PacketFeed<QByteArray>;
template class PacketFeed<QString>;
