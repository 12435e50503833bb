#pragma once

#include <QString>

// The court unit code (the "Unidade Gestora" of SAGRES) as the court takes
// it: the digits 0 to 9 only (full-width and other scripts' digits are
// refused, not read as numbers), at most six. The generator checks it before
// a run; the entity relationship screen refuses a code that breaks it where
// it is typed, with the same message.
namespace unidade_gestora {

bool valida(const QString& codigo);
QString mensagemInvalida(const QString& codigo);

} // namespace unidade_gestora
