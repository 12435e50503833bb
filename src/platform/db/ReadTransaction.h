#pragma once

class Connection;

// Reads in one transaction of their own: a consistent view of the data and
// no commit per statement (a statement outside a transaction commits its
// own). Started on construction unless the connection already has a
// transaction open, which is then used as it is and left to its owner.
// finish() commits; leaving without finish() (an exception) rolls back.
//
//   ReadTransaction reading(host);
//   ... queries ...
//   reading.finish();
class ReadTransaction {
public:
    explicit ReadTransaction(Connection& connection);
    ~ReadTransaction();
    ReadTransaction(const ReadTransaction&) = delete;
    ReadTransaction& operator=(const ReadTransaction&) = delete;

    void finish();

private:
    Connection& m_connection;
    bool m_own;
};
