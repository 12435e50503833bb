/*
 * Builds the settings of the 2023 layout and the base from which the 2022 layout starts. One flag
 * separates the two years: it adds the last box, ticks it in both rule sets and narrows the months
 * of "43. Restos Inscritos". The function fills the boxes, then the presets, then the code tables
 * and switches. Each year's accessor sets year, caption and title on its own copy, and the 2022
 * one also overrides some of the checks chosen here.
 */
#include "generation/layouts/LayoutTable.h"

using namespace LayoutBits;

namespace {

// June and July in the period list (indexes 7 and 8).
constexpr std::uint16_t JuneOrJulyItem = item(7) | item(8);

} // namespace

// The 2023 table without year, caption and title; the 2022 table is the
// same without its last box and with a few preset differences
// (Layout2022.cpp).
LayoutTable makeLayout2023Family(bool with2023Extras)
{
    // Starts from the defaults of the table type, not from the 2021 family, so a change made there
    // has to be repeated here if it should hold for these years too.
    LayoutTable l;
    // Columns are as in the 2021 list: control name, caption, writer, file name and draft budget
    // file name. "Ch30", "Ch31" and "Ch34" have an empty writer and no file, so the presets below
    // can name them only by their control names. The programmes file is "Programas.txt" here and
    // "Programa.txt" in 2021, while its draft budget name is the same in both.
    l.boxes = {
        {"Ch0", "01. Unid. Orçamentária", "GerarUnidadeOrcamentaria", "UnidadeOrcamentaria.txt", "PloaUnidadeOrcamentaria.txt"},
        {"Ch1", "02. Programas", "GerarProgramas", "Programas.txt", "PloaPrograma.txt"},
        {"Ch2", "03. Ações", "GerarAcao", "Acao.txt", "PloaAcao.txt"},
        {"Ch3", "04. Dotação", "GerarDotacao", "Dotacao.txt", "PloaDotacao.txt"},
        {"Ch4", "05. Contas Bancárias", "GerarCadastroContaBancaria", "CadastroContaBancaria.txt", ""},
        {"Ch5", "06. Rel. CC Fonte Pagadora", "GerarRelacionamentoCCorrenteFontePagadora", "RelacionamentoCCorrenteFontePagadora.txt", ""},
        {"Ch6", "07. Estorno Rec. Extra", "GerarEstornoReceitaExtra", "EstornoReceitaExtra.txt", ""},
        {"Ch7", "08. Estorno Desp. Extra", "GerarEstornoDespesaExtra", "EstornoDespesaExtra.txt", ""},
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
        {"Ch30", "31. Diário Financeiro", "", "", ""},
        {"Ch31", "32. Lançamento Contábil", "", "", ""},
        {"Ch32", "33. Fornecedores", "GerarFornecedores", "Fornecedores.txt", ""},
        {"Ch33", "34. Ordenador", "GerarOrdenador", "Ordenador.txt", ""},
        {"Ch34", "35. Código Folha Pag.", "", "", ""},
        {"Ch35", "36. Rel. Empenho/Obras", "GerarRelacionamentoEmpenhoObra", "RelacionamentoEmpenhoObra.txt", ""},
        {"Ch36", "37. Rel. Empenho/Licitação", "GerarRelacionamentoEmpenhoLicitacao", "RelacionamentoEmpenhoLicitacao.txt", ""},
        {"Ch37", "38. Estorno de Retenção", "GerarEstornoRetencao", "EstornoRetencao.txt", ""},
        {"Ch38", "39. Est. de Ret. de Restos", "GerarEstornoRetencaoRestos", "EstornoRetencaoRestos.txt", ""},
        {"Ch39", "40. Liquidação de Restos", "GerarLiquidacaoRestos", "LiquidacaoRestos.txt", ""},
        {"Ch40", "41. Estorno Liq. de Restos", "GerarEstornoLiquidacaoRestos", "EstornoLiquidacaoRestos.txt", ""},
        {"Ch41", "42. Rel. Liq. Cod. Agrup. Folha", "GerarRelacionamentoLiquidacaoCodigoAgrupamentoFolhaPagamento", "RelacionamentoLiquidacaoCodigoAgrupamentoFolhaPagamento.txt", ""},
        {"Ch42", "43. Restos Inscritos", "GerarRestosInscritos", "RestosInscritos.txt", ""},
        {"ch43", "44. Rel Empenho/Tipo Meta", "GerarRelacionamentoEmpenhoTipoMeta", "RelacionamentoEmpenhoTipoMeta.txt", ""},
        {"ch44", "45. Saldo Mensal CO", "GerarSaldoMensalCoConciliado", "SaldoMensalCoConciliado.txt", ""},
    };
    // Appended after the 45 shared rows, which keeps the control number in step with the position:
    // "ch45" lands at index 45. The two presets that tick this box test the same flag, so the 2022
    // table never names a box it has not got.
    if (with2023Extras)
        l.boxes.push_back({"ch45", "46. Responsável SIAFIC", "GerarResponsavelSiafic", "ResponsavelSiafic.txt", ""});

    // Only boxes that carry a draft budget file name belong here; the list below is the same
    // without the forecast revenue.
    l.ploa = {"GerarUnidadeOrcamentaria", "GerarProgramas", "GerarAcao", "GerarDotacao", "GerarReceitaPrevista"};
    l.orcamento = {"GerarUnidadeOrcamentaria", "GerarProgramas", "GerarAcao", "GerarDotacao"};
    // Restos Inscritos: December (2023), January or December (2022).
    const std::uint16_t restosMonths = with2023Extras ? December : (January | December);

    // The month preset and the set restored on leaving daily mode: never the
    // forecast revenue, and the accounting entries box besides on leaving
    // daily mode. "31. Diário Financeiro" and "35. Código Folha Pag." have
    // no writer and are ticked all the same.
    add(l.month, {"GerarEstornoReceitaExtra", "GerarEstornoDespesaExtra", "GerarDecretoseOficios", "GerarEmpenhos",
                  "GerarEstorno", "GerarLiquidacao", "GerarEstornoLiquidacao", "GerarPagamentos",
                  "GerarEstornoPagamento", "GerarRetencao", "GerarReceitaOrcamentaria", "GerarReceitaExtra",
                  "GerarDespesaExtra", "GerarTransfRecebida", "GerarTransfConcedida", "GerarCancelamentoRestos",
                  "GerarPagamentosRestos", "GerarEstornoPagamentoRestos", "GerarRetencaoRestos",
                  "GerarConciliacaoBancaria", "GerarSaldoMensal", "Ch30", "Ch34", "GerarRelacionamentoEmpenhoObra",
                  "GerarRelacionamentoEmpenhoLicitacao", "GerarEstornoRetencao", "GerarEstornoRetencaoRestos",
                  "GerarLiquidacaoRestos", "GerarEstornoLiquidacaoRestos",
                  "GerarRelacionamentoLiquidacaoCodigoAgrupamentoFolhaPagamento", "GerarSaldoMensalCoConciliado"});
    // The month preset does tick the forecast revenue, but in January only; the set restored on
    // leaving daily mode leaves it out.
    add(l.month, {"GerarReceitaPrevista", "GerarSaldoInicial"}, January);
    // With the extras the mask is December alone; without them it is January or December. So a
    // January period ticks this box for 2022 and not for 2023.
    add(l.month, {"GerarRestosInscritos"}, restosMonths);
    // The month mask is 0 and the condition is the position in the period list, 7 or 8, given as
    // the fourth argument.
    add(l.month, {"GerarRelacionamentoEmpenhoTipoMeta"}, 0, JuneOrJulyItem);
    // No month mask here, so in 2023 this box is ticked whatever the month. The 2024 layout limits
    // it to January.
    if (with2023Extras)
        add(l.month, {"GerarResponsavelSiafic"});

    // The same boxes as the unconditional month list plus "Ch31", the accounting entries. The two
    // lists are written out separately, so a box meant for both has to be added twice.
    add(l.dailyOff, {"GerarEstornoReceitaExtra", "GerarEstornoDespesaExtra", "GerarDecretoseOficios",
                     "GerarEmpenhos", "GerarEstorno", "GerarLiquidacao", "GerarEstornoLiquidacao", "GerarPagamentos",
                     "GerarEstornoPagamento", "GerarRetencao", "GerarReceitaOrcamentaria", "GerarReceitaExtra",
                     "GerarDespesaExtra", "GerarTransfRecebida", "GerarTransfConcedida", "GerarCancelamentoRestos",
                     "GerarPagamentosRestos", "GerarEstornoPagamentoRestos", "GerarRetencaoRestos",
                     "GerarConciliacaoBancaria", "GerarSaldoMensal", "Ch30", "Ch31", "Ch34",
                     "GerarRelacionamentoEmpenhoObra", "GerarRelacionamentoEmpenhoLicitacao",
                     "GerarEstornoRetencao", "GerarEstornoRetencaoRestos", "GerarLiquidacaoRestos",
                     "GerarEstornoLiquidacaoRestos", "GerarRelacionamentoLiquidacaoCodigoAgrupamentoFolhaPagamento",
                     "GerarSaldoMensalCoConciliado"});
    // Initial balance alone; the matching month rule also holds the forecast revenue.
    add(l.dailyOff, {"GerarSaldoInicial"}, January);
    // Uses the same mask as the month preset, so both sets agree on this box in either year.
    add(l.dailyOff, {"GerarRestosInscritos"}, restosMonths);
    add(l.dailyOff, {"GerarRelacionamentoEmpenhoTipoMeta"}, 0, JuneOrJulyItem);
    if (with2023Extras)
        add(l.dailyOff, {"GerarResponsavelSiafic"});

    // The same twenty boxes as in the 2021 family, in 2022 and 2023 alike. The boxes added since,
    // such as "45. Saldo Mensal CO", are not among them.
    l.dailyOn = {"GerarCadastroContaBancaria", "GerarRelacionamentoCCorrenteFontePagadora",
                 "GerarAtualizacaoOrcamentaria", "GerarDecretoseOficios", "GerarEmpenhos", "GerarEstorno",
                 "GerarLiquidacao", "GerarEstornoLiquidacao", "GerarPagamentos", "GerarEstornoPagamento",
                 "GerarRetencao", "GerarReceitaOrcamentaria", "GerarFornecedores", "GerarOrdenador",
                 "GerarRelacionamentoEmpenhoObra", "GerarRelacionamentoEmpenhoLicitacao", "GerarEstornoRetencao",
                 "GerarEstornoRetencaoRestos", "GerarLiquidacaoRestos", "GerarEstornoLiquidacaoRestos"};

    // Both years use the 2022 expense tables, so the names do not follow the layout year.
    l.codeTables.elementosDespesa = "ZUDAZ_ELEMDESP_2022.XML";
    l.codeTables.subelementosDespesa = "ZUDAZ_SUBELEMDESP_2022.XML";
    // The 2022 layout replaces this name with its own chart of accounts table.
    l.codeTables.planoContas = "ZUDAZ_PLANOCONTAS_2023.XML";
    l.codeTables.receitaExtra = "ZUDAZ_RECEITAEXT_2014.XML";
    l.codeTables.despesaExtra = "ZUDAZ_DESPESAEXT_2014.XML";
    l.relationshipChecks = {RelationshipCheck::BudgetUnits, RelationshipCheck::RetentionTypes};
    // No early check, and the list of required tables stays unfilled. The 2022 layout changes both
    // together: it checks before the other checks and requires the sub-element table. Changing
    // only one of the two would leave a check without a list or a list without a check.
    l.codeTableCheck = CodeTableCheck::None;
    l.unsplitPaymentsMessage = UnsplitPaymentsMessage::MenuItem6;
    l.noBoxBehaviour = NoBoxBehaviour::WarningAndSelection;
    // Signed money and the error log revealing its grid are not set here, because the 2022 layout
    // turns them on for itself only.
    l.consolidatedStartsGrayed = true;
    l.entityLookupReadsType = false;
    return l;
}

const LayoutTable& layout2023()
{
    // Passing true asks for the extras; the 2022 layout calls the same function with false. The
    // table is built on the first call, and later calls return the same object.
    static const LayoutTable t = [] {
        LayoutTable l = makeLayout2023Family(true);
        l.year = 2023;
        l.windowCaption = "frmGeraArquivoTXT_2023";
        l.designTitle = "S A G R E S  -  2 0 2 3";
        return l;
    }();
    return t;
}
