/*
 * Answers HTTP or HTTPS requests on a thread of its own, so that a test can drive a client against
 * it and then look at what arrived. The thread's event loop owns the listening server and its
 * sockets; serve() parses each request, records it and either calls the test's handler or follows
 * the mode. Records and counters lie in a State shared by both threads under one mutex, and its
 * condition variable wakes the waiting test. Construction returns once the port is known, and
 * destruction stops the thread and waits for it.
 */
#include "support/LocalHttpServer.h"

#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QSslConfiguration>
#include <QSslServer>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <chrono>
#include <future>

// Held by shared pointer from the server object, the thread and each socket's callbacks. The mutex
// guards the fields below it; mode is set before the thread starts.
struct LocalHttpServer::State {
    Mode mode = Mode::Answer;
    mutable std::mutex mutex;
    std::condition_variable changed;
    QList<Request> requests;
    // Raised before the reply is written, and also for a handler that sends nothing.
    int answered = 0;
    int closedByClient = 0;
    Handler handler;
};

namespace {

// Set on a socket the server closes itself (so its closing is not the client's).
const char* const kClosedByUs = "closedByUs";

// The mark is set before the disconnect, because the disconnected signal may come from within that
// call. Bytes still waiting to be written are sent before the socket closes.
void closeByUs(QTcpSocket* socket)
{
    socket->setProperty(kClosedByUs, true);
    socket->disconnectFromHost();
}

// A status outside the list still gets a phrase: 503 goes out as "503 Status".
QByteArray reason(int status)
{
    switch (status) {
    case 200: return "OK";
    case 204: return "No Content";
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

void serve(QTcpSocket* socket, const std::shared_ptr<LocalHttpServer::State>& state)
{
    // Outlives this call, since a request's header may arrive over several readyRead signals.
    auto buffer = std::make_shared<QByteArray>();
    auto read = [socket, state, buffer] {
        buffer->append(socket->readAll());
        // The blank line ends the header; until it has arrived, the bytes stay in the buffer for
        // the next call.
        const qsizetype end = buffer->indexOf("\r\n\r\n");
        if (end < 0)
            return;
        LocalHttpServer::Request r;
        const QList<QByteArray> lines = buffer->left(end).split('\n');
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        r.method = first.value(0);
        r.target = first.value(1);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines[i].trimmed();
            const qsizetype colon = line.indexOf(':');
            if (colon > 0)
                r.headers.append({line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed()});
        }
        buffer->remove(0, end + 4);
        LocalHttpServer::Handler handler;
        LocalHttpServer::Mode mode;
        {
            // The handler is copied here and called after the lock is released, so it may itself
            // call requests() or onRequest() without a deadlock.
            std::lock_guard lock(state->mutex);
            state->requests.append(r);
            handler = state->handler;
            mode = state->mode;
            if (handler || mode == LocalHttpServer::Mode::Answer)
                ++state->answered;
        }
        state->changed.notify_all();
        // A handler takes precedence over the mode. With no handler and a mode other than Answer,
        // nothing is written and the connection stays open until the client gives up.
        if (handler) {
            LocalHttpServer::Reply reply(socket);
            handler(r, reply);
        } else if (mode == LocalHttpServer::Mode::Answer) {
            socket->write("HTTP/1.1 204 No Content\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            closeByUs(socket);
        }
    };
    QObject::connect(socket, &QTcpSocket::readyRead, socket, read);
    QObject::connect(socket, &QTcpSocket::disconnected, socket, [socket, state] {
        if (!socket->property(kClosedByUs).toBool()) {
            {
                std::lock_guard lock(state->mutex);
                ++state->closedByClient;
            }
            state->changed.notify_all();
        }
        // Deleted later, because the socket is still emitting the signal that runs this.
        socket->deleteLater();
    });
    // Bytes that came before readyRead was connected raise no new signal, so they are read here.
    if (socket->bytesAvailable() > 0)
        read();
}

LocalHttpServer::Identity makeIdentity()
{
    LocalHttpServer::Identity id;
    if (QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty())
        return id;
    // The directory and its files vanish on return, so both are read into memory first.
    QTemporaryDir dir;
    const QString key = dir.filePath(QStringLiteral("key.pem"));
    const QString cert = dir.filePath(QStringLiteral("cert.pem"));
    QProcess p;
    // The key is written without a passphrase (-nodes), as it is loaded below without one. The
    // names go into subjectAltName because clients match the address against it.
    p.start(QStringLiteral("openssl"),
            {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
             QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
             QStringLiteral("-keyout"), key, QStringLiteral("-out"), cert, QStringLiteral("-days"), QStringLiteral("2"),
             QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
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

// ---------------------------------------------------------------- replies

void LocalHttpServer::Reply::send(int status, const QByteArray& body, const QByteArray& contentType,
                                  const QList<std::pair<QByteArray, QByteArray>>& headers)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason(status) + "\r\n";
    head += "Content-Type: " + contentType + "\r\n";
    head += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    for (const auto& [name, value] : headers)
        head += name + ": " + value + "\r\n";
    // One reply per connection: the header announces the close that closeByUs() then makes.
    head += "Connection: close\r\n\r\n";
    m_socket->write(head + body);
    closeByUs(m_socket);
}

void LocalHttpServer::Reply::redirect(int status, const QByteArray& location)
{
    send(status, QByteArray(), "text/plain", {{"Location", location}});
}

// With a body of 10 bytes and 100 declared, the client sees the connection end 90 bytes early.
void LocalHttpServer::Reply::truncated(const QByteArray& body, qint64 declared)
{
    m_socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: "
                    + QByteArray::number(declared) + "\r\nConnection: close\r\n\r\n" + body);
    closeByUs(m_socket);
}

// Sends a JSON array of blanks without a Content-Length, so the closing of the connection marks
// its end. The size is rounded up to whole chunks: for a total of 2097152, the count goes 1,
// 1048577, 2097153, and then "]" follows.
void LocalHttpServer::Reply::stream(qint64 total)
{
    m_socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n\r\n[");
    // Starts at 1 for the "[" already written. Shared, because the callback runs on after stream()
    // has returned.
    auto sent = std::make_shared<qint64>(1);
    // The callback keeps the socket and not this Reply, which is gone once the handler returns.
    QTcpSocket* socket = m_socket;
    auto more = [socket, sent, total] {
        static const QByteArray chunk(1024 * 1024, ' ');
        // Holds back while more than 4 MB wait to be sent, so a slow client does not make the
        // memory grow; the next bytesWritten signal tries again.
        if (socket->state() != QAbstractSocket::ConnectedState || *sent >= total
            || socket->bytesToWrite() > 4 * chunk.size())
            return;
        socket->write(chunk);
        *sent += chunk.size();
        if (*sent >= total) {
            socket->write("]");
            closeByUs(socket);
        }
    };
    QObject::connect(socket, &QTcpSocket::bytesWritten, socket, more);
    more();
}

// ---------------------------------------------------------------- requests

QByteArray LocalHttpServer::Request::path() const
{
    const qsizetype q = target.indexOf('?');
    return q < 0 ? target : target.left(q);
}

QByteArray LocalHttpServer::Request::rawQuery() const
{
    const qsizetype q = target.indexOf('?');
    return q < 0 ? QByteArray() : target.mid(q + 1);
}

QList<std::pair<QString, QString>> LocalHttpServer::Request::query() const
{
    QList<std::pair<QString, QString>> out;
    const QByteArray raw = rawQuery();
    if (raw.isEmpty())
        return out;
    // Split first and decoded afterwards, so an encoded "&" stays within its value: "n=a%26b"
    // gives "n" and "a&b". Only the first "=" separates, and a "+" is left as it is.
    for (const QByteArray& part : raw.split('&')) {
        const qsizetype eq = part.indexOf('=');
        const QByteArray name = eq < 0 ? part : part.left(eq);
        const QByteArray value = eq < 0 ? QByteArray() : part.mid(eq + 1);
        out.append({QUrl::fromPercentEncoding(name), QUrl::fromPercentEncoding(value)});
    }
    return out;
}

// The first of several equal names wins.
QString LocalHttpServer::Request::queryValue(const QString& name) const
{
    for (const auto& p : query())
        if (p.first == name)
            return p.second;
    return QString();
}

// An absent header and an empty one both come back empty; hasHeader() tells them apart.
QByteArray LocalHttpServer::Request::header(const QByteArray& name) const
{
    const QByteArray wanted = name.toLower();
    for (const auto& h : headers)
        if (h.first == wanted)
            return h.second;
    return QByteArray();
}

bool LocalHttpServer::Request::hasHeader(const QByteArray& name) const
{
    const QByteArray wanted = name.toLower();
    for (const auto& h : headers)
        if (h.first == wanted)
            return true;
    return false;
}

// ------------------------------------------------------------------ server

LocalHttpServer::LocalHttpServer(Mode mode) : m_state(std::make_shared<State>())
{
    m_state->mode = mode;
    start(QHostAddress::LocalHost, QSslCertificate(), QSslKey());
}

LocalHttpServer::LocalHttpServer(const QHostAddress& address, const QSslCertificate& certificate,
                                 const QSslKey& key)
    : m_state(std::make_shared<State>())
{
    start(address, certificate, key);
}

void LocalHttpServer::start(const QHostAddress& address, const QSslCertificate& certificate, const QSslKey& key)
{
    m_tls = !certificate.isNull();
    m_host = address.toString();
    auto listening = std::make_shared<std::promise<quint16>>();
    std::future<quint16> port = listening->get_future();
    auto state = m_state;
    m_thread.reset(QThread::create([state, listening, address, certificate, key] {
        // Created inside the thread, so that its signals and those of its sockets are handled by
        // the loop below.
        std::unique_ptr<QTcpServer> server;
        if (!certificate.isNull()) {
            auto tls = std::make_unique<QSslServer>();
            QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
            conf.setLocalCertificate(certificate);
            conf.setPrivateKey(key);
            conf.setPeerVerifyMode(QSslSocket::VerifyNone);
            tls->setSslConfiguration(conf);
            server = std::move(tls);
        } else {
            server = std::make_unique<QTcpServer>();
        }
        // Port 0 lets the system pick a free one. A failure is passed on as port 0, so the
        // constructor does not wait forever.
        if (!server->listen(address, 0)) {
            listening->set_value(0);
            return;
        }
        // A TLS connection is handed out once its handshake is done.
        QObject::connect(server.get(), &QTcpServer::pendingConnectionAvailable, server.get(), [&server, state] {
            // Takes all the connections waiting, as one signal may find several.
            while (QTcpSocket* s = server->nextPendingConnection())
                serve(s, state);
        });
        listening->set_value(server->serverPort());
        // Runs until the thread is told to quit.
        QEventLoop loop;
        loop.exec();
    }));
    m_thread->start();
    // Blocks until the thread has reported its port; from then on url() is valid for clients.
    m_port = port.get();
}

LocalHttpServer::~LocalHttpServer()
{
    m_thread->quit();
    // After this no handler is running, so what a handler refers to must live at least until here.
    m_thread->wait();
}

QString LocalHttpServer::url(const QString& path) const
{
    // The path goes in last, so that a "%20" in it is not taken for a place marker by a later
    // arg().
    return QStringLiteral("%1://%2:%3%4")
        .arg(m_tls ? QStringLiteral("https") : QStringLiteral("http"), m_host)
        .arg(m_port)
        .arg(path);
}

// Takes effect with the next request parsed. The handler runs on the server's thread, so data it
// shares with the test needs its own protection.
void LocalHttpServer::onRequest(Handler handler)
{
    std::lock_guard lock(m_state->mutex);
    m_state->handler = std::move(handler);
}

QList<LocalHttpServer::Request> LocalHttpServer::requests() const
{
    std::lock_guard lock(m_state->mutex);
    return m_state->requests;
}

int LocalHttpServer::answered() const
{
    std::lock_guard lock(m_state->mutex);
    return m_state->answered;
}

int LocalHttpServer::closedByClient() const
{
    std::lock_guard lock(m_state->mutex);
    return m_state->closedByClient;
}

// The condition is checked with the mutex held, so it must read m_state directly: calling
// requests() or answered() in it would deadlock. Gives false if it does not hold after 30 seconds.
bool LocalHttpServer::waitFor(const std::function<bool()>& done)
{
    std::unique_lock lock(m_state->mutex);
    return m_state->changed.wait_for(lock, std::chrono::seconds(30), done);
}

// Counts from the server's start, not from this call: after two earlier requests, waiting for a
// third takes 3.
bool LocalHttpServer::waitForRequests(int count)
{
    return waitFor([&] { return m_state->requests.size() >= count; });
}

bool LocalHttpServer::waitForClosedByClient(int count)
{
    return waitFor([&] { return m_state->closedByClient >= count; });
}

const LocalHttpServer::Identity& LocalHttpServer::testIdentity()
{
    // Made once per process and shared by its tests; a failed attempt is kept too and not
    // repeated.
    static const Identity id = makeIdentity();
    return id;
}
