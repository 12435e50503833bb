#include "shell/ProcessCleanup.h"

#include "platform/ini/IniFile.h"
#include "platform/os/ProcessList.h"
#include "platform/os/RunningCopies.h"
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

bool endStuckCopies(const QString& executable, const Patience& patience)
{
    const QString wanted = executable.trimmed();
    if (wanted.isEmpty())
        return false;
    // A name with a folder compares whole paths; a bare name compares file names.
    const bool byPath = QFileInfo(wanted).fileName() != wanted;
    const pid_t self = ::getpid();
    const uid_t user = ::getuid();

    bool ended = false;
    for (const ProcessList::Entry& p : ProcessList::running()) {
        if (p.pid == self || p.uid != user || p.stopped)
            continue;
        const QString candidate = byPath ? p.executable : QFileInfo(p.executable).fileName();
        if (candidate.compare(wanted, Qt::CaseInsensitive) != 0)
            continue;
        const RunningCopies::Status s = RunningCopies::ask(p.pid, patience.answerMs);
        const bool stuck = s.answer == RunningCopies::Answer::Silent
            || (s.answer == RunningCopies::Answer::Ending && s.endingForMs >= patience.endingMs);
        // A stuck copy no longer runs its event loop, so it could not act on
        // a request to end.
        if (stuck && ProcessList::kill(p.pid))
            ended = true;
    }
    return ended;
}

} // namespace ProcessCleanup

bool FinalizaProcesso(const QString& executable)
{
    if (!ProcessCleanup::skipReason().isEmpty())
        return true;
    return ProcessCleanup::endStuckCopies(executable);
}
