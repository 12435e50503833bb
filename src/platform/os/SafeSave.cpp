#include "platform/os/SafeSave.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <csignal>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace SafeSave {

namespace {

// A temporary file of ours is this many seconds old at least before a later
// save takes it for one a crash left: between its creation and its lock
// no other save may take it for abandoned.
constexpr time_t kStaleAfterSeconds = 60;
// A temporary file's name: a dot (hidden), the name of the file it
// replaces, this mark, four random letters and four more that follow from
// the name and the first four. No user names a copy so ("ZOBE.INI~2025" or
// "ZOBE.INI~orig" are backups of their own), and a name that does not carry
// its own check letters is not one of ours.
constexpr char kMark[] = "~zobetcepb-";
constexpr qsizetype kMarkSize = sizeof kMark - 1;
constexpr int kRandomLetters = 4;
constexpr int kCheckLetters = 4;
constexpr qsizetype kSuffixSize = kMarkSize + kRandomLetters + kCheckLetters;
const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr unsigned kLetterCount = sizeof kLetters - 1;

// The check letters of a temporary file's name.
QByteArray checkLetters(const QByteArray& stem, const char* random)
{
    // FNV-1a over the stem and the random letters.
    quint64 h = 14695981039346656037ULL;
    auto mix = [&h](char c) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ULL;
    };
    for (const char c : stem)
        mix(c);
    mix('~');
    for (int i = 0; i < kRandomLetters; ++i)
        mix(random[i]);
    QByteArray out;
    for (int i = 0; i < kCheckLetters; ++i) {
        out += kLetters[h % kLetterCount];
        h /= kLetterCount;
    }
    return out;
}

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
// chain that never ends. A link is followed only when it is the saver's
// own or the owner's of the folder it is in, in every folder (the rule the
// system keeps for links in folders everyone may write): a link another
// member of a shared folder put under a file's name would make the save
// overwrite, or create, a file wherever it points. `refused` names it.
QByteArray followLinks(const QByteArray& path, int& err, QString& refused)
{
    QByteArray p = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(p.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            return p;
        struct stat folder {};
        if (st.st_uid != ::geteuid()
            && (::stat(folderOf(p).constData(), &folder) != 0 || st.st_uid != folder.st_uid)) {
            refused = QStringLiteral("o atalho (link) \"%1\" é de outro usuário (%2) e não é seguido")
                          .arg(QDir::toNativeSeparators(QFile::decodeName(p)), userName(st.st_uid));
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

// The part of the file's name its temporary files carry: the whole name,
// cut (at a character's start) where the dot, the name and what follows it
// would pass the longest name the folder takes.
QByteArray stemOf(const QByteArray& target)
{
    QByteArray stem = nameOf(target);
    long longest = ::pathconf(folderOf(target).constData(), _PC_NAME_MAX);
    if (longest <= 0)
        longest = NAME_MAX;
    qsizetype keep = std::max<qsizetype>(1, longest - 1 - kSuffixSize);
    if (stem.size() <= keep)
        return stem;
    // A UTF-8 character's continuation bytes are 10xxxxxx.
    while (keep > 1 && (static_cast<unsigned char>(stem.at(keep)) & 0xC0) == 0x80)
        --keep;
    return stem.left(keep);
}

// A new temporary file's name (without its folder).
QByteArray temporaryName(const QByteArray& stem)
{
    char random[kRandomLetters];
    for (char& c : random)
        c = kLetters[QRandomGenerator::global()->bounded(kLetterCount)];
    return '.' + stem + kMark + QByteArray(random, kRandomLetters) + checkLetters(stem, random);
}

bool isTemporaryName(const char* entry, const QByteArray& stem)
{
    const size_t len = std::strlen(entry);
    if (len != static_cast<size_t>(1 + stem.size() + kSuffixSize) || entry[0] != '.'
        || std::strncmp(entry + 1, stem.constData(), static_cast<size_t>(stem.size())) != 0
        || std::strncmp(entry + 1 + stem.size(), kMark, kMarkSize) != 0)
        return false;
    const char* random = entry + 1 + stem.size() + kMarkSize;
    for (int i = 0; i < kRandomLetters; ++i)
        if (random[i] == '\0' || std::strchr(kLetters, random[i]) == nullptr)
            return false;
    return checkLetters(stem, random) == QByteArray(random + kRandomLetters);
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

// Why nothing can be saved in a folder; empty when nothing stops it (a
// folder not there is said by the creation of the file). Asked of the
// folder itself, as of a file: a folder the user may not write, or one
// marked read-only (no one may write it, whatever the administrator may).
QString folderRefusal(const QByteArray& folder, int& err)
{
    struct stat st {};
    if (::stat(folder.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return QString();
    const QString name = QDir::toNativeSeparators(QFileInfo(QFile::decodeName(folder)).absoluteFilePath());
    if ((st.st_mode & 0222) == 0) {
        err = EACCES;
        return QStringLiteral("a pasta \"%1\" está marcada como somente leitura (retire essa marca para gravar nela)")
            .arg(name);
    }
    if (::access(folder.constData(), W_OK | X_OK) != 0) {
        if (errno == EROFS) {
            err = EROFS;
            return QStringLiteral("a pasta \"%1\" está num disco somente leitura").arg(name);
        }
        if (errno == EACCES || errno == EPERM) {
            err = EACCES;
            return QStringLiteral("sem permissão de gravação na pasta \"%1\"").arg(name);
        }
    }
    return QString();
}

// Why the file a name leads to must not be replaced; empty when nothing
// stops it (a file not there yet included). `exists` says whether a file
// is there; `err` is EISDIR for a folder, else 0 (EACCES or EROFS for its
// folder). With Links::Replace a link is a name like any other, replaced.
// The new file goes beside it and is renamed over it: its folder must take
// a new name, whether or not the file itself may be written.
QString refusalOf(const QByteArray& target, Links links, bool& exists, int& err)
{
    struct stat st {};
    err = 0;
    exists = false;
    if ((links == Links::Replace ? ::lstat(target.constData(), &st) : ::stat(target.constData(), &st)) == 0
        && !S_ISLNK(st.st_mode)) {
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
    }
    return folderRefusal(folderOf(target), err);
}

// The names of a file's extended attributes ("user.origem",
// "system.posix_acl_access"...), none where the file system keeps none.
// False when they could not be read.
bool attributeNames(const QByteArray& path, int fd, QList<QByteArray>& names)
{
    names.clear();
    for (int attempt = 0; attempt < 5; ++attempt) {
        ssize_t size = fd >= 0 ? ::flistxattr(fd, nullptr, 0) : ::listxattr(path.constData(), nullptr, 0);
        if (size < 0)
            return errno == ENOTSUP;
        if (size == 0)
            return true;
        QByteArray list(size, '\0');
        size = fd >= 0 ? ::flistxattr(fd, list.data(), static_cast<size_t>(list.size()))
                       : ::listxattr(path.constData(), list.data(), static_cast<size_t>(list.size()));
        if (size < 0 && errno == ERANGE)
            continue; // one was added meanwhile
        if (size < 0)
            return false;
        list.truncate(size);
        for (const QByteArray& name : list.split('\0'))
            if (!name.isEmpty())
                names.append(name);
        return true;
    }
    return false;
}

// The attributes a file's user set on it, and its ACL entries: these stay
// with the file. The system's others (a security label) are its own.
bool isUsersAttribute(const QByteArray& name)
{
    return name.startsWith("user.") || name == "system.posix_acl_access";
}

// Gives the new file (`to`) the extended attributes of the file it
// replaces: a user given write access by an ACL entry keeps it, a tag set
// on the file stays. Those of the user's that the replaced file has not
// (an ACL the new file got from its folder) are taken away. False with
// `err` when one of the user's could not be given or read.
bool copyAttributes(const QByteArray& from, int to, int& err)
{
    QList<QByteArray> names;
    if (!attributeNames(from, -1, names)) {
        err = errno;
        return false;
    }
    for (const QByteArray& name : names) {
        QByteArray value;
        ssize_t n = -1;
        for (int attempt = 0; attempt < 5; ++attempt) {
            n = ::getxattr(from.constData(), name.constData(), nullptr, 0);
            if (n < 0)
                break;
            value.resize(n);
            n = ::getxattr(from.constData(), name.constData(), value.data(), static_cast<size_t>(value.size()));
            if (n >= 0 || errno != ERANGE)
                break;
        }
        const bool users = isUsersAttribute(name);
        if (n < 0) {
            if (users && errno != ENODATA) {
                err = errno;
                return false;
            }
            continue;
        }
        value.truncate(n);
        if (::fsetxattr(to, name.constData(), value.constData(), static_cast<size_t>(value.size()), 0) != 0 && users) {
            err = errno;
            return false;
        }
    }
    QList<QByteArray> got;
    if (attributeNames(QByteArray(), to, got))
        for (const QByteArray& name : got)
            if (isUsersAttribute(name) && !names.contains(name))
                (void)::fremovexattr(to, name.constData());
    return true;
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

// The permissions of a new file (`fd`, made private while it was written)
// in `folder`, as any program's new file there gets them: where the folder
// has a default ACL, the system gives it that ACL in place of the
// process's mask; elsewhere the mask decides.
mode_t newFileMode(const QByteArray& folder, int fd)
{
    ssize_t n = ::getxattr(folder.constData(), "system.posix_acl_default", nullptr, 0);
    if (n <= 0)
        return ordinaryMode();
    QByteArray acl(n, '\0');
    n = ::getxattr(folder.constData(), "system.posix_acl_default", acl.data(), static_cast<size_t>(acl.size()));
    struct stat st {};
    if (n <= 0 || ::fsetxattr(fd, "system.posix_acl_access", acl.constData(), static_cast<size_t>(n), 0) != 0
        || ::fstat(fd, &st) != 0)
        return ordinaryMode();
    return st.st_mode & 0666;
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

QString userName(uid_t uid)
{
    struct passwd pw {};
    struct passwd* found = nullptr;
    QByteArray buffer(16384, '\0');
    if (::getpwuid_r(uid, &pw, buffer.data(), static_cast<size_t>(buffer.size()), &found) == 0 && found != nullptr
        && found->pw_name != nullptr && *found->pw_name != '\0')
        return QString::fromLocal8Bit(found->pw_name);
    return QStringLiteral("uid %1").arg(uid);
}

// A write past the size limit of the process (ulimit -f) kills it with
// SIGXFSZ unless the signal is ignored; ignored, the write fails with EFBIG
// and the save says so. A handler someone set is left alone.
void surviveTheSizeLimit()
{
    struct sigaction now {};
    if (::sigaction(SIGXFSZ, nullptr, &now) != 0 || (now.sa_flags & SA_SIGINFO) != 0 || now.sa_handler != SIG_DFL)
        return;
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGXFSZ, &ignore, nullptr);
}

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
    surviveTheSizeLimit();
    const QByteArray stem = stemOf(m_target);
    removeAbandoned(m_target, stem);
    const QByteArray folder = folderOf(m_target) + '/';
    int fd = -1;
    QByteArray name;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        name = folder + temporaryName(stem);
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
    // to the new one (owner and group as far as this user may give them),
    // and its extended attributes, its ACL entries among them.
    bool exists = false;
    m_refusal = refusalOf(m_target, m_links, exists, m_error);
    if (!m_refusal.isEmpty())
        return false;
    mode_t mode = 0;
    struct stat st {};
    if (exists && ::stat(m_target.constData(), &st) == 0) {
        if (::fchown(m_lock, st.st_uid, st.st_gid) != 0)
            (void)::fchown(m_lock, static_cast<uid_t>(-1), st.st_gid);
        if (!copyAttributes(m_target, m_lock, m_error))
            return false;
        mode = st.st_mode & 07777;
    } else {
        mode = newFileMode(folderOf(m_target), m_lock);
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

QString write(const QString& path, const std::function<void(QIODevice&)>& fill, Links links, QString* why)
{
    auto failed = [&](const QString& cause, bool existed) {
        if (why)
            *why = cause;
        return failure(path, cause, existed);
    };
    Temporary temp(path, links);
    if (!temp.create())
        return failed(temp.problem(), temp.replacesAFile());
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
        return failed(temp.problem(), temp.replacesAFile());
    if (err != 0)
        return failed(cause(err), temp.replacesAFile());
    if (why)
        why->clear();
    return QString();
}

QString write(const QString& path, const QByteArray& bytes, Links links)
{
    return write(path, [&](QIODevice& out) { out.write(bytes); }, links);
}

} // namespace SafeSave
