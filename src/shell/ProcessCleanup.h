#pragma once

#include <QString>
#include <QtGlobal>

// The clean-up the main window runs at exit: it ends the copies of the
// program the user left stuck, so that a workstation never keeps a copy
// holding the exercise's database that nobody can use any more. A copy at
// work (another exercise, a run in progress, a modal window, a long query)
// is never ended: it would lose what its user has not saved.
//
// `executable` is a file name (compared by name, ignoring case) or a full
// path (compared by path, ignoring case). Only processes of the same user
// are looked at, never the calling one. Each is asked whether it still
// answers (RunningCopies): one that answers it is working is left alone,
// and so is one that has no answering socket (still starting, or not a copy
// of ours) and one that is suspended; one whose socket stays silent, or
// that has been ending for longer than a minute, is stuck and is killed.
// Nothing is looked at in terminal-services mode (TERMINAL_SERVICES "S" in
// the program folder's ZOBE.INI), nor when the user is in the maker's own
// domain (a setting with no default, so without it this never applies) and
// MULTI_ACESSO is "S".
//
// Returns true when at least one process was ended or the clean-up was
// skipped.
bool FinalizaProcesso(const QString& executable);

namespace ProcessCleanup {

// Why FinalizaProcesso would skip, or an empty text when it would not.
// Where it skips, several copies of a user may run side by side; elsewhere
// a later start hands over to the running copy.
QString skipReason();

// How long a copy is given before it counts as stuck.
struct Patience {
    int answerMs = 2000;       // to answer at all
    qint64 endingMs = 60000;   // to end once its main window has closed
};

// The work of FinalizaProcesso, without the skip.
bool endStuckCopies(const QString& executable, const Patience& patience = {});

} // namespace ProcessCleanup
