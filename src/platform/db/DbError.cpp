/*
 * Keeps what the engine reported about a failure and sorts failures into kinds by code.
 */
#include "platform/db/DbError.h"

#include <algorithm>

DbError::DbError(const QString& message, std::vector<long> codes, long sqlCode, QString sqlState, int osError)
    : AppError(message), m_codes(std::move(codes)), m_sqlCode(sqlCode), m_sqlState(std::move(sqlState)),
      m_osError(osError)
{
}

bool DbError::hasCode(long code) const
{
    // Searches the whole vector, because the telling code may stand behind a more general first
    // one, which is all that primaryCode() gives.
    return std::find(m_codes.begin(), m_codes.end(), code) != m_codes.end();
}

bool DbError::isConnectionLost() const
{
    return hasCode(DbCode::NetworkError) || hasCode(DbCode::LostDbConnection)
        || hasCode(DbCode::ConnectionLost) || hasCode(DbCode::Shutdown)
        || hasCode(DbCode::AttachmentShutdown);
}

bool DbError::isKeyViolation() const
{
    return hasCode(DbCode::UniqueKeyViolation) || hasCode(DbCode::NoDup);
}
