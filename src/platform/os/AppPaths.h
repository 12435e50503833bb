#pragma once

#include <QString>

namespace AppPaths {

// The folder the host suite installs the program in, where its ZOBE.INI and
// help file live: the executable's folder, or the ZOBETCEPB_HOME environment
// variable when set (a demo exercise, or a suite installed elsewhere).
// Always ends with a separator.
QString programFolder();
// Overrides the program folder for this process (tests).
void setProgramFolder(const QString& folder);

// The executable's file name without folder and extension, in small letters.
QString programName();

} // namespace AppPaths
