#include "platform/dataset/PacketFeed.h"

#include <QHashFunctions>
#include <QStringDecoder>

#include <algorithm>
#include <iterator>
#include <string>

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

void append(QByteArray& to, QStringView text) { to += text.toUtf8(); }
void append(QString& to, QStringView text) { to += text; }
void append(QByteArray& to, char c) { to += c; }
void append(QString& to, char c) { to += QLatin1Char(c); }

bool blank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }

// A character XML may carry.
bool xmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
           || (c >= 0x10000 && c <= 0x10FFFF);
}

// How the XML reader sorts what it reads, one UTF-16 unit at a time: the
// units that are markup or digits, and the rest ("letters"), which is any
// other unit from U+0020 on but U+FFFE and U+FFFF.
bool digit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool letter(char16_t c)
{
    if (c < 0x20 || c == 0xFFFE || c == 0xFFFF || digit(c))
        return false;
    static constexpr char16_t kMarkup[] = u" &#'\"<>[]()|=%/:;,-+*.?!";
    return std::char_traits<char16_t>::find(kMarkup, std::size(kMarkup) - 1, c) == nullptr;
}
// What ends a name after its first unit; ":" is the prefix's end, once.
bool endsName(char16_t c)
{
    static constexpr char16_t kEnds[] = u"\n \t\r&#'\"<>[]=%/;?!^|,()+*";
    return std::char_traits<char16_t>::find(kEnds, std::size(kEnds) - 1, c) != nullptr;
}
// The longest name the XML reader takes.
constexpr qsizetype kLongestName = 4096;

// The character a reference "&#...;" stands for, as the reader reads its
// letters and digits: "x" then hexadecimal digits (after "0x" or "0X",
// if written) or decimal digits, as many leading zeros as written.
std::optional<char32_t> characterReference(QStringView body)
{
    const bool hex = body.startsWith(u'x');
    QStringView digits = hex ? body.sliced(1) : body;
    if (hex && digits.size() > 2 && digits[0] == u'0' && (digits[1] == u'x' || digits[1] == u'X'))
        digits = digits.sliced(2);
    if (digits.isEmpty())
        return std::nullopt;
    char32_t c = 0;
    for (const QChar d : digits) {
        const char16_t u = d.unicode();
        int v;
        if (digit(u))
            v = u - u'0';
        else if (hex && u >= u'a' && u <= u'f')
            v = u - u'a' + 10;
        else if (hex && u >= u'A' && u <= u'F')
            v = u - u'A' + 10;
        else
            return std::nullopt;
        c = c * (hex ? 16 : 10) + static_cast<char32_t>(v);
        if (c > 0x10FFFF)
            return std::nullopt;
    }
    if (!xmlChar(c))
        return std::nullopt;
    return c;
}

} // namespace

// Reads what follows a start tag's name up to its "/>" or ">" as the XML
// reader does; nothing when the reader would refuse it (it is then given
// the tag as written, and stops at the fault before reading on).
class AttributeReader {
public:
    // The ranges of `s` that are namespace declarations are added to `kept`;
    // `equals` is how many "=" the tag has outside its values.
    static std::optional<PacketAttributes> read(QStringView s, qsizetype equals,
                                                std::vector<std::pair<qsizetype, qsizetype>>& kept)
    {
        PacketAttributes r;
        r.m_text.reserve(s.size());
        r.m_entries.reserve(static_cast<size_t>(equals));
        QString& text = r.m_text;
        const qsizetype n = s.size();
        qsizetype i = 0;
        for (;;) {
            const qsizetype spaces = i;
            while (i < n && blank(s[i].unicode()))
                ++i;
            if (i == n)
                return r;
            if (i == spaces || !letter(s[i].unicode()))
                return std::nullopt;
            // The name: one letter, then anything up to what ends a name.
            const qsizetype start = i++;
            qsizetype colon = -1;
            while (i < n && !endsName(s[i].unicode())) {
                if (s[i] == u':') {
                    if (colon >= 0)
                        break;
                    colon = i;
                }
                ++i;
            }
            if (i - start > kLongestName || colon == i - 1 || (i < n && s[i] == u':'))
                return std::nullopt;
            const QStringView name = s.sliced(start, i - start);
            const QStringView prefix = colon < 0 ? QStringView() : s.sliced(start, colon - start);
            const bool declaration = colon < 0 ? name == u"xmlns" : prefix == u"xmlns";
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
            const qsizetype at = text.size();
            text += name;
            for (; i < end; ++i) {
                const char16_t c = s[i].unicode();
                if (c == u'<') {
                    return std::nullopt;
                } else if (c == u'&') {
                    if (!reference(s.first(end), i, text))
                        return std::nullopt;
                } else if (c == u'\r') {
                    // A line's end is one character, then a blank.
                    text += u' ';
                    if (i + 1 < end && s[i + 1] == u'\n')
                        ++i;
                } else if (c == u'\t' || c == u'\n') {
                    text += u' ';
                } else if (QChar::isHighSurrogate(c) && i + 1 < end && QChar::isLowSurrogate(s[i + 1].unicode())) {
                    text += s[i];
                    text += s[++i];
                } else if (QChar::isSurrogate(c) || !xmlChar(c)) {
                    return std::nullopt;
                } else {
                    text += QChar(c);
                }
            }
            ++i;
            if (declaration) {
                // Left to the XML reader, which keeps the namespaces.
                text.truncate(at);
                kept.emplace_back(start, i);
                continue;
            }
            r.m_entries.push_back({at, static_cast<qint32>(name.size()),
                                   static_cast<qint32>(prefix.size())});
            r.m_prefixed = r.m_prefixed || colon >= 0;
        }
    }

private:
    // The reference at `s[i]` ("&"), appended to `text`; `i` moves to its
    // ";". False for what is not one of XML's own entities or a character
    // reference to a character XML may carry.
    static bool reference(QStringView s, qsizetype& i, QString& text)
    {
        char32_t c = 0;
        qsizetype semi = -1;
        if (i + 1 < s.size() && s[i + 1] == u'#') {
            // Letters and digits up to ";": anything else is a fault.
            for (qsizetype k = i + 2; k < s.size(); ++k) {
                const char16_t u = s[k].unicode();
                if (u == u';') {
                    semi = k;
                    break;
                }
                if (!letter(u) && !digit(u))
                    return false;
            }
            if (semi < 0)
                return false;
            const std::optional<char32_t> ref = characterReference(s.sliced(i + 2, semi - i - 2));
            if (!ref)
                return false;
            c = *ref;
        } else {
            static const struct {
                QStringView name;
                char16_t c;
            } kEntities[] = {{u"lt;", u'<'}, {u"gt;", u'>'}, {u"amp;", u'&'}, {u"quot;", u'"'}, {u"apos;", u'\''}};
            const QStringView rest = s.sliced(i + 1);
            for (const auto& e : kEntities)
                if (rest.startsWith(e.name)) {
                    c = e.c;
                    semi = i + e.name.size();
                    break;
                }
            if (semi < 0)
                return false;
        }
        if (c > 0xFFFF) {
            text += QChar(QChar::highSurrogate(c));
            text += QChar(QChar::lowSurrogate(c));
        } else {
            text += QChar(static_cast<char16_t>(c));
        }
        i = semi;
        return true;
    }
};

QStringView PacketAttributes::qualifiedName(qsizetype i) const
{
    const Entry& e = m_entries[static_cast<size_t>(i)];
    return QStringView(m_text).sliced(e.at, e.nameSize);
}

QStringView PacketAttributes::prefix(qsizetype i) const
{
    const Entry& e = m_entries[static_cast<size_t>(i)];
    return QStringView(m_text).sliced(e.at, e.prefixSize);
}

QStringView PacketAttributes::name(qsizetype i) const
{
    const Entry& e = m_entries[static_cast<size_t>(i)];
    const qsizetype skip = e.prefixSize ? e.prefixSize + 1 : 0;
    return QStringView(m_text).sliced(e.at + skip, e.nameSize - skip);
}

QStringView PacketAttributes::value(qsizetype i) const
{
    const size_t k = static_cast<size_t>(i);
    const qsizetype from = m_entries[k].at + m_entries[k].nameSize;
    const qsizetype to = k + 1 < m_entries.size() ? m_entries[k + 1].at : m_text.size();
    return QStringView(m_text).sliced(from, to - from);
}

QStringView PacketAttributes::value(QStringView qualified) const
{
    for (qsizetype i = 0; i < size(); ++i)
        if (qualifiedName(i) == qualified)
            return value(i);
    return QStringView();
}

bool PacketAttributes::acceptable(const NamespaceOf& namespaceOf, qint64* probes) const
{
    const qsizetype n = size();
    std::vector<QString> namespaces;
    if (m_prefixed) {
        namespaces.resize(m_entries.size());
        for (qsizetype i = 0; i < n; ++i) {
            const QStringView p = prefix(i);
            if (p.isEmpty())
                continue;
            std::optional<QString> uri = namespaceOf(p);
            if (!uri)
                return false;
            namespaces[static_cast<size_t>(i)] = std::move(*uri);
        }
    }
    auto namespaceAt = [&](qsizetype i) {
        return namespaces.empty() ? QStringView() : QStringView(namespaces[static_cast<size_t>(i)]);
    };
    // Open addressing, at most half full; the hash's seed is the process's
    // own, so no packet can be written to make its names collide.
    size_t buckets = 64;
    while (buckets < 2 * static_cast<size_t>(n))
        buckets *= 2;
    std::vector<qint32> table(buckets, -1);
    const size_t seed = QHashSeed::globalSeed();
    qint64 compared = 0;
    bool ok = true;
    for (qsizetype i = 0; i < n && ok; ++i) {
        const QStringView name = this->name(i);
        const QStringView uri = namespaceAt(i);
        size_t at = (qHash(name, seed) ^ (qHash(uri, seed) * 31)) & (buckets - 1);
        for (; table[at] >= 0; at = (at + 1) & (buckets - 1)) {
            ++compared;
            const qsizetype j = table[at];
            if (this->name(j) == name && namespaceAt(j) == uri) {
                ok = false;
                break;
            }
        }
        table[at] = static_cast<qint32>(i);
    }
    if (probes)
        *probes += compared;
    return ok;
}

template <typename Text>
Text PacketFeed<Text>::push(const Text& piece)
{
    dropGiven();
    // Scanned in a buffer that grows: an item held back over many pieces
    // is not copied again with each.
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
std::optional<PacketAttributes> PacketFeed<Text>::attributesOf(qint64 ordinal)
{
    while (!m_read.empty() && m_read.front().first < ordinal)
        m_read.pop_front();
    if (m_read.empty() || m_read.front().first != ordinal)
        return std::nullopt;
    PacketAttributes attributes = std::move(m_read.front().second);
    m_read.pop_front();
    return attributes;
}

// What was given leaves the buffer once it is no shorter than what is
// kept: moving what is kept then costs no more than what was given.
template <typename Text>
void PacketFeed<Text>::dropGiven()
{
    const qsizetype kept = m_pending.size() - m_start;
    if (m_start == 0 || m_start < kept)
        return;
    m_pending.remove(0, m_start);
    m_moved += kept;
    m_copied -= m_start;
    m_scan -= m_start;
    m_item -= m_start;
    if (m_nameEnd >= 0)
        m_nameEnd -= m_start;
    m_start = 0;
}

template <typename Text>
Text PacketFeed<Text>::more()
{
    if (m_ready.empty())
        return Text();
    Text given = std::move(m_ready.front());
    m_ready.pop_front();
    return given;
}

template <typename Text>
Text PacketFeed<Text>::take(qsizetype cut)
{
    if (m_ready.empty() && m_out.isEmpty() && m_copied == 0 && cut == m_pending.size()) {
        // Nothing held back nor blanked: the buffer itself is given.
        Text given = std::move(m_pending);
        m_pending = Text();
        m_scan -= cut;
        m_item -= cut;
        if (m_nameEnd >= 0)
            m_nameEnd -= cut;
        return given;
    }
    Text last = std::move(m_out);
    m_out = Text();
    if (cut > m_copied) {
        last += view(m_pending).sliced(m_copied, cut - m_copied);
        m_moved += cut - m_copied;
        m_copied = cut;
    }
    m_start = m_copied;
    if (m_start == m_pending.size()) {
        // All given: a buffer grown for a long item is let go at once, not
        // kept beside the reader's copy until the next piece.
        m_pending = Text();
        m_scan -= m_start;
        m_item -= m_start;
        if (m_nameEnd >= 0)
            m_nameEnd -= m_start;
        m_start = m_copied = 0;
    }
    if (!last.isEmpty())
        m_ready.push_back(std::move(last));
    return more();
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
    std::vector<std::pair<qsizetype, qsizetype>> kept;
    std::optional<PacketAttributes> read = AttributeReader::read(text, m_equals, kept);
    if (!read)
        return;
    m_read.emplace_back(m_startTags, std::move(*read));
    // Their place blanked, line ends and namespace declarations kept.
    m_out += view(m_pending).sliced(m_copied, m_nameEnd - m_copied);
    m_moved += m_nameEnd - m_copied;
    m_out.reserve(m_out.size() + std::min(text.size(), m_slice));
    qsizetype k = 0;
    auto blanks = [&](qsizetype to) {
        for (; k < to; ++k) {
            if (m_out.size() >= m_slice) {
                m_ready.push_back(std::move(m_out));
                m_out = Text();
                m_out.reserve(std::min(text.size() - k, m_slice));
            }
            const QChar c = text[k];
            append(m_out, c == u'\n' || c == u'\r' ? static_cast<char>(c.unicode()) : ' ');
        }
    };
    for (const auto& [first, last] : kept) {
        blanks(first);
        append(m_out, QStringView(text).sliced(first, last - first));
        k = last;
    }
    blanks(text.size());
    m_moved += text.size();
    m_copied = end;
}

template class PacketFeed<QByteArray>;
template class PacketFeed<QString>;
