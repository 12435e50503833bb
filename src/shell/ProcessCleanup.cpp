#include "shell/ProcessCleanup.h"

#include "platform/db/DatabaseSettings.h"
#include "platform/ini/IniFile.h"
#include "platform/os/AppPaths.h"
#include "platform/os/ProcessList.h"

#include <QFileInfo>
#include <cstdlib>
#include <unistd.h>

namespace ProcessCleanup {

QString makerDomain()
{
    IniFile settings(DatabaseSettings::settingsFilePath());
    return settings.readString(QStringLiteral("Shell"), QStringLiteral("MakerDomain")).trimmed().toUpper();
}

QString skipReason()
{
    IniFile ini(AppPaths::programFolder() + QStringLiteral("ZOBE.INI"));
    if (ini.readString(QStringLiteral("ZOBE"), QStringLiteral("TERMINAL_SERVICES")) == QLatin1String("S"))
        return QStringLiteral("TERMINAL_SERVICES");
    const char* domainEnv = std::getenv("USERDOMAIN");
    const QString domain = domainEnv ? QString::fromLocal8Bit(domainEnv).trimmed().toUpper() : QString();
    const QString maker = makerDomain();
    if (!maker.isEmpty() && domain == maker
        && ini.readString(QStringLiteral("ZOBE"), QStringLiteral("MULTI_ACESSO")).trimmed() == QLatin1String("S"))
        return QStringLiteral("MULTI_ACESSO");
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
