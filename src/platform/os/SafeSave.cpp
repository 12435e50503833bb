#include "platform/os/SafeSave.h"

#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SafeSave {

namespace {

// A temporary file of ours is this many seconds old at least before a later
// save takes it for one a crash left: between its creation and its lock
// no other save may take it for abandoned.
constexpr time_t kStaleAfterSeconds = 60;
// The letters after the "~" of a temporary file's name.
constexpr int kRandomLetters = 4;
const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

QByteArray folderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArray(".");
    if (slash == 0)
        return QByteArray("/");
    return path.left(slash);
}

QByteArray nameOf(const QByteArray& path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

// The file a name leads to: the name itself, or the file its link (or chain
// of links) points at, which need not exist yet. ELOOP in `err` for a
// chain that never ends. A link another user put in a folder everyone may
// write (sticky, as /tmp) is not followed, as the system itself would not
// open through it: `refused` says so.
QByteArray followLinks(const QByteArray& path, int& err, QString& refused)
{
    QByteArray p = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(p.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            return p;
        struct stat folder {};
        if (::stat(folderOf(p).constData(), &folder) == 0 && (folder.st_mode & S_ISVTX) != 0
            && (folder.st_mode & S_IWOTH) != 0 && st.st_uid != ::geteuid() && st.st_uid != folder.st_uid) {
            refused = QStringLiteral("o nome é um atalho (link) de outro usuário numa pasta compartilhada");
            return p;
        }
        QByteArray to(PATH_MAX, '\0');
        const ssize_t n = ::readlink(p.constData(), to.data(), static_cast<size_t>(to.size()));
        if (n <= 0 || n >= to.size())
            return p;
        to.truncate(n);
        p = to.startsWith('/') ? to : folderOf(p) + '/' + to;
    }
    err = ELOOP;
    refused = cause(ELOOP);
    return p;
}

// The part of the file's name its temporary files begin with: the whole
// name, cut (at a character's start) where the name and the "~" and four
// letters after it would pass the longest name the folder takes.
QByteArray stemOf(const QByteArray& target)
{
    QByteArray stem = nameOf(target);
    long longest = ::pathconf(folderOf(target).constData(), _PC_NAME_MAX);
    if (longest <= 0)
        longest = NAME_MAX;
    qsizetype keep = std::max<qsizetype>(1, longest - 1 - kRandomLetters);
    if (stem.size() <= keep)
        return stem;
    // A UTF-8 character's continuation bytes are 10xxxxxx.
    while (keep > 1 && (static_cast<unsigned char>(stem.at(keep)) & 0xC0) == 0x80)
        --keep;
    return stem.left(keep);
}

bool isTemporaryName(const char* entry, const QByteArray& stem)
{
    const size_t len = std::strlen(entry);
    if (len != static_cast<size_t>(stem.size()) + 1 + kRandomLetters || std::strncmp(entry, stem.constData(), stem.size()) != 0
        || entry[stem.size()] != '~')
        return false;
    for (size_t i = static_cast<size_t>(stem.size()) + 1; i < len; ++i)
        if (std::strchr(kLetters, entry[i]) == nullptr)
            return false;
    return true;
}

// Removes the temporary files of the same file that earlier saves left
// behind (a crash, a kill): ours by their name and owner, ordinary files,
// a minute old, and held by no save (each save locks its file until it
// renames it, and the lock dies with its process).
void removeAbandoned(const QByteArray& target, const QByteArray& stem)
{
    const QByteArray folder = folderOf(target);
    DIR* dir = ::opendir(folder.constData());
    if (!dir)
        return;
    const int dirFd = ::dirfd(dir);
    const time_t now = ::time(nullptr);
    while (const dirent* e = ::readdir(dir)) {
        if (!isTemporaryName(e->d_name, stem))
            continue;
        const int fd = ::openat(dirFd, e->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat st {};
        struct stat now_st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid()
            && now - st.st_mtime >= kStaleAfterSeconds && ::flock(fd, LOCK_EX | LOCK_NB) == 0
            && ::fstatat(dirFd, e->d_name, &now_st, AT_SYMLINK_NOFOLLOW) == 0 && now_st.st_ino == st.st_ino
            && now_st.st_dev == st.st_dev)
            ::unlinkat(dirFd, e->d_name, 0);
        ::close(fd);
    }
    ::closedir(dir);
}

// Why the file a name leads to must not be replaced; empty when nothing
// stops it (a file not there yet included). `exists` says whether a file
// is there; `err` is EISDIR for a folder, else 0. With Links::Replace a
// link is a name like any other, replaced.
QString refusalOf(const QByteArray& target, Links links, bool& exists, int& err)
{
    struct stat st {};
    err = 0;
    exists = false;
    if ((links == Links::Replace ? ::lstat(target.constData(), &st) : ::stat(target.constData(), &st)) != 0
        || S_ISLNK(st.st_mode))
        return QString();
    exists = S_ISREG(st.st_mode);
    if (S_ISDIR(st.st_mode)) {
        err = EISDIR;
        return cause(EISDIR);
    }
    if (!S_ISREG(st.st_mode))
        return QStringLiteral("não é um arquivo comum (é um dispositivo ou um canal de comunicação)");
    // Checked on the permissions themselves too: the administrator may
    // write anything, but a file marked read-only was marked so by someone.
    if ((st.st_mode & 0222) == 0)
        return QStringLiteral("o arquivo está marcado como somente leitura (retire essa marca para gravá-lo)");
    if (::access(target.constData(), W_OK) != 0) {
        if (errno == EROFS)
            return cause(EROFS);
        return QStringLiteral("sem permissão de gravação no arquivo");
    }
    return QString();
}

QString failure(const QString& path, const QString& why, bool existed)
{
    QString text = QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2.").arg(QFileInfo(path).fileName(), why);
    if (existed)
        text += QStringLiteral(" O arquivo anterior foi mantido.");
    return text;
}

// The permissions a new file gets: the ordinary ones the process's mask
// leaves.
mode_t ordinaryMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Writes what it is given to a file handle through a buffer of its own,
// keeping the first failure's errno value.
class Sink : public QIODevice {
public:
    explicit Sink(int fd) : m_fd(fd) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
    int error() const { return m_error; }
    bool drain()
    {
        put(m_buffer.constData(), m_buffer.size());
        m_buffer.clear();
        return m_error == 0;
    }

private:
    bool put(const char* p, qint64 left)
    {
        while (left > 0 && m_error == 0) {
            const ssize_t n = ::write(m_fd, p, static_cast<size_t>(std::min<qint64>(left, qint64(1) << 30)));
            if (n < 0) {
                if (errno != EINTR)
                    m_error = errno;
            } else if (n == 0) {
                m_error = ENOSPC;
            } else {
                p += n;
                left -= n;
            }
        }
        return m_error == 0;
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 len) override
    {
        if (m_error != 0)
            return -1;
        if (m_buffer.size() + len > kChunk && !drain())
            return -1;
        // What is larger than the buffer goes as it stands, never copied.
        if (len >= kChunk)
            return put(data, len) ? len : -1;
        m_buffer.append(data, static_cast<qsizetype>(len));
        return len;
    }

private:
    static constexpr qsizetype kChunk = 1 << 20;
    int m_fd;
    int m_error = 0;
    QByteArray m_buffer;
};

} // namespace

QString cause(int err)
{
    switch (err) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("não há espaço livre no disco");
    case EFBIG:
        return QStringLiteral("o arquivo excede o tamanho permitido");
    case EACCES:
    case EPERM:
        return QStringLiteral("sem permissão de gravação na pasta");
    case EROFS:
        return QStringLiteral("o disco é somente leitura");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("a pasta não existe");
    case EIO:
        return QStringLiteral("erro de leitura/gravação no disco");
    case ENAMETOOLONG:
        return QStringLiteral("o nome do arquivo é longo demais");
    case EISDIR:
        return QStringLiteral("há uma pasta com esse nome");
    case ELOOP:
        return QStringLiteral("o nome é um atalho (link) que leva a ele mesmo");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("há arquivos abertos demais no sistema");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("o arquivo está em uso por outro programa");
    default:
        return QStringLiteral("erro %1 do sistema operacional").arg(err);
    }
}

QString refusal(const QString& path)
{
    int err = 0;
    QString why;
    const QByteArray target = followLinks(QFile::encodeName(path), err, why);
    if (!why.isEmpty())
        return failure(path, why, false);
    bool exists = false;
    why = refusalOf(target, Links::Follow, exists, err);
    return why.isEmpty() ? QString() : failure(path, why, exists);
}

// ------------------------------------------------------------ Temporary

Temporary::Temporary(const QString& path, Links links) : m_links(links)
{
    if (links == Links::Replace)
        m_target = QFile::encodeName(path);
    else
        m_target = followLinks(QFile::encodeName(path), m_error, m_refusal);
}

Temporary::~Temporary()
{
    if (m_autoRemove)
        remove();
    else if (isOpen())
        QFile::close();
    if (m_lock >= 0)
        ::close(m_lock);
}

QString Temporary::fileName() const
{
    return QFile::decodeName(m_name);
}

bool Temporary::remove()
{
    if (isOpen())
        QFile::close();
    if (m_lock < 0 || m_name.isEmpty())
        return false;
    m_autoRemove = false;
    struct stat mine {};
    struct stat there {};
    return ::fstat(m_lock, &mine) == 0 && ::lstat(m_name.constData(), &there) == 0 && mine.st_ino == there.st_ino
           && mine.st_dev == there.st_dev && ::unlink(m_name.constData()) == 0;
}

QString Temporary::problem() const
{
    return m_refusal.isEmpty() ? cause(m_error) : m_refusal;
}

bool Temporary::create()
{
    if (!m_refusal.isEmpty())
        return false;
    m_refusal = refusalOf(m_target, m_links, m_replaces, m_error);
    if (!m_refusal.isEmpty())
        return false;
    const QByteArray stem = stemOf(m_target);
    removeAbandoned(m_target, stem);
    const QByteArray base = folderOf(m_target) + '/' + stem + '~';
    int fd = -1;
    QByteArray name;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        name = base;
        for (int i = 0; i < kRandomLetters; ++i)
            name += kLetters[QRandomGenerator::global()->bounded(static_cast<int>(sizeof kLetters - 1))];
        fd = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        m_error = errno;
        return false;
    }
    // The lock says "a save is writing this file" for as long as it lives;
    // it is held by a handle of its own, so that closing the file (and
    // checking that close) before the rename does not let it go.
    m_lock = ::dup(fd);
    if (m_lock < 0 || ::flock(m_lock, LOCK_EX | LOCK_NB) != 0) {
        m_error = errno;
        ::close(fd);
        ::unlink(name.constData());
        if (m_lock >= 0)
            ::close(m_lock);
        m_lock = -1;
        return false;
    }
    m_name = name;
    if (!QFile::open(fd, QIODevice::ReadWrite, QFileDevice::AutoCloseHandle)) {
        m_error = EIO;
        ::close(fd);
        return false;
    }
    return true;
}

bool Temporary::putInPlace(bool sync)
{
    if (m_lock < 0) {
        m_error = EBADF;
        return false;
    }
    if (isOpen()) {
        errno = 0;
        const bool flushed = flush();
        const int err = errno;
        QFile::close();
        if (!flushed) {
            m_error = err != 0 ? err : EIO;
            return false;
        }
    }
    // The file replaced as it is now: its permissions, owner and group go
    // to the new one (owner and group as far as this user may give them).
    bool exists = false;
    m_refusal = refusalOf(m_target, m_links, exists, m_error);
    if (!m_refusal.isEmpty())
        return false;
    mode_t mode = ordinaryMode();
    struct stat st {};
    if (exists && ::stat(m_target.constData(), &st) == 0) {
        if (::fchown(m_lock, st.st_uid, st.st_gid) != 0)
            (void)::fchown(m_lock, static_cast<uid_t>(-1), st.st_gid);
        mode = st.st_mode & 07777;
    }
    if (::fchmod(m_lock, mode) != 0) {
        m_error = errno;
        return false;
    }
    // The bytes reach the disk before the name points at them: a crash
    // right after the rename must not leave an empty file either.
    if (sync && ::fsync(m_lock) != 0 && errno != EINVAL && errno != EROFS) {
        m_error = errno;
        return false;
    }
    if (::rename(m_name.constData(), m_target.constData()) != 0) {
        m_error = errno;
        return false;
    }
    m_autoRemove = false;
    return true;
}

// --------------------------------------------------------------- saves

QString write(const QString& path, const std::function<void(QIODevice&)>& fill, Links links)
{
    Temporary temp(path, links);
    if (!temp.create())
        return failure(path, temp.problem(), temp.replacesAFile());
    int err = 0;
    {
        // Written through the handle, with a buffer of its own: the first
        // failure's own number says why.
        Sink sink(static_cast<int>(temp.handle()));
        fill(sink);
        if (!sink.drain() || sink.error() != 0)
            err = sink.error();
    }
    if (err == 0 && !temp.putInPlace())
        return failure(path, temp.problem(), temp.replacesAFile());
    if (err != 0)
        return failure(path, cause(err), temp.replacesAFile());
    return QString();
}

QString write(const QString& path, const QByteArray& bytes, Links links)
{
    return write(path, [&](QIODevice& out) { out.write(bytes); }, links);
}

} // namespace SafeSave
