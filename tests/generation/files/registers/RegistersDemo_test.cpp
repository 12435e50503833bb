// The demo exercise writes every file of the family for the month of March
// and for the day 15/03 of its exercise, for the city hall, in 2026 and in a
// 2024 exercise (its files of the 2024 layout) and a 2021 one; in March two
// of them are rejected: the supplier registered on 01/03 with an unpunctuated
// CPF and the vehicle registered on 20/03 without its RENAVAM.

#include "RegistersRun.h"

#include "generation/layouts/LayoutTable.h"

#include <gtest/gtest.h>

using namespace registers;

namespace {

const char* const kFamily[] = {
    "GerarCodigoAgrupamentoFolhaPagamento", "GerarFornecedores", "GerarOrdenador", "GerarRelacionamentoEmpenhoObra",
    "GerarRelacionamentoEmpenhoLicitacao", "GerarRelacionamentoLiquidacaoCodigoAgrupamentoFolhaPagamento",
    "GerarRelacionamentoEmpenhoTipoMeta", "GerarResponsavelSiafic", "GerarAlteracaoLoa", "GerarNormasOrcamentarias",
    "GerarRelacionamentoEmpenhoNaturezaContratacao", "GerarRelacionamentoLiquidacaoPagamento", "GerarVeiculos",
    "GerarMaquinas", "GerarSituacaoFrota", "GerarAbastecimento", "GerarProprietarioFrota", "GerarLocadorPrestador",
    "GerarEstoqueFarmacia", "GerarFarmacia",
};

void everyFileHasLines(int year)
{
    RegistersExercise ex(RegistersExercise::Seed::Demo, year);
    const LayoutTable* layout = layoutForYear(year);
    ASSERT_NE(layout, nullptr);
    for (const Period& period : {month(year, 3), day(year, 3, 15)}) {
        const bool march = period.index != -1;
        for (const char* writer : kFamily) {
            if (layout->boxOfWriter(QString::fromLatin1(writer)) < 0)
                continue;
            SCOPED_TRACE(testing::Message() << year << " " << writer << (march ? " March" : " 15/03"));
            const Result r = ex.run(year, QString::fromLatin1(writer), period);
            ASSERT_EQ(r.statusRows, 1);
            EXPECT_GT(r.linhas.toInt(), 0);
            const QString w = QString::fromLatin1(writer);
            const bool rejected = march && (w == QLatin1String("GerarFornecedores") || w == QLatin1String("GerarVeiculos"));
            if (rejected) {
                EXPECT_EQ(r.state, TStatusArquivo::stDadosIncorretos);
                ASSERT_EQ(r.errors.size(), 1u);
                EXPECT_EQ(r.errors[0].id, w == QLatin1String("GerarFornecedores") ? QStringLiteral("9503")
                                                                                  : QStringLiteral("REJ0A00"));
            } else {
                EXPECT_EQ(r.state, TStatusArquivo::stGeradoComSucesso);
                EXPECT_TRUE(r.errors.empty());
            }
        }
    }
}

} // namespace

TEST(RegistersDemo, MonthAndDayWriteEveryFileIn2026)
{
    everyFileHasLines(2026);
}

TEST(RegistersDemo, MonthAndDayWriteEveryFileIn2024)
{
    everyFileHasLines(2024);
}

TEST(RegistersDemo, MonthAndDayWriteEveryFileIn2021)
{
    everyFileHasLines(2021);
}
