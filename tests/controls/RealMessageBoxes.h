#pragma once

#include "platform/gui/QtMessageService.h"
#include "platform/services/MessageService.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

// The program's own message boxes for the life of the object, on screen as
// for a user (with their modal loops and the focus changes they bring),
// each answered as soon as it is the active modal window: with a key on its
// focused button (Enter, OK for a plain message), or with the button a test
// queued. The texts seen are kept, in order.
class RealMessageBoxes {
public:
    RealMessageBoxes() : m_previous(setMessageService(std::make_shared<QtMessageService>()))
    {
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { answerTheBoxShown(); });
        m_timer.start(5);
    }
    ~RealMessageBoxes()
    {
        m_timer.stop();
        setMessageService(m_previous);
    }
    RealMessageBoxes(const RealMessageBoxes&) = delete;
    RealMessageBoxes& operator=(const RealMessageBoxes&) = delete;

    // The next question is answered with this button (a click on it).
    void queueAnswer(QMessageBox::StandardButton b) { m_answers.push_back(b); }
    // Called with each box just before it is answered (a grab, a look at
    // the window under it).
    void onShown(std::function<void(QMessageBox*)> look) { m_look = std::move(look); }

    const QStringList& texts() const { return m_texts; }
    void clear() { m_texts.clear(); }

private:
    void answerTheBoxShown()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box == m_answering)
            return;
        // A user reads the box first: its modal loop runs meanwhile, and
        // with it whatever its showing left for later.
        if (box != m_seen) {
            m_seen = box;
            return;
        }
        m_answering = box;
        m_texts << box->text();
        // The window under the box takes the activation back once the box
        // has gone, a moment later, as a window manager gives it (the
        // offscreen platform activates nothing by itself).
        const QPointer<QWidget> under = box->parentWidget() ? box->parentWidget()->window() : nullptr;
        if (under)
            QTimer::singleShot(0, under, [under] {
                if (!under->isVisible() || QApplication::activeModalWidget())
                    return;
                under->activateWindow();
                QApplication::setActiveWindow(under);
            });
        if (m_look)
            m_look(box);
        if (m_next < m_answers.size()) {
            if (QAbstractButton* b = box->button(m_answers[m_next++]))
                b->click();
        } else {
            QWidget* focused = box->focusWidget();
            QTest::keyClick(focused ? focused : box, Qt::Key_Return);
        }
        m_answering = nullptr;
    }

    std::shared_ptr<MessageService> m_previous;
    QTimer m_timer;
    QStringList m_texts;
    std::vector<QMessageBox::StandardButton> m_answers;
    size_t m_next = 0;
    std::function<void(QMessageBox*)> m_look;
    QPointer<QMessageBox> m_answering;
    QPointer<QMessageBox> m_seen;
};

// Runs `action` as the program runs a user's key or click: from its event
// loop, which then also runs whatever the action left for later (a box's
// window giving the activation back, an editor's deferred deletion).
inline void fromTheEventLoop(const std::function<void()>& action)
{
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] {
        action();
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
    });
    loop.exec();
}
