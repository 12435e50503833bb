#include "platform/os/ProcessList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <csignal>
#include <sys/stat.h>

namespace ProcessList {

namespace {

// The state letter of /proc/<pid>/stat, after the command name in brackets
// (which may itself hold blanks and brackets); 0 when unreadable.
char stateOf(const QString& dir)
{
    QFile stat(dir + QStringLiteral("/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = stat.read(4096);
    const qsizetype close = line.lastIndexOf(')');
    return close >= 0 && close + 2 < line.size() ? line.at(close + 2) : 0;
}

} // namespace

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
        const char state = stateOf(dir);
        result.push_back(Entry{static_cast<pid_t>(pid), st.st_uid, exe, state == 'T' || state == 't'});
    }
    std::sort(result.begin(), result.end(), [](const Entry& a, const Entry& b) { return a.pid < b.pid; });
    return result;
}

bool kill(pid_t pid)
{
    return pid > 0 && ::kill(pid, SIGKILL) == 0;
}

} // namespace ProcessList
