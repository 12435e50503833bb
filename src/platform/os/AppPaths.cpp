/*
 * Looks the program's folder up afresh at each call, so an override set later takes effect at
 * once; an empty override gives way to the environment variable, then to the executable's folder.
 */
#include "platform/os/AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdlib>

namespace {
QString& overridden()
{
    static QString s;
    return s;
}
QString withSeparator(QString p)
{
    if (!p.endsWith(u'/'))
        p += u'/';
    return p;
}
} // namespace

namespace AppPaths {

QString programFolder()
{
    if (!overridden().isEmpty())
        return withSeparator(overridden());
    if (const char* home = std::getenv("ZOBETCEPB_HOME"); home && *home)
        return withSeparator(QDir(QString::fromLocal8Bit(home)).absolutePath());
    return withSeparator(QCoreApplication::applicationDirPath());
}

void setProgramFolder(const QString& folder)
{
    overridden() = folder;
}

QString programName()
{
    // Only the last extension goes: "Zobe.1.exe" gives "zobe.1".
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toLower().trimmed();
}

} // namespace AppPaths
