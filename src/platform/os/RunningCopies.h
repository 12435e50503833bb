#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <atomic>
#include <cstdint>
#include <sys/types.h>
#include <thread>

// Whether a running copy of the program still answers, so that the exit
// clean-up ends only a copy that is stuck (nothing of it can be saved any
// more) and never one at work.
//
// Each copy listens on a local socket named after the user and its own
// process id (in the abstract namespace: no file is left behind by a copy
// that dies). A thread of its own answers at once, so a copy busy with a
// long query, a run or a modal window answers too; the answer says whether
// the copy is working or ending (its main window closed), and since when.
// The asker checks that the socket really belongs to the process it asks
// about (its credentials), so no other program can answer, or stay silent,
// in a copy's name.
namespace RunningCopies {

enum class Answer {
    NotListening, // no such socket: still starting, already gone, or not ours
    Working,      // the copy answered and is at work
    Ending,       // the copy answered: its main window has closed
    Silent,       // the socket is the copy's, but it did not answer in time
};

struct Status {
    Answer answer = Answer::NotListening;
    // How long the copy has been ending (Answer::Ending).
    qint64 endingForMs = 0;
};

// Asks the copy running as `pid` (of this user) how it is.
Status ask(pid_t pid, int timeoutMs);

// The socket name of a process of this user (abstract namespace, without
// its leading NUL).
QByteArray socketName(pid_t pid);

// A socket listening under the name of `pid`, or -1 when it cannot be set
// up (the name is taken). The Responder listens on its own process's; a
// test stands in for a stuck copy by never answering on one.
int listenAs(pid_t pid);

// The answering side, for the life of the object.
class Responder {
public:
    Responder();
    ~Responder();
    Responder(const Responder&) = delete;
    Responder& operator=(const Responder&) = delete;

    // False when the socket could not be set up (the copy then goes
    // without: the clean-up never ends a copy it cannot hear).
    bool isListening() const { return m_listen >= 0; }
    // The main window has closed: from now on the copy answers "ending".
    void setEnding();

private:
    void serve();

    int m_listen = -1;
    int m_wake[2] = {-1, -1};
    std::atomic<std::int64_t> m_endingSinceMs{0}; // 0: working
    std::thread m_thread;
};

} // namespace RunningCopies
