/*
 * Checks what the program's application class does with exceptions that leave event handlers and
 * slots, and with Enter on a focused button. A failure thrown during dispatch is caught there and
 * passed to the installed handler, which shows a translated message, or is shown with its own text
 * when no handler is installed. Control then returns to the code that sent the event. The handler
 * is global, so the test that removes it installs it again.
 */
#include "platform/db/DbError.h"
#include "platform/services/MessageService.h"
#include "shell/AppException.h"
#include "shell/gui/ZobeApplication.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Throws from event() itself for a User event. Other events go on to QObject::event, which also
// runs queued calls, so the same object serves for the slot case.
class ThrowingObject : public QObject {
public:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User)
            throw AppError(QStringLiteral("Record/Key deleted"));
        return QObject::event(e);
    }
};

} // namespace

TEST(ApplicationLoop, FailuresOfEventHandlersAndSlotsReachTheHandlerAndTheLoopGoesOn)
{
    // Under a plain QApplication the exceptions below would not be caught during dispatch, so
    // nothing that follows would hold.
    ASSERT_NE(dynamic_cast<ZobeApplication*>(QCoreApplication::instance()), nullptr);
    ScopedScriptedMessages shown;
    InstalaTratadorExcecao();

    // An event handler.
    ThrowingObject target;
    QEvent user(QEvent::User);
    // The throw cuts the handler short, so the event is reported as not handled.
    EXPECT_FALSE(QCoreApplication::sendEvent(&target, &user));
    ASSERT_EQ(shown->shown().size(), 1u);
    EXPECT_EQ(shown->last()->text, QStringLiteral("Este registro foi excluído por outro usuário!!"));

    // A slot run from the event queue.
    QMetaObject::invokeMethod(
        &target, [] { throw DbError(QStringLiteral("lock conflict"), {DbCode::LockConflict, 335544451}, -901, {}); },
        Qt::QueuedConnection);
    // Delivers the call queued for this object at once, without running an event loop. The lambda
    // throws inside the dispatch and the test carries on.
    QCoreApplication::sendPostedEvents(&target);
    ASSERT_EQ(shown->shown().size(), 2u);
    EXPECT_TRUE(shown->last()->text.startsWith(QStringLiteral("A atualização atual conflita com outro processo")));

    // A button's slot, from a mouse click; the button still works afterwards.
    QPushButton button(QStringLiteral("Gravar"));
    // Counted before the throw, so only the first click fails. The second brings the count to 2
    // and leaves the messages at 3.
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&clicks] {
        if (++clicks == 1)
            throw std::runtime_error("falhou");
    });
    button.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));
    QTest::mouseClick(&button, Qt::LeftButton);
    ASSERT_EQ(shown->shown().size(), 3u);
    EXPECT_EQ(shown->last()->text, QStringLiteral("O seguinte erro ocorreu...\rErro:falhou"));
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(shown->shown().size(), 3u);
}

TEST(ApplicationLoop, WithoutAnInstalledHandlerTheFailureShowsItsOwnText)
{
    ScopedScriptedMessages shown;
    // A null handler means none is installed, so the English text appears untranslated, with the
    // error icon.
    setApplicationExceptionHandler(nullptr);
    ThrowingObject target;
    QEvent user(QEvent::User);
    QCoreApplication::sendEvent(&target, &user);
    ASSERT_EQ(shown->shown().size(), 1u);
    EXPECT_EQ(shown->last()->text, QStringLiteral("Record/Key deleted"));
    EXPECT_EQ(shown->last()->icon, MsgIcon::Error);
    InstalaTratadorExcecao();
}

// Enter on a focused button presses it, in a plain window as in a dialog
// whose buttons are not auto-default (the screens'), once; a button that
// presses itself on Enter (a dialog's auto-default one) is pressed once too,
// and a check box, a toggle or a field keep Enter as it was.
TEST(ApplicationLoop, EnterPressesTheFocusedButton)
{
    // The clicks field is the number expected for one press of Enter; the test presses two keys,
    // so it expects twice that.
    struct Case {
        const char* name;
        std::function<QWidget*(QWidget& window)> make;
        bool dialog;
        int clicks;
    } cases[] = {
        {"push button of a window", [](QWidget& w) { return new QPushButton(QStringLiteral("OK"), &w); }, false, 1},
        {"push button of a screen",
         [](QWidget& w) {
             auto* b = new QPushButton(QStringLiteral("Voltar"), &w);
             // Push buttons in a QDialog are auto-default unless told otherwise. Turning that off
             // leaves the press to the application class.
             b->setAutoDefault(false);
             return b;
         },
         true, 1},
        {"auto-default button of a dialog", [](QWidget& w) { return new QPushButton(QStringLiteral("OK"), &w); }, true,
         1},
        {"tool button", [](QWidget& w) { return new QToolButton(&w); }, false, 1},
        {"toggle button",
         [](QWidget& w) {
             auto* b = new QPushButton(QStringLiteral("Diário"), &w);
             b->setCheckable(true);
             return b;
         },
         false, 0},
        {"check box", [](QWidget& w) { return new QCheckBox(QStringLiteral("Diário"), &w); }, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The window owns the field and the button, so both go with it at the end of the round.
        std::unique_ptr<QWidget> window(c.dialog ? new QDialog : new QWidget);
        auto* layout = new QVBoxLayout(window.get());
        auto* field = new QLineEdit(window.get());
        layout->addWidget(field);
        auto* button = qobject_cast<QAbstractButton*>(c.make(*window));
        layout->addWidget(button);
        int clicks = 0;
        QObject::connect(button, &QAbstractButton::clicked, [&clicks] { ++clicks; });
        window->show();
        QApplication::setActiveWindow(window.get());
        // Keyboard focus takes effect only in an active window, so the focus check below depends
        // on this wait.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        button->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(button->hasFocus());
        // Qt has separate codes for the main Enter key and the keypad one, and both must press the
        // button. A press handled twice would give 4 clicks here in place of 2.
        QTest::keyClick(button, Qt::Key_Return);
        QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_EQ(clicks, 2 * c.clicks);
        // For the toggle and the check box this also shows that Enter did not change their state.
        EXPECT_EQ(button->isChecked(), false);
        // Enter in the field presses no button that is not the default.
        field->setFocus(Qt::TabFocusReason);
        QTest::keyClick(field, Qt::Key_Return);
        // Return in a field of a dialog clicks its auto-default button, so that case expects 2 + 1
        // = 3 and the screen's button stays at 2. The cast is reached only for dialog cases with
        // clicks, which are both push buttons, so it does not give null for the tool button.
        EXPECT_EQ(clicks, 2 * c.clicks + (c.dialog && c.clicks && qobject_cast<QPushButton*>(button)->autoDefault()));
    }
}
