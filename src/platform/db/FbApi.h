#pragma once

// Internal helpers over the Firebird client's object interface; only the
// database layer includes this.

#include "platform/db/DbError.h"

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

// Transaction parameter block: read committed, record versions, wait on locks.
Firebird::ITransaction* startTransaction(Firebird::IAttachment* att);

} // namespace FbApi
