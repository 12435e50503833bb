#include "platform/db/DbError.h"
#include "platform/services/MessageService.h"
#include "shell/AppException.h"
#include "shell/gui/ZobeApplication.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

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
    ASSERT_NE(dynamic_cast<ZobeApplication*>(QCoreApplication::instance()), nullptr);
    ScopedScriptedMessages shown;
    InstalaTratadorExcecao();

    // An event handler.
    ThrowingObject target;
    QEvent user(QEvent::User);
    EXPECT_FALSE(QCoreApplication::sendEvent(&target, &user));
    ASSERT_EQ(shown->shown().size(), 1u);
    EXPECT_EQ(shown->last()->text, QStringLiteral("Este registro foi excluído por outro usuário!!"));

    // A slot run from the event queue.
    QMetaObject::invokeMethod(
        &target, [] { throw DbError(QStringLiteral("lock conflict"), {DbCode::LockConflict, 335544451}, -901, {}); },
        Qt::QueuedConnection);
    QCoreApplication::sendPostedEvents(&target);
    ASSERT_EQ(shown->shown().size(), 2u);
    EXPECT_TRUE(shown->last()->text.startsWith(QStringLiteral("A atualização atual conflita com outro processo")));

    // A button's slot, from a mouse click; the button still works afterwards.
    QPushButton button(QStringLiteral("Gravar"));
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
    setApplicationExceptionHandler(nullptr);
    ThrowingObject target;
    QEvent user(QEvent::User);
    QCoreApplication::sendEvent(&target, &user);
    ASSERT_EQ(shown->shown().size(), 1u);
    EXPECT_EQ(shown->last()->text, QStringLiteral("Record/Key deleted"));
    EXPECT_EQ(shown->last()->icon, MsgIcon::Error);
    InstalaTratadorExcecao();
}
