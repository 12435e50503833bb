#pragma once

#include "fixtures/ExerciseFixture.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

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

// For the life of the object, keys typed into a list's row search make one
// text however slowly a loaded machine delivers them (the search starts
// again after a pause of the keyboard's input interval).
class PatientTyping {
public:
    PatientTyping() : m_interval(QApplication::keyboardInputInterval())
    {
        QApplication::setKeyboardInputInterval(600000);
    }
    ~PatientTyping() { QApplication::setKeyboardInputInterval(m_interval); }
    PatientTyping(const PatientTyping&) = delete;
    PatientTyping& operator=(const PatientTyping&) = delete;

private:
    int m_interval;
};

inline void key(int k, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(k), m);
    QCoreApplication::processEvents();
}

// Watches for a modal window while it lives (see whenShown): when it goes,
// the watch ends with it, so that it never fires into a later test; a
// window that never showed is a failure of the test that waited for it.
class ShownWatch {
public:
    ShownWatch(std::unique_ptr<QTimer> timer, std::shared_ptr<bool> ran, QByteArray what, bool required)
        : m_timer(std::move(timer)), m_ran(std::move(ran)), m_what(std::move(what)), m_required(required)
    {
    }
    ShownWatch(ShownWatch&&) noexcept = default;
    ShownWatch& operator=(ShownWatch&&) = delete;
    ~ShownWatch()
    {
        if (!m_timer)
            return;
        m_timer->stop();
        if (m_required && !*m_ran)
            ADD_FAILURE() << "the window " << m_what.constData() << " was never shown";
    }

private:
    std::unique_ptr<QTimer> m_timer;
    std::shared_ptr<bool> m_ran;
    QByteArray m_what;
    bool m_required;
};

template <class W>
[[nodiscard]] ShownWatch watchFor(std::function<void(W*)> drive, bool required)
{
    auto timer = std::make_unique<QTimer>();
    auto ran = std::make_shared<bool>(false);
    QTimer* t = timer.get();
    QObject::connect(t, &QTimer::timeout, t, [t, ran, drive] {
        auto* w = qobject_cast<W*>(QApplication::activeModalWidget());
        if (!w || !w->isVisible())
            return;
        t->stop();
        *ran = true;
        activate(w);
        drive(w);
    });
    t->start(10);
    return ShownWatch(std::move(timer), std::move(ran), QByteArray(W::staticMetaObject.className()), required);
}

// Runs `drive` on the next modal window of class W as soon as it is shown
// and active; the caller then opens the window (its modal loop runs the
// driver, which must close it). The watch lasts as long as the object
// returned: keep it until the window has been opened.
template <class W>
[[nodiscard]] ShownWatch whenShown(std::function<void(W*)> drive)
{
    return watchFor<W>(std::move(drive), true);
}

// The same for a window that must not open: `drive` records it if it does;
// its not showing is no failure.
template <class W>
[[nodiscard]] ShownWatch ifShown(std::function<void(W*)> drive)
{
    return watchFor<W>(std::move(drive), false);
}

} // namespace reltest
