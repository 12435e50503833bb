#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QTcpServer>
#include <functional>
#include <memory>

class QTcpSocket;

// A small HTTP/1.1 server on the loopback address for tests, in the test's
// own thread (the client's event loop serves it). Plain, or TLS with a
// certificate made for the test. Every request is recorded; a handler
// answers it (the default: 404).
//
//   LocalHttpServer server;
//   server.onRequest([](const LocalHttpServer::Request& r, LocalHttpServer::Reply& out) {
//       out.json(200, "[]");
//   });
//   QUrl base = server.baseUrl();
class LocalHttpServer {
public:
    struct Request {
        QByteArray method;
        QByteArray target;                  // path and query as sent
        QHash<QByteArray, QByteArray> headers; // names in small letters
        bool hasHeader(const QByteArray& name) const { return headers.contains(name.toLower()); }
        QByteArray header(const QByteArray& name) const { return headers.value(name.toLower()); }
    };

    // How the handler answers.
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
        // Sends `total` bytes of a JSON array without saying how many, as
        // fast as the client reads, until done or the client goes away.
        void stream(qint64 total);
        // Keeps the connection open and never answers.
        void silence() {}

    private:
        QTcpSocket* m_socket;
    };

    using Handler = std::function<void(const Request&, Reply&)>;

    // TLS when a certificate and key are given.
    explicit LocalHttpServer(const QHostAddress& address = QHostAddress::LocalHost,
                             const QSslCertificate& certificate = QSslCertificate(), const QSslKey& key = QSslKey());
    ~LocalHttpServer();

    bool listening() const;
    quint16 port() const;
    // "http://127.0.0.1:<port>" (https with TLS), no closing slash.
    QString baseUrl() const;
    void onRequest(Handler handler) { m_handler = std::move(handler); }
    const QList<Request>& requests() const { return m_requests; }

    // A self-signed certificate for 127.0.0.1 and localhost, made once per
    // test program with the openssl command; null when it is not installed.
    struct Identity {
        QSslCertificate certificate;
        QSslKey key;
        bool valid() const { return !certificate.isNull() && !key.isNull(); }
    };
    static const Identity& testIdentity();
    // A second, unrelated one (a certificate nobody trusts).
    static const Identity& otherIdentity();

private:
    void accept(QTcpSocket* socket);
    std::unique_ptr<QTcpServer> m_server;
    bool m_tls = false;
    Handler m_handler;
    QList<Request> m_requests;
};
