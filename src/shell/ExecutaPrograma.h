#pragma once

#include <QString>
#include <QStringList>

// Starts an outside program with its arguments, without a shell and
// without waiting for it; true when the process was started. Shows nothing.
bool ExecutaPrograma(const QString& program, const QStringList& arguments = {});
