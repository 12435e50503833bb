#include "platform/os/ProcessList.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <csignal>
#include <sys/stat.h>

namespace ProcessList {

std::vector<Entry> running()
{
    std::vector<Entry> result;
    const QDir proc(QStringLiteral("/proc"));
    const QStringList names = proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        bool ok = false;
        const long pid = name.toLong(&ok);
        if (!ok || pid <= 0)
            continue;
        const QString dir = QStringLiteral("/proc/") + name;
        QString exe = QFileInfo(dir + QStringLiteral("/exe")).symLinkTarget();
        if (exe.isEmpty())
            continue; // kernel thread, or not ours to read
        // A replaced executable is still listed under its old name.
        if (exe.endsWith(QLatin1String(" (deleted)")))
            exe.chop(10);
        struct stat st {};
        if (::stat(QFile::encodeName(dir).constData(), &st) != 0)
            continue;
        result.push_back(Entry{static_cast<pid_t>(pid), st.st_uid, exe});
    }
    std::sort(result.begin(), result.end(), [](const Entry& a, const Entry& b) { return a.pid < b.pid; });
    return result;
}

bool terminate(pid_t pid)
{
    return pid > 0 && ::kill(pid, SIGTERM) == 0;
}

} // namespace ProcessList
