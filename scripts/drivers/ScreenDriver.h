#pragma once

// What the screen drivers share: the folder the pictures go to, the scripted
// messages they record, a picture of a window, the note of the messages of a
// step, the driver of the next modal window, typing as a user does.

#include "platform/services/MessageService.h"

#include <QApplication>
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

} // namespace screendriver
