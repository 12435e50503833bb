#include "platform/os/SingleInstance.h"
#include "platform/os/SafeSave.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QLocalServer>
#include <QLocalSocket>
#include <cerrno>
#include <cstdlib>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray ShowRequest = "SHOW\n";
const QByteArray ShowAnswer = "OK";
// An answer longer than this is no answer of a copy of the program.
constexpr qsizetype MaxAnswer = 16 * 1024;

// A folder of this user's own (no link to one) that no one else may enter.
bool isPrivateFolder(const QByteArray& path)
{
    struct stat st {};
    return ::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid()
        && (st.st_mode & 077) == 0;
}

// Whether the process at the other end of a connected local socket runs as
// this user: a socket is a file anyone may have set up under the name.
bool peerIsThisUser(qintptr descriptor)
{
    if (descriptor < 0)
        return false;
    ucred peer{};
    socklen_t length = sizeof(peer);
    return ::getsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0
        && length == sizeof(peer) && peer.uid == ::getuid();
}

} // namespace

QString SingleInstance::defaultName()
{
    if (const char* own = std::getenv("ZOBETCEPB_INSTANCE_NAME"); own && *own)
        return QString::fromLocal8Bit(own);
    return QStringLiteral("FrmPrincipalPB2019-%1").arg(::getuid());
}

SingleInstance::Folder SingleInstance::socketFolder()
{
    Folder f;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime == '/' && isPrivateFolder(runtime)) {
        f.path = QFile::decodeName(runtime);
        return f;
    }
    // A temporary folder that is not there has no path of its own to Qt.
    QString tmp = QDir::tempPath();
    if (tmp.isEmpty())
        tmp = QDir::cleanPath(qEnvironmentVariable("TMPDIR", QStringLiteral("/tmp")));
    const QString own = tmp + QStringLiteral("/zobetcepb-%1").arg(::getuid());
    const QByteArray path = QFile::encodeName(own);
    f.refused = own;
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) {
        f.problem = Folder::Problem::CannotMake;
        f.error = errno;
        return f;
    }
    // Made now, or there before: by whom, and what it is, decides.
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0) {
        f.problem = Folder::Problem::CannotMake;
        f.error = errno;
        return f;
    }
    if (!S_ISDIR(st.st_mode)) {
        f.problem = Folder::Problem::NotAFolder;
        return f;
    }
    if (st.st_uid != ::getuid()) {
        f.problem = Folder::Problem::OtherOwner;
        f.owner = SafeSave::userName(st.st_uid);
        return f;
    }
    // The user's own folder left open (by the user: no one else can make
    // a folder the user owns) is closed again.
    if ((st.st_mode & 077) != 0 && (::chmod(path.constData(), 0700) != 0 || !isPrivateFolder(path))) {
        f.problem = Folder::Problem::OpenToOthers;
        return f;
    }
    f.refused.clear();
    f.path = own;
    return f;
}

QString SingleInstance::serverPath(const QString& name)
{
    if (name.startsWith(u'/'))
        return name;
    const QString folder = privateFolder();
    return folder.isEmpty() ? QString() : folder + u'/' + name;
}

SingleInstance::SingleInstance(const QString& name, QObject* parent)
    : QObject(parent), m_name(name)
{
}

SingleInstance::~SingleInstance() = default;

void SingleInstance::setIdentity(const QString& exercise, const QString& home)
{
    m_exercise = exercise;
    m_home = home;
}

SingleInstance::Running SingleInstance::activateRunning(int timeoutMs)
{
    m_runningExercise.clear();
    m_runningHome.clear();
    const QString path = serverPath();
    if (path.isEmpty())
        return Running::Unguarded;
    QLocalSocket socket;
    socket.connectToServer(path);
    // A socket file nobody listens on any more refuses the connection.
    if (!socket.waitForConnected(timeoutMs))
        return Running::None;
    // Only a copy of this user's is asked anything, and obeyed.
    if (!peerIsThisUser(socket.socketDescriptor()))
        return Running::Foreign;
    // Connected: a live process listens. The running copy answers once it
    // has handled the request, which waits while it is busy with a long
    // task; the request stays queued for it meanwhile.
    socket.write(ShowRequest);
    if (!socket.waitForBytesWritten(timeoutMs))
        return Running::Busy;
    QByteArray answer;
    while (!answer.contains('\n') && answer.size() <= MaxAnswer) {
        if (!socket.bytesAvailable() && !socket.waitForReadyRead(timeoutMs))
            break;
        answer += socket.readAll();
    }
    // "OK", then what the copy works on (each part percent-encoded).
    if (!answer.contains('\n'))
        return Running::Busy;
    const QList<QByteArray> parts = answer.left(answer.indexOf('\n')).split(' ');
    if (parts.value(0) != ShowAnswer)
        return Running::Busy;
    m_runningExercise = QString::fromUtf8(QByteArray::fromPercentEncoding(parts.value(1)));
    m_runningHome = QString::fromUtf8(QByteArray::fromPercentEncoding(parts.value(2)));
    return Running::Shown;
}

bool SingleInstance::listen()
{
    if (m_server)
        return m_server->isListening();
    const QString path = serverPath();
    if (path.isEmpty())
        return false;
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(path)) {
        // Nobody answered on it (checked by the caller), so the socket file
        // is a leftover of a copy that ended abruptly.
        QLocalServer::removeServer(path);
        if (!m_server->listen(path))
            return false;
    }
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::onNewConnection);
    return true;
}

bool SingleInstance::isListening() const
{
    return m_server && m_server->isListening();
}

void SingleInstance::onNewConnection()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // Another user's process has no say over this copy's window.
        if (!peerIsThisUser(socket->socketDescriptor())) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (socket->bytesAvailable() < ShowRequest.size())
                return;
            const QByteArray request = socket->readAll();
            if (request.startsWith(ShowRequest)) {
                emit showRequested();
                socket->write(ShowAnswer + ' ' + m_exercise.toUtf8().toPercentEncoding() + ' '
                              + m_home.toUtf8().toPercentEncoding() + '\n');
                socket->flush();
            }
            socket->disconnectFromServer();
        });
    }
}
