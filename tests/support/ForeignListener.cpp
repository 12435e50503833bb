/*
 * Runs a small socket server in a forked child under another user's uid and tells the parent
 * through two pipes what happens there. The first pipe carries one byte when the socket is ready,
 * and the constructor waits for it. The second carries a byte for each connection served, which
 * next() reads. The destructor kills the child and reaps it.
 */
#include "support/ForeignListener.h"

#include <QByteArray>
#include <QFile>
#include <csignal>
#include <cstring>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

uid_t nobodyUid()
{
    const passwd* p = ::getpwnam("nobody");
    return p ? p->pw_uid : 65534;
}

pid_t forkAsNobody()
{
    const uid_t uid = nobodyUid();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The group goes first: once the uid is given up, the process may no longer change its
        // group.
        if (::setgid(uid) != 0 || ::setuid(uid) != 0)
            ::_exit(1);
    }
    return pid;
}

ForeignListener::ForeignListener(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    int ready[2];
    if (::pipe(ready) != 0 || ::pipe(m_report) != 0)
        return;
    m_pid = forkAsNobody();
    if (m_pid == 0) {
        // It ends with the test.
        ::close(ready[0]);
        ::close(m_report[0]);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        std::strncpy(a.sun_path, name.constData(), sizeof(a.sun_path) - 1);
        if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof(a)) != 0 || ::listen(fd, 4) != 0)
            ::_exit(2);
        ::chmod(name.constData(), 0777);
        if (::write(ready[1], "r", 1) != 1)
            ::_exit(3);
        for (;;) {
            const int client = ::accept(fd, nullptr, nullptr);
            if (client < 0)
                ::_exit(4);
            char buffer[16];
            const ssize_t n = ::read(client, buffer, sizeof(buffer));
            // A client that closes without sending gives n = 0, and so 'E'.
            const char what = n >= 4 && std::memcmp(buffer, "SHOW", 4) == 0 ? 'S' : 'E';
            if (what == 'S')
                (void)!::write(client, "OK 2026 /x\n", 11);
            (void)!::write(m_report[1], &what, 1);
            ::close(client);
        }
    }
    ::close(ready[1]);
    ::close(m_report[1]);
    char r = 0;
    // The parent's write end is closed by now, so a child that exits early ends this read with 0
    // instead of blocking it.
    m_ready = m_pid > 0 && ::read(ready[0], &r, 1) == 1;
    ::close(ready[0]);
}

ForeignListener::~ForeignListener()
{
    if (m_pid > 0) {
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
    }
    ::close(m_report[0]);
}

// Gives 0 once the child is gone and its reports are used up.
char ForeignListener::next() const
{
    char c = 0;
    return ::read(m_report[0], &c, 1) == 1 ? c : 0;
}

