#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>

class QThread;

// A small HTTP server on 127.0.0.1 for tests of code that sends requests.
// It runs on a thread of its own, so a test may block its own thread
// (waiting for a client's threads, destroying it) while the server goes on
// receiving. In Answer mode every request gets "204 No Content" and the
// connection is closed; in Hold mode requests are read and never answered,
// and the connection stays open until the client gives it up.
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
        QByteArray header(const QByteArray& name) const;
    };

    explicit LocalHttpServer(Mode mode = Mode::Answer);
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    quint16 port() const { return m_port; }
    QString url(const QString& path = QStringLiteral("/g/collect")) const;

    QList<Request> requests() const;
    int answered() const;
    // Connections the client closed (in Hold mode: requests given up).
    int closedByClient() const;

    // Block until that many requests (closings) have happened; false when
    // they do not within a generous limit, so a broken test fails instead
    // of hanging.
    bool waitForRequests(int count);
    bool waitForClosedByClient(int count);

    struct State;

private:
    bool waitFor(const std::function<bool()>& done);
    std::shared_ptr<State> m_state;
    std::unique_ptr<QThread> m_thread;
    quint16 m_port = 0;
};
