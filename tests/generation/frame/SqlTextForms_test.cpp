#include "generation/SqlText.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

struct FormCase {
    const char* what;
    const char* text;
    bool refused;
};

} // namespace

// A slot ("{NAME}") takes the piece its writer chooses; a rule piece
// ("{RULE:ALIAS}") takes the rule written once in SqlText. A text that mixes
// the two forms up is refused when it is taken, never sent to the database
// with a brace in it nor filled by a writer with a piece of its own.
TEST(SqlTexts, ASlotAndARulePieceHaveTheirOwnFormsAndAMixUpIsRefused)
{
    const FormCase cases[] = {
        {"a slot and a rule piece", "SELECT B.FICHA FROM DESDIS B WHERE {DOTACAO_ORDINARIA:B} {ENTIDADES}", false},
        {"a rule piece of two aliases", "SELECT 1 FROM DESPES P JOIN DESDIS B ON 1 = 1 WHERE {EMPENHO_ANTERIOR:P,B}",
         false},
        {"a rule piece without its alias, taken for a slot", "SELECT 1 FROM DESDIS B WHERE {DOTACAO_EXTRA}", true},
        {"a slot named as a rule piece", "SELECT {SEM_UNIDADE} FROM DESDIS B", true},
        {"a rule piece that does not exist", "SELECT 1 FROM DESDIS B WHERE {DOTACAO_EXTRAS:B}", true},
        {"a mark without its column", "SELECT 1 FROM DESDIS B WHERE {MARCA:B} = 'S'", true},
        {"a slot given a value", "SELECT 1 FROM DESDIS B WHERE B.FICHA = {FICHA:10}", true},
    };
    for (const FormCase& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.refused)
            EXPECT_THROW(SqlText{c.text}, std::invalid_argument);
        else
            EXPECT_NO_THROW(SqlText{c.text});
    }

    SqlText t("SELECT 1 FROM DESDIS B WHERE {CONDICAO}");
    // A writer never fills a rule piece as a slot.
    EXPECT_THROW(t.fill(QStringLiteral("DOTACAO_EXTRA"), QStringLiteral("1 = 1")), std::logic_error);
    EXPECT_THROW(t.fill(QStringLiteral("DOTACAO_EXTRA:B"), QStringLiteral("1 = 1")), std::logic_error);
    // A piece that mixes the forms up is refused as a text is.
    EXPECT_THROW(t.fill(QStringLiteral("CONDICAO"), QStringLiteral("{MARCA:B} = 'S'")), std::invalid_argument);
    t.fill(QStringLiteral("CONDICAO"), QStringLiteral("{MARCA:B.EXTRA} = 'S'"));
    EXPECT_EQ(t.sql, QStringLiteral("SELECT 1 FROM DESDIS B WHERE NULLIF(UPPER(TRIM(B.EXTRA)), '') = 'S'"));
    EXPECT_NO_THROW(t.checkFilled());
}
