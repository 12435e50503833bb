/*
 * Builds the table of one layout year on the first call and returns a reference to that same
 * object from then on. The presets hold writer names, not positions: LayoutTable resolves each
 * name against the boxes when a preset is asked for, so a name that matches no box ticks nothing
 * and shows up in unknownBoxNames(). The choices set here also steer LayoutMessages, which picks
 * its queries and warnings from them.
 */
#include "generation/layouts/LayoutTable.h"

using namespace LayoutBits;

// The 2025 layout: the files of 2026 (fileBoxes2025And2026) and the
// relationship checks of 2024 to 2026; its own presets (a larger month set,
// a smaller daily set) and its sub-element table.
const LayoutTable& layout2025()
{
    static const LayoutTable t = [] {
        LayoutTable l;
        l.year = 2025;
        l.boxes = fileBoxes2025And2026();
        l.ploa = {"GerarUnidadeOrcamentaria", "GerarProgramas", "GerarAcao", "GerarDotacao", "GerarReceitaPrevista"};
        // A copy of the list above, so budgetPreset() gives the same five boxes whether the period
        // item is 0 (ploa) or another one (orcamento).
        l.orcamento = l.ploa;
        add(l.month, {"GerarUnidadeOrcamentaria", "GerarProgramas", "GerarAcao", "GerarDotacao", "GerarTransfRecebida",
                      "GerarTransfConcedida", "GerarReceitaExtra", "GerarDespesaExtra", "GerarEstornoReceitaExtra",
                      "GerarEstornoDespesaExtra", "GerarSaldoMensal", "GerarConciliacaoBancaria",
                      "GerarPagamentosRestos", "GerarEstornoPagamentoRestos", "GerarCancelamentoRestos",
                      "GerarLiquidacaoRestos", "GerarEstornoLiquidacaoRestos", "GerarRetencaoRestos",
                      "GerarEstornoRetencaoRestos", "GerarRelacionamentoEmpenhoObra",
                      "GerarRelacionamentoEmpenhoLicitacao",
                      "GerarRelacionamentoLiquidacaoCodigoAgrupamentoFolhaPagamento",
                      "GerarRelacionamentoEmpenhoNaturezaContratacao", "GerarNormasOrcamentarias",
                      "GerarProprietarioFrota", "GerarLocadorPrestador", "GerarVeiculos", "GerarMaquinas",
                      "GerarSituacaoFrota", "GerarAbastecimento", "GerarFarmacia", "GerarEstoqueFarmacia",
                      "GerarRelacionamentoLiquidacaoPagamento", "GerarMovimentacaoEntreContasBancarias"});
        // The month mask limits these rules: monthPreset() can tick the three boxes for month 1,
        // but not for month 3.
        add(l.month, {"GerarReceitaPrevista", "GerarSaldoInicial", "GerarResponsavelSiafic"}, January);
        add(l.month, {"GerarRestosInscritos"}, December);
        l.dailyOn = {"GerarUnidadeOrcamentaria", "GerarProgramas", "GerarAcao", "GerarDotacao",
                     "GerarAtualizacaoOrcamentaria", "GerarDecretoseOficios", "GerarEmpenhos", "GerarEstorno",
                     "GerarLiquidacao", "GerarEstornoLiquidacao", "GerarPagamentos", "GerarEstornoPagamento",
                     "GerarRetencao", "GerarEstornoRetencao", "GerarReceitaOrcamentaria",
                     "GerarCadastroContaBancaria", "GerarRelacionamentoCCorrenteFontePagadora",
                     "GerarFornecedores", "GerarOrdenador"};
        // Has to follow the last add() on month, because it copies the rules together with their
        // month masks; a rule added to month further down would not reach dailyOff.
        l.dailyOff = l.month;
        l.codeTables.elementosDespesa = "ZUDAZ_ELEMDESP_2022.XML";
        l.codeTables.subelementosDespesa = "ZUDAZ_SUBELEMDESP_2025.XML";
        l.codeTables.planoContas = "ZUDAZ_PLANOCONTAS_2025.XML";
        l.codeTables.receitaExtra = "ZUDAZ_RECEITAEXT_2014.XML";
        l.codeTables.despesaExtra = "ZUDAZ_DESPESAEXT_2014.XML";
        l.relationshipChecks = relationshipChecks2024To2026();
        // This value also makes missingCodeTableMessage() name the folder and file that were not
        // found.
        l.codeTableCheck = CodeTableCheck::AfterRelationships;
        // The first five names are read from the codeTables fields, so those must be filled in
        // before this line.
        l.requiredCodeTables = {l.codeTables.despesaExtra, l.codeTables.planoContas, l.codeTables.elementosDespesa,
                                l.codeTables.subelementosDespesa, l.codeTables.receitaExtra,
                                "ZUDAZ_FONTE_RECURSO_2024.XML", "ZUDAZ_FONTE_RECURSO_2025.XML"};
        l.unsplitPaymentsMessage = UnsplitPaymentsMessage::MenuItem8;
        l.noBoxBehaviour = NoBoxBehaviour::Information;
        l.windowCaption = "frmGeraArquivoTXT_2025";
        l.designTitle = "S A G R E S  -  2 0 2 5";
        return l;
    }();
    return t;
}
