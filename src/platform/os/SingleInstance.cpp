#include "platform/os/SingleInstance.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <cstdlib>
#include <unistd.h>

namespace {
const QByteArray ShowRequest = "SHOW\n";
const QByteArray ShowAnswer = "OK\n";
} // namespace

QString SingleInstance::defaultName()
{
    if (const char* own = std::getenv("ZOBETCEPB_INSTANCE_NAME"); own && *own)
        return QString::fromLocal8Bit(own);
    return QStringLiteral("FrmPrincipalPB2019-%1").arg(::getuid());
}

SingleInstance::SingleInstance(const QString& name, QObject* parent)
    : QObject(parent), m_name(name)
{
}

SingleInstance::~SingleInstance() = default;

SingleInstance::Running SingleInstance::activateRunning(int timeoutMs) const
{
    QLocalSocket socket;
    socket.connectToServer(m_name);
    // A socket file nobody listens on any more refuses the connection.
    if (!socket.waitForConnected(timeoutMs))
        return Running::None;
    // Connected: a live process listens. The running copy answers once it
    // has handled the request, which waits while it is busy with a long
    // task; the request stays queued for it meanwhile.
    socket.write(ShowRequest);
    if (!socket.waitForBytesWritten(timeoutMs))
        return Running::Busy;
    while (socket.bytesAvailable() < ShowAnswer.size()) {
        if (!socket.waitForReadyRead(timeoutMs))
            return Running::Busy;
    }
    return socket.readAll().startsWith(ShowAnswer) ? Running::Shown : Running::Busy;
}

bool SingleInstance::listen()
{
    if (m_server)
        return m_server->isListening();
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_name)) {
        // Nobody answered on it (checked by the caller), so the socket file
        // is a leftover of a copy that ended abruptly.
        QLocalServer::removeServer(m_name);
        if (!m_server->listen(m_name))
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
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (socket->bytesAvailable() < ShowRequest.size())
                return;
            const QByteArray request = socket->readAll();
            if (request.startsWith(ShowRequest)) {
                emit showRequested();
                socket->write(ShowAnswer);
                socket->flush();
            }
            socket->disconnectFromServer();
        });
    }
}
