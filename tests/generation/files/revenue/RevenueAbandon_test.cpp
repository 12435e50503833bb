// An extra-budget file whose allocations are not all related to the
// court's codes: the user is warned and that file alone is given up; the
// files already written, the run's flags and a pending cancel stay.

#include "RevenueRun.h"

#include <gtest/gtest.h>

namespace {

QString warning(const char* first, const char* item, const char* last)
{
    return QString::fromUtf8(first) + QStringLiteral("\r\r")
           + QStringLiteral("Caso tenha Efetuado o Relacionamento Anteriormente basta acessar o Menu >>\r"
                            "Relacionamentos SAGRES >>\r")
           + QStringLiteral("        ") + QString::fromUtf8(item) + QStringLiteral("\r")
           + QStringLiteral("então Será Exibido a Mensagem: \r"
                            "        Informações Salvas Com Sucesso!\r\r")
           + QString::fromUtf8(last);
}

// An extra-budget revenue line of entity 1 marked for export, without the
// court's code, with no entry at all.
const char* const kRevenueWithoutCode =
    "INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA, FICHA_EXTRA, EXP_TCE, COD_TCE, BALCO, BALCO_TCE)"
    " VALUES (8106, 1, '2188.01.01', 'S', 1, 'S', NULL, '2188106', '218810101')";
// The same for an extra-budget expense allocation.
const char* const kExpenseWithoutCode =
    "INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, EXTRA, EXP_TCE, COD_TCE, BALCO, FICHA_EXTRA)"
    " VALUES (8503, 1, '02001', 'S', 'S', NULL, '2188109', 1)";

} // namespace

TEST(RevenueAbandon, RevenueAbandonsOnlyItsFile)
{
    struct Case {
        int year;
        const char* first;
    };
    const Case cases[] = {{2026, "Existem Registros Sem Relacionamento de Receita Extra "},
                          {2024, "Existem Registro Sem Relacionamento de Receita Extra "},
                          {2021, "Existem Registro Sem Relacionamento de Receita Extra "}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        RevenueRun run(c.year);
        run.exec(QString::fromLatin1(kRevenueWithoutCode));
        const QString transf = QStringLiteral("GerarTransfRecebida");
        const QString extra = QStringLiteral("GerarReceitaExtra");
        const QString despesa = QStringLiteral("GerarDespesaExtra");
        EXPECT_EQ(run.runBoxes({transf, extra, despesa}), GeneratorDataModule::RunOutcome::Finished);

        EXPECT_EQ(run.messages(),
                  QStringList{warning(c.first, "6 - Relacionamento Receita Extra",
                                      "Caso não tenha Relacionado ainda, será necessário relacionar...")});
        // Every file keeps its line; the abandoned one says so and leaves
        // no file behind.
        EXPECT_EQ(run.dm().statusList().count(), 3);
        ASSERT_NE(run.statusRow(extra), nullptr);
        EXPECT_EQ(run.statusRow(extra)->state, TStatusArquivo::stNaoGerado);
        EXPECT_FALSE(run.fileExists(extra));
        for (const QString& w : {transf, despesa}) {
            SCOPED_TRACE(w.toStdString());
            ASSERT_NE(run.statusRow(w), nullptr);
            EXPECT_EQ(run.statusRow(w)->state, TStatusArquivo::stGeradoComSucesso);
            EXPECT_TRUE(run.fileExists(w));
        }
        EXPECT_TRUE(run.dm().vars().wGerouDados);
        EXPECT_TRUE(run.errors().empty());
    }
}

TEST(RevenueAbandon, ExpenseAbandonsUpTo2022)
{
    for (int year : {2021, 2022}) {
        SCOPED_TRACE(year);
        RevenueRun run(year);
        run.exec(QString::fromLatin1(kExpenseWithoutCode));
        const QString despesa = QStringLiteral("GerarDespesaExtra");
        const QString transf = QStringLiteral("GerarTransfRecebida");
        EXPECT_EQ(run.runBoxes({despesa, transf}), GeneratorDataModule::RunOutcome::Finished);
        EXPECT_EQ(run.messages(),
                  QStringList{warning("Existem Registro Sem Relacionamento de Despesa Extra ",
                                      "7 - Relacionamento Despesa Extra",
                                      "Caso não tenha Relacionado Ainda Será Necessário Relacionar...")});
        ASSERT_NE(run.statusRow(despesa), nullptr);
        EXPECT_EQ(run.statusRow(despesa)->state, TStatusArquivo::stNaoGerado);
        EXPECT_FALSE(run.fileExists(despesa));
        ASSERT_NE(run.statusRow(transf), nullptr);
        EXPECT_EQ(run.statusRow(transf)->state, TStatusArquivo::stGeradoComSucesso);
        EXPECT_TRUE(run.dm().vars().wGerouDados);
    }
}

TEST(RevenueAbandon, PendingCancelSurvivesTheAbandon)
{
    // A click on "Cancelar" before the abandoned file still ends the run.
    RevenueRun run(2026);
    run.exec(QString::fromLatin1(kRevenueWithoutCode));
    run.dm().vars().wCancelar = true;
    EXPECT_EQ(run.runBoxes({QStringLiteral("GerarReceitaExtra"), QStringLiteral("GerarDespesaExtra")}),
              GeneratorDataModule::RunOutcome::Cancelled);
    ASSERT_NE(run.statusRow(QStringLiteral("GerarReceitaExtra")), nullptr);
    EXPECT_EQ(run.statusRow(QStringLiteral("GerarReceitaExtra"))->state, TStatusArquivo::stNaoGerado);
}

TEST(RevenueAbandon, TheCountIgnoresThePeriodAndFollowsTheEntities)
{
    // The unrelated line belongs to the chamber: the city hall's file is
    // written; with the consolidated export it is given up.
    RevenueRun run(2026);
    run.exec(QStringLiteral("INSERT INTO EXTRA (EXTRA, EMPRESA, NOME) VALUES (1, 2, 'INSS')"));
    run.exec(QString::fromLatin1(kRevenueWithoutCode).replace(QLatin1String("(8106, 1,"), QLatin1String("(8106, 2,")));
    EXPECT_EQ(run.run(QStringLiteral("GerarReceitaExtra")).size(), 2);
    EXPECT_TRUE(run.messages().isEmpty());
    run.setConsolidated(true);
    run.run(QStringLiteral("GerarReceitaExtra"));
    EXPECT_EQ(run.messages().size(), 1);
    EXPECT_EQ(run.dm().statusList().rows().back().state, TStatusArquivo::stNaoGerado);
}
