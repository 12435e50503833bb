/*
 * Ties a save's transaction to an object's lifetime: m_active marks work still owed a commit or
 * rollback, and the destructor rolls back whatever is left.
 */
#include "relationships/SaveTransaction.h"

#include "platform/db/Connection.h"
#include "platform/services/Errors.h"

SaveTransaction::SaveTransaction(Connection& connection) : m_conn(connection)
{
    if (m_conn.inTransaction())
        throw AppError(QStringLiteral("Não foi possível gravar: outra operação mantém uma transação aberta na base "
                                      "de dados. Conclua ou feche a outra operação e tente novamente."));
    m_conn.startTransaction();
    m_active = true;
}

SaveTransaction::~SaveTransaction()
{
    if (!m_active)
        return;
    try {
        rollback();
    } catch (...) {
        // The connection is gone: nothing of this save was committed.
    }
}

void SaveTransaction::commit()
{
    if (!m_active)
        return;
    m_conn.commit();
    // Cleared after the commit, so one that throws is still rolled back by the destructor.
    m_active = false;
}

void SaveTransaction::rollback()
{
    if (!m_active)
        return;
    // Cleared first, so the destructor never retries a rollback that threw.
    m_active = false;
    if (m_conn.inTransaction())
        m_conn.rollback();
}
