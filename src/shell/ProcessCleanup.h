#pragma once

#include <QString>

// The clean-up the main window runs at exit: it ends the other running
// copies of the program, so that a workstation never keeps a stale copy
// holding the exercise's database.
//
// `executable` is a file name (compared by name, ignoring case) or a full
// path (compared by path, ignoring case). Only processes of the same user
// are ended, with SIGTERM; the calling process is never signalled, it ends
// normally on its own. Nothing is ended in terminal-services mode
// (TERMINAL_SERVICES "S" in the program folder's ZOBE.INI), nor when the
// user is in the maker's own domain (a setting with no default, so without
// it this never applies) and MULTI_ACESSO is "S".
//
// Returns true when at least one process was ended or the clean-up was
// skipped.
bool FinalizaProcesso(const QString& executable);

namespace ProcessCleanup {

// Why FinalizaProcesso would skip, or an empty text when it would not.
QString skipReason();

} // namespace ProcessCleanup
