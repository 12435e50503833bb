/*
 * Locates the built executable near the test binary, and waits for its socket with a folder
 * watcher and a local event loop that a change, the program's end or a timer can stop.
 */
#include "ProgramUnderTest.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QProcess>
#include <QTimer>

QString builtProgram()
{
    QDir dir(QCoreApplication::applicationDirPath());
    // Tries the test's own folder and up to three parents: from /b/tests/x it looks in x, tests, b
    // and /.
    for (int i = 0; i < 4; ++i) {
        if (QFile::exists(dir.filePath(QStringLiteral("zobetcepb"))))
            return dir.filePath(QStringLiteral("zobetcepb"));
        if (!dir.cdUp())
            break;
    }
    return QString();
}

bool waitForSocket(const QString& path, int timeoutMs, QProcess& program)
{
    return waitForSocket(path, timeoutMs, program, [path] { return QFile::exists(path); });
}

bool waitForSocket(const QString& path, int timeoutMs, QProcess& program, const std::function<bool()>& ready)
{
    if (ready())
        return true;
    QFileSystemWatcher watcher({QFileInfo(path).absolutePath()});
    QEventLoop loop;
    QObject::connect(&watcher, &QFileSystemWatcher::directoryChanged, &loop, [&] {
        if (ready())
            loop.quit();
    });
    QObject::connect(&program, &QProcess::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    // Asked again because a socket that appeared before the watcher started would raise no signal.
    if (!ready())
        loop.exec();
    return ready();
}
