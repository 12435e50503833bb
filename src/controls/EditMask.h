#pragma once

#include <QChar>
#include <QString>
#include <vector>

// An edit mask as the host suite's field definitions write it: the mask,
// then ";" and 1 or 0 (whether the literals are stored with the typed
// characters), then ";" and the blank character shown for a position not yet
// typed ("000000\/00;1;_", "999\.999\.999\-99;1;_").
//
// Mask characters: 0 a digit that must be typed, 9 a digit that may be left
// blank, # a digit or sign that may be left blank, L/l a letter (required /
// optional), A/a a letter or digit, C/c any character; \ makes the next
// character a literal; > and < switch to capitals and small letters, <> back
// to as typed. Every other character is a literal.
//
// Qt's input masks use other letters for the same things (its 9 is a required
// digit, its 0 an optional one): qtInputMask() gives the equivalent.
class EditMask {
public:
    EditMask() = default;
    explicit EditMask(const QString& definition);

    bool isEmpty() const { return m_positions.empty(); }
    const QString& definition() const { return m_definition; }
    QChar blank() const { return m_blank; }
    bool savesLiterals() const { return m_saveLiterals; }

    // The mask for QLineEdit::setInputMask, blank character included.
    QString qtInputMask() const;
    // The text an edit with qtInputMask() shows for a stored value.
    QString displayFor(const QString& stored) const;
    // The value to store for what the edit shows: literals kept when the mask
    // says so, positions not typed as blanks, trailing blanks removed; an
    // empty text when nothing was typed.
    QString storedFor(const QString& display) const;
    // Every position that must be typed has been typed.
    bool isComplete(const QString& display) const;
    // No position has been typed.
    bool isBlank(const QString& display) const;

private:
    struct Position {
        bool literal = false;
        bool required = false;
        QChar ch;       // the literal, or the mask character
        QChar qtChar;   // Qt's mask character for an input position
        QChar caseMode; // '>', '<' or '!' in force before this position ('\0': none)
    };
    bool typedAt(const QString& display, size_t i) const;

    QString m_definition;
    std::vector<Position> m_positions;
    bool m_saveLiterals = true;
    QChar m_blank = u'_';
};
