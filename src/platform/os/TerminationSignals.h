#pragma once

#include <functional>

// Turns SIGTERM, SIGINT and SIGHUP into a call on the event loop, so that
// the program closes its main window and ends in order (its database
// closed) instead of dying mid-statement. The signal handler only writes a
// byte to a pipe; the callback runs on the thread that installed it.
//
// The embedded database engine installs signal handlers of its own when it
// loads, which swallow SIGTERM; call install() again once the database is
// open so that ours are the ones in force.
namespace TerminationSignals {

// Sets the handlers and the callback; needs a running Q(Core)Application.
// Calling it again re-installs the handlers (and replaces the callback
// when one is given).
void install(std::function<void(int signal)> onSignal = {});

// True once a termination signal has arrived. The handler itself sets it,
// so long work that reaches the event loop only now and then (a generator
// run) sees it at its next step and stops in order.
bool requested();

// Forgets a request that has been dealt with (tests).
void clearRequest();

// Ends every event loop running now, and the main loop also when it has not
// started yet (a modal window shown before it, for instance).
void quitAllEventLoops();

} // namespace TerminationSignals
