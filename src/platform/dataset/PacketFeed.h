#pragma once

// What a packet's XML reader is given as the input is read a piece at a
// time: only whole markup items (a tag, a comment, a CDATA section, a
// processing instruction is held back until its end), so that the reader
// never scans an item again each time a piece comes; and a start tag with
// very many attributes has them read here, in one pass, and reaches the
// reader with their place blanked (the same lines and columns), because
// the reader looks for a repeated attribute by comparing each with every
// one before it. Its namespace declarations stay in place: the reader
// keeps them (and refuses an illegal one where it stands). The blanks of
// such a tag are the one thing given in slices, not whole.
//
// An item held back over many pieces is kept in one growing buffer and
// scanned on from where scanning stopped; what was given is dropped from
// the buffer only once it is at least as long as what is kept, so each
// byte is moved a bounded number of times.

#include <QByteArray>
#include <QString>

#include <deque>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

// A start tag's attributes as read here: each name as written (with its
// prefix, if any) and its value as the XML reader gives it (references
// replaced, line ends and tabs as blanks). Names and values are held in
// one text, the least memory per attribute.
class PacketAttributes {
public:
    qsizetype size() const { return static_cast<qsizetype>(m_entries.size()); }
    QStringView qualifiedName(qsizetype i) const;
    QStringView prefix(qsizetype i) const;
    // The name without its prefix.
    QStringView name(qsizetype i) const;
    QStringView value(qsizetype i) const;
    // The value of the first attribute of that name as written; empty when
    // there is none.
    QStringView value(QStringView qualifiedName) const;

    // The namespace a prefix stands for where the tag is; nothing when it
    // is not declared there.
    using NamespaceOf = std::function<std::optional<QString>(QStringView prefix)>;
    // Whether the XML reader takes these attributes once their prefixes
    // are known: none of them not declared, no two of one name in one
    // namespace. Found with a table of hashes, not by comparing each with
    // every other; `probes`, when given, counts the comparisons made.
    bool acceptable(const NamespaceOf& namespaceOf, qint64* probes = nullptr) const;

private:
    friend class AttributeReader;
    struct Entry {
        qsizetype at;      // where the name begins in m_text; its value follows it
        qint32 nameSize;
        qint32 prefixSize; // 0 when the name has no prefix
    };
    QString m_text;
    std::vector<Entry> m_entries;
    bool m_prefixed = false;
};

// Text is QByteArray (UTF-8 bytes) or QString.
template <typename Text>
class PacketFeed {
public:
    // The blanks of a tag read here reach the reader in slices of about
    // `slice` units, so that it never holds them whole (they are only
    // blanks: it reads on from where a slice ends without reading the
    // slice again).
    static constexpr qsizetype kSlice = 1 << 20;
    explicit PacketFeed(qsizetype slice = kSlice) : m_slice(slice) {}

    // What the reader may be given once `piece` follows what came before
    // (its first slice).
    Text push(const Text& piece);
    // The end of the input: whatever was held back, whole or not (its first
    // slice).
    Text finish();
    // The next slice of what the reader may be given; empty when all was.
    Text more();
    // The attributes of the input's `ordinal`th start tag (from 1), when
    // they were read here; nothing when the reader reads them itself. The
    // tags are asked for in order.
    std::optional<PacketAttributes> attributesOf(qint64 ordinal);

    // Bytes (or characters) moved from buffer to buffer so far: given to
    // the reader, kept for the next piece, or written as blanks.
    qint64 moved() const { return m_moved; }

    // Start tags with more attributes than this are read here.
    static constexpr qsizetype kManyAttributes = 32;

private:
    enum class State { Between, Open, StartTag, EndTag, Bang, Comment, CData, Instruction, Through };
    void scan();
    bool findEnd(const char* end, qsizetype size);
    void startTagDone(qsizetype close);
    Text take(qsizetype cut);
    void dropGiven();

    const qsizetype m_slice;
    Text m_pending;            // the input not given yet, from m_start
    std::deque<Text> m_ready;  // slices ready for the reader, before m_out
    Text m_out;                // what the reader will be given, when tags were blanked
    qsizetype m_start = 0;     // m_pending before this was given
    qsizetype m_copied = 0;    // m_pending before this is in m_out (or given) already
    qsizetype m_scan = 0;      // where scanning goes on
    qsizetype m_item = 0;      // where the markup item being scanned begins ("<")
    qsizetype m_nameEnd = -1;  // where a start tag's name ends
    qsizetype m_equals = 0;    // "=" of a start tag outside its values
    char16_t m_quote = 0;      // the quote of the value a start tag is in
    State m_state = State::Between;
    qint64 m_startTags = 0;
    qint64 m_moved = 0;
    std::deque<std::pair<qint64, PacketAttributes>> m_read;
};
