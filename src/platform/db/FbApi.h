#pragma once

// Internal helpers over the Firebird client's object interface; only the
// database layer includes this.

#include "platform/db/DbError.h"

#include <QString>
#include <firebird/Interface.h>

namespace FbApi {

Firebird::IMaster* master();
Firebird::IUtil* util();

DbError toDbError(Firebird::IStatus* status);

// Runs f with a throwing status wrapper and turns engine failures into DbError.
template <typename F>
auto call(F&& f)
{
    Firebird::ThrowStatusWrapper status(master()->getStatus());
    struct Disposer {
        Firebird::ThrowStatusWrapper& s;
        ~Disposer() { s.dispose(); }
    } disposer{status};
    try {
        return f(&status);
    } catch (const Firebird::FbException& ex) {
        throw toDbError(ex.getStatus());
    }
}

// Makes sure the engine's lock folder is one this user can write, before the
// first Firebird call of the process. Keeps FIREBIRD_LOCK when already set.
void prepareEnvironment();

// Why the engine cannot start in this process, in Portuguese; empty when
// nothing stops it. It keeps its lock and monitoring tables in files of its
// lock folder, 1 MB each; under a file-size limit (ulimit -f) smaller than
// that it cannot make them whole and the process dies on first touching
// them, without a word.
QString startRefusal();

// Transaction parameter block: read committed, record versions, wait on locks.
Firebird::ITransaction* startTransaction(Firebird::IAttachment* att);

} // namespace FbApi
