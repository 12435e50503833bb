#include "platform/ini/IniFile.h"
#include "platform/os/SafeSave.h"

#include "platform/services/Errors.h"
#include "platform/text/Cited.h"
#include "platform/text/Win1252.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <stdexcept>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// The file as lines, each kept byte for byte with its own line end, so that
// a write changes the one line of its key (or adds one) and nothing else.
// Names are found as the host suite's programs find them: a section that
// appears twice is read in its first place only, a key that appears twice
// in it by its first line; the later ones stay in the file as they are.
struct IniFile::Impl {
    struct Line {
        QByteArray text; // without its line end
        QByteArray end;  // "\r\n", "\n", "\r", or empty for a last line without one
        bool isKey = false;
        QString key;             // a key line's name, folded for comparison
        qsizetype valueFrom = 0; // a key line: where its value begins
    };
    struct Section {
        QString name;           // as first written
        int header = -1;        // the line of "[name]" (-1: the lines before any section)
        int lastKey = -1;       // the last key line of its first place, -1 when none
        QHash<QString, int> keys; // folded key -> its first line
        QStringList keyOrder;   // each key once, as first written, in file order
    };
    QList<Line> lines;
    QList<Section> sections;    // each name once, at its first place, in file order
    QHash<QString, int> sectionIndex; // folded name -> index in sections
    bool utf8 = false;          // the file begins with a UTF-8 byte-order mark
    int damagedLine = 0;
    int unclosedSectionLine = 0;
    int strayLine = 0;
    IniFile::Unreadable unreadable = IniFile::Unreadable::No;

    QString decode(const QByteArray& b) const { return utf8 ? QString::fromUtf8(b) : Win1252::decode(b); }
    QByteArray encode(const QString& s) const { return utf8 ? s.toUtf8() : Win1252::encode(s); }
    void clear()
    {
        lines.clear();
        sections.clear();
        sectionIndex.clear();
        utf8 = false;
    }
    void parse(QByteArrayView data);
    const Section* section(const QString& name) const
    {
        const int i = sectionIndex.value(name.toCaseFolded(), -1);
        return i < 0 ? nullptr : &sections[i];
    }
    const Line* keyLine(const QString& sectionName, const QString& key) const
    {
        const Section* s = section(sectionName);
        if (!s)
            return nullptr;
        const int i = s->keys.value(key.trimmed().toCaseFolded(), -1);
        return i < 0 ? nullptr : &lines[i];
    }
    QString value(const Line& l) const { return decode(l.text.sliced(l.valueFrom)).trimmed(); }
    QByteArray newLineEnd() const
    {
        for (const Line& l : lines)
            if (!l.end.isEmpty())
                return l.end;
        return QByteArrayLiteral("\r\n");
    }
    void set(const QString& section, const QString& key, const QString& value);
    void remove(const QString& section, const QString& key);
    QByteArray bytes() const;
};

namespace {
bool hasLineBreak(const QString& s)
{
    return s.contains(u'\r') || s.contains(u'\n');
}

// A line break inside a section, key or value would end the line there and
// turn what follows into sections and keys of its own.
void refuseLineBreaks(const QString& path, const QString& section, const QString& key, const QString& value)
{
    if (!hasLineBreak(section) && !hasLineBreak(key) && !hasLineBreak(value))
        return;
    QString nome = section + u'/' + key;
    nome.replace(u'\r', u' ').replace(u'\n', u' ');
    throw AppError(QStringLiteral("Um texto com quebra de linha não pode ser gravado em %1 (%2).\r"
                                  "Informe o valor em uma só linha.")
                       .arg(path, nome.simplified()));
}

// The file is Windows-1252, as the host suite's programs read it: a
// character outside it would be stored as another ("ő" as "o", "文" as
// "?"), and what was written would not come back.
void refuseOutsideCodePage(const QString& path, const QString& section, const QString& key, const QString& value)
{
    const QStringList fora = IniFile::outsideCodePage(section + key + value);
    if (fora.isEmpty())
        return;
    throw AppError(QStringLiteral("O valor \"%1\" não pode ser gravado em %2 (%3/%4): os caracteres %5 não existem "
                                  "no padrão de caracteres do arquivo (Windows-1252) e seriam gravados como outros.\r"
                                  "Use um valor sem esses caracteres.")
                       .arg(cited(value), path, cited(section, 60), cited(key, 60), fora.join(QStringLiteral(" "))));
}

bool blank(char c)
{
    return c == ' ' || c == '\t';
}

// Where a line's text begins: after blanks, and after a UTF-8 byte-order
// mark, which says nothing in the middle of a file (two files joined into
// one, the second saved by an editor with its mark) and would otherwise
// hide the section header behind it, its keys then read as the previous
// section's.
qsizetype textStart(QByteArrayView line)
{
    static constexpr char kMark[] = "\xEF\xBB\xBF";
    qsizetype p = 0;
    for (;;) {
        while (p < line.size() && blank(line[p]))
            ++p;
        if (!line.sliced(p).startsWith(kMark))
            return p;
        p += 3;
    }
}

// The lines the reader skips, the first of each kind by its number (0 for
// none): `unclosed`, a "[" without its "]" (the keys after it fall to the
// section before); `stray`, a line that is no section, NAME=value or
// comment.
void findSkippedLines(QByteArrayView data, int& unclosed, int& stray)
{
    unclosed = stray = 0;
    int line = 0;
    qsizetype i = 0;
    const qsizetype n = data.size();
    while (i < n && data[i] != '\0' && (unclosed == 0 || stray == 0)) {
        ++line;
        qsizetype end = i;
        while (end < n && data[end] != '\n' && data[end] != '\r' && data[end] != '\0')
            ++end;
        const qsizetype p = i + textStart(data.sliced(i, end - i));
        if (p < end && data[p] != ';' && data[p] != '#') {
            if (data[p] == '[') {
                if (unclosed == 0 && !data.sliced(p, end - p).contains(']'))
                    unclosed = line;
            } else {
                const qsizetype eq = data.sliced(p, end - p).indexOf('=');
                if (stray == 0 && eq <= 0)
                    stray = line;
            }
        }
        i = end;
        if (i < n && data[i] == '\r')
            ++i;
        if (i < n && data[i] == '\n')
            ++i;
    }
}
// The lock file of a file's writers, opened for writing: made when missing,
// readable and writable by each class of users (owner, group, others) that
// may write the file, and by no one else. A lock can be taken through any
// open handle, even one opened only to read, so a lock file that a user who
// may only read the file could open would let that user hold every writer
// off. -1 when there is none to be had (a folder that cannot be written,
// where the save that follows says so) or when the one under the name is
// not to be trusted: something other than a plain file, or one made by
// someone who is neither this user nor the file's owner (in a folder that
// anyone may write to). The file is then saved without taking turns.
int openLockFile(const QByteArray& lock, const QByteArray& file)
{
    struct stat guarded {};
    const bool exists = ::stat(file.constData(), &guarded) == 0;
    mode_t mode = S_IRUSR | S_IWUSR;
    if (exists && (guarded.st_mode & S_IWGRP))
        mode |= S_IRGRP | S_IWGRP;
    if (exists && (guarded.st_mode & S_IWOTH))
        mode |= S_IROTH | S_IWOTH;
    int fd = ::open(lock.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd >= 0) {
        // Its group is the file's, so that the group that may write the
        // file may take its turn too.
        if (exists && guarded.st_gid != ::getegid())
            (void)!::fchown(fd, static_cast<uid_t>(-1), guarded.st_gid);
        (void)!::fchmod(fd, mode);
        return fd;
    }
    if (errno != EEXIST)
        return -1;
    fd = ::open(lock.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)
        || (st.st_uid != ::geteuid() && !(exists && st.st_uid == guarded.st_uid))) {
        ::close(fd);
        return -1;
    }
    // Who may write the file may have changed since it was made.
    if (st.st_uid == ::geteuid() && (st.st_mode & 07777) != mode)
        (void)!::fchmod(fd, mode);
    return fd;
}

// Every writer of a file takes its turn under this lock: another copy of the
// program, or a helper, saving a key between this one's reading and saving
// would otherwise lose its key under this one's save. It is held on a lock
// file beside the file (".ZOBE.INI.lock" for ZOBE.INI), there while a
// writer holds it, which only those who may write the file can open.
// Readers take no lock at all.
class WriteLock {
public:
    explicit WriteLock(const QString& path)
    {
        using namespace std::chrono;
        const QFileInfo info(path);
        const QByteArray name = QFile::encodeName(path);
        m_lock =
            QFile::encodeName(info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".lock"));
        const QByteArray& lock = m_lock;
        const auto deadline = steady_clock::now() + seconds(kPatienceSeconds);
        auto pause = milliseconds(1);
        for (;;) {
            m_fd = openLockFile(lock, name);
            if (m_fd < 0)
                return;
            if (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
                const int error = errno;
                // A file system without locks: saved as before, without
                // one, and without a lock file left beside it.
                const bool noLocks = error != EWOULDBLOCK && error != EINTR;
                if (noLocks && stillUnderTheName(lock))
                    ::unlink(lock.constData());
                ::close(m_fd);
                m_fd = -1;
                if (noLocks)
                    return;
                if (steady_clock::now() >= deadline)
                    throw std::runtime_error(
                        QStringLiteral("O arquivo de configuração %1 está sendo gravado por outro programa há mais "
                                       "de %2 segundos, e nada foi gravado nele. Tente de novo.")
                            .arg(path)
                            .arg(kPatienceSeconds)
                            .toStdString());
                // Another writer holds it for the few milliseconds of its
                // save: wait a little longer each time.
                std::this_thread::sleep_for(pause);
                pause = std::min<milliseconds>(pause * 2, milliseconds(50));
                continue;
            }
            // A lock file removed (and made again) while this one waited
            // for it is no longer the one every writer takes.
            if (stillUnderTheName(lock))
                return;
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~WriteLock()
    {
        if (m_fd < 0)
            return;
        // Removed while still held: a writer that opened it meanwhile finds
        // it no longer under the name once it gets it, and takes the next.
        if (stillUnderTheName(m_lock))
            ::unlink(m_lock.constData());
        ::close(m_fd); // gives the lock up
    }
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;

private:
    static constexpr int kPatienceSeconds = 10;

    bool stillUnderTheName(const QByteArray& lock) const
    {
        struct stat now {};
        struct stat locked {};
        return ::lstat(lock.constData(), &now) == 0 && ::fstat(m_fd, &locked) == 0 && locked.st_dev == now.st_dev
            && locked.st_ino == now.st_ino;
    }

    QByteArray m_lock;
    int m_fd = -1;
};

} // namespace

void IniFile::Impl::parse(QByteArrayView data)
{
    sections.append(Section{}); // the lines before any section
    sectionIndex.insert(QString(), 0);
    int current = 0; // the section the lines belong to; -1 in a later place of a section read before
    qsizetype i = 0;
    const qsizetype n = data.size();
    while (i < n) {
        qsizetype end = i;
        while (end < n && data[end] != '\n' && data[end] != '\r')
            ++end;
        Line line;
        line.text = data.sliced(i, end - i).toByteArray();
        i = end;
        if (i < n && data[i] == '\r')
            ++i;
        if (i < n && data[i] == '\n')
            ++i;
        line.end = data.sliced(end, i - end).toByteArray();

        const QByteArray& t = line.text;
        const qsizetype p = textStart(t);
        const int at = static_cast<int>(lines.size());
        if (p < t.size() && t[p] == '[') {
            // A "[" without its "]" is skipped: its keys stay in the section before.
            if (const qsizetype close = t.indexOf(']', p); close > p) {
                const QString name = decode(t.sliced(p + 1, close - p - 1)).trimmed();
                const QString folded = name.toCaseFolded();
                // "[]" is the section of no name, which the lines before
                // any section stand for only when they hold keys.
                const bool firstPlace = !sectionIndex.contains(folded)
                    || (folded.isEmpty() && sections[0].keys.isEmpty() && sectionIndex.value(folded) == 0);
                if (!firstPlace) {
                    current = -1;
                } else {
                    current = static_cast<int>(sections.size());
                    Section s;
                    s.name = name;
                    s.header = at;
                    sections.append(s);
                    sectionIndex.insert(folded, current);
                }
            }
        } else if (p < t.size() && t[p] != ';' && t[p] != '#') {
            // NAME=value; a line without "=" or without a name is skipped.
            if (const qsizetype eq = t.indexOf('=', p); eq > p) {
                line.isKey = true;
                const QString name = decode(t.sliced(p, eq - p)).trimmed();
                line.key = name.toCaseFolded();
                qsizetype v = eq + 1;
                while (v < t.size() && blank(t[v]))
                    ++v;
                line.valueFrom = v;
                if (current >= 0) {
                    Section& s = sections[current];
                    s.lastKey = at;
                    if (!s.keys.contains(line.key)) {
                        s.keys.insert(line.key, at);
                        s.keyOrder << name;
                    }
                }
            }
        }
        lines.append(std::move(line));
    }
}

void IniFile::Impl::set(const QString& sectionName, const QString& key, const QString& value)
{
    const QString name = key.trimmed();
    const QByteArray encoded = encode(value);
    const Section* s = section(sectionName.trimmed());
    if (s) {
        if (const int at = s->keys.value(name.toCaseFolded(), -1); at >= 0) {
            // The line keeps its name, spacing and end; its value changes.
            Line& l = lines[at];
            l.text = l.text.first(l.valueFrom) + encoded;
            return;
        }
    }
    const QByteArray eol = newLineEnd();
    Line keyLine;
    keyLine.text = encode(name) + '=' + encoded;
    keyLine.end = eol;
    if (s) {
        // After the last key of the section's first place (its header when
        // it has none, the file's start for the lines before any section).
        const int after = s->lastKey >= 0 ? s->lastKey : s->header;
        if (after >= 0 && lines[after].end.isEmpty())
            lines[after].end = eol;
        lines.insert(after + 1, keyLine);
        return;
    }
    // A section of its own at the end, a blank line before it.
    if (!lines.isEmpty()) {
        if (lines.last().end.isEmpty())
            lines.last().end = eol;
        if (!lines.last().text.trimmed().isEmpty()) {
            Line blankLine;
            blankLine.end = eol;
            lines.append(blankLine);
        }
    }
    Line header;
    header.text = '[' + encode(sectionName.trimmed()) + ']';
    header.end = eol;
    lines.append(header);
    lines.append(keyLine);
}

void IniFile::Impl::remove(const QString& sectionName, const QString& key)
{
    const Section* s = section(sectionName.trimmed());
    if (!s)
        return;
    const QString folded = key.trimmed().toCaseFolded();
    // Every line of the key in the section's first place: a second one left
    // there would be read in its stead. Later places stay as they are.
    const int from = s->header + 1;
    int to = static_cast<int>(lines.size());
    for (const Section& other : sections)
        if (other.header > s->header)
            to = std::min(to, other.header);
    // A later place of a section read before also ends the first place.
    for (int i = from; i < to; ++i) {
        const QByteArray& t = lines[i].text;
        const qsizetype p = textStart(t);
        if (p < t.size() && t[p] == '[' && t.indexOf(']', p) > p) {
            to = i;
            break;
        }
    }
    for (int i = to - 1; i >= from; --i)
        if (lines[i].isKey && lines[i].key == folded)
            lines.removeAt(i);
}

QByteArray IniFile::Impl::bytes() const
{
    QByteArray out;
    if (utf8)
        out += "\xEF\xBB\xBF";
    for (const Line& l : lines)
        out += l.text + l.end;
    return out;
}


QStringList IniFile::outsideCodePage(const QString& text)
{
    QStringList out;
    if (Win1252::canEncode(text))
        return out;
    for (char32_t cp : text.toUcs4()) {
        const QString c = QString::fromUcs4(&cp, 1);
        if (!Win1252::canEncode(c) && !out.contains(c))
            out << c;
    }
    return out;
}

IniFile::IniFile(QString path) : m_path(std::move(path)), d(std::make_unique<Impl>())
{
    reload();
}

IniFile::~IniFile() = default;

bool IniFile::exists() const
{
    return QFile::exists(m_path);
}

void IniFile::reload()
{
    d->clear();
    d->damagedLine = 0;
    d->unclosedSectionLine = 0;
    d->strayLine = 0;
    d->unreadable = Unreadable::No;
    // Opened without waiting (a named pipe would wait for a writer) and read
    // only when it is an ordinary file of a sensible size: a pipe, a device
    // or a link to one (/dev/zero) would hang the reader or fill the memory.
    const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        d->unreadable = Unreadable::NotAFile;
        return;
    }
    if (st.st_size > kMaxBytes) {
        ::close(fd);
        d->unreadable = Unreadable::TooLarge;
        return;
    }
    // As much room as the file holds (and a byte more, to see it has not
    // grown since), never the largest size allowed.
    QByteArray data(static_cast<qsizetype>(st.st_size) + 1, Qt::Uninitialized);
    qsizetype got = 0;
    for (;;) {
        if (got == data.size()) {
            if (got > kMaxBytes)
                break;
            data.resize(std::min<qsizetype>(data.size() * 2, kMaxBytes + 1));
        }
        const ssize_t n = ::read(fd, data.data() + got, static_cast<size_t>(data.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += n;
    }
    ::close(fd);
    data.truncate(got);
    if (data.size() > kMaxBytes) {
        d->unreadable = Unreadable::TooLarge;
        return;
    }
    // A UTF-8 byte-order mark (an editor's) says how the rest is written.
    QByteArrayView text(data);
    if (text.startsWith("\xEF\xBB\xBF")) {
        d->utf8 = true;
        text = text.sliced(3);
    }
    // The reader stops at a NUL byte.
    if (const qsizetype nul = text.indexOf('\0'); nul >= 0) {
        d->damagedLine = static_cast<int>(text.first(nul).count('\n')) + 1;
        text = text.first(nul);
    }
    findSkippedLines(text, d->unclosedSectionLine, d->strayLine);
    d->parse(text);
}

int IniFile::damagedLine() const
{
    return d->damagedLine;
}

int IniFile::unclosedSectionLine() const
{
    return d->unclosedSectionLine;
}

int IniFile::strayLine() const
{
    return d->strayLine;
}

QString IniFile::damageMessage() const
{
    const QString inicio = QStringLiteral("O arquivo de configuração %1 está danificado: a linha %2 ");
    if (d->damagedLine > 0)
        return (inicio + QStringLiteral("traz um caractere nulo, e o que vem depois dele não pode ser lido."))
            .arg(cited(m_path, 260))
            .arg(d->damagedLine);
    if (d->unclosedSectionLine > 0)
        return (inicio + QStringLiteral("abre uma seção com \"[\" e não a fecha com \"]\", e as chaves que vêm "
                                        "depois dela seriam lidas como de outra seção."))
            .arg(cited(m_path, 260))
            .arg(d->unclosedSectionLine);
    if (d->strayLine > 0)
        return (inicio + QStringLiteral("não é uma seção ([NOME]), uma chave (NOME=valor) nem um comentário "
                                        "(começado por \";\")."))
            .arg(cited(m_path, 260))
            .arg(d->strayLine);
    return QString();
}

IniFile::Unreadable IniFile::unreadable() const
{
    return d->unreadable;
}

QString IniFile::readString(const QString& section, const QString& key, const QString& def) const
{
    const Impl::Line* l = d->keyLine(section, key);
    return l ? d->value(*l) : def;
}

int IniFile::readInt(const QString& section, const QString& key, int def) const
{
    bool ok = false;
    const int v = readString(section, key).trimmed().toInt(&ok);
    return ok ? v : def;
}

bool IniFile::hasKey(const QString& section, const QString& key) const
{
    return d->keyLine(section, key) != nullptr;
}

QStringList IniFile::sections() const
{
    QStringList out;
    for (const Impl::Section& s : d->sections) {
        // The lines before the first section count as a section of no name
        // only when they hold keys.
        if (s.header >= 0 || !s.keys.isEmpty())
            out << s.name;
    }
    return out;
}

QStringList IniFile::keys(const QString& section) const
{
    const Impl::Section* s = d->section(section);
    return s ? s->keyOrder : QStringList();
}

QString IniFile::unreadableMessage() const
{
    switch (d->unreadable) {
    case Unreadable::NotAFile:
        return QStringLiteral("O arquivo de configuração %1 não é um arquivo comum (é uma pasta, um dispositivo ou "
                              "um canal de comunicação) e não pode ser lido.")
            .arg(m_path);
    case Unreadable::TooLarge:
        return QStringLiteral("O arquivo de configuração %1 tem mais de %2 KB, muito mais do que um arquivo de "
                              "configuração tem, e não foi lido: ele está danificado.")
            .arg(m_path)
            .arg(kMaxBytes / 1024);
    case Unreadable::No:
        break;
    }
    return QString();
}

// What could not be read, or was read in part, is not replaced by what the
// reader made of it and the one key written.
QString IniFile::writeRefusal() const
{
    // Another user's link under the name (or on the way to it) is said as
    // such: what it leads to is no file of the user's, damaged or not.
    if (const QString link = SafeSave::linkRefusal(m_path); !link.isEmpty())
        return link;
    if (d->unreadable != Unreadable::No)
        return unreadableMessage() + QStringLiteral("\rNada foi gravado nele.");
    if (const QString dano = damageMessage(); !dano.isEmpty())
        return dano + QStringLiteral("\rNada foi gravado nele: corrija-o num editor de texto ou restaure uma cópia.");
    return SafeSave::refusal(m_path);
}

void IniFile::refuseToWrite() const
{
    if (const QString m = writeRefusal(); !m.isEmpty())
        throw std::runtime_error(m.toStdString());
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value)
{
    refuseLineBreaks(m_path, section, key, value);
    refuseOutsideCodePage(m_path, section, key, value);
    // Read again, changed and saved while no other writer of the file can
    // save in between: what another program saved meanwhile is kept.
    const WriteLock lock(m_path);
    reload();
    refuseToWrite();
    d->set(section, key, value);
    save();
}

void IniFile::writeInt(const QString& section, const QString& key, int value)
{
    writeString(section, key, QString::number(value));
}

void IniFile::deleteKey(const QString& section, const QString& key)
{
    refuseLineBreaks(m_path, section, key, QString());
    const WriteLock lock(m_path);
    reload();
    refuseToWrite();
    d->remove(section, key);
    save();
}

void IniFile::save()
{
    const QByteArray data = d->bytes();
    if (const QString failed = SafeSave::write(m_path, data); !failed.isEmpty())
        throw std::runtime_error(failed.toStdString());
    // What was saved is what is read from now on.
    const bool utf8 = d->utf8;
    d->clear();
    d->utf8 = utf8;
    d->parse(QByteArrayView(data).sliced(utf8 ? 3 : 0));
}
