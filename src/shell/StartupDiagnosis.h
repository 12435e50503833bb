#pragma once

#include <QString>

class DbError;

// What stops the program from opening its databases, said so that the user
// (or whoever looks after the installation) can put it right: which file,
// and what is wrong with it, in Portuguese. The database account is never
// named. Every message ends with the program's "O Sistema será finalizado."
namespace StartupDiagnosis {

// A fault of the configuration file itself (missing, without the exercise
// or the data folder, an exercise that is not a year); empty when it has
// what the connection needs.
QString configuracao();

// The program's long-standing message for a database that is not there,
// naming the file it looked for.
QString naoEncontrada(const QString& caminho);

// Why the engine refused to open `caminho` (a missing file gives
// `naoEncontrada`).
QString baseDeDados(const DbError& erro, const QString& caminho, const QString& naoEncontrada);

// The database opened but the account the program uses may not read it.
QString usuarioSemAcesso(const QString& caminho);

// True when `caminho` names a file of this workstation (no "server:"
// before it) that does not exist.
bool arquivoLocalAusente(const QString& caminho);

} // namespace StartupDiagnosis
