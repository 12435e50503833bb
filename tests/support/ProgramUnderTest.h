#pragma once

// The program itself, as built beside the test programs, for tests that run
// it as a separate process.

#include <QString>
#include <functional>

class QProcess;

// The built executable's path, or empty when it is not built.
QString builtProgram();

// Waits, without polling, until the running copy's single-instance socket
// appears (the program listens once its data module is up); false when the
// program ended or the time ran out first.
bool waitForSocket(const QString& path, int timeoutMs, QProcess& program);
// The same, until `ready` holds of the socket file (it is the program's own,
// not one that was there before).
bool waitForSocket(const QString& path, int timeoutMs, QProcess& program, const std::function<bool()>& ready);
