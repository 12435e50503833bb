#pragma once

#include "platform/os/SingleInstance.h"
#include "platform/services/MessageService.h"

#include <QString>

// What a start tells the user when a copy of the program is open already
// (one copy per user): whether that copy came to the front, on which
// exercise and folder it works, and what to do to work on another.
namespace SecondStart {

struct Notice {
    QString text; // Portuguese; empty when there is nothing to say
    // The same for the message box: a folder's path is never broken at a
    // "/" (a path split over two lines reads as two folders); the box
    // wraps at the spaces between the words around it.
    QString boxText;
    bool box = false; // shown in a message box too (always written on stderr)
    bool ends = true; // this start ends here (false: it goes on as the one copy)
};

// `exercise` and `home` are those of this start; the running copy's come
// from `instance` (after activateRunning()).
Notice notice(SingleInstance::Running running, const SingleInstance& instance, const QString& exercise,
              const QString& home);

// The one-copy step of a start: asks a running copy to come to the front
// and tells the user what came of it (on stderr, and in a message box when
// the notice asks for one: a warning when no copy can be found, or found
// later). Returns whether this start ends here.
bool handOver(SingleInstance& instance, const QString& exercise, const QString& home);
// Listens as the user's one copy (once this start goes on); says so, on
// stderr and in a warning box, when it cannot (a later start will not find
// this copy).
void listenAsTheOneCopy(SingleInstance& instance);

// `path` as one unbreakable word: a word joiner (U+2060, drawn as nothing)
// after each of its characters keeps a line break out of it.
QString unbroken(const QString& path);

// Whether two program folders are the same (the same folder reached by
// different names included).
bool sameFolder(const QString& a, const QString& b);

} // namespace SecondStart
