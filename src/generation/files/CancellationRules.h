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

} // namespace CancellationRules
