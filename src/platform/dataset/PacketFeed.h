#pragma once

// What a packet's XML reader is given as the input is read a piece at a
// time: only whole markup items (a tag, a comment, a CDATA section, a
// processing instruction is held back until its end), so that the reader
// never scans an item again each time a piece comes; and a start tag with
// very many attributes has them read here, in one pass, and reaches the
// reader with their place blanked (the same lines and columns), because
// the reader looks for a repeated attribute by comparing each with every
// one before it.

#include <QByteArray>
#include <QString>
#include <QXmlStreamAttributes>

#include <deque>
#include <optional>
#include <utility>

// Text is QByteArray (UTF-8 bytes) or QString.
template <typename Text>
class PacketFeed {
public:
    // What the reader may be given once `piece` follows what came before.
    Text push(const Text& piece);
    // The end of the input: whatever was held back, whole or not.
    Text finish();
    // The attributes of the input's `ordinal`th start tag (from 1), when
    // they were read here; nothing when the reader reads them itself. The
    // tags are asked for in order.
    std::optional<QXmlStreamAttributes> attributesOf(qint64 ordinal);

    // Start tags with more attributes than this are read here.
    static constexpr qsizetype kManyAttributes = 32;

private:
    enum class State { Between, Open, StartTag, EndTag, Bang, Comment, CData, Instruction, Through };
    void scan();
    bool findEnd(const char* end, qsizetype size);
    void startTagDone(qsizetype close);
    Text take(qsizetype cut);

    Text m_pending;            // what the reader has not been given yet
    Text m_out;                // what it will be given, when tags were blanked
    Text m_spare;              // the buffer it was given last
    qsizetype m_copied = 0;    // m_pending before this is in m_out already
    qsizetype m_scan = 0;      // where scanning goes on
    qsizetype m_item = 0;      // where the markup item being scanned begins ("<")
    qsizetype m_nameEnd = -1;  // where a start tag's name ends
    qsizetype m_equals = 0;    // "=" of a start tag outside its values
    char16_t m_quote = 0;      // the quote of the value a start tag is in
    State m_state = State::Between;
    qint64 m_startTags = 0;
    std::deque<std::pair<qint64, QXmlStreamAttributes>> m_read;
};
