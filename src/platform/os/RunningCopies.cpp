/*
 * Carries one short line per connection from a running copy to whoever asks for its state. The
 * Responder binds the name made from its process id, and its thread accepts, sends the line and
 * closes without reading a request. ask() builds the same name through addressOf(), checks the
 * peer, then reads up to the line break. The socket and the pipe are set before the thread starts
 * and closed after it is joined, so only the atomic time of ending changes while it runs.
 */
#include "platform/os/RunningCopies.h"

#include <QList>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace RunningCopies {

namespace {

const QByteArray WorkingWord = "ATIVO";
const QByteArray EndingWord = "ENCERRANDO";

std::int64_t nowMs()
{
    // A steady clock, since deadlines and ending times are differences that must not jump when the
    // system's date is set.
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The abstract address of a process's socket; its length in `length`.
sockaddr_un addressOf(pid_t pid, socklen_t& length)
{
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    const QByteArray name = socketName(pid);
    const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(name.size()), sizeof(a.sun_path) - 1);
    std::memcpy(a.sun_path + 1, name.constData(), n); // sun_path[0] stays NUL: abstract
    // An abstract name is every byte the length covers, so counting the unused zeros of sun_path
    // would make a different name.
    length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + n);
    return a;
}

class Fd {
public:
    explicit Fd(int fd) : m_fd(fd) {}
    ~Fd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

} // namespace

QByteArray socketName(pid_t pid)
{
    return QByteArrayLiteral("zobetcepb-copy-") + QByteArray::number(::getuid()) + '-' + QByteArray::number(pid);
}

Status ask(pid_t pid, int timeoutMs)
{
    // Non-blocking, so connect() fails at once on a full queue; timeoutMs bounds only the wait for
    // the reply.
    Fd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (fd.get() < 0 || pid <= 0)
        return {};
    socklen_t length = 0;
    const sockaddr_un address = addressOf(pid, length);
    if (::connect(fd.get(), reinterpret_cast<const sockaddr*>(&address), length) != 0)
        return {}; // nobody listens (or its queue is full: whose, cannot be told)
    // The socket must be the one that process set up, as this user.
    ucred peer{};
    socklen_t peerLength = sizeof(peer);
    // The kernel noted these credentials when the other side called listen(), so a socket opened
    // with listenAs() under another process's id fails here.
    if (::getsockopt(fd.get(), SOL_SOCKET, SO_PEERCRED, &peer, &peerLength) != 0 || peer.pid != pid
        || peer.uid != ::getuid())
        return {};

    QByteArray reply;
    // Fixed once, so a reply arriving in pieces cannot stretch the wait: with 500 ms allowed and
    // 200 gone, the next poll gets 300.
    const std::int64_t deadline = nowMs() + timeoutMs;
    while (!reply.contains('\n')) {
        const std::int64_t left = deadline - nowMs();
        if (left <= 0)
            break;
        pollfd p{fd.get(), POLLIN, 0};
        const int ready = ::poll(&p, 1, static_cast<int>(left));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            break;
        char buffer[64];
        const ssize_t n = ::recv(fd.get(), buffer, sizeof(buffer), 0);
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (n <= 0)
            break;
        reply.append(buffer, n);
        // Bounds what is kept of a reply without a line break, which then counts as Silent.
        if (reply.size() > 256)
            break;
    }
    if (!reply.contains('\n'))
        return {Answer::Silent, 0};
    // "ENCERRANDO 1500" gives Ending with 1500; a missing or unreadable number gives 0.
    const QList<QByteArray> words = reply.left(reply.indexOf('\n')).split(' ');
    if (words.value(0) == EndingWord)
        return {Answer::Ending, std::max<qint64>(0, words.value(1).toLongLong())};
    // Any other answer still comes from the copy itself: it is alive.
    return {Answer::Working, 0};
}

int listenAs(pid_t pid)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    socklen_t length = 0;
    const sockaddr_un address = addressOf(pid, length);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), length) != 0 || ::listen(fd, 16) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

Responder::Responder()
{
    const int fd = listenAs(::getpid());
    if (fd < 0)
        return;
    if (::pipe2(m_wake, O_CLOEXEC) != 0) {
        ::close(fd);
        return;
    }
    // Set only once the pipe exists too: the destructor takes a negative m_listen to mean there is
    // no thread to join.
    m_listen = fd;
    m_thread = std::thread(&Responder::serve, this);
}

Responder::~Responder()
{
    if (m_listen < 0)
        return;
    const char stop = 'x';
    [[maybe_unused]] const ssize_t n = ::write(m_wake[1], &stop, 1);
    // Joined before the closes, or the thread could poll descriptor numbers already reused
    // elsewhere.
    m_thread.join();
    ::close(m_listen);
    ::close(m_wake[0]);
    ::close(m_wake[1]);
}

void Responder::setEnding()
{
    std::int64_t expected = 0;
    // Only the first call stores the time; later ones find it non-zero and do not restart the
    // count.
    m_endingSinceMs.compare_exchange_strong(expected, nowMs());
}

void Responder::serve()
{
    for (;;) {
        pollfd p[2] = {{m_listen, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
        if (::poll(p, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        // Looked at before the listening socket, so waiting callers cannot delay the stop.
        if (p[1].revents != 0)
            return;
        if (!(p[0].revents & POLLIN))
            continue;
        const int client = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            continue;
        const std::int64_t since = m_endingSinceMs.load();
        const QByteArray reply = since == 0 ? WorkingWord + '\n'
                                            : EndingWord + ' ' + QByteArray::number(nowMs() - since) + '\n';
        // Without MSG_NOSIGNAL, a caller that has already hung up could end this process with
        // SIGPIPE.
        [[maybe_unused]] const ssize_t n = ::send(client, reply.constData(), static_cast<size_t>(reply.size()),
                                                  MSG_NOSIGNAL | MSG_DONTWAIT);
        ::close(client);
    }
}

} // namespace RunningCopies
