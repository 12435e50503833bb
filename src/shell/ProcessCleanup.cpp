#include "shell/ProcessCleanup.h"

#include "platform/ini/IniFile.h"
#include "platform/os/ProcessList.h"
#include "shell/ConfigPaths.h"
#include "shell/ShellSettings.h"

#include <QFileInfo>
#include <unistd.h>

namespace ProcessCleanup {

QString skipReason()
{
    if (UsaTerminalServices())
        return QStringLiteral("TERMINAL_SERVICES");
    if (ShellSettings::userInMakerDomain()) {
        IniFile ini(RetornaDiretorioINI() + QStringLiteral("ZOBE.INI"));
        if (ini.readString(QStringLiteral("ZOBE"), QStringLiteral("MULTI_ACESSO")).trimmed() == QLatin1String("S"))
            return QStringLiteral("MULTI_ACESSO");
    }
    return QString();
}

} // namespace ProcessCleanup

bool FinalizaProcesso(const QString& executable)
{
    if (!ProcessCleanup::skipReason().isEmpty())
        return true;

    const QString wanted = executable.trimmed();
    if (wanted.isEmpty())
        return false;
    // A name with a folder compares whole paths; a bare name compares file names.
    const bool byPath = QFileInfo(wanted).fileName() != wanted;
    const pid_t self = ::getpid();
    const uid_t user = ::getuid();

    bool ended = false;
    for (const ProcessList::Entry& p : ProcessList::running()) {
        if (p.pid == self || p.uid != user)
            continue;
        const QString candidate = byPath ? p.executable : QFileInfo(p.executable).fileName();
        if (candidate.compare(wanted, Qt::CaseInsensitive) != 0)
            continue;
        if (ProcessList::terminate(p.pid))
            ended = true;
    }
    return ended;
}
