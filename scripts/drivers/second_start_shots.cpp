// What a later start says when a copy of the program is open already: a
// copy listens under a name of its own (working on the 2026 exercise of
// one folder); later starts on that folder and on another exercise's ask it
// to come forward, and the message box the program shows is drawn; then a
// start whose sockets' folder is taken shows its warning. A
// picture of each box and messages.txt go to the folder. Not a test: it
// checks nothing.
//
//   second_start_shots <output folder>

#include "controls/LookAndFeel.h"
#include "platform/gui/QtMessageService.h"
#include "platform/os/SingleInstance.h"
#include "shell/SecondStart.h"
#include "shell/gui/ProgramStart.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <memory>
#include <pwd.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TCE-PB"));
    if (argc < 2) {
        std::fprintf(stderr, "uso: second_start_shots <pasta de saída>\n");
        return 2;
    }
    const QString out = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    QDir().mkpath(out);
    ProgramStart::idiomaPortugues(app);
    installLookAndFeel(app);

    const QString name = QStringLiteral("zobetcepb-shots-%1").arg(::getpid());
    SingleInstance first(name);
    first.setIdentity(QStringLiteral("2026"), QStringLiteral("/dados/zobe/"));
    if (!first.listen())
        return 1;

    QFile notes(out + QStringLiteral("/messages.txt"));
    notes.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text);
    QTextStream text(&notes);
    struct Start {
        const char* shot;
        QString exercise;
        QString home;
    };
    for (const Start& s : {Start{"same_exercise", QStringLiteral("2026"), QStringLiteral("/dados/zobe/")},
                           // A long folder: the box never breaks it at a "/".
                           Start{"other_exercise", QStringLiteral("2025"),
                                 QStringLiteral("/home/contador/Documentos/Contabilidade/Prefeitura/SAGRES-2025/")}}) {
        SingleInstance later(name);
        SingleInstance::Running running = SingleInstance::Running::None;
        // The running copy answers from its event loop: ask from a thread.
        QThread* asker = QThread::create([&] { running = later.activateRunning(10000); });
        QEventLoop wait;
        QObject::connect(asker, &QThread::finished, &wait, &QEventLoop::quit);
        asker->start();
        wait.exec();
        delete asker;
        const SecondStart::Notice notice = SecondStart::notice(running, later, s.exercise, s.home);
        text << s.shot << ": " << QString(notice.text).replace(u'\r', u' ') << (notice.box ? " [caixa]" : "") << '\n';
        if (!notice.box)
            continue;
        // The box as the program shows it, drawn once it is up and closed.
        QTimer::singleShot(300, [&] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                box->grab().save(out + u'/' + QLatin1String(s.shot) + QStringLiteral(".png"));
                box->close();
            }
        });
        QtMessageService().information(notice.boxText);
        std::printf("%s\n", s.shot);
    }

    // A start that finds the folder of its sockets taken (another user's
    // folder under its name, or a file where there is no other user to
    // give it to): the warning box of the start itself.
    QTemporaryDir tmp;
    const QString taken = tmp.filePath(QStringLiteral("zobetcepb-%1").arg(::getuid()));
    if (::geteuid() == 0) {
        QDir().mkdir(taken);
        const passwd* nobody = ::getpwnam("nobody");
        if (!nobody || ::chown(QFile::encodeName(taken).constData(), nobody->pw_uid, nobody->pw_gid) != 0)
            return 1;
    } else {
        QFile(taken).open(QIODevice::WriteOnly);
    }
    qputenv("TMPDIR", QFile::encodeName(tmp.path()));
    qunsetenv("XDG_RUNTIME_DIR");
    setMessageService(std::make_shared<QtMessageService>());
    QTimer::singleShot(300, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            box->grab().save(out + QStringLiteral("/taken_folder.png"));
            box->close();
        }
    });
    SingleInstance unguarded(name);
    SecondStart::handOver(unguarded, QStringLiteral("2026"), QStringLiteral("/dados/zobe/"));
    text << "taken_folder: " << QString(SecondStart::notice(SingleInstance::Running::Unguarded, unguarded,
                                                            QStringLiteral("2026"), QStringLiteral("/dados/zobe/"))
                                            .text)
                                    .replace(u'\r', u' ')
         << " [caixa]\n";
    std::printf("taken_folder\n");
    return 0;
}
