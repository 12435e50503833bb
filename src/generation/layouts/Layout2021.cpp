/*
 * Builds the settings of the 2021 layout and the base from which the 2020 layout starts. The
 * family function lists the boxes first, then the presets that tick them, and last the code
 * tables, checks and behaviour switches. Presets refer to boxes by writer name, so a writer name
 * has to be spelled the same in the box list and in each preset. layout2021() adds year, caption
 * and title to its own copy, once, and hands out the same table on every call.
 */
#include "generation/layouts/LayoutTable.h"

using namespace LayoutBits;

// The 2021 table without year, caption and title; 2020 is the same with
// "Estornos.txt" for box 13, older code tables and a month-year period code
// for the draft budget (Layout2020.cpp).
LayoutTable makeLayout2021Family()
{
    // Returned by value, so each caller may change its table without touching the other year's.
    LayoutTable l;
    // A row holds the control name, the caption, the writer name, the file name and the draft
    // budget file name, which is empty where the box has none. Control names count from 0 and
    // captions from 1, so "Ch12" is box 13. The 2020 layout looks up "GerarEstorno" here to change
    // its file name, so that writer name must stay in the list. The last control name starts with
    // a lower-case "ch".
    l.boxes = {
        {"Ch0", "01. Unid. Orçamentária", "GerarUnidadeOrcamentaria", "UnidadeOrcamentaria.txt", "PloaUnidadeOrcamentaria.txt"},
        {"Ch1", "02. Programas", "GerarProgramas", "Programa.txt", "PloaPrograma.txt"},
        {"Ch2", "03. Ações", "GerarAcao", "Acao.txt", "PloaAcao.txt"},
        {"Ch3", "04. Dotação", "GerarDotacao", "Dotacao.txt", "PloaDotacao.txt"},
        {"Ch4", "05. Contas Bancárias", "GerarCadastroContaBancaria", "CadastroContaBancaria.txt", ""},
        {"Ch5", "06. Rel. CC Fonte Pagadora", "GerarRelacionamentoCCorrenteFontePagadora", "RelacionamentoCCorrenteFontePagadora.txt", ""},
        {"Ch6", "07. Estorno Rec. Extra Orç.", "GerarEstornoReceitaExtra", "EstornoReceitaExtra.txt", ""},
        {"Ch7", "08. Estorno Desp. Extra Orç.", "GerarEstornoDespesaExtra", "EstornoDespesaExtra.txt", ""},
        {"Ch8", "09. Receita Prevista", "GerarReceitaPrevista", "ReceitaPrevista.txt", "PloaReceitaPrevista.txt"},
        {"Ch9", "10. Atualiz. Orçamentária", "GerarAtualizacaoOrcamentaria", "AtualizacaoOrcamentaria.txt", ""},
        {"Ch10", "11. Decretos", "GerarDecretoseOficios", "DecretoseOficios.txt", ""},
        {"Ch11", "12. Empenhos", "GerarEmpenhos", "Empenhos.txt", ""},
        {"Ch12", "13. Estorno Empenho", "GerarEstorno", "Estorno.txt", ""},
        {"Ch13", "14. Liquidação", "GerarLiquidacao", "Liquidacao.txt", ""},
        {"Ch14", "15. Estorno Liquidação", "GerarEstornoLiquidacao", "EstornoLiquidacao.txt", ""},
        {"Ch15", "16. Pagamento", "GerarPagamentos", "Pagamentos.txt", ""},
        {"Ch16", "17. Estorno Pagamento", "GerarEstornoPagamento", "EstornoPagamento.txt", ""},
        {"Ch17", "18. Retenção", "GerarRetencao", "Retencao.txt", ""},
        {"Ch18", "19. Receita Orçamentária", "GerarReceitaOrcamentaria", "ReceitaOrcamentaria.txt", ""},
        {"Ch19", "20. Receita Extra", "GerarReceitaExtra", "ReceitaExtra.txt", ""},
        {"Ch20", "21. Despesa Extra", "GerarDespesaExtra", "DespesaExtra.txt", ""},
        {"Ch21", "22. Transf. Recebida", "GerarTransfRecebida", "TransfRecebida.txt", ""},
        {"Ch22", "23. Transf. Concedida", "GerarTransfConcedida", "TransfConcedida.txt", ""},
        {"Ch23", "24. Cancelamento Restos", "GerarCancelamentoRestos", "CancelamentoRestos.txt", ""},
        {"Ch24", "25. Pagamento Restos", "GerarPagamentosRestos", "PagamentosRestos.txt", ""},
        {"Ch25", "26. Estorno Pag. Restos", "GerarEstornoPagamentoRestos", "EstornoPagamentoRestos.txt", ""},
        {"Ch26", "27. Retenção Restos", "GerarRetencaoRestos", "RetencaoRestos.txt", ""},
        {"Ch27", "28. Conciliação Bancária", "GerarConciliacaoBancaria", "ConciliacaoBancaria.txt", ""},
        {"Ch28", "29. Saldo Inicial", "GerarSaldoInicial", "SaldoInicial.txt", ""},
        {"Ch29", "30. Saldo Mensal", "GerarSaldoMensal", "SaldoMensal.txt", ""},
        {"Ch30", "31. Diário Financeiro", "GerarDiarioFinanceiro", "DiarioFinanceiro.txt", ""},
        {"Ch31", "32. Lançamento Contábil", "GerarLancamentoContabil", "LancamentoContabil.txt", ""},
        {"Ch32", "33. Fornecedores", "GerarFornecedores", "Fornecedores.txt", ""},
        {"Ch33", "34. Ordenador", "GerarOrdenador", "Ordenador.txt", ""},
        {"Ch34", "35. Código Folha Pag.", "GerarCodigoAgrupamentoFolhaPagamento", "CodigoAgrupamentoFolhaPagamento.txt", ""},
        {"Ch35", "36. Rel. Empenho/Obras", "GerarRelacionamentoEmpenhoObra", "RelacionamentoEmpenhoObra.txt", ""},
        {"Ch36", "37. Rel. Empenho/Licitação", "GerarRelacionamentoEmpenhoLicitacao", "RelacionamentoEmpenhoLicitacao.txt", ""},
        {"Ch37", "38. Estorno de Retenção", "GerarEstornoRetencao", "EstornoRetencao.txt", ""},
        {"Ch38", "39. Est. de Ret. de Restos", "GerarEstornoRetencaoRestos", "EstornoRetencaoRestos.txt", ""},
        {"Ch39", "40. Liquidação de Restos", "GerarLiquidacaoRestos", "LiquidacaoRestos.txt", ""},
        {"Ch40", "41. Estorno Liq. de Restos", "GerarEstornoLiquidacaoRestos", "EstornoLiquidacaoRestos.txt", ""},
        {"Ch41", "42. Rel. Liq. Cod. Agrup. Folha", "GerarRelacionamentoLiquidacaoCodigoAgrupamentoFolhaPagamento", "RelacionamentoLiquidacaoCodigoAgrupamentoFolhaPagamento.txt", ""},
        {"Ch42", "43. Restos Inscritos", "GerarRestosInscritos", "RestosInscritos.txt", ""},
        {"ch43", "44. Rel Empenho/Tipo Meta", "GerarRelacionamentoEmpenhoTipoMeta", "RelacionamentoEmpenhoTipoMeta.txt", ""},
    };
    // These are the five boxes whose rows carry a draft budget file name; a box added to one place
    // belongs in the other too.
    l.ploa = {"GerarUnidadeOrcamentaria", "GerarProgramas", "GerarAcao", "GerarDotacao", "GerarReceitaPrevista"};
    // The same boxes as the draft budget, less the forecast revenue.
    l.orcamento = {"GerarUnidadeOrcamentaria", "GerarProgramas", "GerarAcao", "GerarDotacao"};

    // The numbers are positions in the period list, not month numbers: June is at 7 and July at 8.
    // The mask is kept apart from month masks such as January.
    const std::uint16_t juneOrJulyItem = item(7) | item(8);
    // The month preset and the set restored on leaving daily mode share
    // every box but the forecast revenue, which only the month preset ticks.
    auto common = [&](std::vector<PresetRule>& rules, bool withForecast) {
        // No mask is given, so these boxes do not depend on the month.
        add(rules, {"GerarEstornoReceitaExtra", "GerarEstornoDespesaExtra", "GerarDecretoseOficios", "GerarEmpenhos",
                    "GerarEstorno", "GerarLiquidacao", "GerarEstornoLiquidacao", "GerarPagamentos",
                    "GerarEstornoPagamento", "GerarRetencao", "GerarReceitaOrcamentaria", "GerarReceitaExtra",
                    "GerarDespesaExtra", "GerarTransfRecebida", "GerarTransfConcedida", "GerarCancelamentoRestos",
                    "GerarPagamentosRestos", "GerarEstornoPagamentoRestos", "GerarRetencaoRestos",
                    "GerarConciliacaoBancaria", "GerarSaldoMensal", "GerarDiarioFinanceiro",
                    "GerarLancamentoContabil", "GerarCodigoAgrupamentoFolhaPagamento",
                    "GerarRelacionamentoEmpenhoObra", "GerarRelacionamentoEmpenhoLicitacao",
                    "GerarEstornoRetencao", "GerarEstornoRetencaoRestos", "GerarLiquidacaoRestos",
                    "GerarEstornoLiquidacaoRestos", "GerarRelacionamentoLiquidacaoCodigoAgrupamentoFolhaPagamento"});
        // The only difference between the two sets: in January the month preset ticks forecast
        // revenue, initial balance and "43. Restos Inscritos", while the set restored on leaving
        // daily mode ticks just the last two.
        if (withForecast)
            add(rules, {"GerarReceitaPrevista"}, January);
        add(rules, {"GerarSaldoInicial", "GerarRestosInscritos"}, January);
        // The month mask is 0 and the period list mask goes in the next argument; swapping the two
        // would turn list positions into months.
        add(rules, {"GerarRelacionamentoEmpenhoTipoMeta"}, 0, juneOrJulyItem);
    };
    common(l.month, true);
    common(l.dailyOff, false);

    // A plain list with no month conditions. Bank accounts, their payment source relation, budget
    // updates, suppliers and "34. Ordenador" appear here and in neither rule set above, so of the
    // presets only daily mode ticks them.
    l.dailyOn = {"GerarCadastroContaBancaria", "GerarRelacionamentoCCorrenteFontePagadora",
                 "GerarAtualizacaoOrcamentaria", "GerarDecretoseOficios", "GerarEmpenhos", "GerarEstorno",
                 "GerarLiquidacao", "GerarEstornoLiquidacao", "GerarPagamentos", "GerarEstornoPagamento",
                 "GerarRetencao", "GerarReceitaOrcamentaria", "GerarFornecedores", "GerarOrdenador",
                 "GerarRelacionamentoEmpenhoObra", "GerarRelacionamentoEmpenhoLicitacao", "GerarEstornoRetencao",
                 "GerarEstornoRetencaoRestos", "GerarLiquidacaoRestos", "GerarEstornoLiquidacaoRestos"};

    l.codeTables.elementosDespesa = "ZUDAZ_ELEMDESP_2021.XML";
    l.codeTables.subelementosDespesa = "ZUDAZ_SUBELEMDESP_2021.XML";
    l.codeTables.receitaExtra = "ZUDAZ_RECEITAEXT_2014.XML";
    l.codeTables.despesaExtra = "ZUDAZ_DESPESAEXT_2014.XML";
    // The 2023 family checks retention types as well.
    l.relationshipChecks = {RelationshipCheck::BudgetUnits};
    l.codeTableCheck = CodeTableCheck::BeforeOtherChecks;
    // Takes the table name as it stands at this point, so it must follow the assignment above. The
    // 2020 layout changes the name to the 2019 table and therefore fills this list again;
    // otherwise the list would still ask for the 2021 one.
    l.requiredCodeTables = {l.codeTables.subelementosDespesa};
    // The 2020 layout replaces this with the plain message, without the list.
    l.unsplitPaymentsMessage = UnsplitPaymentsMessage::MenuItem6WithList;
    l.noBoxBehaviour = NoBoxBehaviour::WarningAndSelection;
    l.signedMoney = true;
    l.consolidatedStartsGrayed = true;
    l.entityLookupReadsType = false;
    l.errorLogRevealsGrid = true;
    // This switch and the next one are set for 2020 and 2021; the 2022, 2023 and 2024 layouts
    // leave both at their defaults.
    l.v004ByLinkCode = true;
    l.afterRunJoinsLinkCode = true;
    return l;
}

const LayoutTable& layout2021()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference. C++ runs this initialisation once even if several threads call at the same time.
    static const LayoutTable t = [] {
        LayoutTable l = makeLayout2021Family();
        l.year = 2021;
        l.windowCaption = "frmGeraArquivoTXT_2021";
        l.designTitle = "S A G R E S  -  2 0 2 1";
        return l;
    }();
    return t;
}
