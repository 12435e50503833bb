#pragma once

#include "fixtures/ExerciseFixture.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace reltest {

// One exercise per test program; each test writes the rows it needs.
inline ExerciseFixture& fixture()
{
    static ExerciseFixture* f = new ExerciseFixture(2026);
    return *f;
}

inline Connection& host()
{
    return fixture().host();
}

// The exceptions the tests' triggers raise, as the host's own checks do.
inline void ensureTestExceptions()
{
    for (const char* name : {"E_PROTOCOLO", "E_ENTIDADE_TRAVADA"}) {
        const QString n = QString::fromLatin1(name);
        if (host().scalar(QStringLiteral("SELECT COUNT(*) FROM RDB$EXCEPTIONS WHERE RDB$EXCEPTION_NAME = :N"),
                          {{QStringLiteral("N"), n}})
                .asInt()
            == 0)
            host().executeRaw(QStringLiteral("CREATE EXCEPTION %1 'Recusado pelo teste'").arg(n));
    }
}

inline bool hasTrigger(const QString& name)
{
    return host()
               .scalar(QStringLiteral("SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = :N"),
                       {{QStringLiteral("N"), name}})
               .asInt()
        > 0;
}

// Shows a window and makes it the active one (the offscreen platform does
// not activate windows by itself), so keys and focus behave as for a user.
inline bool activate(QWidget* w)
{
    if (!w->isVisible())
        w->show();
    // A window that was active a moment ago (the main window under a
    // modal screen) may take the activation back once: insist a little.
    for (int i = 0; i < 100; ++i) {
        w->activateWindow();
        QApplication::setActiveWindow(w);
        QTest::qWait(5);
        if (QApplication::activeWindow() == w && w->isAncestorOf(QApplication::focusWidget()))
            return true;
        if (QApplication::activeWindow() == w)
            w->nextInFocusChain()->setFocus(Qt::TabFocusReason);
    }
    return false;
}

// Types as a user does: each key goes to whatever has the focus at that
// moment (the first key in a grid opens the cell's editor, the rest go to it).
inline void typeHere(const QString& text)
{
    for (const QChar c : text) {
        QWidget* w = QApplication::focusWidget();
        if (c.unicode() < 0x80)
            QTest::keyClick(w, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

inline void key(int k, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(k), m);
    QCoreApplication::processEvents();
}

// Runs `drive` on the next modal window of class W as soon as it is shown
// and active; the caller then opens the window (its modal loop runs the
// driver, which must close it).
template <class W>
void whenShown(std::function<void(W*)> drive)
{
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, drive] {
        auto* w = qobject_cast<W*>(QApplication::activeModalWidget());
        if (!w || !w->isVisible())
            return;
        timer->stop();
        const auto run = drive;
        activate(w);
        run(w);
        timer->deleteLater();
    });
    timer->start(10);
}

} // namespace reltest
