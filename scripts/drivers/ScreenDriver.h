#pragma once

// What the screen drivers share: the folder the pictures go to, the scripted
// messages they record, a picture of a window, the note of the messages of a
// step, the driver of the next modal window, typing as a user does, and the
// start of a driver on a demo exercise through the main window.

#include "controls/LookAndFeel.h"
#include "platform/db/FbApi.h"
#include "platform/os/AppPaths.h"
#include "platform/services/MessageService.h"
#include "shell/BaseDados.h"
#include "shell/TdmMainWindowData.h"
#include "shell/gui/ScreenRegistry.h"
#include "shell/gui/TFrmPrincipalPB9.h"
#include "shell/gui/ZobeApplication.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <functional>
#include <memory>

namespace screendriver {

inline QString outDir;
inline std::shared_ptr<ScriptedMessageService> msgs;

inline void shot(QWidget* w, const QString& name)
{
    QApplication::processEvents();
    w->grab().save(outDir + u'/' + name + QStringLiteral(".png"));
    std::printf("%s\n", qPrintable(name));
}

// Appends the messages shown since the last note to messages.txt.
inline void note(const QString& step)
{
    QFile f(outDir + QStringLiteral("/messages.txt"));
    f.open(QIODevice::Append | QIODevice::Text);
    QTextStream out(&f);
    out << "== " << step << "\n";
    for (const MessageRequest& m : msgs->shown())
        out << "   [" << m.title << "] " << QString(m.text).replace(u'\r', u'\n') << "\n";
    msgs->clear();
}

// Runs `drive` on the next modal window of class W once it is on screen.
template <class W>
void whenShown(std::function<void(W*)> drive)
{
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, drive] {
        if (auto* w = qobject_cast<W*>(QApplication::activeModalWidget()); w && w->isVisible()) {
            timer->stop();
            const auto run = drive;
            // The offscreen platform does not activate a window by itself.
            w->activateWindow();
            QApplication::setActiveWindow(w);
            QTest::qWait(50);
            run(w);
            timer->deleteLater();
        }
    });
    timer->start(20);
}

// Types as a user does: each key goes to whatever has the focus then (the
// first key in a grid opens the cell's editor, the others go to it).
inline void typeInto(QWidget* w, const QString& text)
{
    for (QChar c : text) {
        if (QApplication::focusWidget())
            w = QApplication::focusWidget();
        if (c.unicode() < 0x80)
            QTest::keyClick(w, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QApplication::processEvents();
    }
}

inline QWidget* focused()
{
    return QApplication::focusWidget();
}

// The program as a driver starts it: `demoFolder` is the exercise's folder,
// `pictures` where the pictures and messages.txt go. The members are made
// in this order: the engine's environment before the application, the
// paths and screens before the data module opens the databases.
class DemoMainWindow {
    struct Environment {
        Environment() { FbApi::prepareEnvironment(); }
    };
    struct Setup {
        Setup(QApplication& app, const QString& demoFolder, const QString& pictures)
        {
            QApplication::setApplicationName(QStringLiteral("TCE-PB"));
            installLookAndFeel(app);
            outDir = QDir(pictures).absolutePath();
            QDir().mkpath(outDir);
            QFile::remove(outDir + QStringLiteral("/messages.txt"));
            msgs = std::make_shared<ScriptedMessageService>();
            setMessageService(msgs);
            AppPaths::setProgramFolder(QDir(demoFolder).absolutePath() + u'/');
            ScreenRegistry::registerScreens();
        }
    };
    Environment environment;

public:
    DemoMainWindow(int& argc, char** argv)
        : app(argc, argv),
          setup(app, QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]))
    {
        window.resize(1280, 800);
        window.show();
        QApplication::processEvents();
    }

    ZobeApplication app;

private:
    Setup setup;

public:
    Tdm tdm;
    TdmMainWindowData data{tdm};
    TFrmPrincipalPB9 window{data};
};

} // namespace screendriver
