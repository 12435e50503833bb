/*
 * Builds the 2024 layout from a blank table, since its boxes are renumbered and its presets
 * divided differently from the earlier years. It fills the boxes, the rules shared by the month
 * preset and the set restored on leaving daily mode, the daily list, and then the code tables and
 * checks. The presets name boxes by writer, which holds even though the control numbers have
 * moved. The list of relationship checks comes from a function of its own, so that other layouts
 * can ask for the same one.
 */
#include "generation/layouts/LayoutTable.h"

using namespace LayoutBits;

std::vector<RelationshipCheck> relationshipChecks2024To2026()
{
    // The first two checks are those of the 2023 family; the other four are not made in 2023. Each
    // call returns a new list, so a caller can change its copy freely.
    return {RelationshipCheck::BudgetUnits, RelationshipCheck::RetentionTypes, RelationshipCheck::BudgetLawChanges,
            RelationshipCheck::Vehicles, RelationshipCheck::Machines, RelationshipCheck::Pharmacies};
}

const LayoutTable& layout2024()
{
    static const LayoutTable t = [] {
        // Starting from the defaults means that switches set by the 2021 and 2023 families, such
        // as the grayed start of the consolidated box, are not carried over.
        LayoutTable l;
        l.year = 2024;
        // Control numbers and captions part company in this list: up to "Ch39" the caption is one
        // higher (40), but from "Ch40" on it is six higher (46), because captions 41 to 45 are not
        // used. Control names also mean other boxes than in 2023: "Ch4" was the bank accounts and
        // is now the budget updates. Rules copied from an older year must therefore go by writer
        // name. From "ch43" on the names start in lower case.
        l.boxes = {
            {"Ch0", "01. Unid. Orçamentária", "GerarUnidadeOrcamentaria", "UnidadeOrcamentaria.txt", "PloaUnidadeOrcamentaria.txt"},
            {"Ch1", "02. Programas", "GerarProgramas", "Programas.txt", "PloaPrograma.txt"},
            {"Ch2", "03. Ações", "GerarAcao", "Acao.txt", "PloaAcao.txt"},
            {"Ch3", "04. Dotação", "GerarDotacao", "Dotacao.txt", "PloaDotacao.txt"},
            {"Ch4", "05. Atualiz. Orçamentária", "GerarAtualizacaoOrcamentaria", "AtualizacaoOrcamentaria.txt", ""},
            {"Ch5", "06. Decretos", "GerarDecretoseOficios", "DecretoseOficios.txt", ""},
            {"Ch6", "07. Receita Prevista", "GerarReceitaPrevista", "ReceitaPrevista.txt", "PloaReceitaPrevista.txt"},
            {"Ch7", "08. Empenhos", "GerarEmpenhos", "Empenhos.txt", ""},
            {"Ch8", "09. Estorno Empenhos", "GerarEstorno", "Estorno.txt", ""},
            {"Ch9", "10. Liquidação", "GerarLiquidacao", "Liquidacao.txt", ""},
            {"Ch10", "11. Estorno Liquidação", "GerarEstornoLiquidacao", "EstornoLiquidacao.txt", ""},
            {"Ch11", "12. Pagamentos", "GerarPagamentos", "Pagamentos.txt", ""},
            {"Ch12", "13. Estorno Pagamentos", "GerarEstornoPagamento", "EstornoPagamento.txt", ""},
            {"Ch13", "14. Retenção", "GerarRetencao", "Retencao.txt", ""},
            {"Ch14", "15. Estorno Retenção", "GerarEstornoRetencao", "EstornoRetencao.txt", ""},
            {"Ch15", "16. Receita Orçamentária", "GerarReceitaOrcamentaria", "ReceitaOrcamentaria.txt", ""},
            {"Ch16", "17. Transf. Recebida", "GerarTransfRecebida", "TransfRecebida.txt", ""},
            {"Ch17", "18. Transf. Concedida", "GerarTransfConcedida", "TransfConcedida.txt", ""},
            {"Ch18", "19. Receita Extra", "GerarReceitaExtra", "ReceitaExtra.txt", ""},
            {"Ch19", "20. Despesa Extra", "GerarDespesaExtra", "DespesaExtra.txt", ""},
            {"Ch20", "21. Estorno Receita Extra", "GerarEstornoReceitaExtra", "EstornoReceitaExtra.txt", ""},
            {"Ch21", "22. Estorno Despesa Extra", "GerarEstornoDespesaExtra", "EstornoDespesaExtra.txt", ""},
            {"Ch22", "23. Contas Bancárias", "GerarCadastroContaBancaria", "CadastroContaBancaria.txt", ""},
            {"Ch23", "24. Rel. CC Fonte Pagadora", "GerarRelacionamentoCCorrenteFontePagadora", "RelacionamentoCCorrenteFontePagadora.txt", ""},
            {"Ch24", "25. Saldo Inicial", "GerarSaldoInicial", "SaldoInicial.txt", ""},
            {"Ch25", "26. Saldo Mensal", "GerarSaldoMensal", "SaldoMensal.txt", ""},
            {"Ch26", "27. Conciliação Bancária", "GerarConciliacaoBancaria", "ConciliacaoBancaria.txt", ""},
            {"Ch27", "28. Pagamento Restos", "GerarPagamentosRestos", "PagamentosRestos.txt", ""},
            {"Ch28", "29. Estorno Pag. Restos", "GerarEstornoPagamentoRestos", "EstornoPagamentoRestos.txt", ""},
            {"Ch29", "30. Cancelamento Restos", "GerarCancelamentoRestos", "CancelamentoRestos.txt", ""},
            {"Ch30", "31. Liquidação Restos", "GerarLiquidacaoRestos", "LiquidacaoRestos.txt", ""},
            {"Ch31", "32. Estorno Liq. Restos", "GerarEstornoLiquidacaoRestos", "EstornoLiquidacaoRestos.txt", ""},
            {"Ch32", "33. Retenção Restos", "GerarRetencaoRestos", "RetencaoRestos.txt", ""},
            {"Ch33", "34. Estorno Ret. Restos", "GerarEstornoRetencaoRestos", "EstornoRetencaoRestos.txt", ""},
            {"Ch34", "35. Fornecedores", "GerarFornecedores", "Fornecedores.txt", ""},
            {"Ch35", "36. Ordenador", "GerarOrdenador", "Ordenador.txt", ""},
            {"Ch36", "37. Rel. Empenho/Obra", "GerarRelacionamentoEmpenhoObra", "RelacionamentoEmpenhoObra.txt", ""},
            {"Ch37", "38. Rel. Empenho/Licitação", "GerarRelacionamentoEmpenhoLicitacao", "RelacionamentoEmpenhoLicitacao.txt", ""},
            {"Ch38", "39. Rel. Liq./Cod. Agrup. Folha", "GerarRelacionamentoLiquidacaoCodigoAgrupamentoFolhaPagamento", "RelacionamentoLiquidacaoCodigoAgrupamentoFolhaPagamento.txt", ""},
            {"Ch39", "40. Restos Inscritos", "GerarRestosInscritos", "RestosInscritos.txt", ""},
            {"Ch40", "46. Rel. Empenho/Tipo Meta", "GerarRelacionamentoEmpenhoTipoMeta", "RelacionamentoEmpenhoTipoMeta.txt", ""},
            {"Ch41", "47. Saldo Mensal CO", "GerarSaldoMensalCoConciliado", "SaldoMensalCoConciliado.txt", ""},
            {"Ch42", "48. Responsável SIAFIC", "GerarResponsavelSiafic", "ResponsavelSiafic.txt", ""},
            {"ch43", "49. Alteração LOA", "GerarAlteracaoLoa", "AlteracaoLoa.txt", ""},
            {"ch44", "50. Veículos", "GerarVeiculos", "Veiculos.txt", ""},
            {"ch45", "51. Máquinas", "GerarMaquinas", "Maquinas.txt", ""},
            {"ch46", "52. Situação Frota", "GerarSituacaoFrota", "SituacaoFrota.txt", ""},
            {"ch47", "53. Abastecimentos", "GerarAbastecimento", "Abastecimento.txt", ""},
            {"ch48", "54. Proprietário Frota", "GerarProprietarioFrota", "ProprietarioFrota.txt", ""},
            {"ch49", "55. Locador/Prestador", "GerarLocadorPrestador", "LocadorPrestador.txt", ""},
            {"ch50", "56. Estoque Farmácia", "GerarEstoqueFarmacia", "EstoqueFarmacia.txt", ""},
            {"ch51", "57. Farmácia", "GerarFarmacia", "Farmacia.txt", ""},
        };
        l.ploa = {"GerarUnidadeOrcamentaria", "GerarProgramas", "GerarAcao", "GerarDotacao", "GerarReceitaPrevista"};
        // Here the budget list includes the forecast revenue; in the 2021 and 2023 families it
        // does not.
        l.orcamento = l.ploa;

        // The month preset and the set restored on leaving daily mode share
        // the boxes ticked in every month; the second never ticks the
        // forecast revenue, and ticks the goal-type and balance-by-code boxes
        // in January instead of July.
        const std::initializer_list<const char*> everyMonth = {
            "GerarUnidadeOrcamentaria", "GerarProgramas", "GerarAcao", "GerarDotacao", "GerarTransfRecebida",
            "GerarTransfConcedida", "GerarReceitaExtra", "GerarDespesaExtra", "GerarEstornoReceitaExtra",
            "GerarEstornoDespesaExtra", "GerarSaldoMensal", "GerarConciliacaoBancaria", "GerarPagamentosRestos",
            "GerarEstornoPagamentoRestos", "GerarCancelamentoRestos", "GerarLiquidacaoRestos",
            "GerarEstornoLiquidacaoRestos", "GerarRetencaoRestos", "GerarEstornoRetencaoRestos",
            "GerarRelacionamentoEmpenhoObra", "GerarRelacionamentoEmpenhoLicitacao",
            "GerarRelacionamentoLiquidacaoCodigoAgrupamentoFolhaPagamento", "GerarRestosInscritos",
            "GerarAlteracaoLoa"};
        // The named list keeps its elements alive until this function ends, so it can be passed on
        // twice. It includes "40. Restos Inscritos", which 2023 ticks in December alone.
        add(l.month, everyMonth);
        // These three join the shared boxes in January.
        add(l.month, {"GerarReceitaPrevista", "GerarSaldoInicial", "GerarResponsavelSiafic"}, January);
        // July is a month mask in the third argument here, whereas the 2023 family tests the
        // position in the period list and accepts June as well.
        add(l.month, {"GerarRelacionamentoEmpenhoTipoMeta", "GerarSaldoMensalCoConciliado"}, July);
        add(l.dailyOff, everyMonth);
        // In January this set ticks four boxes: the initial balance and "48. Responsável SIAFIC",
        // as the month preset does, and the two that the month preset keeps for July. So in July
        // neither of those two is restored on leaving daily mode.
        add(l.dailyOff, {"GerarSaldoInicial", "GerarRelacionamentoEmpenhoTipoMeta", "GerarSaldoMensalCoConciliado",
                         "GerarResponsavelSiafic"},
            January);

        // Only the first four boxes are also in the month rules. Commitments, settlements,
        // payments, budget revenue and the rest are ticked by daily mode alone, where the 2023
        // month preset includes many of them. The vehicle, machine, fleet, fuelling, lessor and
        // pharmacy boxes, "ch44" to "ch51", are in no preset at all.
        l.dailyOn = {"GerarUnidadeOrcamentaria", "GerarProgramas", "GerarAcao", "GerarDotacao",
                     "GerarAtualizacaoOrcamentaria", "GerarDecretoseOficios", "GerarEmpenhos", "GerarEstorno",
                     "GerarLiquidacao", "GerarEstornoLiquidacao", "GerarPagamentos", "GerarEstornoPagamento",
                     "GerarRetencao", "GerarEstornoRetencao", "GerarReceitaOrcamentaria",
                     "GerarCadastroContaBancaria", "GerarRelacionamentoCCorrenteFontePagadora",
                     "GerarFornecedores", "GerarOrdenador"};

        // The expense tables are the same 2022 ones that the 2023 family uses; the chart of
        // accounts has a name for 2024.
        l.codeTables.elementosDespesa = "ZUDAZ_ELEMDESP_2022.XML";
        l.codeTables.subelementosDespesa = "ZUDAZ_SUBELEMDESP_2022.XML";
        l.codeTables.planoContas = "ZUDAZ_PLANOCONTAS_2024.XML";
        l.codeTables.receitaExtra = "ZUDAZ_RECEITAEXT_2014.XML";
        l.codeTables.despesaExtra = "ZUDAZ_DESPESAEXT_2014.XML";
        l.relationshipChecks = relationshipChecks2024To2026();
        // Placed after the relationship checks, while the 2021 and 2022 layouts check their code
        // tables before the others.
        l.codeTableCheck = CodeTableCheck::AfterRelationships;
        // Must stay below the assignments above, because it takes the five names from them. The
        // two funding source tables have no assignment above and are named directly, which makes
        // seven required tables.
        l.requiredCodeTables = {l.codeTables.despesaExtra, l.codeTables.planoContas, l.codeTables.elementosDespesa,
                                l.codeTables.subelementosDespesa, l.codeTables.receitaExtra,
                                "ZUDAZ_FONTE_RECURSO_2022.XML", "ZUDAZ_FONTE_RECURSO_2024.XML"};
        l.unsplitPaymentsMessage = UnsplitPaymentsMessage::MenuItem6;
        l.noBoxBehaviour = NoBoxBehaviour::WarningAndSelection;
        l.windowCaption = "frmGeraArquivoTXT_2024";
        l.designTitle = "S A G R E S  -  2 0 2 4";
        return l;
    }();
    // The same object on every call, so its address stays valid while the program runs.
    return t;
}
