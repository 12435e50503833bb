#include "platform/services/ErrorSink.h"
#include "platform/services/Errors.h"
#include "platform/services/MessageService.h"

#include <gtest/gtest.h>
#include <stdexcept>

// Without a sink a failure shows its own text (nothing for Abort); with one,
// every failure goes there alone; a sink that fails itself lets nothing out.
TEST(ErrorSink, ShowsTheTextUntilASinkIsInstalledThenHandsEveryFailureToIt)
{
    ScopedScriptedMessages shown;
    setErrorSink(nullptr);
    EXPECT_FALSE(errorSinkInstalled());
    reportUnhandled(std::make_exception_ptr(AppError(QStringLiteral("Conta não encontrada"))));
    reportUnhandled(std::make_exception_ptr(Abort()));
    reportUnhandled(std::make_exception_ptr(std::runtime_error("disco cheio")));
    EXPECT_EQ(shown->texts(), (QStringList{QStringLiteral("Conta não encontrada"), QStringLiteral("disco cheio")}));
    EXPECT_EQ(shown->last()->icon, MsgIcon::Error);

    shown->clear();
    int received = 0;
    setErrorSink([&received](std::exception_ptr failure) {
        ++received;
        std::rethrow_exception(failure); // a sink that fails
    });
    EXPECT_TRUE(errorSinkInstalled());
    EXPECT_NO_THROW(reportUnhandled(std::make_exception_ptr(AppError(QStringLiteral("x")))));
    EXPECT_NO_THROW(reportUnhandled(std::make_exception_ptr(Abort())));
    EXPECT_EQ(received, 2);
    EXPECT_TRUE(shown->shown().empty());
    setErrorSink(nullptr);
}
