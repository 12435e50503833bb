#include "fixtures/ExerciseFixture.h"
#include "platform/db/DbError.h"
#include "platform/services/MessageService.h"
#include "shell/SaveErrorInterpreter.h"

#include <gtest/gtest.h>

namespace {

const QString kReturn = QStringLiteral("\r");

class SaveErrors : public ::testing::Test {
protected:
    static ExerciseFixture& db()
    {
        static ExerciseFixture f;
        static bool tables = false;
        if (!tables) {
            tables = true;
            // Two tables named as the host suite names its constraints.
            f.host().executeRaw(QStringLiteral("CREATE TABLE T_PAI (CODIGO INTEGER NOT NULL, "
                                               "CONSTRAINT PK_T_PAI PRIMARY KEY (CODIGO))"));
            f.host().executeRaw(QStringLiteral(
                "CREATE TABLE T_FILHO (ID INTEGER NOT NULL, PAI INTEGER, CONSTRAINT PK_T_FILHO PRIMARY KEY (ID), "
                "CONSTRAINT FK_T_FILHO_PAI FOREIGN KEY (PAI) REFERENCES T_PAI (CODIGO))"));
            f.exec(QStringLiteral("INSERT INTO T_PAI (CODIGO) VALUES (1)"));
        }
        return f;
    }

    SaveErrorEnvironment env(QString filter = QString())
    {
        SaveErrorEnvironment e;
        const QString path = db().hostDatabasePath();
        e.databasePath = [path] { return path; };
        e.filtroDB = [filter](const QString&, const QString&) { return filter; };
        return e;
    }

    static QString engineText(const QString& sql)
    {
        try {
            db().exec(sql);
        } catch (const DbError& e) {
            return e.message();
        }
        ADD_FAILURE() << "no engine error for " << sql.toStdString();
        return QString();
    }

    void setParameters(const QString& receitaDetalhe, const QString& ctaPagDesco, int dbNumber = 0)
    {
        db().exec(QStringLiteral("DELETE FROM CONFIG_ZOBE WHERE DB = :DB OR DB IS NULL"), {{"DB", dbNumber}});
        db().exec(QStringLiteral("INSERT INTO CONFIG_ZOBE (PK_CONFIG_ZOBE, MODULO, PARAMETRO, VALOR, DB) VALUES "
                                 "((SELECT COALESCE(MAX(PK_CONFIG_ZOBE), 0) + 1 FROM CONFIG_ZOBE), "
                                 "'LAVRIS', 'RECEITA_DETALHE', :V, :DB)"),
                  {{"V", receitaDetalhe}, {"DB", dbNumber}});
        db().exec(QStringLiteral("INSERT INTO CONFIG_ZOBE (PK_CONFIG_ZOBE, MODULO, PARAMETRO, VALOR, DB) VALUES "
                                 "((SELECT COALESCE(MAX(PK_CONFIG_ZOBE), 0) + 1 FROM CONFIG_ZOBE), "
                                 "'LAVRIS', 'CTA_PAG_DESCO', :V, :DB)"),
                  {{"V", ctaPagDesco}, {"DB", dbNumber}});
    }

    ScopedScriptedMessages shown;
};

const QString kDiscountText = QStringLiteral(
    "attempt to store duplicate value (visible to active transactions) in unique index \"UNQ1_DESCON_DETALHE\"\n"
    "-Problematic key value is (\"ID_RECEIT_DESCON_DETALHE\" = 7, \"COD_DESCSUB\" = 1, \"COD_SUBORD\" = 2)");

QString discountMessage(const QString& text)
{
    return QStringLiteral("Violação de Chave Única de Detalhamento ao inserir descontos de pagamento!") + kReturn + kReturn
        + QStringLiteral("Conforme parametrizado, o sistema está controlando o saldo financeiro do desconto pelo "
                         "Detalhamento da Ficha de Receita. ")
        + kReturn + kReturn
        + QStringLiteral("Verifique se existe Detalhamento da Conta Corrente igual o Detalhamento da Ficha de Receita. ")
        + kReturn + kReturn
        + QStringLiteral("OBS: Esta verificação ocorre independente do Detalhamento da Conta Corrente possuir data de "
                         "encerramento. ")
        + kReturn + kReturn + QStringLiteral("Descrição do problema: ") + kReturn + text;
}

QString primaryKeyMessage(const QString& text)
{
    return QStringLiteral("Atenção!!! ") + kReturn + kReturn + QStringLiteral("Violação de Chave Primária! Registro já Existe...")
        + kReturn + kReturn + QStringLiteral("A Operação será cancelada.") + kReturn + text.toUpper();
}

} // namespace

TEST_F(SaveErrors, ForeignKeyViolationNamesTheConstraint)
{
    const QString text = engineText(QStringLiteral("INSERT INTO T_FILHO (ID, PAI) VALUES (1, 99)"));
    EXPECT_TRUE(TrataErroGravacao(text, env()));
    ASSERT_EQ(shown->shown().size(), 1u) << text.toStdString();
    EXPECT_EQ(shown->last()->title, QStringLiteral("Erro"));
    EXPECT_EQ(shown->last()->icon, MsgIcon::Error);
    EXPECT_EQ(shown->last()->text,
              QStringLiteral("Atenção!!! ") + kReturn + kReturn
                  + QStringLiteral("Existem Registros que dependem do Registro que você está tentando alterar ou "
                                   "excluir...")
                  + kReturn + QStringLiteral("A Operação será cancelada.") + kReturn + kReturn
                  + QStringLiteral(" Erro de chave estrangeira:\nFK_T_FILHO_PAI\""));
}

TEST_F(SaveErrors, PrimaryKeyViolationShowsTheTextInCapitals)
{
    const QString text = engineText(QStringLiteral("INSERT INTO T_PAI (CODIGO) VALUES (1)"));
    TrataErroGravacao(text, env());
    ASSERT_EQ(shown->shown().size(), 1u) << text.toStdString();
    EXPECT_EQ(shown->last()->text, primaryKeyMessage(text));
}

TEST_F(SaveErrors, TextsMatchingSeveralChecksShowEachInOrderAndOthersTheFallback)
{
    const struct {
        const char* text;
        std::vector<const char*> startsWith;
    } cases[] = {
        {"violation of FOREIGN KEY constraint \"FK_A\" on table \"PK_B\"",
         {"Atenção!!! \r\rExistem Registros", "Atenção!!! \r\rViolação de Chave Primária"}},
        {"deadlock\nupdate conflicts with concurrent update", {"Ocorreram Problemas com conflito de transação! "}},
        {"Field CODIGO must have a value", {"Atenção!!! \r\rCampo de Preenchimento Obrigatório!!!"}},
        {"Dynamic SQL Error\nColumn unknown\nX.NOME", {"Atenção!!! \r\rCampo não encontrado na Tabela"}},
        {"exception 1\nVALOR_MENOR_ANULADO\n\"VALOR_MENOR_ANULADO\"", {"Atenção!!! \r\rErro de checagem!"}},
        {"algo inesperado", {"Ocorreram Problemas...\ralgo inesperado"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        shown->clear();
        EXPECT_TRUE(TrataErroGravacao(QString::fromUtf8(c.text), env()));
        ASSERT_EQ(shown->shown().size(), c.startsWith.size());
        for (size_t i = 0; i < c.startsWith.size(); ++i)
            EXPECT_TRUE(shown->shown()[i].text.startsWith(QString::fromUtf8(c.startsWith[i])))
                << shown->shown()[i].text.toStdString();
    }
    // The check on an annulled value names the check up to its quote.
    shown->clear();
    TrataErroGravacao(QStringLiteral("exception VALOR_MENOR_ANULADO\" raised"), env());
    EXPECT_TRUE(shown->last()->text.endsWith(QStringLiteral(" Checagem:\nVALOR_MENOR_ANULADO\"")));
}

TEST_F(SaveErrors, DatabaseLockShowsWhoLockedItOnlyWhenTheFlagIsS)
{
    const QString text = QStringLiteral("exception 12\nOPERAÇÃO NÃO PERMITIDA, BANCO DE DADOS BLOQUEADO!");
    db().exec(QStringLiteral("UPDATE CADCLI SET BLOQBANCO = 'S', BLOQNOME = 'ANA', BLOQMSG = 'Fechamento do mês'"));
    TrataErroGravacao(text, env());
    ASSERT_EQ(shown->shown().size(), 1u);
    EXPECT_EQ(shown->last()->title, QStringLiteral("Erro"));
    EXPECT_EQ(shown->last()->text,
              QStringLiteral("Atenção!!! ") + kReturn + kReturn
                  + QStringLiteral("Operação não permitida, banco de dados bloqueado para manutenção!") + kReturn + kReturn
                  + QStringLiteral("A Operação será cancelada.") + kReturn + kReturn
                  + QStringLiteral("Usuário responsável pelo bloqueio: ANA") + kReturn
                  + QStringLiteral("Mensagem do usuário: Fechamento do mês") + kReturn + kReturn + QStringLiteral("Erro:") + text);

    for (const char* flag : {"N", "s"}) {
        shown->clear();
        db().exec(QStringLiteral("UPDATE CADCLI SET BLOQBANCO = :F"), {{"F", flag}});
        TrataErroGravacao(text, env());
        ASSERT_EQ(shown->shown().size(), 1u);
        EXPECT_EQ(shown->last()->title, QStringLiteral("Erro"));
        EXPECT_EQ(shown->last()->text, text);
    }

    // An unreachable database: the check fails silently and the fallback
    // shows the text.
    shown->clear();
    SaveErrorEnvironment nowhere;
    nowhere.databasePath = [] { return QStringLiteral("/nao/existe/ZOBE2026.FDB"); };
    TrataErroGravacao(QStringLiteral("FALHA CATASTRÓFICA"), nowhere);
    ASSERT_EQ(shown->shown().size(), 1u);
    EXPECT_EQ(shown->last()->text, QStringLiteral("Ocorreram Problemas...\rFALHA CATASTRÓFICA"));
    db().exec(QStringLiteral("UPDATE CADCLI SET BLOQBANCO = NULL, BLOQNOME = NULL, BLOQMSG = NULL"));
}

TEST_F(SaveErrors, DiscountDetailViolationFollowsTheSuiteParameters)
{
    const struct {
        const char* receitaDetalhe;
        const char* ctaPagDesco;
        bool discountMessage;
    } cases[] = {
        {"N", "S", true}, {"ME", "S", true}, {"S", "N", true}, {" N ", "S", true}, // values are trimmed
        {"S", "S", false}, {"n", "s", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.receitaDetalhe) + "/" + c.ctaPagDesco);
        shown->clear();
        setParameters(QString::fromUtf8(c.receitaDetalhe), QString::fromUtf8(c.ctaPagDesco));
        TrataErroGravacao(kDiscountText, env());
        if (c.discountMessage) {
            // The unique-index check explains the same violation again.
            ASSERT_EQ(shown->shown().size(), 2u);
            EXPECT_EQ(shown->shown()[0].title, QStringLiteral("Atenção"));
            EXPECT_EQ(shown->shown()[0].icon, MsgIcon::Warning);
            EXPECT_EQ(shown->shown()[0].text, discountMessage(kDiscountText));
            EXPECT_EQ(shown->shown()[1].text, primaryKeyMessage(kDiscountText));
        } else {
            ASSERT_EQ(shown->shown().size(), 1u);
            EXPECT_EQ(shown->shown()[0].text, primaryKeyMessage(kDiscountText));
        }
    }
}

TEST_F(SaveErrors, DiscountParametersAreReadForTheClientDatabaseOfTheFilter)
{
    setParameters(QStringLiteral("S"), QStringLiteral("S"), 1);
    setParameters(QStringLiteral("N"), QStringLiteral("S"), 2);
    TrataErroGravacao(kDiscountText, env(QStringLiteral(" AND A.DB = 1 ")));
    EXPECT_EQ(shown->shown().size(), 1u);
    shown->clear();
    TrataErroGravacao(kDiscountText, env(QStringLiteral(" AND A.DB = 2 ")));
    ASSERT_EQ(shown->shown().size(), 2u);
    EXPECT_EQ(shown->shown()[0].text, discountMessage(kDiscountText));
    db().exec(QStringLiteral("DELETE FROM CONFIG_ZOBE"));
}

TEST_F(SaveErrors, ConstraintNameExtractionStaysInsideTheText)
{
    EXPECT_EQ(ExtraiNomeRestricao(QStringLiteral("a \"FK_X\" b"), 3), QStringLiteral("\nFK_X\""));
    EXPECT_EQ(ExtraiNomeRestricao(QStringLiteral("FK_SEM_ASPAS"), 0), QStringLiteral("\nFK_SEM_ASPAS"));
    EXPECT_EQ(ExtraiNomeRestricao(QStringLiteral("abc"), 7), QStringLiteral("\n"));
}
