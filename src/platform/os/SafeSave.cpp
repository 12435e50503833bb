#include "platform/os/SafeSave.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <utility>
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

// A handle that closes itself.
class Handle {
public:
    Handle() = default;
    explicit Handle(int fd) : m_fd(fd) {}
    ~Handle() { reset(); }
    Handle(Handle&& o) noexcept : m_fd(std::exchange(o.m_fd, -1)) {}
    Handle& operator=(Handle&& o) noexcept
    {
        if (this != &o) {
            reset();
            m_fd = std::exchange(o.m_fd, -1);
        }
        return *this;
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    int release() { return std::exchange(m_fd, -1); }
    void reset(int fd = -1)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }

private:
    int m_fd = -1;
};

// The file a handle holds, by a name the system resolves to that very
// file (a handle opened for its place alone reads no attributes itself).
QByteArray handlePath(int fd)
{
    return QByteArray("/proc/self/fd/") + QByteArray::number(fd);
}

// A path with a name put after it, as a message shows it.
QByteArray joined(const QByteArray& folder, const QByteArray& name)
{
    if (folder.isEmpty())
        return name;
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

// Where a name leads: a handle of the folder its file is (or would be) in,
// reached folder by folder, and the file's name there. `shown` is the path
// as it was followed ("saida/../outra"), for the messages.
struct Place {
    Handle folder;
    QByteArray name;
    QByteArray shown;

};

// Reads the link `link` (a handle of the link itself) standing as `name`
// in `folder`, if it may be followed: the saver's own, the administrator's
// or the owner's of the folder it is in, in every folder (the rule the
// system keeps for links in folders everyone may write). A link another
// member of a shared folder put on the way would make the save overwrite,
// or create, a file wherever it points. `refused` names it otherwise.
bool readFollowable(int link, int folder, const QByteArray& shown, QByteArray& to, int& err, QString& refused)
{
    struct stat st {};
    struct stat in {};
    if (::fstat(link, &st) != 0 || ::fstat(folder, &in) != 0) {
        err = errno;
        return false;
    }
    if (st.st_uid != ::geteuid() && st.st_uid != 0 && st.st_uid != in.st_uid) {
        refused = QStringLiteral("o atalho (link) \"%1\" é de outro usuário (%2) e não é seguido")
                      .arg(QDir::toNativeSeparators(QFile::decodeName(shown)), userName(st.st_uid));
        return false;
    }
    to = QByteArray(PATH_MAX, '\0');
    const ssize_t n = ::readlinkat(link, "", to.data(), static_cast<size_t>(to.size()));
    if (n <= 0 || n >= to.size()) {
        err = n < 0 ? errno : ENAMETOOLONG;
        return false;
    }
    to.truncate(n);
    return true;
}

// The names a path goes through ("." for the folder it starts from).
QList<QByteArray> namesOf(const QByteArray& path)
{
    QList<QByteArray> names;
    for (const QByteArray& part : path.split('/'))
        if (!part.isEmpty())
            names.append(part);
    if (names.isEmpty())
        names.append(".");
    return names;
}

// Finds the place of `path`, from "/" (or the working folder) one name at
// a time, each folder opened by its handle without following a link: a
// link on the way (and the name itself, a link, with Links::Follow) is
// followed by reading it, under readFollowable()'s rule, and its own names
// walked the same way. What is found is what is written: no later step
// resolves the path again, so a link put on the way afterwards leads
// nowhere. False with `refused` for a link not followed (or a chain that
// never ends), else with `err`.
bool locate(const QByteArray& path, Links links, Place& place, int& err, QString& refused)
{
    err = 0;
    if (path.isEmpty()) {
        err = ENOENT;
        return false;
    }
    const bool absolute = path.startsWith('/');
    Handle folder(::open(absolute ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!folder.valid()) {
        err = errno;
        return false;
    }
    QByteArray shown = absolute ? QByteArray("/") : QByteArray();
    QList<QByteArray> todo = namesOf(path);
    int hops = 0;
    while (!todo.isEmpty()) {
        const QByteArray name = todo.takeFirst();
        const bool last = todo.isEmpty();
        if (!last) {
            const int next = ::openat(folder.get(), name.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (next >= 0) {
                folder.reset(next);
                shown = joined(shown, name);
                continue;
            }
            if (errno != ENOTDIR && errno != ELOOP) {
                err = errno;
                return false;
            }
        } else if (links == Links::Replace) {
            place = Place{std::move(folder), name, shown};
            return true;
        }
        Handle link(::openat(folder.get(), name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        struct stat st {};
        if (!link.valid() || ::fstat(link.get(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            if (!last) {
                err = link.valid() ? ENOTDIR : errno;
                return false;
            }
            if (!link.valid() && errno != ENOENT) {
                err = errno;
                return false;
            }
            place = Place{std::move(folder), name, shown};
            return true;
        }
        if (++hops > 40) {
            err = ELOOP;
            refused = cause(ELOOP);
            return false;
        }
        QByteArray to;
        if (!readFollowable(link.get(), folder.get(), joined(shown, name), to, err, refused))
            return false;
        if (to.startsWith('/')) {
            folder.reset(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
            if (!folder.valid()) {
                err = errno;
                return false;
            }
            shown = "/";
        }
        todo = namesOf(to) + todo;
    }
    err = ENOENT;
    return false;
}

// The part of the file's name its temporary files carry: the whole name,
// cut (at a character's start) where the dot, the name and what follows it
// would pass the longest name the folder takes.
QByteArray stemOf(int folder, const QByteArray& name)
{
    QByteArray stem = name;
    long longest = ::fpathconf(folder, _PC_NAME_MAX);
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
void removeAbandoned(int folder, const QByteArray& stem)
{
    const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0)
        return;
    DIR* dir = ::fdopendir(listing);
    if (!dir) {
        ::close(listing);
        return;
    }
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

// Why nothing can be saved in a folder; empty when nothing stops it. Asked
// of the folder itself, as of a file: a folder the user may not write, or
// one marked read-only (no one may write it, whatever the administrator
// may).
QString folderRefusal(int folder, const QByteArray& shown, int& err)
{
    struct stat st {};
    if (::fstat(folder, &st) != 0 || !S_ISDIR(st.st_mode))
        return QString();
    const QString name = QDir::toNativeSeparators(
        QFileInfo(QFile::decodeName(shown.isEmpty() ? QByteArray(".") : shown)).absoluteFilePath());
    if ((st.st_mode & 0222) == 0) {
        err = EACCES;
        return QStringLiteral("a pasta \"%1\" está marcada como somente leitura (retire essa marca para gravar nela)")
            .arg(name);
    }
    if (::faccessat(folder, ".", W_OK | X_OK, 0) != 0) {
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

// Why the file at a place must not be replaced; empty when nothing stops
// it (a file not there yet included). `exists` says whether a file is
// there; `err` is EISDIR for a folder, else 0 (EACCES or EROFS for its
// folder). A link there is a name like any other, replaced (the links the
// save follows were followed by locate()). The new file goes beside it and
// is renamed over it: its folder must take a new name, whether or not the
// file itself may be written.
QString refusalOf(int folder, const QByteArray& name, const QByteArray& shown, bool& exists, int& err)
{
    struct stat st {};
    err = 0;
    exists = false;
    if (::fstatat(folder, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISLNK(st.st_mode)) {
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
        if (::faccessat(folder, name.constData(), W_OK, 0) != 0) {
            if (errno == EROFS)
                return cause(EROFS);
            return QStringLiteral("sem permissão de gravação no arquivo");
        }
    }
    return folderRefusal(folder, shown, err);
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
mode_t newFileMode(int folder, int fd)
{
    const QByteArray path = handlePath(folder);
    ssize_t n = ::getxattr(path.constData(), "system.posix_acl_default", nullptr, 0);
    if (n <= 0)
        return ordinaryMode();
    QByteArray acl(n, '\0');
    n = ::getxattr(path.constData(), "system.posix_acl_default", acl.data(), static_cast<size_t>(acl.size()));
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
    Place place;
    int err = 0;
    QString why;
    if (!locate(QFile::encodeName(path), Links::Follow, place, err, why))
        return why.isEmpty() ? QString() : failure(path, why, false);
    bool exists = false;
    why = refusalOf(place.folder.get(), place.name, place.shown, exists, err);
    return why.isEmpty() ? QString() : failure(path, why, exists);
}

QString linkRefusal(const QString& path)
{
    Place place;
    int err = 0;
    QString why;
    if (locate(QFile::encodeName(path), Links::Follow, place, err, why) || why.isEmpty())
        return QString();
    return failure(path, why, false);
}

// ------------------------------------------------------------ Temporary

Temporary::Temporary(const QString& path, Links links)
{
    Place place;
    if (locate(QFile::encodeName(path), links, place, m_error, m_refusal)) {
        m_folder = place.folder.release();
        m_name = place.name;
        m_shown = place.shown;
    }
}

Temporary::~Temporary()
{
    if (m_autoRemove)
        remove();
    else if (isOpen())
        QFile::close();
    if (m_lock >= 0)
        ::close(m_lock);
    if (m_folder >= 0)
        ::close(m_folder);
}

QString Temporary::fileName() const
{
    return m_temporary.isEmpty() ? QString() : QFile::decodeName(joined(m_shown, m_temporary));
}

bool Temporary::remove()
{
    if (isOpen())
        QFile::close();
    if (m_lock < 0 || m_temporary.isEmpty())
        return false;
    m_autoRemove = false;
    struct stat mine {};
    struct stat there {};
    return ::fstat(m_lock, &mine) == 0
           && ::fstatat(m_folder, m_temporary.constData(), &there, AT_SYMLINK_NOFOLLOW) == 0
           && mine.st_ino == there.st_ino && mine.st_dev == there.st_dev
           && ::unlinkat(m_folder, m_temporary.constData(), 0) == 0;
}

QString Temporary::problem() const
{
    return m_refusal.isEmpty() ? cause(m_error) : m_refusal;
}

bool Temporary::create()
{
    if (m_folder < 0) {
        if (m_refusal.isEmpty() && m_error == 0)
            m_error = ENOENT;
        return false;
    }
    m_refusal = refusalOf(m_folder, m_name, m_shown, m_replaces, m_error);
    if (!m_refusal.isEmpty())
        return false;
    surviveTheSizeLimit();
    const QByteArray stem = stemOf(m_folder, m_name);
    removeAbandoned(m_folder, stem);
    int fd = -1;
    QByteArray name;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        name = temporaryName(stem);
        fd = ::openat(m_folder, name.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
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
        ::unlinkat(m_folder, name.constData(), 0);
        if (m_lock >= 0)
            ::close(m_lock);
        m_lock = -1;
        return false;
    }
    m_temporary = name;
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
    // The file under the name now, not followed if it became a link: only
    // a file of this user's own gives the new one its permissions, group
    // and extended attributes (its ACL entries among them). Anything else
    // there (another user's file or link, put in its place during the
    // save) gives nothing: the new file gets what a new file gets, and
    // never another user's open permissions or a set-id bit.
    bool exists = false;
    m_refusal = refusalOf(m_folder, m_name, m_shown, exists, m_error);
    if (!m_refusal.isEmpty())
        return false;
    const Handle replaced(::openat(m_folder, m_name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    struct stat st {};
    mode_t mode = 0;
    if (replaced.valid() && ::fstat(replaced.get(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid()) {
        (void)::fchown(m_lock, static_cast<uid_t>(-1), st.st_gid);
        if (!copyAttributes(handlePath(replaced.get()), m_lock, m_error))
            return false;
        mode = st.st_mode & 0777;
    } else {
        mode = newFileMode(m_folder, m_lock);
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
    if (::renameat(m_folder, m_temporary.constData(), m_folder, m_name.constData()) != 0) {
        m_error = errno;
        return false;
    }
    m_autoRemove = false;
    // And the new name reaches it too. The file is in place by now: a
    // folder that cannot be flushed changes nothing of what was saved.
    if (sync) {
        const Handle folder(::openat(m_folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (folder.valid())
            (void)::fsync(folder.get());
    }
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
