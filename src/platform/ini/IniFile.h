#pragma once

#include <QString>
#include <QStringList>
#include <memory>

// A Windows-style INI file: section and key names compared without regard
// to case, values as text. The file's bytes are Windows-1252. Writing a key
// keeps every other line of the file as it was, and replaces the file whole
// (temporary file then rename) so a failure never leaves it half-written.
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

    // Sets one key and saves the file at once. Throws std::runtime_error
    // with a Portuguese message when the file cannot be written, and
    // AppError, leaving the file as it was, when the section, key or value
    // holds a line break (it would add lines of its own to the file).
    void writeString(const QString& section, const QString& key, const QString& value);
    void writeInt(const QString& section, const QString& key, int value);
    void deleteKey(const QString& section, const QString& key);

private:
    void save();
    void refuseUnreadable() const;
    struct Impl;
    QString m_path;
    std::unique_ptr<Impl> d;
};
