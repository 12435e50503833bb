#pragma once

#include <QString>
#include <QStringList>
#include <memory>

// A Windows-style INI file: section and key names compared without regard
// to case, values as text. The file's bytes are Windows-1252 (UTF-8 when it
// begins with a UTF-8 byte-order mark, as an editor may save it; the mark
// stays; one at the start of a later line means nothing). "[]" opens the
// section of no name, as do the lines before any section when they hold
// keys. A name written twice is read as the host suite's programs read
// it: a section in its first place only, a key by its first line there;
// the others stay in the file. Writing a key changes that one line (or
// adds one) and keeps every other line byte for byte, and replaces the file
// whole (temporary file then rename) so a failure never leaves it
// half-written. Writers of one file take turns (a lock held from reading
// the file again to saving it, on a lock file beside it that only those
// who may write the file can open), so keys written at once by several
// programs are all kept, and no one who may only read the file can hold
// its writers off.
class IniFile {
public:
    explicit IniFile(QString path);
    ~IniFile();
    IniFile(const IniFile&) = delete;
    IniFile& operator=(const IniFile&) = delete;

    const QString& path() const { return m_path; }
    bool exists() const;

    // Reads the file again from disk (a missing file reads as empty).
    void reload();
    // The line of the file's first NUL byte, 0 when it has none. Such a file
    // is damaged (a crash while it was written, a disk fault): nothing after
    // that byte can be read, so its keys there read as missing.
    int damagedLine() const;
    // The first line that opens a section with "[" and does not close it
    // with "]", 0 when there is none. The reader skips it, so the keys
    // under it read as the section's before it (and a write would move
    // them there).
    int unclosedSectionLine() const;
    // The first line that is no section, no NAME=value and no comment, 0
    // when there is none. The reader skips it, and a write would drop it.
    int strayLine() const;
    // What is damaged (a NUL byte, a section left open, a stray line), in
    // Portuguese, naming the file and the line; empty when nothing is.
    QString damageMessage() const;
    // A name that is there but was not read: something other than an
    // ordinary file (a folder, a named pipe, a device or a link to one), or
    // a file larger than any configuration file (kMaxBytes). Its keys read
    // as missing.
    enum class Unreadable { No, NotAFile, TooLarge };
    Unreadable unreadable() const;
    static constexpr qint64 kMaxBytes = 16 * 1024 * 1024;
    // Why it was not read, in Portuguese, naming the file; empty when it was.
    QString unreadableMessage() const;

    QString readString(const QString& section, const QString& key, const QString& def = QString()) const;
    int readInt(const QString& section, const QString& key, int def) const;
    bool hasKey(const QString& section, const QString& key) const;
    QStringList sections() const;
    QStringList keys(const QString& section) const;

    // The characters of a text that the file's code page (Windows-1252)
    // lacks, each once, in order: a value holding them cannot be written.
    static QStringList outsideCodePage(const QString& text);

    // Why a key cannot be written into the file as it is now, in
    // Portuguese, naming it: another user's link (named, before whatever
    // the link leads to reads like), unreadable, damaged (a write would lose
    // or move what the reader skips), made read-only, or something else
    // under its name. Empty when it can.
    QString writeRefusal() const;

    // Sets one key and saves the file at once. Throws std::runtime_error
    // with a Portuguese message when the file cannot be written (among them
    // every writeRefusal(), and another program holding its turn to write
    // for more than 10 seconds), and AppError, leaving the file as it was, when
    // the section, key or value holds a line break (it would add lines of
    // its own to the file) or a character the file's code page lacks (it
    // would be stored as another).
    void writeString(const QString& section, const QString& key, const QString& value);
    void writeInt(const QString& section, const QString& key, int value);
    // Removes every line of the key in the section's first place (a line
    // left there would be read in its stead).
    void deleteKey(const QString& section, const QString& key);

private:
    void save();
    void refuseToWrite() const;
    struct Impl;
    QString m_path;
    std::unique_ptr<Impl> d;
};
