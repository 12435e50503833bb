#include "generation/layouts/LayoutTable.h"

using namespace LayoutBits;

namespace {

// Files of the 2026 layout, in box order (the 2025 layout has the same).
std::vector<FileBox> boxes2026()
{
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

} // namespace

// Shared with the 2025 table, which has the same files.
std::vector<FileBox> fileBoxes2025And2026()
{
    return boxes2026();
}

const LayoutTable& layout2026()
{
    static const LayoutTable t = [] {
        LayoutTable l;
        l.year = 2026;
        l.boxes = boxes2026();
        l.ploa = {0, 1, 2, 3, 6};
        l.orcamento = {0, 1, 2, 3, 6};
        addRange(l.month, 0, 3);
        l.month.push_back({6, January});
        l.month.push_back({24, January});
        for (int b : {25, 26, 36, 37, 38})
            l.month.push_back({b});
        l.month.push_back({39, December});
        l.month.push_back({40});
        l.month.push_back({41, January});
        addRange(l.month, 43, 51);
        addRange(l.dailyOn, 0, 5);
        addRange(l.dailyOn, 7, 23);
        addRange(l.dailyOn, 27, 35);
        l.dailyOn.push_back(42);
        l.dailyOn.push_back(52);
        l.dailyOff = l.month;
        l.relationshipChecks = {RelationshipCheck::BudgetUnits, RelationshipCheck::RetentionTypes,
                                RelationshipCheck::BudgetLawChanges, RelationshipCheck::Vehicles,
                                RelationshipCheck::Machines, RelationshipCheck::Pharmacies};
        l.codeTableCheck = CodeTableCheck::AfterRelationships;
        l.requiredCodeTables = {"ZUDAZ_DESPESAEXT_2014.XML", "ZUDAZ_PLANOCONTAS_2025.XML",
                                "ZUDAZ_ELEMDESP_2022.XML", "ZUDAZ_SUBELEMDESP_2026.XML",
                                "ZUDAZ_RECEITAEXT_2014.XML", "ZUDAZ_FONTE_RECURSO_2024.XML",
                                "ZUDAZ_FONTE_RECURSO_2025.XML"};
        l.unsplitPaymentsMessage = UnsplitPaymentsMessage::MenuItem8;
        l.noBoxBehaviour = NoBoxBehaviour::Information;
        l.windowCaption = "frmGeraArquivoTXT_2026";
        l.designTitle = "S A G R E S  -  2 0 2 6";
        return l;
    }();
    return t;
}
