#pragma once

#include <QString>

class TPCASP;

// Whether the host database holds any movement in a month of the exercise
// (1 to 12: a posted journal line, a commitment, a liquidation, a
// commitment cancellation or a revenue collection), for one entity or for
// all (`Empresa` blank); month 0 asks instead whether an entity is open for
// the exercise. Months 13 and 14, and any other number, have no movement.
// The entity, the exercise's first day and the month travel as bound
// parameters. Database errors pass to the caller.
bool PossuiMovimento(TPCASP& pcasp, int Mes, const QString& Empresa);
