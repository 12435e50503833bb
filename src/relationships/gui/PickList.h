#pragma once

#include <QString>

class ClientDataSet;
class PickListWindow;

// The pick-list protocol of the relationship screens (F2 for the court code,
// F3 for a second list): the list gets its title (pNome) and, in its status
// label, the current value of the screen's row ("code - description"); its
// opening runs the first search (a list that cannot read its table raises,
// and nothing is shown); it is shown modally (over the backdrop when asked);
// when the user chooses a row of a list that is not empty, its CODIGO is
// written into `campo` of the screen's current row (edit, set, post), unless
// the row holds that code already. Returns whether a code was chosen.
bool escolheDaLista(PickListWindow& lista, const QString& titulo, const QString& atual, ClientDataSet& destino,
                    const QString& campo, bool sobreFundo = false);
