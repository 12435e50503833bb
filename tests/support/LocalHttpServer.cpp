#include "support/LocalHttpServer.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QUrl>
#include <chrono>
#include <functional>
#include <future>

struct LocalHttpServer::State {
    Mode mode = Mode::Answer;
    mutable std::mutex mutex;
    std::condition_variable changed;
    QList<Request> requests;
    int answered = 0;
    int closedByClient = 0;
};

namespace {

void serve(QTcpSocket* socket, const std::shared_ptr<LocalHttpServer::State>& state)
{
    auto buffer = std::make_shared<QByteArray>();
    auto closedByUs = std::make_shared<bool>(false);
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, state, buffer, closedByUs] {
        buffer->append(socket->readAll());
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
        {
            std::lock_guard lock(state->mutex);
            state->requests.append(r);
            if (state->mode == LocalHttpServer::Mode::Answer)
                ++state->answered;
        }
        state->changed.notify_all();
        if (state->mode == LocalHttpServer::Mode::Answer) {
            *closedByUs = true;
            socket->write("HTTP/1.1 204 No Content\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            socket->disconnectFromHost();
        }
    });
    QObject::connect(socket, &QTcpSocket::disconnected, socket, [socket, state, closedByUs] {
        if (!*closedByUs) {
            {
                std::lock_guard lock(state->mutex);
                ++state->closedByClient;
            }
            state->changed.notify_all();
        }
        socket->deleteLater();
    });
}

} // namespace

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
    for (const QByteArray& part : raw.split('&')) {
        const qsizetype eq = part.indexOf('=');
        const QByteArray name = eq < 0 ? part : part.left(eq);
        const QByteArray value = eq < 0 ? QByteArray() : part.mid(eq + 1);
        out.append({QUrl::fromPercentEncoding(name), QUrl::fromPercentEncoding(value)});
    }
    return out;
}

QString LocalHttpServer::Request::queryValue(const QString& name) const
{
    for (const auto& p : query())
        if (p.first == name)
            return p.second;
    return QString();
}

QByteArray LocalHttpServer::Request::header(const QByteArray& name) const
{
    for (const auto& h : headers)
        if (h.first == name)
            return h.second;
    return QByteArray();
}

LocalHttpServer::LocalHttpServer(Mode mode) : m_state(std::make_shared<State>())
{
    m_state->mode = mode;
    auto listening = std::make_shared<std::promise<quint16>>();
    std::future<quint16> port = listening->get_future();
    auto state = m_state;
    m_thread.reset(QThread::create([state, listening] {
        QTcpServer server;
        if (!server.listen(QHostAddress::LocalHost, 0)) {
            listening->set_value(0);
            return;
        }
        QObject::connect(&server, &QTcpServer::newConnection, &server, [&server, state] {
            while (QTcpSocket* s = server.nextPendingConnection())
                serve(s, state);
        });
        listening->set_value(server.serverPort());
        // Runs until the thread is told to quit.
        QEventLoop loop;
        loop.exec();
    }));
    m_thread->start();
    m_port = port.get();
}

LocalHttpServer::~LocalHttpServer()
{
    m_thread->quit();
    m_thread->wait();
}

QString LocalHttpServer::url(const QString& path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path);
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

bool LocalHttpServer::waitFor(const std::function<bool()>& done)
{
    std::unique_lock lock(m_state->mutex);
    return m_state->changed.wait_for(lock, std::chrono::seconds(30), done);
}

bool LocalHttpServer::waitForRequests(int count)
{
    return waitFor([&] { return m_state->requests.size() >= count; });
}

bool LocalHttpServer::waitForClosedByClient(int count)
{
    return waitFor([&] { return m_state->closedByClient >= count; });
}
