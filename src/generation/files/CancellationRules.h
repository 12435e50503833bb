#pragma once

#include <QString>

class DbValue;

// What the files of commitment cancellations (of the exercise and of the
// commitments carried over) write of a cancellation besides its columns.
namespace CancellationRules {

// The reason as the court takes it: the cancellation's text, which the
// record's field cleans (`textoDeLinhas`: capitals without accents, its
// lines joined with no blank between them, at most 120 characters); an
// empty one is "NAO INFORMADO".
QString reason(const QString& produ);
// "S" when the cancelled commitment has a liquidation date, else "N".
QString liquidatedMark(const DbValue& dtliq);
// A cancellation of less than half a cent (0,0049, as a host keeping four
// decimals may hold one) is a whole that is nothing at the cent, the only
// amount the court is told: a record of 0,00 cancels nothing, so it is left
// out, as a payment whose total is 0,00 at the cent is. The money at the
// cent is whole all the same.
bool nothingAtTheCent(const DbValue& valor);

} // namespace CancellationRules
