#include "LocalHttpServer.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSslConfiguration>
#include <QSslServer>
#include <QSslSocket>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QTemporaryDir>

namespace {

QByteArray reason(int status)
{
    switch (status) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 307: return "Temporary Redirect";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

LocalHttpServer::Identity makeIdentity(const QString& commonName)
{
    LocalHttpServer::Identity id;
    if (QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty())
        return id;
    QTemporaryDir dir;
    const QString key = dir.filePath(QStringLiteral("key.pem"));
    const QString cert = dir.filePath(QStringLiteral("cert.pem"));
    QProcess p;
    p.start(QStringLiteral("openssl"),
            {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
             QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
             QStringLiteral("-keyout"), key, QStringLiteral("-out"), cert, QStringLiteral("-days"), QStringLiteral("2"),
             QStringLiteral("-subj"), QStringLiteral("/CN=") + commonName, QStringLiteral("-addext"),
             QStringLiteral("subjectAltName=IP:127.0.0.1,DNS:localhost")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return id;
    QFile c(cert), k(key);
    if (!c.open(QIODevice::ReadOnly) || !k.open(QIODevice::ReadOnly))
        return id;
    id.certificate = QSslCertificate(c.readAll(), QSsl::Pem);
    id.key = QSslKey(k.readAll(), QSsl::Ec, QSsl::Pem);
    return id;
}

} // namespace

void LocalHttpServer::Reply::send(int status, const QByteArray& body, const QByteArray& contentType,
                                  const QList<std::pair<QByteArray, QByteArray>>& headers)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason(status) + "\r\n";
    head += "Content-Type: " + contentType + "\r\n";
    head += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    for (const auto& [name, value] : headers)
        head += name + ": " + value + "\r\n";
    head += "Connection: close\r\n\r\n";
    m_socket->write(head + body);
    m_socket->disconnectFromHost();
}

void LocalHttpServer::Reply::redirect(int status, const QByteArray& location)
{
    send(status, QByteArray(), "text/plain", {{"Location", location}});
}

void LocalHttpServer::Reply::truncated(const QByteArray& body, qint64 declared)
{
    QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: "
                      + QByteArray::number(declared) + "\r\nConnection: close\r\n\r\n";
    m_socket->write(head + body);
    m_socket->disconnectFromHost();
}

void LocalHttpServer::Reply::stream(qint64 total)
{
    m_socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n\r\n[");
    auto sent = std::make_shared<qint64>(1);
    QTcpSocket* socket = m_socket;
    const QByteArray chunk(1024 * 1024, ' ');
    auto more = [socket, sent, total, chunk] {
        if (socket->state() != QAbstractSocket::ConnectedState || *sent >= total)
            return;
        if (socket->bytesToWrite() > 4 * chunk.size())
            return;
        socket->write(chunk);
        *sent += chunk.size();
        if (*sent >= total) {
            socket->write("]");
            socket->disconnectFromHost();
        }
    };
    QObject::connect(socket, &QTcpSocket::bytesWritten, socket, more);
    more();
}

LocalHttpServer::LocalHttpServer(const QHostAddress& address, const QSslCertificate& certificate,
                                 const QSslKey& key)
{
    if (!certificate.isNull()) {
        auto* tls = new QSslServer;
        QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
        conf.setLocalCertificate(certificate);
        conf.setPrivateKey(key);
        conf.setPeerVerifyMode(QSslSocket::VerifyNone);
        tls->setSslConfiguration(conf);
        m_server.reset(tls);
        m_tls = true;
    } else {
        m_server = std::make_unique<QTcpServer>();
    }
    QObject::connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, m_server.get(), [this] {
        while (QTcpSocket* s = m_server->nextPendingConnection())
            accept(s);
    });
    m_server->listen(address, 0);
}

LocalHttpServer::~LocalHttpServer() = default;

bool LocalHttpServer::listening() const
{
    return m_server->isListening();
}

quint16 LocalHttpServer::port() const
{
    return m_server->serverPort();
}

QString LocalHttpServer::baseUrl() const
{
    QString host = m_server->serverAddress().toString();
    return (m_tls ? QStringLiteral("https://") : QStringLiteral("http://")) + host + QLatin1Char(':')
           + QString::number(port());
}

void LocalHttpServer::accept(QTcpSocket* socket)
{
    socket->setParent(m_server.get());
    auto buffer = std::make_shared<QByteArray>();
    auto read = [this, socket, buffer] {
        if (socket->property("answered").toBool())
            return;
        *buffer += socket->readAll();
        const int end = buffer->indexOf("\r\n\r\n");
        if (end < 0)
            return;
        socket->setProperty("answered", true);
        Request r;
        const QList<QByteArray> lines = buffer->left(end).split('\n');
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        r.method = first.value(0);
        r.target = first.value(1);
        for (int i = 1; i < lines.size(); ++i) {
            const int colon = lines[i].indexOf(':');
            if (colon > 0)
                r.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
        }
        m_requests.append(r);
        Reply reply(socket);
        if (m_handler)
            m_handler(r, reply);
        else
            reply.send(404, "{}");
    };
    QObject::connect(socket, &QTcpSocket::readyRead, socket, read);
    if (socket->bytesAvailable() > 0)
        read();
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
}

const LocalHttpServer::Identity& LocalHttpServer::testIdentity()
{
    static const Identity id = makeIdentity(QStringLiteral("127.0.0.1"));
    return id;
}

const LocalHttpServer::Identity& LocalHttpServer::otherIdentity()
{
    static const Identity id = makeIdentity(QStringLiteral("127.0.0.1"));
    return id;
}
