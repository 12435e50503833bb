#pragma once

#include <QString>
#include <functional>

// Installs the global error handler. Every lookup of the configuration file
// calls it, so the handler is in place from the first read at start-up;
// calling it again changes nothing. Defined by the handler's own module.
void InstalaTratadorExcecao();

// Registers a function that InstalaTratadorExcecao runs after installing
// the handler (an empty function clears it), and runs it.
void setErrorHandlerInstaller(std::function<void()> installer);
void runErrorHandlerInstaller();

// The save-error interpreter as the shared data module's editable tables
// call it when a save fails: it explains the failure by the constraint the
// message names. Until the error handler's module registers it, nothing
// happens and the failure goes on to the global handler as it is.
void interpretaErroGravacao(const QString& mensagem);
void setSaveErrorInterpreter(std::function<void(const QString&)> interpreter);
