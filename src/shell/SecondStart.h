#pragma once

#include "platform/os/SingleInstance.h"

#include <QString>

// What a start tells the user when a copy of the program is open already
// (one copy per user): whether that copy came to the front, on which
// exercise and folder it works, and what to do to work on another.
namespace SecondStart {

struct Notice {
    QString text; // Portuguese; empty when there is nothing to say
    bool box = false; // shown in a message box too (always written on stderr)
    bool ends = true; // this start ends here (false: it goes on as the one copy)
};

// `exercise` and `home` are those of this start; the running copy's come
// from `instance` (after activateRunning()).
Notice notice(SingleInstance::Running running, const SingleInstance& instance, const QString& exercise,
              const QString& home);

// Whether two program folders are the same (the same folder reached by
// different names included).
bool sameFolder(const QString& a, const QString& b);

} // namespace SecondStart
