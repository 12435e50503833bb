#pragma once

#include <QString>
#include <functional>

// What the save-error interpreter needs from the rest of the shell to read
// the host database on a private connection of its own.
struct SaveErrorEnvironment {
    // The exercise's database as the server sees it: the "B" path of the
    // configuration plus "ZOBE" + ano + ".FDB". Empty (or unset): the checks
    // that read the database are skipped as failed.
    std::function<QString()> databasePath;
    // The client-database condition of the client register (RetornaFiltroDB)
    // for a table alias and the keyword that opens it; unset: no condition.
    std::function<QString(const QString& alias, const QString& keyword)> filtroDB;
};

// Installs the environment used by TrataErroGravacao(text); the shell's
// start-up registers it once.
void setSaveErrorEnvironment(SaveErrorEnvironment environment);
const SaveErrorEnvironment& saveErrorEnvironment();

// Explains a failed save to the user by the constraint or engine condition
// its text names (primary and foreign keys, unique keys, deadlocks, checks,
// required fields, unknown columns, the maintenance lock of the database).
// Shows at least one message and always returns true; never throws.
bool TrataErroGravacao(const QString& errorText);
bool TrataErroGravacao(const QString& errorText, const SaveErrorEnvironment& environment);

// A line feed followed by the text's characters from `position` (0-based)
// up to and including the next double quote, or to the end: the constraint
// name the engine quotes.
QString ExtraiNomeRestricao(const QString& errorText, qsizetype position);
