#pragma once

class Connection;

// The transaction of one save on the host connection. A save starts its own
// transaction and ends it itself: it never works inside a transaction that
// someone else opened (it refuses to start instead, so it can neither commit
// another's work nor have its own committed by another), and a guard that
// goes out of scope without commit() rolls its work back.
class SaveTransaction {
public:
    // Starts the transaction; AppError when the connection is already in one.
    explicit SaveTransaction(Connection& connection);
    ~SaveTransaction();
    SaveTransaction(const SaveTransaction&) = delete;
    SaveTransaction& operator=(const SaveTransaction&) = delete;

    void commit();
    void rollback();
    bool active() const { return m_active; }

private:
    Connection& m_conn;
    bool m_active = false;
};
