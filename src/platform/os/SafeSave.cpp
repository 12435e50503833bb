#include "platform/os/SafeSave.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SafeSave {

namespace {

// The cause of a failed step, as a user can act on it.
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
    default:
        return QString::fromLocal8Bit(strerror(err));
    }
}

QString failure(const QString& path, int err)
{
    return QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2. O arquivo anterior foi mantido.")
        .arg(QFileInfo(path).fileName(), cause(err));
}

// The permissions a new file gets: those of the file it replaces, or the
// ordinary ones the process's mask leaves.
mode_t modeFor(const QByteArray& target)
{
    struct stat st {};
    if (::stat(target.constData(), &st) == 0 && S_ISREG(st.st_mode))
        return st.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

QString write(const QString& path, const QByteArray& bytes)
{
    const QByteArray target = QFile::encodeName(path);
    QByteArray temp = target + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return failure(path, errno);
    int err = 0;
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0 && err == 0) {
        const ssize_t n = ::write(fd, p, static_cast<size_t>(left));
        if (n < 0) {
            if (errno != EINTR)
                err = errno;
        } else if (n == 0) {
            err = ENOSPC;
        } else {
            p += n;
            left -= n;
        }
    }
    // The bytes reach the disk before the name points at them: a crash
    // right after the rename must not leave an empty file either.
    if (err == 0 && ::fchmod(fd, modeFor(target)) != 0)
        err = errno;
    if (err == 0 && ::fsync(fd) != 0 && errno != EINVAL && errno != EROFS)
        err = errno;
    if (::close(fd) != 0 && err == 0 && errno != EINTR)
        err = errno;
    if (err == 0 && ::rename(temp.constData(), target.constData()) != 0)
        err = errno;
    if (err != 0) {
        ::unlink(temp.constData());
        return failure(path, err);
    }
    return QString();
}

} // namespace SafeSave
