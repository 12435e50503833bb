#pragma once

#include "platform/db/DbValue.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace Firebird {
class IAttachment;
class IStatement;
class ITransaction;
} // namespace Firebird

class Query;
class DbError;

// Where and as whom to connect. A plain path opens the file with the
// embedded engine; "host:path" or "host/port:path" goes to a server.
struct ConnectionParams {
    QString database;
    QString user;
    QString password;
    QString role;
};

// Named values for a statement's :NAME parameters.
using SqlParams = std::vector<std::pair<QString, DbValue>>;

// A connection to one Firebird database: SQL dialect 3, text converted
// between the database's WIN1252 and Unicode, read-committed transactions
// that wait on locks. A closed connection opens again by itself at the next
// statement, running the before-connect step first.
class Connection {
public:
    explicit Connection(ConnectionParams params = {});
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    const ConnectionParams& params() const { return m_params; }
    void setParams(const ConnectionParams& params) { m_params = params; }
    void setDatabase(const QString& database) { m_params.database = database; }

    // Runs before every connection and reconnection; it may change the
    // parameters, or throw to refuse the connection.
    void setBeforeConnect(std::function<void(Connection&)> hook) { m_beforeConnect = std::move(hook); }
    // Runs when the engine refuses to attach, with its error; it may throw
    // something else in its place (a message already shown, say). When it
    // returns, the engine's error goes on.
    void setOnConnectFailure(std::function<void(Connection&, const DbError&)> hook)
    {
        m_onConnectFailure = std::move(hook);
    }

    void open();
    // Rolls back an explicit transaction left open, closes every query's
    // cursor and statement, and detaches.
    void close();
    bool isOpen() const { return m_attachment != nullptr; }
    void ensureOpen();
    // Called by statements that failed: a lost connection is closed so that
    // the next statement reconnects.
    void noteFailure(const class DbError& error);
    // Asks the engine, from another thread, to stop the statement this
    // connection is running: that statement fails with the engine's
    // cancellation error and the connection stays usable. False when
    // nothing was cancelled.
    bool cancelOperation();
    // Counts attachments; statements prepared under an older one are prepared again.
    int generation() const { return m_generation; }

    // Explicit transaction: statements run in it until commit or rollback.
    // Outside one, each statement runs in its own automatic transaction.
    void startTransaction();
    void commit();
    void rollback();
    bool inTransaction() const { return m_transaction != nullptr; }

    // One statement with bound parameters; returns the rows it affected.
    std::int64_t execute(const QString& sql, const SqlParams& params = {});
    // First column of the first row, or NULL when there is no row.
    DbValue scalar(const QString& sql, const SqlParams& params = {});
    // A statement with no parameter processing (DDL, procedure bodies),
    // committed at once.
    void executeRaw(const QString& sql);

    // Creates a new database file with default character set WIN1252.
    static void createDatabase(const ConnectionParams& params, int pageSize = 8192);
    // Settings a database keeps in its file; each one given is set.
    struct FileSettings {
        // Whether the engine waits for the disk at every write of the
        // database: on, a commit survives a power cut.
        std::optional<bool> forcedWrites;
        // How many pages the engine keeps in memory for the database while
        // it is open (0: the engine's default, 2,048). The engine allocates
        // and touches them at the first attachment and frees them at the
        // last detachment.
        std::optional<int> pageBuffers;
    };
    // Sets them on a file no one has open, in one attachment.
    static void setFileSettings(const ConnectionParams& params, const FileSettings& settings);
    // True when the database can be attached and detached; never throws.
    static bool test(const ConnectionParams& params);

    // For the query and dataset layers.
    Firebird::IAttachment* attachment();
    Firebird::ITransaction* transaction() const { return m_transaction; }
    void registerQuery(Query* q) { m_queries.insert(q); }
    void unregisterQuery(Query* q) { m_queries.erase(q); }

    // Statements kept prepared for the next query of the same text, up to
    // 256, the oldest let go first. Off by default: a statement kept
    // prepared holds the tables and indexes its plan uses, so that another
    // attachment's change of them (a DROP INDEX) waits or fails, and it
    // holds its memory. A process that asks the same statements again and
    // again on one attachment turns it on; the kept statements go at
    // `releaseKeptStatements`, before each DDL of the connection's own and
    // when it closes.
    void setKeepsStatements(bool keep);
    bool keepsStatements() const { return m_keepLimit > 0; }
    void releaseKeptStatements();
    // For the query layer: a kept statement of this text (the query takes
    // it) or null; and a statement a query lets go, kept or freed.
    Firebird::IStatement* takeKeptStatement(const QByteArray& text);
    void keepStatement(const QByteArray& text, Firebird::IStatement* statement);

private:
    void attach(const QByteArray& path);

    ConnectionParams m_params;
    std::function<void(Connection&)> m_beforeConnect;
    std::function<void(Connection&, const DbError&)> m_onConnectFailure;
    Firebird::IAttachment* m_attachment = nullptr;
    Firebird::ITransaction* m_transaction = nullptr;
    std::set<Query*> m_queries;
    // Kept statements, the least recently kept first.
    std::vector<std::pair<QByteArray, Firebird::IStatement*>> m_kept;
    std::size_t m_keepLimit = 0;
    int m_generation = 0;
    bool m_connecting = false;
};
