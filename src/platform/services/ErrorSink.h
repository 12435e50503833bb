#pragma once

#include <exception>
#include <functional>

// Where a failure goes that escapes an event handler, a slot or a control's
// own handling of a key or a change of focus: the program's global error
// handler, which the shell installs here when the configuration is first
// read. The controls and windows of every layer hand their failures to
// reportUnhandled and never name that handler.
//
// Until a sink is installed, a failure shows its own text as an error
// (nothing for Abort, whose thrower has told the user already).
using ErrorSink = std::function<void(std::exception_ptr)>;

// Installs the sink; an empty one restores the showing of the failure's text.
void setErrorSink(ErrorSink sink);
bool errorSinkInstalled();

// Hands the failure to the sink. Nothing leaves it: a failure of the sink
// itself is dropped, as it runs inside the event dispatch.
void reportUnhandled(std::exception_ptr failure);
