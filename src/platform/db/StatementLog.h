#pragma once

#include <QString>
#include <functional>

// Every statement text the program prepares, told to one observer as it is
// prepared (before its parameters are bound): what a piece of code reads
// from the database, for a tool that must know it (a check that derives its
// cases from what the writers read). No observer by default; the observer
// is called on the preparing thread and must not prepare statements itself.
namespace statement_log {

// Sets (or, with an empty function, removes) the observer; returns the one
// it replaces.
std::function<void(const QString& sql)> setObserver(std::function<void(const QString& sql)> observer);

} // namespace statement_log
