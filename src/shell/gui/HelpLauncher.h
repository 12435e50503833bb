#pragma once

#include <QString>
#include <functional>

// The help file ZOBE9.chm beside the program. Opening it hands the file to
// the desktop's viewer for that kind of file.
namespace HelpLauncher {

QString helpFilePath();
// Opens the help at a topic ("::/IDH_Topic190.htm"); when the file is
// missing, warns that it must be installed.
void open(const QString& topic);
// Replaces the viewer (tests); the default asks the desktop to open the file.
void setViewer(std::function<bool(const QString& path, const QString& topic)> viewer);

} // namespace HelpLauncher
