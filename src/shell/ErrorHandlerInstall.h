#pragma once

#include <functional>

// Installs the global error handler. Every lookup of the configuration file
// calls it, so the handler is in place from the first read at start-up;
// calling it again changes nothing. Until the handler's own module registers
// its installer, this does nothing.
void InstalaTratadorExcecao();

// Registers what InstalaTratadorExcecao runs (an empty function clears it).
void setErrorHandlerInstaller(std::function<void()> installer);
