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

// Ends every event loop running now, and the main loop also when it has not
// started yet (a modal window shown before it, for instance).
void quitAllEventLoops();

} // namespace TerminationSignals
