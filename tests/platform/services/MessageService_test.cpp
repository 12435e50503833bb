#include "platform/services/MessageService.h"

#include <gtest/gtest.h>

TEST(ScriptedMessages, RecordsAndAnswersFromTheScriptThenDefaults)
{
    ScopedScriptedMessages m;
    m->queueAnswer(BtnNo);
    EXPECT_FALSE(messages().confirm("Continuar?"));
    EXPECT_TRUE(messages().confirm("De novo?"));                      // default Yes
    EXPECT_EQ(messages().ask("x", BtnOk | BtnCancel), BtnOk);         // first button
    EXPECT_EQ(messages().ask("y", BtnYes | BtnNo, MsgIcon::Question, {}, BtnNo), BtnNo);
    messages().error("Falhou", "Erro na Base de Dados");
    ASSERT_EQ(m->shown().size(), 5u);
    EXPECT_EQ(m->last()->title, QStringLiteral("Erro na Base de Dados"));
    EXPECT_EQ(m->last()->icon, MsgIcon::Error);
    EXPECT_FALSE(m->endRequested());
    messages().endProgram(3);
    EXPECT_TRUE(m->endRequested());
    EXPECT_EQ(m->exitCode(), 3);
}
