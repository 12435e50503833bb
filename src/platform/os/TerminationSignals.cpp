#include "platform/os/TerminationSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

int g_pipe[2] = {-1, -1};
volatile std::sig_atomic_t g_requested = 0;
std::function<void(int)> g_callback;
QSocketNotifier* g_notifier = nullptr;

extern "C" void onTerminationSignal(int sig)
{
    const int saved = errno;
    g_requested = 1;
    const unsigned char byte = static_cast<unsigned char>(sig);
    [[maybe_unused]] const ssize_t n = ::write(g_pipe[1], &byte, 1);
    errno = saved;
}

void setHandler(int sig)
{
    struct sigaction sa {};
    sa.sa_handler = onTerminationSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    ::sigaction(sig, &sa, nullptr);
}

} // namespace

namespace TerminationSignals {

void install(std::function<void(int)> onSignal)
{
    if (onSignal)
        g_callback = std::move(onSignal);
    if (!g_callback)
        g_callback = [](int) { quitAllEventLoops(); };

    if (g_pipe[0] < 0) {
        if (::pipe(g_pipe) != 0)
            return;
        for (int fd : g_pipe) {
            ::fcntl(fd, F_SETFD, FD_CLOEXEC);
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
        }
        g_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, QCoreApplication::instance());
        QObject::connect(g_notifier, &QSocketNotifier::activated, [] {
            unsigned char byte = 0;
            int last = 0;
            while (::read(g_pipe[0], &byte, 1) == 1)
                last = byte;
            if (last && g_callback)
                g_callback(last);
        });
    }
    setHandler(SIGTERM);
    setHandler(SIGINT);
    setHandler(SIGHUP);
}

bool requested()
{
    return g_requested != 0;
}

void clearRequest()
{
    g_requested = 0;
}

void quitAllEventLoops()
{
    QCoreApplication::exit(0);
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

} // namespace TerminationSignals
