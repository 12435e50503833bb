/*
 * Moves the court codes of DESDIS and RECDIS from BALCO_TCE to COD_TCE one table at a time, after
 * a count shows that the target column holds none.
 */
#include "shell/CourtCodeRepair.h"

#include "platform/db/Connection.h"

#include <stdexcept>

namespace CourtCodeRepair {

bool moveTable(Connection& connection, const QString& table)
{
    // Table names come from this fixed list only.
    if (table != QLatin1String("DESDIS") && table != QLatin1String("RECDIS"))
        throw std::invalid_argument("CourtCodeRepair: unknown table");

    // NULL and '' both count as no code. A single filled row blocks the move, which would
    // overwrite it.
    const qint64 withCode =
        connection.scalar(QStringLiteral("SELECT COUNT(*) AS TOT FROM %1 WHERE COALESCE(COD_TCE, '') <> ''").arg(table))
            .asInt();
    if (withCode != 0)
        return false;

    // Both statements in one transaction: a failure of the second must not
    // leave the codes half-moved.
    const bool ownTransaction = !connection.inTransaction();
    // Inside a caller's transaction nothing is committed or rolled back here; that stays with the
    // caller.
    if (ownTransaction)
        connection.startTransaction();
    try {
        // Copy first: emptying BALCO_TCE before this would lose the codes.
        connection.execute(QStringLiteral("UPDATE %1 SET COD_TCE = BALCO_TCE").arg(table));
        connection.execute(QStringLiteral("UPDATE %1 SET BALCO_TCE = NULL").arg(table));
        if (ownTransaction)
            connection.commit();
    } catch (...) {
        if (ownTransaction && connection.inTransaction())
            connection.rollback();
        throw;
    }
    return true;
}

QStringList run(Connection& connection)
{
    QStringList moved;
    for (const QString& table : {QStringLiteral("DESDIS"), QStringLiteral("RECDIS")})
        if (moveTable(connection, table))
            moved << table;
    return moved;
}

} // namespace CourtCodeRepair
