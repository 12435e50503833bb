#pragma once

#include <QStringList>

class Connection;

// Older versions of the host suite kept the court code of appropriations
// (DESDIS) and revenues (RECDIS) in BALCO_TCE. While no row of a table has a
// code in COD_TCE yet, the codes move there and BALCO_TCE is emptied; once
// any row has a court code the move never runs again for that table.
namespace CourtCodeRepair {

// Runs the move on both tables and returns the names of the tables that
// were moved. Each table moves in one transaction of its own, so a failure
// leaves it as it was; the failure then propagates to the caller.
QStringList run(Connection& connection);

// The move of one table (DESDIS or RECDIS only); true when it ran.
bool moveTable(Connection& connection, const QString& table);

} // namespace CourtCodeRepair
