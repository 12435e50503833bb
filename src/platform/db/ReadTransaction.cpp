#include "platform/db/ReadTransaction.h"

#include "platform/db/Connection.h"

ReadTransaction::ReadTransaction(Connection& connection)
    : m_connection(connection), m_own(!connection.inTransaction())
{
    if (m_own)
        m_connection.startTransaction();
}

ReadTransaction::~ReadTransaction()
{
    if (m_own && m_connection.inTransaction()) {
        try {
            m_connection.rollback();
        } catch (...) {
            // Leaving on another failure: that one is reported.
        }
    }
}

void ReadTransaction::finish()
{
    if (m_own && m_connection.inTransaction())
        m_connection.commit();
    m_own = false;
}
