/*
 * Parses an edit mask once into m_positions and converts text both ways through it. The
 * constructor fills that list and the other methods read it: entry i describes character i of the
 * text the edit shows, so typedAt and its callers compare the two by index. displayFor and
 * storedFor work in opposite directions and both follow m_saveLiterals, so a change to one needs
 * the matching change to the other.
 */
#include "controls/EditMask.h"

#include <QStringList>

namespace {

// Splits "mask;save;blank" at the separators that are not escaped.
QStringList splitDefinition(const QString& d)
{
    QStringList parts;
    QString cur;
    for (qsizetype i = 0; i < d.size(); ++i) {
        const QChar c = d.at(i);
        if (c == u'\\' && i + 1 < d.size()) {
            // The backslash stays in the part, so the constructor still sees that the next
            // character is a literal: "00\;0;1" gives "00\;0" and "1".
            cur += c;
            cur += d.at(++i);
        } else if (c == u';') {
            parts << cur;
            cur.clear();
        } else {
            cur += c;
        }
    }
    parts << cur;
    return parts;
}

// Qt's mask character for an input position, and whether it must be typed.
bool qtEquivalent(QChar c, QChar& qt, bool& required)
{
    switch (c.unicode()) {
    case '0': qt = u'9'; required = true; return true;
    case '9': qt = u'0'; required = false; return true;
    case '#': qt = u'#'; required = false; return true;
    case 'L': qt = u'A'; required = true; return true;
    case 'l': qt = u'a'; required = false; return true;
    case 'A': qt = u'N'; required = true; return true;
    case 'a': qt = u'n'; required = false; return true;
    case 'C': qt = u'X'; required = true; return true;
    case 'c': qt = u'x'; required = false; return true;
    default: return false;
    }
}

// Qt would read an unescaped literal from this set as part of the mask: a literal 9 would become a
// required digit.
bool specialInQt(QChar c)
{
    return QStringLiteral("AaNnXx90Dd#HhBb><!\\[]{}").contains(c);
}

} // namespace

EditMask::EditMask(const QString& definition) : m_definition(definition)
{
    if (definition.isEmpty())
        return;
    const QStringList parts = splitDefinition(definition);
    const QString mask = parts.value(0);
    // Any text but 0 keeps the literals; a missing or empty blank part leaves the default '_'.
    if (parts.size() > 1)
        m_saveLiterals = parts.at(1).trimmed() != QLatin1String("0");
    if (parts.size() > 2 && !parts.at(2).isEmpty())
        m_blank = parts.at(2).at(0);
    QChar mode;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar c = mask.at(i);
        if (c == u'!' && i == 0)
            continue; // where blanks are trimmed: no effect on what is stored here
        // Tested before the single < below, or <> would switch to small letters and then to
        // capitals.
        if (c == u'<' && i + 1 < mask.size() && mask.at(i + 1) == u'>') {
            mode = u'!';
            ++i;
            continue;
        }
        if (c == u'>' || c == u'<') {
            mode = c;
            continue;
        }
        Position p;
        p.caseMode = mode;
        if (c == u'\\' && i + 1 < mask.size()) {
            p.literal = true;
            p.ch = mask.at(++i);
        } else if (qtEquivalent(c, p.qtChar, p.required)) {
            p.ch = c;
        } else {
            p.literal = true;
            p.ch = c;
        }
        m_positions.push_back(p);
    }
}

QString EditMask::qtInputMask() const
{
    if (m_positions.empty())
        return QString();
    QString out;
    QChar mode;
    for (const Position& p : m_positions) {
        // Qt's case switches hold until the next one, so one is written only where the mode
        // changes: ">LL<>L" becomes ">AA!A;_".
        if (p.caseMode != mode) {
            out += p.caseMode.isNull() ? QChar(u'!') : p.caseMode;
            mode = p.caseMode;
        }
        if (p.literal) {
            if (specialInQt(p.ch))
                out += u'\\';
            out += p.ch;
        } else {
            out += p.qtChar;
        }
    }
    out += u';';
    out += m_blank;
    return out;
}

QString EditMask::displayFor(const QString& stored) const
{
    QString out;
    qsizetype next = 0; // next character of a value stored without literals
    for (size_t i = 0; i < m_positions.size(); ++i) {
        const Position& p = m_positions[i];
        if (p.literal) {
            out += p.ch;
            // The stored value holds this literal too: the 7 is at index 7 of "123456/78", but at
            // index 6 of "12345678".
            if (m_saveLiterals)
                ++next;
            continue;
        }
        const QChar c = next < stored.size() ? stored.at(next) : QChar(u' ');
        ++next;
        out += c == u' ' ? m_blank : c;
    }
    return out;
}

bool EditMask::typedAt(const QString& display, size_t i) const
{
    const qsizetype at = static_cast<qsizetype>(i);
    if (at >= display.size())
        return false;
    const QChar c = display.at(at);
    return c != m_blank && c != u' ';
}

QString EditMask::storedFor(const QString& display) const
{
    // Without this test a mask that saves literals would store its literals for an edit in which
    // nothing was typed.
    if (isBlank(display))
        return QString();
    QString out;
    for (size_t i = 0; i < m_positions.size(); ++i) {
        const Position& p = m_positions[i];
        if (p.literal) {
            if (m_saveLiterals)
                out += p.ch;
            continue;
        }
        // An inner gap becomes a space so that later characters keep their places: "12_4" is
        // stored as "12 4". Spaces at the end can go, since displayFor fills up a short value with
        // blanks.
        out += typedAt(display, i) ? display.at(static_cast<qsizetype>(i)) : QChar(u' ');
    }
    while (out.endsWith(u' '))
        out.chop(1);
    return out;
}

bool EditMask::isComplete(const QString& display) const
{
    for (size_t i = 0; i < m_positions.size(); ++i)
        if (!m_positions[i].literal && m_positions[i].required && !typedAt(display, i))
            return false;
    return true;
}

bool EditMask::isBlank(const QString& display) const
{
    for (size_t i = 0; i < m_positions.size(); ++i)
        if (!m_positions[i].literal && typedAt(display, i))
            return false;
    return true;
}
