#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>

class QThread;
class QTcpSocket;

// A small HTTP server on the loopback address for tests of code that sends
// requests, plain or TLS with a certificate made for the test. It runs on a
// thread of its own, so a test may block its own thread (waiting for a
// client's threads, destroying it, or running a client's event loop) while
// the server goes on receiving. Every request is recorded.
//
// In Answer mode every request gets "204 No Content" and the connection is
// closed; in Hold mode requests are read and never answered, and the
// connection stays open until the client gives it up. A handler, when set,
// answers instead (on the server's thread):
//
//   LocalHttpServer server;
//   server.onRequest([](const LocalHttpServer::Request& r, LocalHttpServer::Reply& out) {
//       out.json(200, "[]");
//   });
class LocalHttpServer {
public:
    enum class Mode { Answer, Hold };

    struct Request {
        QByteArray method;
        QByteArray target; // path and query as sent
        QList<std::pair<QByteArray, QByteArray>> headers; // in order, names in small letters
        QByteArray path() const;
        QByteArray rawQuery() const;
        // The query's pairs, percent-decoded as UTF-8, in order.
        QList<std::pair<QString, QString>> query() const;
        QString queryValue(const QString& name) const;
        // A header by name, in any capitalisation.
        QByteArray header(const QByteArray& name) const;
        bool hasHeader(const QByteArray& name) const;
    };

    // How a handler answers.
    class Reply {
    public:
        explicit Reply(QTcpSocket* socket) : m_socket(socket) {}
        // A whole answer with its length, then the connection closes.
        void send(int status, const QByteArray& body, const QByteArray& contentType = "application/json",
                  const QList<std::pair<QByteArray, QByteArray>>& headers = {});
        void json(int status, const QByteArray& body) { send(status, body); }
        void redirect(int status, const QByteArray& location);
        // Promises `declared` bytes, sends `body` and closes the connection.
        void truncated(const QByteArray& body, qint64 declared);
        // Sends `total` bytes of an empty JSON array (blanks between the
        // brackets) without saying how many, as fast as the client reads,
        // until done or the client goes away.
        void stream(qint64 total);
        // Keeps the connection open and never answers.
        void silence() {}

    private:
        QTcpSocket* m_socket;
    };
    using Handler = std::function<void(const Request&, Reply&)>;

    explicit LocalHttpServer(Mode mode = Mode::Answer);
    // On another loopback address (127.0.0.2: "another host"), TLS when a
    // certificate and its key are given.
    explicit LocalHttpServer(const QHostAddress& address, const QSslCertificate& certificate = QSslCertificate(),
                             const QSslKey& key = QSslKey());
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    bool listening() const { return m_port != 0; }
    quint16 port() const { return m_port; }
    // "http://127.0.0.1:<port><path>" (https with TLS).
    QString url(const QString& path = QStringLiteral("/g/collect")) const;
    // The same without a path and closing slash.
    QString baseUrl() const { return url(QString()); }
    // Answers every request from now on (replaces the mode).
    void onRequest(Handler handler);

    QList<Request> requests() const;
    int answered() const;
    // Connections the client closed (in Hold mode: requests given up).
    int closedByClient() const;

    // Block until that many requests (closings) have happened; false when
    // they do not within a generous limit, so a broken test fails instead
    // of hanging.
    bool waitForRequests(int count);
    bool waitForClosedByClient(int count);

    // A self-signed certificate for 127.0.0.1 and localhost, made once per
    // test program with the openssl command; not valid when it is not
    // installed.
    struct Identity {
        QSslCertificate certificate;
        QSslKey key;
        bool valid() const { return !certificate.isNull() && !key.isNull(); }
    };
    static const Identity& testIdentity();

    struct State;

private:
    void start(const QHostAddress& address, const QSslCertificate& certificate, const QSslKey& key);
    bool waitFor(const std::function<bool()>& done);
    std::shared_ptr<State> m_state;
    std::unique_ptr<QThread> m_thread;
    quint16 m_port = 0;
    QString m_host;
    bool m_tls = false;
};
