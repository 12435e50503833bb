#pragma once

#include "shell/ErrorCatalogue.h"

#include <QString>
#include <exception>
#include <functional>

class Connection;
class QObject;
class DbError;
struct ConnectionParams;

// The global error handler: every failure that no screen handles ends here,
// is turned into messages by ErrorCatalogue and shown through messages().
// After a lost connection the host connection is closed and opened again
// (its before-connect step runs).
class TfrmAppException {
public:
    // Shows the messages for one failure; the sender is not used.
    void AppException(const QObject* sender, std::exception_ptr failure);
};

// Makes TfrmAppException::AppException the application's handler for
// failures that escape event handlers and slots. Calling it again changes
// nothing. The configuration locator calls it at every read.
void InstalaTratadorExcecao();
bool tratadorExcecaoInstalado();

// The engine-code table alone: shows the message of the first listed code in
// the error's code vector; nothing for codes it does not list.
void TrataErroInterbase(const DbError& error);

// Shows a report's messages and carries out its follow-up.
void presentErrorReport(const ErrorReport& report);

// The host connection the handler reopens after a lost connection; the
// shared data module registers it. Without one (or when it gives nullptr)
// nothing is reopened.
using HostConnectionProvider = std::function<Connection*()>;
void setHostConnectionProvider(HostConnectionProvider provider);

// Where a connection points, for the user: the server (when there is one)
// and the database path, one "name=value" line each, joined by carriage
// returns. Never the user name, the password or the role.
QString describeConnectionTarget(const ConnectionParams& params);

// The application's hook for failures that escape the event loop's handlers
// (the application class catches them in its event dispatch and calls
// handleApplicationException). The handler is the platform's error sink
// (platform/services/ErrorSink.h), where the controls, which never include
// the shell, send their failures too. Until a handler is installed, such a
// failure shows its own text as an error.
using ApplicationExceptionHandler = std::function<void(std::exception_ptr)>;
void setApplicationExceptionHandler(ApplicationExceptionHandler handler);
void handleApplicationException(std::exception_ptr failure);
