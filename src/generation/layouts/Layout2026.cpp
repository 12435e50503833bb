/*
 * Supplies the list of file boxes shared by two layout years and builds the 2026 table around it.
 * The list is returned by value, so each layout owns its copy and a change to one table's boxes
 * does not reach the other. The presets refer to boxes by writer name, and LayoutTable looks the
 * names up when a preset is asked for; a writer renamed in the list must therefore be renamed in
 * the presets of both years too. The 2026 table is built on the first call and kept until the
 * program ends.
 */
#include "generation/layouts/LayoutTable.h"

using namespace LayoutBits;

// Files of the 2025 and 2026 layouts, in box order.
std::vector<FileBox> fileBoxes2025And2026()
{
    // The position in this list is the box index that LayoutTable returns and the presets are made
    // of, so inserting or moving an entry shifts the indexes after it. The index is not the
    // caption number: "01." to "40." sit at 0 to 39, but "46." is at 40, "48." at 41, and "49." to
    // "59." at 42 to 52. FileBox::number() reads the number from the caption, up to the dot. The
    // last field is filled only for the five writers of the ploa preset; it is written out because
    // it does not follow from the other name ("Programas.txt", but "PloaPrograma.txt").
    return {
        {"Ch0", "01. Unid. Orçamentária", "GerarUnidadeOrcamentaria", "UnidadeOrcamentaria.txt", "PloaUnidadeOrcamentaria.txt"},
        {"Ch1", "02. Programas", "GerarProgramas", "Programas.txt", "PloaPrograma.txt"},
        {"Ch2", "03. Ação", "GerarAcao", "Acao.txt", "PloaAcao.txt"},
        {"Ch3", "04. Dotação", "GerarDotacao", "Dotacao.txt", "PloaDotacao.txt"},
        {"Ch4", "05. Atualiz. Orçamentária", "GerarAtualizacaoOrcamentaria", "AtualizacaoOrcamentaria.txt", ""},
        {"Ch5", "06. Decretos e Ofícios", "GerarDecretoseOficios", "DecretoseOficios.txt", ""},
        {"Ch6", "07. Receita Prevista", "GerarReceitaPrevista", "ReceitaPrevista.txt", "PloaReceitaPrevista.txt"},
        {"Ch7", "08. Empenhos", "GerarEmpenhos", "Empenhos.txt", ""},
        {"Ch8", "09. Estornos Empenhos", "GerarEstorno", "Estorno.txt", ""},
        {"Ch9", "10. Liquidação", "GerarLiquidacao", "Liquidacao.txt", ""},
        {"Ch10", "11. Estorno Liquidação", "GerarEstornoLiquidacao", "EstornoLiquidacao.txt", ""},
        {"Ch11", "12. Pagamentos", "GerarPagamentos", "Pagamentos.txt", ""},
        {"Ch12", "13. Estorno Pagamento", "GerarEstornoPagamento", "EstornoPagamento.txt", ""},
        {"Ch13", "14. Retenção", "GerarRetencao", "Retencao.txt", ""},
        {"Ch14", "15. Estorno Retenção", "GerarEstornoRetencao", "EstornoRetencao.txt", ""},
        {"Ch15", "16. Receita Orçamentária", "GerarReceitaOrcamentaria", "ReceitaOrcamentaria.txt", ""},
        {"Ch16", "17. Transf. Recebida", "GerarTransfRecebida", "TransfRecebida.txt", ""},
        {"Ch17", "18. Transf. Concedida", "GerarTransfConcedida", "TransfConcedida.txt", ""},
        {"Ch18", "19. Receita Extra", "GerarReceitaExtra", "ReceitaExtra.txt", ""},
        {"Ch19", "20. Despesa Extra", "GerarDespesaExtra", "DespesaExtra.txt", ""},
        {"Ch20", "21. Estorno Receita Extra", "GerarEstornoReceitaExtra", "EstornoReceitaExtra.txt", ""},
        {"Ch21", "22. Estorno Despesa Extra", "GerarEstornoDespesaExtra", "EstornoDespesaExtra.txt", ""},
        {"Ch22", "23. Conta Bancária", "GerarCadastroContaBancaria", "CadastroContaBancaria.txt", ""},
        {"Ch23", "24. Rel. CC Fonte Pagadora", "GerarRelacionamentoCCorrenteFontePagadora", "RelacionamentoCCorrenteFontePagadora.txt", ""},
        {"Ch24", "25. Saldo Inicial", "GerarSaldoInicial", "SaldoInicial.txt", ""},
        {"Ch25", "26. Saldo Mensal", "GerarSaldoMensal", "SaldoMensal.txt", ""},
        {"Ch26", "27. Conciliação Bancária", "GerarConciliacaoBancaria", "ConciliacaoBancaria.txt", ""},
        {"Ch27", "28. Pagamentos Restos", "GerarPagamentosRestos", "PagamentosRestos.txt", ""},
        {"Ch28", "29. Estorno Pag. Restos", "GerarEstornoPagamentoRestos", "EstornoPagamentoRestos.txt", ""},
        {"Ch29", "30. Cancelamento Restos", "GerarCancelamentoRestos", "CancelamentoRestos.txt", ""},
        {"Ch30", "31. Liquidação Restos", "GerarLiquidacaoRestos", "LiquidacaoRestos.txt", ""},
        {"Ch31", "32. Estorno Liq. Restos", "GerarEstornoLiquidacaoRestos", "EstornoLiquidacaoRestos.txt", ""},
        {"Ch32", "33. Retenção Restos", "GerarRetencaoRestos", "RetencaoRestos.txt", ""},
        {"Ch33", "34. Estorno Retenção Restos", "GerarEstornoRetencaoRestos", "EstornoRetencaoRestos.txt", ""},
        {"Ch34", "35. Fornecedores", "GerarFornecedores", "Fornecedores.txt", ""},
        {"Ch35", "36. Ordenador", "GerarOrdenador", "Ordenador.txt", ""},
        {"Ch36", "37. Rel. Empenho/Obra", "GerarRelacionamentoEmpenhoObra", "RelacionamentoEmpenhoObra.txt", ""},
        {"Ch37", "38. Rel. Empenho/Licitação", "GerarRelacionamentoEmpenhoLicitacao", "RelacionamentoEmpenhoLicitacao.txt", ""},
        {"Ch38", "39. Rel. Liq./Cod. Agrup. Folha", "GerarRelacionamentoLiquidacaoCodigoAgrupamentoFolhaPagamento", "RelacionamentoLiquidacaoCodigoAgrupamentoFolhaPagamento.txt", ""},
        {"Ch39", "40. Restos Inscritos", "GerarRestosInscritos", "RestosInscritos.txt", ""},
        {"Ch40", "46. Rel. Empenho/Natureza", "GerarRelacionamentoEmpenhoNaturezaContratacao", "RelacionamentoEmpenhoNaturezaContratacao.txt", ""},
        {"Ch41", "48. Responsável SIAFIC", "GerarResponsavelSiafic", "ResponsavelSiafic.txt", ""},
        {"ch42", "49. Normas Orçamentárias", "GerarNormasOrcamentarias", "NormasOrcamentarias.txt", ""},
        {"ch43", "50. Proprietário Frota", "GerarProprietarioFrota", "ProprietarioFrota.txt", ""},
        {"ch44", "51. Locador/Prestador", "GerarLocadorPrestador", "LocadorPrestador.txt", ""},
        {"ch45", "52. Veículos", "GerarVeiculos", "Veiculos.txt", ""},
        {"ch46", "53. Máquinas", "GerarMaquinas", "Maquinas.txt", ""},
        {"ch47", "54. Situação Frota", "GerarSituacaoFrota", "SituacaoFrota.txt", ""},
        {"ch48", "55. Abastecimento", "GerarAbastecimento", "Abastecimento.txt", ""},
        {"ch49", "56. Farmácia", "GerarFarmacia", "Farmacia.txt", ""},
        {"ch50", "57. Estoque Farmácia", "GerarEstoqueFarmacia", "EstoqueFarmacia.txt", ""},
        {"Ch51", "58. Rel. Liquidação/Pagto", "GerarRelacionamentoLiquidacaoPagamento", "RelacionamentoLiquidacaoPagamento.txt", ""},
        {"ch52", "59. Mov. Contas Bancárias", "GerarMovimentacaoEntreContasBancarias", "MovimentacaoEntreContasBancarias.txt", ""},
    };
}


// Shares boxes, budget presets and relationship checks with layout2025(). The differences lie in
// the year and titles, the sub-element table, and fifteen writers that 2025 has in month and 2026
// has in dailyOn.
const LayoutTable& layout2026()
{
    static const LayoutTable t = [] {
        LayoutTable l;
        l.year = 2026;
        l.boxes = fileBoxes2025And2026();
        l.ploa = {"GerarUnidadeOrcamentaria", "GerarProgramas", "GerarAcao", "GerarDotacao", "GerarReceitaPrevista"};
        // Copied by value, so a later change to ploa alone would make budgetPreset() differ
        // between period item 0 and the others.
        l.orcamento = l.ploa;
        // Together with the January and December rules below, this list and dailyOn cover all 53
        // boxes. The first four writers (units, programmes, actions, appropriations) stand in
        // both; each other writer stands in one of the two. A writer left out of both would be
        // ticked by neither kind of preset.
        add(l.month, {"GerarUnidadeOrcamentaria", "GerarProgramas", "GerarAcao", "GerarDotacao", "GerarSaldoMensal",
                      "GerarConciliacaoBancaria", "GerarRelacionamentoEmpenhoObra",
                      "GerarRelacionamentoEmpenhoLicitacao",
                      "GerarRelacionamentoLiquidacaoCodigoAgrupamentoFolhaPagamento",
                      "GerarRelacionamentoEmpenhoNaturezaContratacao", "GerarProprietarioFrota",
                      "GerarLocadorPrestador", "GerarVeiculos", "GerarMaquinas", "GerarSituacaoFrota",
                      "GerarAbastecimento", "GerarFarmacia", "GerarEstoqueFarmacia",
                      "GerarRelacionamentoLiquidacaoPagamento"});
        // Kept apart from the list above because of the month mask: applies() drops these rules
        // when the month asked for is not January, and also when it lies outside 1 to 12.
        add(l.month, {"GerarReceitaPrevista", "GerarSaldoInicial", "GerarResponsavelSiafic"}, January);
        // The same mechanism for the year's end: month 12 passes the mask, month 11 does not.
        add(l.month, {"GerarRestosInscritos"}, December);
        // Plain names without month or item masks, so dailyOnPreset() takes no arguments and gives
        // the same boxes all year. The transfers, extra-budget and "Restos" movements, budget
        // norms and movements between bank accounts are here and not in month.
        l.dailyOn = {"GerarUnidadeOrcamentaria", "GerarProgramas", "GerarAcao", "GerarDotacao",
                     "GerarAtualizacaoOrcamentaria", "GerarDecretoseOficios", "GerarEmpenhos", "GerarEstorno",
                     "GerarLiquidacao", "GerarEstornoLiquidacao", "GerarPagamentos", "GerarEstornoPagamento",
                     "GerarRetencao", "GerarEstornoRetencao", "GerarReceitaOrcamentaria", "GerarTransfRecebida",
                     "GerarTransfConcedida", "GerarReceitaExtra", "GerarDespesaExtra", "GerarEstornoReceitaExtra",
                     "GerarEstornoDespesaExtra", "GerarCadastroContaBancaria",
                     "GerarRelacionamentoCCorrenteFontePagadora", "GerarPagamentosRestos",
                     "GerarEstornoPagamentoRestos", "GerarCancelamentoRestos", "GerarLiquidacaoRestos",
                     "GerarEstornoLiquidacaoRestos", "GerarRetencaoRestos", "GerarEstornoRetencaoRestos",
                     "GerarFornecedores", "GerarOrdenador", "GerarNormasOrcamentarias",
                     "GerarMovimentacaoEntreContasBancarias"};
        // Taken after the last add() on month, so that the January and December rules are copied
        // as well. The two lists are separate from here on.
        l.dailyOff = l.month;
        l.codeTables.elementosDespesa = "ZUDAZ_ELEMDESP_2022.XML";
        // The one code-table field whose value differs from the 2025 layout; the chart of accounts
        // below still is the 2025 file.
        l.codeTables.subelementosDespesa = "ZUDAZ_SUBELEMDESP_2026.XML";
        l.codeTables.planoContas = "ZUDAZ_PLANOCONTAS_2025.XML";
        l.codeTables.receitaExtra = "ZUDAZ_RECEITAEXT_2014.XML";
        l.codeTables.despesaExtra = "ZUDAZ_DESPESAEXT_2014.XML";
        l.relationshipChecks = relationshipChecks2024To2026();
        l.codeTableCheck = CodeTableCheck::AfterRelationships;
        // Built from the fields above, which must already be set: a changed file name there is
        // then required here without a second edit. The two FONTE_RECURSO files have no field in
        // this function, so they are given literally.
        l.requiredCodeTables = {l.codeTables.despesaExtra, l.codeTables.planoContas, l.codeTables.elementosDespesa,
                                l.codeTables.subelementosDespesa, l.codeTables.receitaExtra,
                                "ZUDAZ_FONTE_RECURSO_2024.XML", "ZUDAZ_FONTE_RECURSO_2025.XML"};
        // Selects the warning that points to menu entry 8, and with it the query that returns just
        // ORDPG and no columns for a payment list.
        l.unsplitPaymentsMessage = UnsplitPaymentsMessage::MenuItem8;
        l.noBoxBehaviour = NoBoxBehaviour::Information;
        l.windowCaption = "frmGeraArquivoTXT_2026";
        l.designTitle = "S A G R E S  -  2 0 2 6";
        return l;
    }();
    return t;
}
