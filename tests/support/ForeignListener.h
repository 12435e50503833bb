#pragma once

// A process of another user, for tests of what the program trusts.

#include <QString>
#include <sys/types.h>

// The uid of "nobody".
uid_t nobodyUid();

// Forks a process of that user, ended with its parent: the child's pid in
// the parent (-1 when it cannot), 0 in the child, which runs as nobody
// already, makes only plain system calls and ends with _exit(). Needs root.
pid_t forkAsNobody();

// A process of another user (nobody) listening on a socket under `path`
// and answering any request as a copy of the program would ("OK" and an
// exercise and folder of its own). next() says what it saw of each
// connection: 'S' asked to show, 'E' only connected to. Needs root.
class ForeignListener {
public:
    explicit ForeignListener(const QString& path);
    ~ForeignListener();
    ForeignListener(const ForeignListener&) = delete;
    ForeignListener& operator=(const ForeignListener&) = delete;
    bool ready() const { return m_ready; }
    // What the listener saw of the next connection (waits for it).
    char next() const;

private:
    pid_t m_pid = -1;
    int m_report[2] = {-1, -1};
    bool m_ready = false;
};
