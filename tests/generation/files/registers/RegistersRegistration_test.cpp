// Where the family's writers sit in each layout year: the box that calls
// each one (component, caption, file name), the years that have it, the
// writer registered for those years and the status label it shows.

#include "RegistersRun.h"

#include "generation/WriterRegistry.h"
#include "generation/layouts/LayoutTable.h"

#include <gtest/gtest.h>

using namespace registers;

namespace {

struct Placement {
    const char* writer;
    int from, to;          // layout years
    const char* component; // the box
    const char* caption;
    const char* fileName;
    const char* label;     // the status label while the file is written
};

// clang-format off
const Placement kPlacements[] = {
    {"GerarCodigoAgrupamentoFolhaPagamento", 2020, 2021, "Ch34", "35. Código Folha Pag.", "CodigoAgrupamentoFolhaPagamento.txt", "35. CÓDIGO AGRUPAMENTO FOLHA PAGAMENTO "},
    {"GerarFornecedores", 2020, 2023, "Ch32", "33. Fornecedores", "Fornecedores.txt", "33. FORNECEDORES"},
    {"GerarFornecedores", 2024, kLastLayoutYear, "Ch34", "35. Fornecedores", "Fornecedores.txt", "35. FORNECEDORES"},
    {"GerarOrdenador", 2020, 2023, "Ch33", "34. Ordenador", "Ordenador.txt", "34. ORDENADORES "},
    {"GerarOrdenador", 2024, kLastLayoutYear, "Ch35", "36. Ordenador", "Ordenador.txt", "36. ORDENADORES "},
    {"GerarRelacionamentoEmpenhoObra", 2020, 2023, "Ch35", "36. Rel. Empenho/Obras", "RelacionamentoEmpenhoObra.txt", "36. EMPENHOS OBRA "},
    {"GerarRelacionamentoEmpenhoObra", 2024, kLastLayoutYear, "Ch36", "37. Rel. Empenho/Obra", "RelacionamentoEmpenhoObra.txt", "37. RELACIONAMENTOEMPENHOOBRA "},
    {"GerarRelacionamentoEmpenhoLicitacao", 2020, 2023, "Ch36", "37. Rel. Empenho/Licitação", "RelacionamentoEmpenhoLicitacao.txt", "37. EMPENHO LICITAÇÃO "},
    {"GerarRelacionamentoEmpenhoLicitacao", 2024, kLastLayoutYear, "Ch37", "38. Rel. Empenho/Licitação", "RelacionamentoEmpenhoLicitacao.txt", "38. RELACIONAMENTOEMPENHOLICITACAO "},
    {"GerarRelacionamentoLiquidacaoCodigoAgrupamentoFolhaPagamento", 2020, 2021, "Ch41", "42. Rel. Liq. Cod. Agrup. Folha", "RelacionamentoLiquidacaoCodigoAgrupamentoFolhaPagamento.txt", "41. RELACIONAMENTO LIQUIDACAO AGRUP FOLHA PAGAMENTO"},
    {"GerarRelacionamentoLiquidacaoCodigoAgrupamentoFolhaPagamento", 2022, 2023, "Ch41", "42. Rel. Liq. Cod. Agrup. Folha", "RelacionamentoLiquidacaoCodigoAgrupamentoFolhaPagamento.txt", "42. RELACIONAMENTO LIQUIDACAO AGRUP FOLHA PAGAMENTO"},
    {"GerarRelacionamentoLiquidacaoCodigoAgrupamentoFolhaPagamento", 2024, kLastLayoutYear, "Ch38", "39. Rel. Liq./Cod. Agrup. Folha", "RelacionamentoLiquidacaoCodigoAgrupamentoFolhaPagamento.txt", "39. RELACIONAMENTOLIQUIDACAOCODIGOAGRUPAMENTOFOLHAPAGAMENTO"},
    {"GerarRelacionamentoEmpenhoTipoMeta", 2020, 2021, "ch43", "44. Rel Empenho/Tipo Meta", "RelacionamentoEmpenhoTipoMeta.txt", "43. RELACIONAMENTO EMPENHO/TIPO META"},
    {"GerarRelacionamentoEmpenhoTipoMeta", 2022, 2023, "ch43", "44. Rel Empenho/Tipo Meta", "RelacionamentoEmpenhoTipoMeta.txt", "44. RELACIONAMENTO EMPENHO/TIPO META"},
    {"GerarRelacionamentoEmpenhoTipoMeta", 2024, 2024, "Ch40", "46. Rel. Empenho/Tipo Meta", "RelacionamentoEmpenhoTipoMeta.txt", "46. RELACIONAMENTOEMPENHOTIPOMETA"},
    {"GerarResponsavelSiafic", 2023, 2023, "ch45", "46. Responsável SIAFIC", "ResponsavelSiafic.txt", "46. RESPONSAVEL SIAFIC"},
    {"GerarResponsavelSiafic", 2024, 2024, "Ch42", "48. Responsável SIAFIC", "ResponsavelSiafic.txt", "48. RESPONSAVELSIAFIC"},
    {"GerarResponsavelSiafic", 2025, kLastLayoutYear, "Ch41", "48. Responsável SIAFIC", "ResponsavelSiafic.txt", "48. RESPONSAVELSIAFIC"},
    {"GerarAlteracaoLoa", 2024, 2024, "ch43", "49. Alteração LOA", "AlteracaoLoa.txt", "49. ALTERACAOLOA"},
    {"GerarNormasOrcamentarias", 2025, kLastLayoutYear, "ch42", "49. Normas Orçamentárias", "NormasOrcamentarias.txt", "49. NORMASORCAMENTARIAS"},
    {"GerarRelacionamentoEmpenhoNaturezaContratacao", 2025, kLastLayoutYear, "Ch40", "46. Rel. Empenho/Natureza", "RelacionamentoEmpenhoNaturezaContratacao.txt", "37. RELACIONAMENTOEMPENHONATUREZACONTRATACAO "},
    {"GerarRelacionamentoLiquidacaoPagamento", 2025, kLastLayoutYear, "Ch51", "58. Rel. Liquidação/Pagto", "RelacionamentoLiquidacaoPagamento.txt", "58. RELACIONAMENTOLIQUIDACAOPAGAMENTO"},
    {"GerarVeiculos", 2024, 2024, "ch44", "50. Veículos", "Veiculos.txt", "50. VEICULOS"},
    {"GerarVeiculos", 2025, kLastLayoutYear, "ch45", "52. Veículos", "Veiculos.txt", "52. VEICULOS"},
    {"GerarMaquinas", 2024, 2024, "ch45", "51. Máquinas", "Maquinas.txt", "51. MAQUINAS"},
    {"GerarMaquinas", 2025, kLastLayoutYear, "ch46", "53. Máquinas", "Maquinas.txt", "53. MAQUINAS"},
    {"GerarSituacaoFrota", 2024, 2024, "ch46", "52. Situação Frota", "SituacaoFrota.txt", "52. SITUACAOFROTA"},
    {"GerarSituacaoFrota", 2025, kLastLayoutYear, "ch47", "54. Situação Frota", "SituacaoFrota.txt", "52. SITUACAOFROTA"},
    {"GerarAbastecimento", 2024, 2024, "ch47", "53. Abastecimentos", "Abastecimento.txt", "53. ABASTECIMENTO"},
    {"GerarAbastecimento", 2025, kLastLayoutYear, "ch48", "55. Abastecimento", "Abastecimento.txt", "55. ABASTECIMENTO"},
    {"GerarProprietarioFrota", 2024, 2024, "ch48", "54. Proprietário Frota", "ProprietarioFrota.txt", "54. PROPRIETARIOFROTA"},
    {"GerarProprietarioFrota", 2025, kLastLayoutYear, "ch43", "50. Proprietário Frota", "ProprietarioFrota.txt", "50. PROPRIETARIOFROTA"},
    {"GerarLocadorPrestador", 2024, 2024, "ch49", "55. Locador/Prestador", "LocadorPrestador.txt", "55. LOCADORPRESTADOR"},
    {"GerarLocadorPrestador", 2025, kLastLayoutYear, "ch44", "51. Locador/Prestador", "LocadorPrestador.txt", "51. LOCADORPRESTADOR"},
    {"GerarEstoqueFarmacia", 2024, 2024, "ch50", "56. Estoque Farmácia", "EstoqueFarmacia.txt", "56. ESTOQUE FARMACIA"},
    {"GerarEstoqueFarmacia", 2025, kLastLayoutYear, "ch50", "57. Estoque Farmácia", "EstoqueFarmacia.txt", "57. ESTOQUE FARMACIA"},
    {"GerarFarmacia", 2024, 2024, "ch51", "57. Farmácia", "Farmacia.txt", "57. FARMACIA"},
    {"GerarFarmacia", 2025, kLastLayoutYear, "ch49", "56. Farmácia", "Farmacia.txt", "56. FARMACIA"},
};
// clang-format on

const Placement* placement(const QString& writer, int year)
{
    for (const Placement& p : kPlacements)
        if (writer == QLatin1String(p.writer) && year >= p.from && year <= p.to)
            return &p;
    return nullptr;
}

QStringList familyWriters()
{
    QStringList ids;
    for (const Placement& p : kPlacements)
        if (!ids.contains(QLatin1String(p.writer)))
            ids << QString::fromLatin1(p.writer);
    return ids;
}

} // namespace

TEST(RegistersRegistration, EachFileHasItsBoxInTheYearsThatHaveIt)
{
    for (int year : layoutYears()) {
        const LayoutTable* layout = layoutForYear(year);
        ASSERT_NE(layout, nullptr);
        for (const QString& writer : familyWriters()) {
            SCOPED_TRACE(testing::Message() << year << " " << writer.toStdString());
            const int index = layout->boxOfWriter(writer);
            const Placement* p = placement(writer, year);
            if (!p) {
                EXPECT_EQ(index, -1);
                continue;
            }
            ASSERT_GE(index, 0);
            const FileBox* box = layout->box(index);
            EXPECT_EQ(box->name.toStdString(), p->component);
            EXPECT_EQ(box->caption.toStdString(), p->caption);
            EXPECT_EQ(box->fileName.toStdString(), p->fileName);
            EXPECT_TRUE(box->ploaFileName.isEmpty());
        }
    }
    // 2022 and 2023 still show the payroll codes' box, which calls nothing.
    for (int year : {2022, 2023}) {
        const LayoutTable* layout = layoutForYear(year);
        const int index = layout->boxIndex(QStringLiteral("Ch34"));
        ASSERT_GE(index, 0);
        EXPECT_EQ(layout->box(index)->caption, QStringLiteral("35. Código Folha Pag."));
        EXPECT_TRUE(layout->box(index)->writer.isEmpty());
    }
}

TEST(RegistersRegistration, EachWriterIsRegisteredForItsYears)
{
    registerAllWriters();
    for (int year : layoutYears())
        for (const QString& writer : familyWriters()) {
            SCOPED_TRACE(testing::Message() << year << " " << writer.toStdString());
            EXPECT_EQ(WriterRegistry::instance().find(year, writer) != nullptr, placement(writer, year) != nullptr);
        }
}

TEST(RegistersRegistration, StatusLabelOfEveryYear)
{
    RegistersExercise ex(RegistersExercise::Seed::Golden);
    for (const Placement& p : kPlacements)
        for (int year = p.from; year <= p.to; ++year) {
            SCOPED_TRACE(testing::Message() << year << " " << p.writer);
            const Result r = ex.run(year, QString::fromLatin1(p.writer), kMarch);
            ASSERT_FALSE(r.labels.isEmpty());
            EXPECT_EQ(r.labels.front().toStdString(), p.label);
        }
}
