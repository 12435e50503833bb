#include "generation/files/carryover/CarryOverSql.h"

#include "generation/SqlText.h"

#include <QString>

#include <initializer_list>
#include <string>
#include <utility>

// The query texts of the carried-over commitment files, file by file. A
// file's texts are one shape whose slots ({NAME}, SqlText::fill) take the
// pieces its groups of layout years differ by, each piece named; a text
// serves every layout year its name's comment in CarryOverSql.h gives.
// {ENTIDADES} takes the run's entity condition; the period and every other
// value are bound.
//
// A liquidation, a payment, a retention or a reversal of one is carried over
// when its commitment is of an earlier exercise ({EMPENHO_ANTERIOR:B,C}) on a
// budget appropriation ({DOTACAO_ORDINARIA:C}), or on the carried-over
// appropriations (extra-budget, ledger code 3211...: {DOTACAO_RESTOS:B,C},
// which keeps an extra-budget appropriation without ledger account for
// its error row, DOTACAO_SEM_CONTA_CONTABIL) as each text says. The
// exercise's files (ExpenditureSql) take the budget appropriations'
// movements of the exercise's commitments ({EMPENHO_DO_EXERCICIO:B,C}), the
// exact complement: each movement is in one of them, never in both.
// A commitment dated in the exercise on a 3211 appropriation not marked
// extra-budget is carried over by that rule, but no register of the
// commitments carried over holds it and the commitments file refuses it:
// its liquidations and payments are kept here, in every year whatever the
// year's own conditions, and refused with their amounts
// (DOTACAO_DE_RESTOS_ORCAMENTARIA, {EMPENHO_DO_EXERCICIO_EM_RESTOS}), never
// sent as carried over nor left out.
//
// An appropriation that is there but names no entity
// ({DOTACAO_SEM_ENTIDADE:C}) puts its movements in no entity's run: the
// writers keep them in every run (SqlText::fillEntitiesKeepingUnplaced)
// and refuse each with its amount, never under the run's court unit.
//
// But for a movement whose commitment row is missing (or that names no
// commitment key): the rule gives it to the exercise's files, which refuse
// it, and it may as well be carried over. The commitment is looked up with
// a left join, and such a movement kept here too ("OR B.PKEMP IS NULL"; a
// revenue entry only when it names a commitment: one that names none is
// the exercise's retentions' to refuse) and refused with its amount (SEM_EMPENHO: the key it
// names, an empty text when it names none): the inner join dropped it with
// its money. The error row names it by the commitment's key where the
// number is gone (MissingRegisters::commitmentOf).

namespace CarryOverSql {

namespace {

// The shape with each of its slots filled with its piece (SqlText::fill).
QString filled(const char* shape, std::initializer_list<std::pair<const char*, QString>> pieces)
{
    return SqlText(shape).fill(pieces).sql;
}

} // namespace

// ---------------------------------------------------------------- payments

// Payments, every year: the commitments of earlier exercises, on the
// carried-over appropriations or on budget ones ({EMPENHO_ANTERIOR:B,C}: a
// commitment of the exercise on a carried-over appropriation, a deposit
// returned, is an extra-budget expense; an undated one on it is carried
// over, and its payments are refused with their amounts, EMPENHO_SEM_DATA,
// the commitment's year being a key of the record). The appropriation is
// looked up, not required: a payment whose
// commitment's appropriation is not registered cannot be told carried over
// or not but by the commitment's own date, and is named in SEM_DOTACAO and
// refused, not dropped with its money. So are the bank account, its detail
// and (2020 and 2021) the detail's link (NENHUMA_CONTA, CONTA_SEM_CADASTRO,
// SUBCONTA_SEM_CADASTRO, SEM_VINCULO), and the liquidation: a share that
// names no commitment number (SEM_EMPENHO), or no liquidation, or one
// without register row (SEM_LIQUIDACAO) is refused, never written under a
// zero key nor dropped by the join.
// The records come in a fixed order, whatever the engine gives within one
// entity: by entity, then the record's key (the commitment's date, unit and
// number, the liquidation or the order's sequence), then the rest of each
// grouped row (the day, the account, the order…), as every year of the
// file reads them.
//
// The payments from bank accounts and those from cash (ledger 3111...,
// {CONTA_CAIXA}, written with a zero account; a discount share is no
// payment) are the two branches of one text, made of one shape; the years
// differ by the pieces of PagamentosPieces. An account that names no ledger
// account (NULL, blank or zeros) is neither known cash nor known bank: its
// shares come through the bank branch, every one of them (a discount share
// too, which is a payment from a bank account), and are refused with their
// amount (CONTA_SEM_CONTA_CONTABIL), never written as a bank's payment.
namespace {

const char* const kPagamentosShape = R"SQL({EM_CONTA}
 UNION ALL{EM_CAIXA}
 ORDER BY 2, 8, 3, 4, 5, 6, 7, 1, {ORDEM}
)SQL";

// One branch: the payment shares of the period summed by the record's
// columns. A reversal (a negative share) is the reversals file's, even one
// made in its payment's own order on the same day: summed here, a whole
// reversal took its payment out of the file while the reversals file sent
// it, and a part of one was sent in both files.
const char* const kPagamentosRamo = R"SQL( SELECT A.ORDPG, C.EMPRESA, {UNIDADE_DO_EMPENHO:B,C} AS UNIDADE, {NUMERO_DO_EMPENHO:A,B} AS NEMPG, {PAGAMENTO},
     CAST(A.DTLAN AS DATE) AS DTLAN, {CONTA}, B.DATAE, {FONTE} X.DOC AS NRNOTA,
     D.AGENCIA, D.BANCO, {TIPOCONTA} AS TIPOCONTA, {COMPLEMENTO} SUM({PARCELA:A,RATEIO_PAGAMENTO}) AS VALOR,{LIQUIDACAO}
     MAX(IIF(A.CONTA IS NULL, 1, 0)) AS NENHUMA_CONTA,
     MAX(IIF(A.CONTA IS NOT NULL AND D.CONTA IS NULL, 1, 0)) AS CONTA_SEM_CADASTRO,
     MAX(IIF(D.CONTA IS NOT NULL AND W.CONTA IS NULL, COALESCE(A.CONTAD, ''), NULL)) AS SUBCONTA_SEM_CADASTRO,
{SEM_VINCULO}     MAX(IIF(C.FICHA IS NULL, COALESCE(CAST(B.FICHA AS VARCHAR(20)), ''), NULL)) AS SEM_DOTACAO,
     MAX({DOTACAO_SEM_CONTA_CONTABIL:C}) AS DOTACAO_SEM_CONTA_CONTABIL,
     MAX({DOTACAO_TIPO_INVALIDO:C}) AS DOTACAO_TIPO_INVALIDO,
     MAX(IIF({EMPENHO_DO_EXERCICIO_EM_RESTOS:B,C}, CAST(C.FICHA AS VARCHAR(20)), NULL)) AS DOTACAO_DE_RESTOS_ORCAMENTARIA,
     MAX(IIF(B.PKEMP IS NULL, COALESCE(CAST(A.PKEMP AS VARCHAR(20)), ''),
     IIF({NUMERO_DO_EMPENHO:A,B} IS NULL, '', NULL))) AS SEM_EMPENHO,
     MAX(IIF(X.PKEMP IS NULL, COALESCE(CAST(A.NUMSUB AS VARCHAR(20)), ''), NULL)) AS SEM_LIQUIDACAO,
     MAX({EMPENHO_SEM_UNIDADE:B,C}) AS SEM_UNIDADE,
     {CAIXA_SEM_MARCA} AS CAIXA_SEM_MARCA, MAX({EMPENHO_SEM_DATA:B}) AS EMPENHO_SEM_DATA, A.PKEMP AS PKEMP_PAGO,
     MAX(IIF(D.CONTA IS NOT NULL AND {CONTA_CONTABIL_NAO_INFORMADA:D}, A.CONTA, NULL)) AS CONTA_SEM_CONTA_CONTABIL,
     MIN(A.ITEM) AS ITEM_RATEIO, LIST(CAST(A.ITEM AS VARCHAR(11))) AS LEDGER_KEYS
 FROM RATEIO_PAGAMENTO A
 LEFT JOIN DESPES B ON B.PKEMP = A.PKEMP
 LEFT JOIN DESSUB X ON X.PKEMP = A.PKEMP AND X.NUMSUB = A.NUMSUB
 LEFT JOIN DESDIS C ON C.FICHA = B.FICHA
 LEFT JOIN DESCON_DETALHE W ON W.CONTA = A.CONTA AND W.CONTAD = A.CONTAD
 LEFT JOIN DESCON D ON D.CONTA = A.CONTA
{JUNCOES} WHERE (({DOTACAO_EXTRA:C} AND {DOTACAO_RESTOS:B,C} AND {EMPENHO_ANTERIOR:B,C})
     OR ({DOTACAO_ORDINARIA:C} AND {EMPENHO_ANTERIOR:B,C})
     OR B.PKEMP IS NULL)
 AND (A.DTLAN >= :DATAINICIAL AND A.DTLAN < :DIASEGUINTE){ENTIDADES}
 AND A.VALOR > 0 AND {CONTAS}
 GROUP BY {GRUPO}, A.PKEMP{GRUPO_CAIXA}
 HAVING SUM({PARCELA:A,RATEIO_PAGAMENTO}) > 0
)SQL";

// The pieces of a year.
struct PagamentosPieces {
    const char* payment;     // the record's payment: the liquidation, or (2020 and 2021) the order's sequence
    const char* source;      // the source of funds (or the account's link), before the invoice
    const char* accountType; // the account type
    const char* complement;  // after the account type: the source's complement and the CNPJs (from 2022)
    const char* liquidation; // the liquidation beside the amount (2020 and 2021)
    const char* linkMissing; // the account's link missing from its register (2020 and 2021)
    const char* joins;       // the registers of the CNPJs, or of the account's link
    const char* groups;      // the grouped columns, by position
    const char* order;       // the order after the key: the grouped columns, the cash mark, the amount
};

// From 2022: the commitment's source of funds and complement (2026: the
// federal table's, FONTE_STN, where the commitment names it), the CNPJs of
// the account's entity and fund, and the 17 grouped columns.
const char* const kFonte2025 = "B.FRI, B.FRG,";
const char* const kFonte2026 = "COALESCE(SUBSTRING(B.FONTE_STN FROM 1 FOR 1), B.FRI) FRI,\n"
                               "     COALESCE(SUBSTRING(B.FONTE_STN FROM 3 FOR 3), B.FRG) FRG,";
const char* const kComplemento2025 = "B.FRC, E.CGC CGCEMP, Z.CGC CGCFDO,";
const char* const kComplemento2026 = "COALESCE(B.COMPFR_STN, B.FRC) FRC, E.CGC CGCEMP, Z.CGC CGCFDO,";
const char* const kJuncoesCnpj = " LEFT JOIN {REGISTRO:TABEMPRESA} E ON E.EMPRESA = D.EMPRESA\n"
                                 " LEFT JOIN {REGISTRO:CADFUNDO} Z ON Z.FUNDO = D.FUNDO\n";
const char* const kGrupo2026 = "1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17";
const char* const kOrdem2026 = "9, 10, 11, 12, 13, 14, 15, 16, 17, 28, 18";

// The account type by the account detail's court ledger code.
const char* const kTipoConta2021 = "CASE W.BALCO_TCE WHEN '111115000' THEN 2 WHEN '111115001' THEN 3"
                                   " WHEN '111115002' THEN 4 WHEN '111115003' THEN 5 WHEN '111115004' THEN 6"
                                   " WHEN '111115099' THEN 7 ELSE 1 END";
const char* const kTipoConta2022 = "CASE W.BALCO_TCE WHEN '111115000' THEN 5 WHEN '111115001' THEN 3"
                                   " WHEN '111115002' THEN 4 WHEN '111115003' THEN 5 WHEN '111210300' THEN 5"
                                   " WHEN '111115004' THEN 6 WHEN '111115099' THEN 7 ELSE 1 END";
const char* const kTipoConta2026 = "CASE WHEN W.BALCO_TCE LIKE '111115%' THEN 7 WHEN W.BALCO_TCE LIKE '1112103%' THEN 7"
                                   " ELSE 1 END";

std::string pagamentosQuery(const PagamentosPieces& p)
{
    // The bank accounts' payments; the cash ones under a zero account, the
    // shares of a cash account without cheque mark named (CAIXA_SEM_MARCA)
    // and grouped apart from the marked ones.
    const QString emConta = filled(kPagamentosRamo, {{"CONTA", "A.CONTA"},
                                                     {"CAIXA_SEM_MARCA", "CAST(NULL AS VARCHAR(20))"},
                                                     {"CONTAS", "NOT {CONTA_CAIXA:D}"},
                                                     {"GRUPO_CAIXA", ""}});
    const QString emCaixa =
        filled(kPagamentosRamo, {{"CONTA", "CAST('000000000000' AS VARCHAR(12)) AS CONTA"},
                                 {"CAIXA_SEM_MARCA", "MAX(IIF({MARCA:A.CHEQN} IS NULL, A.CONTA, NULL))"},
                                 {"CONTAS", "{CONTA_CAIXA:D} AND ({MARCA:A.CHEQN} IS DISTINCT FROM 'DESCONTO')"},
                                 {"GRUPO_CAIXA", ", IIF({MARCA:A.CHEQN} IS NULL, 1, 0)"}});
    return filled(kPagamentosShape, {{"EM_CONTA", emConta},
                                     {"EM_CAIXA", emCaixa},
                                     {"PAGAMENTO", p.payment},
                                     {"FONTE", p.source},
                                     {"TIPOCONTA", p.accountType},
                                     {"COMPLEMENTO", p.complement},
                                     {"LIQUIDACAO", p.liquidation},
                                     {"SEM_VINCULO", p.linkMissing},
                                     {"JUNCOES", p.joins},
                                     {"GRUPO", p.groups},
                                     {"ORDEM", p.order}})
        .toStdString();
}

} // namespace

const char* pagamentos2026()
{
    // The source's use indicator, source and complement of the federal
    // table (FONTE_STN) where the commitment has them.
    static const std::string sql =
        pagamentosQuery({"A.NUMSUB", kFonte2026, kTipoConta2026, kComplemento2026, "", "", kJuncoesCnpj,
                         kGrupo2026, kOrdem2026});
    return sql.c_str();
}

const char* pagamentos2025()
{
    static const std::string sql = pagamentosQuery(
        {"A.NUMSUB", kFonte2025, kTipoConta2026, kComplemento2025, "", "", kJuncoesCnpj, kGrupo2026, kOrdem2026});
    return sql.c_str();
}

const char* pagamentos2022()
{
    static const std::string sql = pagamentosQuery(
        {"A.NUMSUB", kFonte2025, kTipoConta2022, kComplemento2025, "", "", kJuncoesCnpj, kGrupo2026, kOrdem2026});
    return sql.c_str();
}

const char* pagamentos2021()
{
    // The order's sequence is the key, the court's source of the account
    // detail's link the source.
    static const std::string sql = pagamentosQuery(
        {"A.ORDPGSEQ AS ID", "V.VINCODIGO_TCE,", kTipoConta2021, "", "\n     MIN(A.NUMSUB) AS NUMSUB,",
         "     MAX(IIF(W.CONTA IS NOT NULL AND V.VINGRUPO IS NULL,\n"
         "     IIF(W.VINGRUPO IS NULL AND W.VINCODIGO IS NULL, '',\n"
         "     COALESCE(W.VINGRUPO, '') || '.' || COALESCE(W.VINCODIGO, '')), NULL)) AS SEM_VINCULO,\n",
         " LEFT JOIN {REGISTRO:VINCODIGO} V ON V.VINGRUPO = W.VINGRUPO AND V.VINCODIGO = W.VINCODIGO\n",
         "1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13", "9, 10, 11, 12, 13, 26, 14"});
    return sql.c_str();
}

// The cheque of a payment order (the first one that is not a discount).
const char* const kCheque = "SELECT K.CHEQN FROM CHEQORD K WHERE {MARCA:K.CHEQN} <> 'DESCON' AND K.ORDPG = :ORDPG";

// ------------------------------------------------------- payment reversals

// Payment reversals, every year: the shares with a negative value of the
// commitments of earlier exercises, on the carried-over appropriations or on
// budget ones, as the payments. A deposit returned by a dated commitment of
// the exercise on a carried-over appropriation is an extra-budget expense,
// and so is the reversal of its payment: the extra-budget reversals send
// it, never both files; an undated one is carried over ({EMPENHO_ANTERIOR})
// and refused here (EMPENHO_SEM_DATA). The creditor, the
// appropriation and the bank account are looked up, not required: a reversal
// of a commitment of an earlier exercise whose register row is missing is
// named (SEM_FORNECEDOR, SEM_DOTACAO, SEM_CONTA) and refused, not dropped
// with its money; so is one whose payment order is not given or gone
// (SEM_ORDEM), as the budget reversals refuse it (the order joined as
// required left it out of a file "Gerado com Sucesso"). From 2022 a share
// that names no commitment number or no registered liquidation (both keys of
// the record) is refused the same way (SEM_EMPENHO, SEM_LIQUIDACAO). The
// records come in a fixed order, as the payments': by entity, then the
// record's key (the commitment's year, unit and number, the liquidation, the
// share's sequence or item), never the engine's within one liquidation
// number. 2020 and 2021 read the order's sequence and text, and the
// account's source link, which the record does not hold, is only looked up:
// an account without it left the reversal and its money out of the file.
namespace {

const char* const kEstornoPagamentoShape = R"SQL( SELECT DISTINCT {COLUNAS},
     IIF(D.CODIF IS NULL, COALESCE(CAST(B.CODIF AS VARCHAR(20)), ''), NULL) AS SEM_FORNECEDOR,
     IIF(A.CONTA IS NOT NULL AND E.CONTA IS NULL, A.CONTA, IIF(A.CONTA IS NULL, '', NULL)) AS SEM_CONTA,
     IIF(C.FICHA IS NULL, COALESCE(CAST(B.FICHA AS VARCHAR(20)), ''), NULL) AS SEM_DOTACAO,
     IIF(W.ORDPG IS NULL, COALESCE(CAST(A.ORDPG AS VARCHAR(20)), ''), NULL) AS SEM_ORDEM,
     {DOTACAO_SEM_CONTA_CONTABIL:C} AS DOTACAO_SEM_CONTA_CONTABIL,
     {DOTACAO_TIPO_INVALIDO:C} AS DOTACAO_TIPO_INVALIDO, {DOTACAO_SEM_ENTIDADE:C} AS DOTACAO_SEM_ENTIDADE,
     IIF(B.PKEMP IS NULL, COALESCE(CAST(A.PKEMP AS VARCHAR(20)), ''),
     IIF({NUMERO_DO_EMPENHO:A,B} IS NULL, '', NULL)) AS SEM_EMPENHO,{SEM_LIQUIDACAO}
     {EMPENHO_SEM_UNIDADE:B,C} AS SEM_UNIDADE,
     {EMPENHO_SEM_DATA:B} AS EMPENHO_SEM_DATA, A.PKEMP AS PKEMP_LANCADO
 FROM RATEIO_PAGAMENTO A
 LEFT JOIN DESPES B ON B.PKEMP = A.PKEMP
 LEFT JOIN DESFOR D ON D.CODIF = B.CODIF
 LEFT JOIN DESDIS C ON C.FICHA = B.FICHA
 LEFT JOIN DESCON E ON E.CONTA = A.CONTA
 LEFT JOIN ORDPAG W ON W.ORDPG = A.ORDPG
{JUNCAO_VINCULO} WHERE (A.DTLAN >= :DATAINICIAL AND A.DTLAN < :DIASEGUINTE)
 AND (A.VALOR < 0)
 AND ((({DOTACAO_RESTOS:B,C} OR {DOTACAO_ORDINARIA:C})
 AND {EMPENHO_ANTERIOR:B,C}) OR B.PKEMP IS NULL) {ENTIDADES}
 ORDER BY {ORDEM}
)SQL";

// From 2022: the liquidation the share names missing from its register
// (its number; an empty text when the share names none).
const char* const kSemLiquidacao = R"SQL(
     IIF(A.NUMSUB IS NULL, '',
     IIF(EXISTS(SELECT 1 FROM DESSUB X WHERE X.PKEMP = A.PKEMP AND X.NUMSUB = A.NUMSUB), NULL,
     CAST(A.NUMSUB AS VARCHAR(20)))) AS SEM_LIQUIDACAO,)SQL";

// The record's columns of 2022 to 2024, with the order's sequence before
// the share's item, and of 2025 and 2026, with the item alone.
const char* const kEstornoPagamentoSequencia =
    "A.EMPRESA, {UNIDADE_DO_EMPENHO:B,C} AS UNIDADE, EXTRACT(YEAR FROM B.DATAE) ANOEMP, {NUMERO_DO_EMPENHO:A,B} AS NEMPG, A.NUMSUB, {PARCELA_ESTORNADA:A,RATEIO_PAGAMENTO} AS VALOR,\n"
    "     A.DTLAN, A.ORDPGSEQ, B.PRODU, A.ITEM, A.ORDPG";
const char* const kEstornoPagamentoItem =
    "A.EMPRESA, {UNIDADE_DO_EMPENHO:B,C} AS UNIDADE, EXTRACT(YEAR FROM B.DATAE) ANOEMP, {NUMERO_DO_EMPENHO:A,B} AS NEMPG, A.NUMSUB, {PARCELA_ESTORNADA:A,RATEIO_PAGAMENTO} AS VALOR,\n"
    "     A.DTLAN, A.ITEM, B.PRODU, A.ORDPG";

std::string estornoPagamentoQuery(const char* columns, const char* missingLiquidation, const char* linkJoin,
                                  const char* order)
{
    return filled(kEstornoPagamentoShape, {{"COLUNAS", columns},
                                           {"SEM_LIQUIDACAO", missingLiquidation},
                                           {"JUNCAO_VINCULO", linkJoin},
                                           {"ORDEM", order}})
        .toStdString();
}

} // namespace

const char* estornoPagamento2026()
{
    static const std::string sql =
        estornoPagamentoQuery(kEstornoPagamentoItem, kSemLiquidacao, "", "1, 3, 2, 4, 5, 8, 7, 6");
    return sql.c_str();
}

const char* estornoPagamento2024()
{
    static const std::string sql =
        estornoPagamentoQuery(kEstornoPagamentoSequencia, kSemLiquidacao, "", "1, 3, 2, 4, 5, 8, 7, 10, 6");
    return sql.c_str();
}

const char* estornoPagamento2021()
{
    // 2020 and 2021: the order's sequence and text, the account's link.
    static const std::string sql = estornoPagamentoQuery(
        R"SQL(A.ID, A.ORDPG, A.ITEM, A.PKEMP, {NUMERO_DO_EMPENHO:A,B} AS NEMPG,
     A.NUMSUB, A.DESCO, A.ANULA, A.CONTA, A.CHEQN, {PARCELA_ESTORNADA:A,RATEIO_PAGAMENTO} AS VALOR, A.DTLAN, A.EMPRESA, {UNIDADE_DO_EMPENHO:B,C} AS UNIDADE,
     E.BALCO, E.EMPRESA AS EMPRESA_CONTA, W.ORDPGSEQ,
     CASE WHEN A.NUMSUB = 0 THEN B.DOCUM
     ELSE (SELECT FIRST 1 X.DOC FROM DESSUB X WHERE X.PKEMP = A.PKEMP AND X.NUMSUB = A.NUMSUB) END AS NRNOTA,
     G.VINCODIGO_TCE, W.PRODU)SQL",
        "", " LEFT JOIN {REGISTRO:VINCODIGO} G ON E.VINGRUPO = G.VINGRUPO AND E.VINCODIGO = G.VINCODIGO\n",
        "13, 14, 5, 1, 17, 12, 3");
    return sql.c_str();
}

// ----------------------------------------------------------- cancellations

// Cancellations, every year. The appropriation is looked up, not
// required: a cancellation of a commitment of an earlier exercise whose
// appropriation row is missing cannot be told carried over or not, and is
// named in SEM_DOTACAO and refused, not dropped with its money.
// A cancellation belongs here or to the exercise's annulments (Estorno) by
// the cancelled commitment's exercise: on the carried-over appropriations
// when the cancelled commitment is of an earlier exercise or gone (a
// commitment of the exercise on a 3211 appropriation marked extra-budget is
// a deposit returned, no file's commitment); on a budget appropriation (or
// none) when the cancelled commitment is of an earlier exercise (without it, on a budget appropriation it is
// the exercise's, without appropriation it is named here). The annulments
// take exactly the others. The unit is the cancellation row's own of the
// commitment's exercise, else its appropriation's ({UNIDADE_DO_EMPENHO}).
const char* const kCancelamento = R"SQL( SELECT B.EMPRESA, {UNIDADE_DO_EMPENHO:A,B} AS UNIDADE,
 E.NEMPG AS NUMEST, E.DATAE, E.DTLIQ,
 A.PKEMP, A.NEMPG, A.DATAE AS DATAEST, A.VADEM, A.PRODU, A.DTLIQ AS DTLIQEST,
 IIF(B.FICHA IS NULL, COALESCE(CAST(A.FICHA AS VARCHAR(20)), ''), NULL) AS SEM_DOTACAO,
     {DOTACAO_SEM_CONTA_CONTABIL:B} AS DOTACAO_SEM_CONTA_CONTABIL,
     {DOTACAO_TIPO_INVALIDO:B} AS DOTACAO_TIPO_INVALIDO, {DOTACAO_SEM_ENTIDADE:B} AS DOTACAO_SEM_ENTIDADE,
     {EMPENHO_SEM_UNIDADE:A,B} AS SEM_UNIDADE,
     IIF(E.PKEMP IS NOT NULL AND {CODIGO:E.NEMPG} IS NULL, CAST(E.PKEMP AS VARCHAR(20)),
     NULL) AS EMPENHO_SEM_NUMERO, {EMPENHO_SEM_DATA:E} AS EMPENHO_SEM_DATA
 FROM DESPES A
 LEFT JOIN DESDIS B ON B.FICHA = A.FICHA
 LEFT JOIN DESPES E ON E.PKEMP = {EMPENHO_ANULADO:A}
 WHERE A.VADEM < 0
 AND (A.DATAE >= :DATAINICIAL AND A.DATAE < :DIASEGUINTE){ENTIDADES}
 AND ({DOTACAO_RESTOS:E,B} OR (E.PKEMP IS NULL AND {CONTA_DE_RESTOS:B})
     OR ({DOTACAO_ORDINARIA:B} AND {EMPENHO_ANTERIOR:E,B}))
)SQL";

// -------------------------------------------- retentions and their reversals

// Retentions and their reversals, every year: the revenue entries of the
// period of the commitments carried over (a positive value retains, a
// negative one reverses). The commitment's appropriation is looked up, not
// required; so is the revenue line (a retention whose line is missing is
// refused, named in SEM_FICHA_RECEITA, or in 2020 and 2021 whose revenue
// code is missing from its register or not named, SEM_RECEITA: the inner
// join dropped it with its money). An entry whose appropriation row is
// missing cannot say whether it is carried over; that of a commitment of an
// earlier exercise may be, and stays in the file named in SEM_DOTACAO,
// refused, never dropped with its money. The unit is the commitment's
// ({UNIDADE_DO_EMPENHO}: a unit without register row is no unit 00000; one
// that neither the commitment nor its appropriation names is refused,
// SEM_UNIDADE).
//
// Every file reads its entries through one shape (kLancamentosShape), the
// year's columns put in; the reversals, and the retentions of 2026, are
// summed by their record's columns (kSomadosShape), the reversal entries
// alone (a new retention of the same liquidation on the same day, through
// the same order or, 2026, without history, fell in the reversal's group
// and took it out of the file, while the retentions file sends it); a
// summed record names the entries it adds (LEDGER_KEYS) for the run's
// ledger.
namespace {

const char* const kLancamentosShape = R"SQL( SELECT {COLUNAS},
     IIF(C.FICHA IS NULL, COALESCE(CAST(B.FICHA AS VARCHAR(20)), ''), NULL) AS SEM_DOTACAO,
     {DOTACAO_SEM_CONTA_CONTABIL:C} AS DOTACAO_SEM_CONTA_CONTABIL,
     {DOTACAO_TIPO_INVALIDO:C} AS DOTACAO_TIPO_INVALIDO, {DOTACAO_SEM_ENTIDADE:C} AS DOTACAO_SEM_ENTIDADE,
     {EMPENHO_SEM_UNIDADE:B,C} AS SEM_UNIDADE,
     {EMPENHO_SEM_DATA:B} AS EMPENHO_SEM_DATA,{SEM_RECEITA}
     IIF(B.PKEMP IS NULL, COALESCE(CAST(A.PKEMP AS VARCHAR(20)), ''), NULL) AS SEM_EMPENHO,
     A.PKEMP AS PKEMP_LANCADO, A.NLANC AS NLANC_LANCADO
 FROM RECEIT A
 LEFT JOIN DESPES B ON B.PKEMP = A.PKEMP
{JUNCAO_ORDEM} LEFT JOIN DESDIS C ON C.FICHA = B.FICHA
 LEFT JOIN {REGISTRO:RECDIS} D ON D.FICHA = A.FICHA
{JUNCAO_RECEITA} WHERE (A.DTLAN >= :DATAINICIAL AND A.DTLAN < :DIASEGUINTE){ENTIDADES}
 AND ({DOTACAO_RESTOS:B,C} OR ({DOTACAO_ORDINARIA:C} AND {EMPENHO_ANTERIOR:B,C})
     OR (B.PKEMP IS NULL AND (A.PKEMP IS NOT NULL OR A.NUMSUB IS NOT NULL)))
 AND {VALOR}
)SQL";

const char* const kSomadosShape = R"SQL( SELECT EMPRESA, UNIDADE, NEMPG, {CHAVES}, SUM(ROUND(VAREC, 2)) AS VAREC,
     MAX(SEM_DOTACAO) AS SEM_DOTACAO, MAX(DOTACAO_SEM_CONTA_CONTABIL) AS DOTACAO_SEM_CONTA_CONTABIL,
     MAX(DOTACAO_TIPO_INVALIDO) AS DOTACAO_TIPO_INVALIDO, MAX(DOTACAO_SEM_ENTIDADE) AS DOTACAO_SEM_ENTIDADE,
     MAX(SEM_UNIDADE) AS SEM_UNIDADE,
     MAX(EMPENHO_SEM_DATA) AS EMPENHO_SEM_DATA, MAX(SEM_EMPENHO) AS SEM_EMPENHO,
     PKEMP_LANCADO, MIN(NLANC_LANCADO) AS NLANC_LANCADO, LIST(NLANC_LANCADO) AS LEDGER_KEYS{MARCAS}
 FROM ({LANCAMENTOS}) R
 GROUP BY EMPRESA, UNIDADE, NEMPG, PKEMP_LANCADO, {CHAVES}
{FIM})SQL";

struct LancamentosPieces {
    QString columns;                 // the record's columns, before the marks
    const char* revenueMissing = ""; // the revenue line (or code) missing from its register
    const char* orderJoins = "";     // the credit order and its payment order
    const char* revenueJoins = "";   // the registers looked up after the revenue line
};

QString lancamentos(const LancamentosPieces& p, const char* amount)
{
    return filled(kLancamentosShape, {{"COLUNAS", p.columns},
                                      {"SEM_RECEITA", p.revenueMissing},
                                      {"JUNCAO_ORDEM", p.orderJoins},
                                      {"JUNCAO_RECEITA", p.revenueJoins},
                                      {"VALOR", amount}});
}

std::string somados(const QString& entries, const char* keys, const char* marks, const char* end)
{
    return filled(kSomadosShape, {{"LANCAMENTOS", entries}, {"CHAVES", keys}, {"MARCAS", marks}, {"FIM", end}})
        .toStdString();
}

const char* const kRetencao = "A.VAREC > 0";
const char* const kEstorno = "A.VAREC < 0";
const char* const kEstornoSomado = " HAVING SUM(ROUND(VAREC, 2)) < 0\n";
const char* const kSemFichaReceita =
    "\n     IIF(D.FICHA IS NULL, COALESCE(CAST(A.FICHA AS VARCHAR(20)), ''), NULL) AS SEM_FICHA_RECEITA,";
const char* const kSomaSemFichaReceita = ",\n     MAX(SEM_FICHA_RECEITA) AS SEM_FICHA_RECEITA";

// The retentions' columns, 2022 to 2026.
const char* const kRetencaoColunas = "C.EMPRESA, {UNIDADE_DO_EMPENHO:B,C} AS UNIDADE, B.NEMPG, A.NUMSUB, B.DATAE,\n"
                                     "     A.VAREC AS VAREC, {TIPO_RET}";

// The retention's type: the revenue line's own, else "other" (5); 2024
// and 2025 by the revenue code first; 2026 by the court's ledger code
// and the revenue code where the line names none.
const char* const kTipoRetencao2023 = "COALESCE({CODIGO:D.TIPO_RET_PB}, '5') TIPO_RET";
const char* const kTipoRetencao2026 = R"SQL(COALESCE({CODIGO:D.TIPO_RET_PB},
     CASE WHEN D.BALCO_TCE LIKE '2188_0108%' THEN '1'
     WHEN D.CODRE LIKE '1114.51%' THEN '1' WHEN D.BALCO_TCE LIKE '2188_0104%' THEN '2'
     WHEN D.CODRE LIKE '1113.03%' THEN '2' WHEN D.BALCO_TCE LIKE '2188_0102%' THEN '3'
     WHEN D.BALCO_TCE LIKE '2188_0101%' THEN '4' WHEN D.BALCO_TCE LIKE '2188_0115%' THEN '6'
     WHEN D.BALCO_TCE LIKE '2188_0110%' THEN '7' ELSE '5' END) TIPO_RET)SQL";

// The payment's sequence of a retention or a reversal: the first share of
// its liquidation, one that is not a discount before one that is (joined
// to the shares, every entry was counted once per share).
const char* const kPrimeiraParcela = R"SQL((SELECT FIRST 1 R.ORDPGSEQ FROM RATEIO_PAGAMENTO R
     WHERE R.PKEMP = A.PKEMP AND R.NUMSUB = A.NUMSUB
     ORDER BY IIF({MARCA:R.CHEQN} IS DISTINCT FROM 'DESCONTO', 0, 1), R.ORDPGSEQ))SQL";

} // namespace

const char* retencao2026()
{
    // Summed by the record's columns, in their order.
    static const std::string sql =
        somados(lancamentos({filled(kRetencaoColunas, {{"TIPO_RET", kTipoRetencao2026}}), kSemFichaReceita}, kRetencao),
                "NUMSUB, DATAE, TIPO_RET", kSomaSemFichaReceita, " ORDER BY 1, 2, 3, 4, 5, 6\n");
    return sql.c_str();
}

const char* retencao2025()
{
    static const std::string sql =
        lancamentos({filled(kRetencaoColunas, {{"TIPO_RET", R"SQL(CASE WHEN D.CODRE LIKE '1114%' THEN 1
     WHEN D.CODRE LIKE '1113%' THEN 2 ELSE COALESCE({CODIGO:D.TIPO_RET_PB}, '5') END TIPO_RET)SQL"}}),
                     kSemFichaReceita},
                    kRetencao)
            .toStdString();
    return sql.c_str();
}

const char* retencao2023()
{
    static const std::string sql =
        lancamentos({filled(kRetencaoColunas, {{"TIPO_RET", kTipoRetencao2023}}), kSemFichaReceita}, kRetencao)
            .toStdString();
    return sql.c_str();
}

const char* retencao2021()
{
    // The type by the revenue line's court ledger code, then by its revenue
    // code; the payment's sequence, the one no discount share of its amount
    // names, as its reversal takes it.
    static const std::string sql =
        lancamentos({filled(R"SQL(A.FICHA, C.EMPRESA, {UNIDADE_DO_EMPENHO:B,C} AS UNIDADE, B.NEMPG, A.PKEMP,
     B.DATAE, A.NLANC, A.NUMSUB, A.VAREC AS VAREC, E.NOMRE, {PRIMEIRA_PARCELA} AS ORDPGSEQ,
     CASE WHEN upper(d.balco_tce) like '218810108' THEN 1
     WHEN upper(d.balco_tce) like '218810104' THEN 2
     WHEN upper(d.balco_tce) like '218810102' THEN 3
     WHEN upper(E.CODRE) like '1118.02.3%' THEN 1
     WHEN upper(E.CODRE) like '1113.03.%' THEN 2
     ELSE 5 END AS TIPO_RET)SQL",
                            {{"PRIMEIRA_PARCELA", kPrimeiraParcela}}),
                     "\n     IIF(E.CODRE IS NULL, COALESCE(D.CODRE, ''), NULL) AS SEM_RECEITA,", "",
                     " LEFT JOIN {REGISTRO:RECTAB} E ON E.CODRE = D.CODRE\n"},
                    kRetencao)
            .toStdString();
    return sql.c_str();
}

const char* estornoRetencao2026()
{
    // The liquidation the reversal annuls (NUMSUBA) beside its own.
    static const std::string sql = somados(
        lancamentos({filled(R"SQL(C.EMPRESA, {UNIDADE_DO_EMPENHO:B,C} AS UNIDADE, B.NEMPG,
     COALESCE(S.NUMSUBA, A.NUMSUB) AS NUMSUBA, A.NUMSUB, B.DATAE, A.HISTO AS HISTORICO,
     CAST(A.DTLAN AS DATE) AS DTLAN, {TIPO_RET}, A.VAREC)SQL",
                            {{"TIPO_RET", kTipoRetencao2026}}),
                     kSemFichaReceita, "", " LEFT JOIN DESSUB S ON S.PKEMP = A.PKEMP AND S.NUMSUB = A.NUMSUB\n"},
                    kEstorno),
        "NUMSUBA, NUMSUB, DATAE, HISTORICO, DTLAN, TIPO_RET", kSomaSemFichaReceita, kEstornoSomado);
    return sql.c_str();
}

const char* estornoRetencao2025()
{
    // 2024 and 2025: the liquidation of the annulled order's retentions
    // (the lowest, should there be several) and the first sequence of the
    // liquidation's shares that are not a discount (a share without cheque
    // is none). Joined to every share and every retention of the annulled
    // order, each reversal was counted once per pair. A reversal entered on
    // an order that annuls none (a retention taken back on its own order),
    // or on one whose retentions can no longer be found (the credit order
    // or its link to the order missing), is its own liquidation's: left
    // out, its money was lost. So was a reversal of a liquidation without a
    // payment share, whose sequence is a key field: it is refused with its
    // amount (LIQUIDACAO_SEM_PAGAMENTO).
    static const std::string sql = somados(
        lancamentos({R"SQL(C.EMPRESA, {UNIDADE_DO_EMPENHO:B,C} AS UNIDADE, B.NEMPG,
     COALESCE((SELECT MIN(A1.NUMSUB) FROM ORDCRE O1 INNER JOIN RECEIT A1 ON A1.ORDCRE = O1.ORDCRE
     WHERE O1.ORDPG = W.ORDPG_ANULA), A.NUMSUB) AS NUMSUB, B.DATAE, W.PRODU AS HISTORICO,
     (SELECT MIN(P.ORDPGSEQ) FROM RATEIO_PAGAMENTO P WHERE P.PKEMP = A.PKEMP AND P.NUMSUB = A.NUMSUB
     AND {MARCA:P.CHEQN} IS DISTINCT FROM 'DESCONTO') AS ORDPGSEQ, CAST(A.DTLAN AS DATE) AS DTLAN,
     CASE WHEN D.CODRE LIKE '1114%' THEN '1' WHEN D.CODRE LIKE '1113%' THEN '2'
     ELSE COALESCE({CODIGO:D.TIPO_RET_PB}, '5') END TIPO_RET, A.VAREC)SQL",
                     "", " LEFT JOIN {REGISTRO:ORDCRE} O ON O.ORDCRE = A.ORDCRE\n"
                         " LEFT JOIN ORDPAG W ON W.ORDPG = O.ORDPG\n"},
                    kEstorno),
        "NUMSUB, DATAE, HISTORICO, ORDPGSEQ, DTLAN, TIPO_RET",
        ",\n     IIF(ORDPGSEQ IS NULL, COALESCE(CAST(NUMSUB AS VARCHAR(20)), ''), NULL) AS LIQUIDACAO_SEM_PAGAMENTO",
        kEstornoSomado);
    return sql.c_str();
}

const char* estornoRetencao2023()
{
    // 2022 and 2023: the commitment's history; the credit order and its
    // payment order are not required: a reversal entered without them
    // (taken back the day it was retained) was dropped with its money.
    static const std::string sql = somados(
        lancamentos({filled(R"SQL(C.EMPRESA, {UNIDADE_DO_EMPENHO:B,C} AS UNIDADE, B.NEMPG, A.NUMSUB, B.DATAE,
     B.HISTO AS HISTORICO, {PRIMEIRA_PARCELA} AS ORDPGSEQ, CAST(A.DTLAN AS DATE) AS DTLAN, {TIPO_RET},
     A.VAREC)SQL",
                            {{"PRIMEIRA_PARCELA", kPrimeiraParcela}, {"TIPO_RET", kTipoRetencao2023}})},
                    kEstorno),
        "NUMSUB, DATAE, HISTORICO, ORDPGSEQ, DTLAN, TIPO_RET", "", kEstornoSomado);
    return sql.c_str();
}

const char* estornoRetencao2021()
{
    // 2020 and 2021: the sequence of the credit order's payment order; a
    // reversal without credit order (taken back the day it was retained),
    // dropped with its money by the join, takes the first share of its
    // liquidation, as from 2022.
    static const std::string sql = somados(
        lancamentos({filled(R"SQL(C.EMPRESA, {UNIDADE_DO_EMPENHO:B,C} AS UNIDADE, B.NEMPG, A.PKEMP, B.DATAE,
     B.HISTO AS HISTORICO, COALESCE(P.ORDPGSEQ, {PRIMEIRA_PARCELA}) AS ORDPGSEQ,
     CAST(A.DTLAN AS DATE) AS DTLAN,
     CASE WHEN upper(d.balco_tce) like '218810108' THEN 1
     WHEN upper(d.balco_tce) like '218810104' THEN 2
     WHEN upper(d.balco_tce) like '218810102' THEN 3
     ELSE 5 END AS TIPO_RET, A.VAREC)SQL",
                            {{"PRIMEIRA_PARCELA", kPrimeiraParcela}}),
                     "", " LEFT JOIN {REGISTRO:ORDCRE} O ON O.ORDCRE = A.ORDCRE\n"
                         " LEFT JOIN ORDPAG P ON P.ORDPG = O.ORDPG\n"},
                    kEstorno),
        "PKEMP, DATAE, HISTORICO, ORDPGSEQ, DTLAN, TIPO_RET", "", kEstornoSomado);
    return sql.c_str();
}

// The sequences of the retained shares of the retentions, 2020 and 2021:
// the 'DESCONTO' shares of the period, a retention's being the first of its
// commitment with the same amount.
const char* const kRetencaoSequencias = R"SQL( SELECT R.PKEMP, R.VALOR, R.ORDPGSEQ AS ID FROM RATEIO_PAGAMENTO R
 WHERE (R.DTLAN >= :DATAINICIAL AND R.DTLAN < :DIASEGUINTE)
 AND {MARCA:R.CHEQN} = 'DESCONTO'
)SQL";

// The revenue code of the first revenue entry of a commitment (2020 and
// 2021 retention reversals).
const char* const kEstornoRetencaoCodigo = R"SQL( SELECT D.CODRE FROM RECEIT A
 LEFT JOIN {REGISTRO:RECDIS} D ON D.FICHA = A.FICHA
 WHERE A.PKEMP = :PKEMP
)SQL";

// ------------------------------------------------------------ liquidations

// Liquidations and their reversals, 2022 to 2026: each liquidation (each
// reversal) is summed first, its rows of the period, then joined with its
// invoices: one row per distinct invoice, each with the whole value, so an
// invoice row stored twice counts once. The commitment's key stays in the
// row so that two liquidations that read alike are never taken for one.
// The commitment's nature of the previous exercise and its supplier are
// looked up, not required: a liquidation whose register row is missing is
// named in SEM_NATUREZA / SEM_FORNECEDOR and refused, not dropped. So is the
// appropriation (SEM_DOTACAO): without its row a liquidation of a commitment
// of an earlier exercise cannot be told carried over or not, and is refused
// here (on the appropriations the file reads by the commitment's own number,
// where it has them) rather than dropped with its money.
//
// Each year's text is the one shape below with its pieces put in (as the
// expenditure payments are), so the years differ only where their layouts
// do: the supplier looked up (not in 2026), and, of the carried-over
// appropriations, those not processed (RPROC, from 2025) or the commitment's
// own number in 8000 to 8999 (up to 2024). An appropriation of the 3211
// accounts is a carried-over one whatever its extra-budget mark (a mark not
// given, NULL or blank, reads as a budget one's), so it is told by those
// conditions too: read as a budget appropriation, the liquidations of its
// processed commitments were sent. The liquidations of a commitment
// of an earlier exercise on a budget appropriation are here in every year,
// with the nature of the earlier exercise or, when the commitment names
// none, its own. The liquidations are told carried over or not first, in the
// derived table X, and the nature, the supplier and the invoice are looked
// up for those alone: with the appropriation's condition after every join
// the engine looked the invoice up for every liquidation of the month.
namespace {

// The shape of the carried-over liquidations and their reversals, 2022 to
// 2026; its slots are where the years and the two files differ.
const char* const kLiquidacaoShape = R"SQL( SELECT DISTINCT X.EMPRESA, X.UNIDADE, X.ANOEMP, {CHAVES}N.NOTA,
     N.SERIE, N.DTLAN, Y.COD_TCE AS CATEC, X.TCMCE_TIPOFOLHA,
 COALESCE(N.VALOR, 0) AS VALOR, COALESCE( SUBSTRING(N.TIPO_PB
 FROM 1 FOR 2), '00') AS TIPONOTA, N.NFE_CHAVE_ACESSO AS CHAVENFE, X.VADEM, X.PKEMP,
{SEM_FORNECEDOR} IIF(Y.CATEC IS NULL, COALESCE(X.CATEC_ANT, ''), NULL) AS SEM_NATUREZA, X.SEM_DOTACAO,
    X.DOTACAO_SEM_CONTA_CONTABIL, X.DOTACAO_TIPO_INVALIDO, X.DOTACAO_SEM_ENTIDADE,
    X.DOTACAO_SEM_PROCESSAMENTO, X.SEM_UNIDADE, X.EMPENHO_SEM_DATA, X.SEM_EMPENHO,
    X.DOTACAO_DE_RESTOS_ORCAMENTARIA, X.DOTACAO_FORA_DA_FAIXA
 FROM (SELECT B.EMPRESA, {UNIDADE_DO_EMPENHO:P,B} AS UNIDADE, EXTRACT (YEAR
 FROM P.DATAE) AS ANOEMP, P.NEMPG, P.FICHA, COALESCE(NULLIF(P.CATEC_ANT, ''), P.CATEC) AS CATEC_ANT, P.CODIF,
     {MOVIMENTO}A.TCMCE_TIPOFOLHA, A.VADEM, A.PKEMP,
 IIF(B.FICHA IS NULL, COALESCE(CAST(P.FICHA AS VARCHAR(20)), ''), NULL) AS SEM_DOTACAO,
     {DOTACAO_SEM_CONTA_CONTABIL:B} AS DOTACAO_SEM_CONTA_CONTABIL,
     {DOTACAO_TIPO_INVALIDO:B} AS DOTACAO_TIPO_INVALIDO, {DOTACAO_SEM_ENTIDADE:B} AS DOTACAO_SEM_ENTIDADE,
     {SEM_PROCESSAMENTO} AS DOTACAO_SEM_PROCESSAMENTO,
     {EMPENHO_SEM_UNIDADE:P,B} AS SEM_UNIDADE,
     {EMPENHO_SEM_DATA:P} AS EMPENHO_SEM_DATA,
     IIF(P.PKEMP IS NULL, CAST(A.PKEMP AS VARCHAR(20)), NULL) AS SEM_EMPENHO,
     IIF({EMPENHO_DO_EXERCICIO_EM_RESTOS:P,B}, CAST(B.FICHA AS VARCHAR(20)), NULL) AS DOTACAO_DE_RESTOS_ORCAMENTARIA,
     {FORA_DA_FAIXA} AS DOTACAO_FORA_DA_FAIXA
{VALORES} LEFT JOIN DESPES P ON P.PKEMP = A.PKEMP
 LEFT JOIN DESDIS B ON B.FICHA = P.FICHA
 WHERE ((({DOTACAO_EXTRA:B} OR {CONTA_DE_RESTOS:B}) AND {DOTACAO_RESTOS:P,B}{NAO_PROCESSADAS}{FAIXA_PROPRIA})
 OR ({DOTACAO_ORDINARIA:B} AND NOT {CONTA_DE_RESTOS:B} AND {EMPENHO_ANTERIOR:P,B})
 OR {EMPENHO_DO_EXERCICIO_EM_RESTOS:P,B} OR P.PKEMP IS NULL) {ENTIDADES}) X
 LEFT JOIN {REGISTRO:TABCATEC} Y ON Y.CATEC = X.CATEC_ANT
{JUNCAO_FORNECEDOR} LEFT JOIN NOTA N ON N.PKEMP = X.PKEMP
 AND N.NUMSUB = X.NUMSUB
)SQL";

struct LiquidacaoPieces {
    const char* keys;            // the record's key columns
    const char* movement;        // the same, as the liquidation (reversal) gives them
    QString amounts;             // each liquidation (reversal) summed
    bool supplier;               // the supplier looked up (not in 2026)
    bool notProcessed;           // the appropriations not processed (from 2025)
    bool ownRange;               // the commitment's own number in 8000 to 8999 (up to 2024), below it refused
};

const char* const kLiquidacaoKeys = "X.NEMPG, X.FICHA, X.NUMSUB, X.DATAE, ";
const char* const kLiquidacaoMovement = "A.NUMSUB, A.DATAE, ";
const char* const kEstornoLiquidacaoKeys = "X.MOTIVO, X.NEMPG, X.FICHA, X.NUMSUB, X.NUMSUBA, X.DATAE, ";
const char* const kEstornoLiquidacaoMovement = "A.PRODU AS MOTIVO, A.NUMSUB, A.NUMSUBA, A.DATAE, ";
// Each liquidation (each reversal) of the period summed, its rows of a
// day; a reversal by its reason and (from 2022) by the liquidation it
// annuls, written as a positive amount.
const char* const kValoresShape = R"SQL( FROM (SELECT L.PKEMP, L.NUMSUB, {ANULADA}CAST(L.DATAE AS DATE) AS DATAE,
     {MOTIVO}L.TCMCE_TIPOFOLHA, SUM({PARTE}){SINAL} AS VADEM
 FROM VIEWLIQ L
 WHERE (L.DATAE >= :DATAINICIAL AND L.DATAE < :DIASEGUINTE)
 AND (L.VADEM {VALOR})
 GROUP BY L.PKEMP, L.NUMSUB, {ANULADA}CAST(L.DATAE AS DATE), {MOTIVO}L.TCMCE_TIPOFOLHA) A
)SQL";

QString liquidacoesSomadas()
{
    return filled(kValoresShape,
                  {{"ANULADA", ""}, {"MOTIVO", ""}, {"PARTE", "{PARCELA:L,VIEWLIQ}"}, {"SINAL", ""}, {"VALOR", "> 0"}});
}

QString estornosSomados(const char* annulled)
{
    return filled(kValoresShape,
                  {{"ANULADA", annulled}, {"MOTIVO", "L.PRODU, "}, {"PARTE", "{PARCELA_ESTORNADA:L,VIEWLIQ}"},
                   {"SINAL", " * -1"}, {"VALOR", "< 0"}});
}

const char* const kSupplierMissing =
    " IIF(C.CODIF IS NULL, COALESCE(CAST(X.CODIF AS VARCHAR(20)), ''), NULL) AS SEM_FORNECEDOR,\n";
const char* const kSupplierJoin = " LEFT JOIN DESFOR C ON C.CODIF = X.CODIF\n";
// The range names the carried-over appropriations by their number: from
// 9000 on, an appropriation of the 3211 accounts is none of these layouts'
// carried-over ones, and its liquidations and their reversals are no
// movement of these files (the 2025 layout on sends them). One numbered
// below 8000 is outside the range too, but no file takes its movements
// instead: they are kept and refused with their amounts
// (DOTACAO_FORA_DA_FAIXA, kBelowRange), never left out in silence. The
// range does not stand before the check of what an appropriation lacks
// either: an extra-budget one without ledger account, whatever its number,
// is kept to be refused with its amount (DOTACAO_SEM_CONTA_CONTABIL), as
// the payments of the same year and the later years' files refuse it.
const char* const kOwnRange = "\n AND (P.FICHA <= 8999 OR {CONTA_CONTABIL_NAO_INFORMADA:B})";
// A movement of a carried-over appropriation numbered below 8000: the
// appropriation's number. A commitment of the exercise on a 3211
// appropriation not marked extra-budget is refused for that
// (DOTACAO_DE_RESTOS_ORCAMENTARIA), and one without ledger account for its
// account, each once.
const char* const kBelowRange =
    "IIF(({DOTACAO_EXTRA:B} OR {CONTA_DE_RESTOS:B}) AND {DOTACAO_RESTOS:P,B} AND P.FICHA < 8000\n"
    "     AND NOT {CONTA_CONTABIL_NAO_INFORMADA:B} AND NOT {EMPENHO_DO_EXERCICIO_EM_RESTOS:P,B},\n"
    "     CAST(P.FICHA AS VARCHAR(20)), NULL)";
// The carried-over appropriations not processed (RPROC 'N', 'n'); one that
// does not say (RPROC NULL or blank), or says neither S nor N, holding a
// commitment of an earlier exercise is kept and its liquidations refused
// with their amounts (DOTACAO_SEM_PROCESSAMENTO), neither sent as not
// processed nor left out as processed.
const char* const kNotProcessed =
    " AND ({MARCA:B.RPROC} = 'N' OR ({MARCA:B.RPROC} IS DISTINCT FROM 'S' AND {EMPENHO_ANTERIOR:P,B}))";

std::string liquidacaoQuery(const LiquidacaoPieces& p)
{
    return filled(kLiquidacaoShape,
                  {{"CHAVES", p.keys},
                   {"MOVIMENTO", p.movement},
                   {"SEM_FORNECEDOR", p.supplier ? kSupplierMissing : ""},
                   {"VALORES", p.amounts},
                   {"JUNCAO_FORNECEDOR", p.supplier ? kSupplierJoin : ""},
                   {"SEM_PROCESSAMENTO",
                    p.notProcessed ? "{DOTACAO_SEM_PROCESSAMENTO:B}" : "CAST(NULL AS VARCHAR(20))"},
                   {"NAO_PROCESSADAS", p.notProcessed ? kNotProcessed : ""},
                   {"FAIXA_PROPRIA", p.ownRange ? kOwnRange : ""},
                   {"FORA_DA_FAIXA", p.ownRange ? kBelowRange : "CAST(NULL AS VARCHAR(20))"}})
        .toStdString();
}

} // namespace

const char* liquidacao2024()
{
    static const std::string sql =
        liquidacaoQuery({kLiquidacaoKeys, kLiquidacaoMovement, liquidacoesSomadas(), true, false, true});
    return sql.c_str();
}

const char* liquidacao2025()
{
    static const std::string sql =
        liquidacaoQuery({kLiquidacaoKeys, kLiquidacaoMovement, liquidacoesSomadas(), true, true, false});
    return sql.c_str();
}

const char* liquidacao2026()
{
    static const std::string sql =
        liquidacaoQuery({kLiquidacaoKeys, kLiquidacaoMovement, liquidacoesSomadas(), false, true, false});
    return sql.c_str();
}

const char* estornoLiquidacao2024()
{
    static const std::string sql =
        liquidacaoQuery({kEstornoLiquidacaoKeys, kEstornoLiquidacaoMovement, estornosSomados("L.NUMSUBA, "),
                         true, false, true});
    return sql.c_str();
}

const char* estornoLiquidacao2025()
{
    static const std::string sql =
        liquidacaoQuery({kEstornoLiquidacaoKeys, kEstornoLiquidacaoMovement, estornosSomados("L.NUMSUBA, "),
                         true, false, false});
    return sql.c_str();
}

const char* estornoLiquidacao2026()
{
    static const std::string sql =
        liquidacaoQuery({kEstornoLiquidacaoKeys, kEstornoLiquidacaoMovement, estornosSomados("L.NUMSUBA, "),
                         false, false, false});
    return sql.c_str();
}

// Liquidations, 2020 and 2021: budget appropriations whose ledger code is
// not the carried-over one, of commitments of an earlier exercise, or of
// commitments on appropriations 8000 to 8999 that name a nature of their
// earlier exercise (CATEC_ANT); summed before the invoices are joined, as
// from 2022. The exercise's liquidations take the others
// (kNotCarriedOverReversals), so the commitment's own columns tell the two
// files apart: a liquidation whose appropriation (SEM_DOTACAO) or nature
// (SEM_NATUREZA: that of the earlier exercise, else the commitment's own)
// is missing from its register is refused here, where it belongs, neither
// dropped nor sent as the exercise's. One whose commitment is gone is the
// exercise's files' alone to refuse: these years send no liquidation of
// the carried-over appropriations, which such a one may be.
namespace {

const char* const kLiquidacao2021Shape = R"SQL( SELECT DISTINCT B.EMPRESA, B.CODLO AS UNIDADE, {MOTIVO}P.NEMPG,
     P.FICHA, A.NUMSUB, A.DATAE, N.NOTA, N.SERIE, N.DTLAN, Y.COD_TCE AS CATEC, A.TCMCE_TIPOFOLHA,
 COALESCE(N.VALOR, 0) AS VALOR, COALESCE( SUBSTRING(N.TIPO_PB FROM 1 FOR 2), '00') AS TIPONOTA,
 N.NFE_CHAVE_ACESSO AS CHAVENFE, A.VADEM, A.PKEMP,
 IIF(C.CODIF IS NULL, COALESCE(CAST(P.CODIF AS VARCHAR(20)), ''), NULL) AS SEM_FORNECEDOR,
 IIF(Y.CATEC IS NULL, COALESCE(NULLIF(P.CATEC_ANT, ''), P.CATEC, ''), NULL) AS SEM_NATUREZA,
 IIF(B.FICHA IS NULL, COALESCE(CAST(P.FICHA AS VARCHAR(20)), ''), NULL) AS SEM_DOTACAO,
 {SEM_UNIDADE:B} AS SEM_UNIDADE, {DOTACAO_TIPO_INVALIDO:B} AS DOTACAO_TIPO_INVALIDO,
     {DOTACAO_SEM_ENTIDADE:B} AS DOTACAO_SEM_ENTIDADE,
     IIF({EMPENHO_DO_EXERCICIO_EM_RESTOS:P,B}, CAST(B.FICHA AS VARCHAR(20)), NULL) AS DOTACAO_DE_RESTOS_ORCAMENTARIA
{VALORES} INNER JOIN DESPES P ON P.PKEMP = A.PKEMP
 LEFT JOIN {REGISTRO:TABCATEC} Y ON Y.CATEC = COALESCE(NULLIF(P.CATEC_ANT, ''), P.CATEC)
 LEFT JOIN DESDIS B ON B.FICHA = P.FICHA
 LEFT JOIN DESFOR C ON C.CODIF = P.CODIF
 LEFT JOIN NOTA N ON N.PKEMP = A.PKEMP AND N.NUMSUB = A.NUMSUB
 WHERE (({DOTACAO_ORDINARIA:B} AND NOT {CONTA_DE_RESTOS:B}
 AND (((COALESCE(P.FICHA, 0) BETWEEN 8000 AND 8999) AND (COALESCE(P.CATEC_ANT, '') <> ''))
 OR {EMPENHO_ANTERIOR:P,B})) OR {EMPENHO_DO_EXERCICIO_EM_RESTOS:P,B}){ENTIDADES}
)SQL";

} // namespace

const char* liquidacao2021()
{
    static const std::string sql =
        filled(kLiquidacao2021Shape, {{"MOTIVO", ""}, {"VALORES", liquidacoesSomadas()}}).toStdString();
    return sql.c_str();
}

// Liquidation reversals, 2020 and 2021, as their liquidations, by their
// reason (as stored: the record's field cleans it, and two reasons that
// differ in case alone are two reversals, never one of them dropped).
const char* estornoLiquidacao2021()
{
    static const std::string sql =
        filled(kLiquidacao2021Shape, {{"MOTIVO", "A.PRODU AS MOTIVO, "}, {"VALORES", estornosSomados("")}})
            .toStdString();
    return sql.c_str();
}

// ----------------------------------- the register of commitments carried over

// Every year's register takes the commitments of earlier exercises alone
// ({EMPENHO_ANTERIOR:A,B}, the rule every file of a commitment's movements
// reads): the host's procedure may answer for every commitment still to
// pay, the exercise's own among them, and a commitment of the exercise is
// sent by "Empenhos.txt"; the court would count it twice. The one
// exception is the 2022 layout's register outside January, which the
// court defines as the budget's commitments still to pay at the period's
// end, whatever their exercise (a register it reads beside the
// commitments file, not a second file of movements). A row whose
// commitment is missing from its register cannot be told of either, and is
// kept to be refused with its amount (SEM_EMPENHO).

// The register, 2022 to 2026 (2022 outside January), takes the budget's
// commitments: an appropriation of the 3211 accounts holds the commitments
// carried over from before, whose movements the carried-over files send
// ({DOTACAO_RESTOS}) and which this register does not inscribe again,
// whatever its extra-budget mark says (left blank, it would read as a
// budget one here and as a carried-over one in those files). One row per
// commitment still to pay (a row the procedure gives twice is read once; a
// commitment missing from its register is kept and refused with its
// amount, SEM_EMPENHO). The rows are made distinct, in the order that
// also gives the file its order, on the narrow columns alone, with the
// commitment's key standing where its description stands in the list; the
// description and the names the codes already determine are joined after
// ({NOMES}: kInscritosNomes, the same for every year).
// Made distinct with them, every row carried its 2,000-character
// description and a dozen names through the engine's sort: some 50 MB of
// the engine's memory for a large municipality, for the same rows.
const char* const kInscritosNomes = R"SQL( left join DESPES A on A.PKEMP = X.PKEMP
 left join {REGISTRO:TABEMPRESA} D on D.EMPRESA = X.EMPRESA
 left join DESFOR C on C.CODIF = X.CODIF
 LEFT JOIN {REGISTRO:TABUNIDADE} E ON E.CODLO = X.CODLO_ANT
 LEFT JOIN {REGISTRO:TABFUNCAO} F ON F.FUNCAO = X.FUNCAO
 LEFT JOIN {REGISTRO:TABSUBFUNCAO} G ON G.SUBFUNCAO = X.SUBFUNCAO
 LEFT JOIN {REGISTRO:TABPROGRAMA} H ON H.PROGRAMA = X.PROGRAMA
 LEFT JOIN {REGISTRO:TABPROJATIV} I ON I.PROJATIV = X.PROJATIV
 LEFT join {REGISTRO:TABCATEGORIA} J on J.CATEGORIA = X.CATEGORIA
 LEFT JOIN {REGISTRO:TABGRUPO} K ON K.GRUPO = X.GRUPO
 LEFT JOIN {REGISTRO:TABMODALIDADE} L ON L.MODALIDADE = X.MODALIDADE
 LEFT JOIN {REGISTRO:TABELEMENTO} M ON M.ELEMENTO = X.ELEMENTO)SQL";

// The register, 2022 to 2026 (2022 outside January), one shape: the years
// differ by the sub-element's court code, the source of funds (the
// appropriation's group and code, or from 2026 the federal table,
// FONTE_STN, with its use indicator) and the source's name.
namespace {

// The commitment's classification as the register writes it: its budget
// unit's code ({UNIDADE_ORCAMENTARIA}: the unit of the exercise it was made
// in, or the appropriation's), the function, sub-function, programme and
// action of its functional code ({FUNCIONAL}), and the five parts of its
// nature (its own, else the appropriation's, else the earlier exercise's).
const char* const kClassificacao = R"SQL(substring({UNIDADE_ORCAMENTARIA} from 2 for 5) as CODLO,
     substring({FUNCIONAL} from 1 for 2) as FUNCAO, substring({FUNCIONAL} from 4 for 3) as SUBFUNCAO,
     substring({FUNCIONAL} from 8 for 4) as PROGRAMA, substring({FUNCIONAL} from 13 for 4) as PROJATIV,
     substring(coalesce(A.CATEC, B.CATEC, A.CATEC_ANT) from 1 for 1) as CATEGORIA,
     substring(coalesce(A.CATEC, B.CATEC, A.CATEC_ANT) from 3 for 1) as GRUPO,
     substring(coalesce(A.CATEC, B.CATEC, A.CATEC_ANT) from 5 for 2) as MODALIDADE,
     substring(coalesce(A.CATEC, B.CATEC, A.CATEC_ANT) from 8 for 2) as ELEMENTO,
     substring(coalesce(A.CATEC, B.CATEC, A.CATEC_ANT) from 11 for 2) as DESDOBRO)SQL";

// The host's exercise (CADCLI.MEXER): the period's year without that row
// or with the exercise left blank or zero, never no exercise and no
// commitment; a client row stored twice is one exercise.
const char* const kExercicioDoCliente =
    "COALESCE((SELECT MAX(NULLIF(CAST(NULLIF(TRIM(MEXER), '') AS INTEGER), 0)) FROM CADCLI),"
    " EXTRACT(YEAR FROM CAST(:DATAINICIAL AS DATE)))";

// The register texts of 2020, 2021 and 2022 in January: the classification
// of the exercise the commitment was made in, where it names it, and the
// host's exercise ({EXERCICIO_DO_CLIENTE}).
std::string inscritosAnteriores(const char* shape)
{
    return filled(shape, {{"CLASSIFICACAO", kClassificacao},
                          {"UNIDADE_ORCAMENTARIA", "{UNIDADE_DO_EMPENHO:A,B}"},
                          {"FUNCIONAL", "coalesce(A.CFPRO_ANT, B.CFPRO)"},
                          {"EXERCICIO_DO_CLIENTE", kExercicioDoCliente}})
        .toStdString();
}

const char* const kInscritosShape = R"SQL( select X.EMPRESA, X.CODLO_ANT, X.UNIDADE, X.CODLO, X.FUNCAO,
     X.SUBFUNCAO, X.PROGRAMA, X.PROJATIV, X.CATEGORIA, X.GRUPO, X.MODALIDADE, X.ELEMENTO, X.DESDOBRO,
     X.DESDOBRO_TCE, X.LICIT, X.NUMLIC, X.NEMPG, X.TPEM, X.DATAE, X.INSMF, X.AUDESP_NUMERO, X.CODTIP, X.CODIF,
     X.VINGRUPO, X.FONTE_RECURSO, A.PRODU, E.NOME AS NOME_UNID_ORCAMENTARIA, D.NOME AS NOME_UNID_GESTORA,
     F.NOME AS NOME_FUNCAO, G.NOME AS NOME_SUBFUNCAO, H.NOME AS NOME_PROGRAMA, I.NOME AS NOME_PROJATIV,
     J.NOME AS NOME_CATEGORIA_E, K.NOME AS NOME_NATUREZA_DESP, L.NOME AS NOME_MODALIDADE,
     M.NOME AS NOME_ELEMENTO, X.NOME_SUBELEMENTO, C.NOME AS NOME_CREDOR, X.NOME_FONTE_REC, X.CATEC,
     X.INSCRITO, X.NPROCESSADO, X.PROCESSADO,{IDUSO} X.FONTE_STN, X.COMPFR, X.SEM_FORNECEDOR, X.SEM_DOTACAO,
     X.DOTACAO_TIPO_INVALIDO, X.SEM_EMPENHO, X.SEM_UNIDADE, X.PKEMP AS PKEMP_INSCRITO
 From (select distinct B.EMPRESA, b.codlo as CODLO_ANT, b.codlo as UNIDADE,
     {CLASSIFICACAO},
     {DESDOBRO_TCE} AS DESDOBRO_TCE, A.LICIT, A.PROCLIC as NUMLIC, A.NEMPG, A.TPEM,
     A.DATAE, C.INSMF, C.AUDESP_NUMERO, C.CODTIP, C.CODIF, A.VINGRUPO,
     {FONTE_RECURSO} fonte_recurso, A.PKEMP, T.NOME AS NOME_SUBELEMENTO,
     {NOME_FONTE} AS NOME_FONTE_REC, coalesce(A.CATEC, B.CATEC, A.CATEC_ANT) CATEC, Z.APAGAR AS INSCRITO,
     Z.NPROCESSADO, Z.PROCESSADO, {FONTES},
     IIF(C.CODIF IS NULL, COALESCE(CAST(Z.CODIF AS VARCHAR(20)), ''), NULL) AS SEM_FORNECEDOR,
     IIF(B.FICHA IS NULL, COALESCE(CAST(Z.FICHA AS VARCHAR(20)), ''), NULL) AS SEM_DOTACAO,
     {DOTACAO_TIPO_INVALIDO:B} AS DOTACAO_TIPO_INVALIDO,
     IIF(A.PKEMP IS NULL, CAST(Z.PKEMP AS VARCHAR(20)), NULL) AS SEM_EMPENHO,
     {SEM_UNIDADE:B} AS SEM_UNIDADE From CALCULA_APAGAR(:DATAFINAL) Z
 left join DESPES A on A.PKEMP = Z.PKEMP
 left join DESDIS B on B.FICHA = Z.FICHA
 left join DESFOR C on C.CODIF = Z.CODIF
 left join {REGISTRO:TABEMPRESA} D on D.EMPRESA = B.EMPRESA
 LEFT join {REGISTRO:TABCATEC} T on T.CATEC = coalesce(A.CATEC, B.CATEC)
 LEFT JOIN {JUNCAO_FONTE} where {DOTACAO_ORDINARIA:B} AND NOT {CONTA_DE_RESTOS:B}
 {EXERCICIOS} {ENTIDADES}
) X
{NOMES}
)SQL";

const char* const kSoEmpenhosAnteriores = "AND (A.PKEMP IS NULL OR {EMPENHO_ANTERIOR:A,B})";

struct InscritosPieces {
    const char* usage;       // the source's use indicator in the register's list (2026)
    const char* subElement;  // the sub-element's court code
    const char* source;      // the source of funds
    const char* sourceName;  // its name
    const char* sources;     // the source and complement written (and the use indicator)
    const char* sourceJoin;  // the source's register
    // The exercises whose commitments the register lists: from 2023 the
    // earlier ones alone. The 2022 layout's register outside January is the
    // court's list of the budget's commitments still to pay at the period's
    // end, the exercise's own among them, which the court reads as a
    // register beside the commitments file, not as movements.
    const char* exercises = kSoEmpenhosAnteriores;
};

// Up to 2025: the appropriation's source group and code, else the
// commitment's.
const char* const kFonteGrupo = "coalesce(b.fongrupo,a.frg,'500')";
const char* const kFontesGrupo =
    "coalesce(b.fongrupo,a.Frg,'500') fonte_stn,\n     coalesce(b.foncodigo,a.frc,'0000') AS compfr";

std::string inscritosQuery(const InscritosPieces& p)
{
    return filled(kInscritosShape, {{"CLASSIFICACAO", kClassificacao},
                                    {"UNIDADE_ORCAMENTARIA", "b.codlo"},
                                    {"FUNCIONAL", "b.cfpro"},
                                    {"IDUSO", p.usage},
                                    {"DESDOBRO_TCE", p.subElement},
                                    {"FONTE_RECURSO", p.source},
                                    {"NOME_FONTE", p.sourceName},
                                    {"FONTES", p.sources},
                                    {"JUNCAO_FONTE", p.sourceJoin},
                                    {"EXERCICIOS", p.exercises}})
        .toStdString();
}

} // namespace

const char* inscritos2026()
{
    // A commitment of works or equipment (groups 3 and 4, elements 92 and
    // 93) names its object's court code.
    static const std::string sql = inscritosQuery(
        {" X.IDUSO,",
         "COALESCE(IIF(A.GRUPO IN ('3','4') AND A.ELEMENTO IN ('92','93'), A.COD_OBJETO_TCE, NULL), T.COD_TCE)",
         "SUBSTRING(b.fonte_stn from 3 for 3)", "N.NOME",
         "substring(b.fonte_stn from 1 for 1) iduso, substring(b.fonte_stn from 3 for 3) fonte_stn,\n"
         "     coalesce(b.compfr_stn,'0') AS compfr",
         "{REGISTRO:FONTE_STN} N ON N.FONTE_STN = B.FONTE_STN"});
    return sql.c_str();
}

const char* inscritos2025()
{
    // The source's name by the commitment's complement.
    static const std::string sql = inscritosQuery({"", "T.COD_TCE", kFonteGrupo, "N.FONCODIGODESC", kFontesGrupo,
                                                   "{REGISTRO:FONCODIGO} N ON N.FONCODIGO = A.FRC"});
    return sql.c_str();
}

const char* inscritos2022()
{
    // As 2023 and 2025, of every exercise (outside January).
    static const std::string sql = inscritosQuery({"", "T.COD_TCE", kFonteGrupo, "N.FONCODIGODESC", kFontesGrupo,
                                                   "{REGISTRO:FONCODIGO} N ON N.FONCODIGO = A.FRC", ""});
    return sql.c_str();
}

const char* inscritos2024()
{
    // The source's name by the appropriation's code.
    static const std::string sql = inscritosQuery({"", "T.COD_TCE", kFonteGrupo, "N.FONCODIGODESC", kFontesGrupo,
                                                   "{REGISTRO:FONCODIGO} N ON N.FONCODIGO = B.FONCODIGO"});
    return sql.c_str();
}

// The register of commitments carried over, 2020 and 2021: the commitments
// liquidated in the exercise (the host's, {EXERCICIO_DO_CLIENTE}), as of the
// period's first day; {EXTRA} is the year's appropriation condition, and
// {SEM_CONTA_CONTABIL} names the appropriation it reads without being able
// to place (DOTACAO_SEM_CONTA_CONTABIL, refused with its amount) or is NULL.
// Only the reversals of extra-budget expenses (type EX) are left out: a
// commitment whose type is not recorded is no such reversal, and stays with
// its amount still to pay.
// A row the procedure gives without its appropriation is classified by its
// commitment's, which the procedure's amounts belong to. A row whose
// commitment is missing from its register is kept and refused with its
// amount (SEM_EMPENHO), never dropped by the join. The rows are made
// distinct: the procedure computes one row per commitment, and one it gives
// twice is the same amount still to pay, read once (the procedure's row
// comes once for each of the commitment's liquidations). They are made
// distinct, in the order that gives the file its order, on the narrow
// columns alone: the commitment's and the appropriation's keys stand where
// the description and the appropriation's names stood, and those are
// joined after. Sorted with them (the description alone 2,000 characters
// a row), the rows took some 65 MB of the engine's memory for a large
// municipality.
// The category's name is looked up by the nature's five parts, which are no
// key of the natures' register: the first by code, so that a nature stored
// under two codes does not give its commitments twice.
namespace {

const char* const kInscritos2021Texto = R"SQL( select X.EMPRESA, X.UNIDADE, X.CODLO, X.FUNCAO, X.SUBFUNCAO,
     X.PROGRAMA, X.PROJATIV, X.CATEGORIA, X.GRUPO, X.MODALIDADE, X.ELEMENTO, X.DESDOBRO, X.DESDOBRO_TCE,
     X.NEMPG, X.TPEM, X.DATAE, X.INSMF, X.CODTIP, X.CODIF, X.FONTE_RECURSO, A.PRODU,
 E.NOME AS NOME_UNID_ORCAMENTARIA, D.NOME AS NOME_UNID_GESTORA, F.NOME AS NOME_FUNCAO,
 G.NOME AS NOME_SUBFUNCAO, H.NOME AS NOME_PROGRAMA, I.NOME AS NOME_PROJATIV,
 (SELECT FIRST 1 J.NOME FROM TABCATEC J WHERE J.CATEGORIA = B.CATEGORIA AND J.GRUPO = B.GRUPO
   AND J.MODALIDADE = B.MODALIDADE AND J.ELEMENTO = B.ELEMENTO AND J.DESDOBRO = B.DESDOBRO
   ORDER BY J.CATEC) AS NOME_CATEGORIA_E,
 K.NOME AS NOME_NATUREZA_DESP, L.NOME AS NOME_MODALIDADE, M.NOME AS NOME_ELEMENTO,
 X.NOME_SUBELEMENTO, C.NOME AS NOME_CREDOR, N.FONGRUPODESC AS NOME_FONTE_REC, X.CATEC,
 X.INSCRITO, X.NPROCESSADO, X.PROCESSADO, X.SEM_FORNECEDOR, X.SEM_DOTACAO, X.SEM_EMPENHO, X.SEM_UNIDADE,
 X.DOTACAO_SEM_CONTA_CONTABIL, X.DOTACAO_TIPO_INVALIDO, X.EMPENHO_SEM_DATA, X.PKEMP_INSCRITO
 From (select distinct B.EMPRESA,
     {UNIDADE_DO_EMPENHO:A,B} as UNIDADE,
     {CLASSIFICACAO},
 T.COD_TCE as DESDOBRO_TCE, A.NEMPG, A.TPEM, A.DATAE, C.INSMF, C.CODTIP, C.CODIF,
 B.FONGRUPO || B.FONCODIGO as FONTE_RECURSO, A.PKEMP, B.FICHA, T.NOME AS NOME_SUBELEMENTO, B.CATEC,
 Z.VADEM AS INSCRITO, Z.NPROCESSADO, Z.PROCESSADO,
 IIF(C.CODIF IS NULL, COALESCE(CAST(Z.CODIF AS VARCHAR(20)), ''), NULL) AS SEM_FORNECEDOR,
     IIF(B.FICHA IS NULL, COALESCE(CAST(COALESCE(Z.FICHA, A.FICHA) AS VARCHAR(20)), ''), NULL) AS SEM_DOTACAO,
 IIF(A.PKEMP IS NULL, CAST(Z.PKEMP AS VARCHAR(20)), NULL) AS SEM_EMPENHO,
     {EMPENHO_SEM_UNIDADE:A,B} AS SEM_UNIDADE,
     {SEM_CONTA_CONTABIL} AS DOTACAO_SEM_CONTA_CONTABIL, {DOTACAO_TIPO_INVALIDO:B} AS DOTACAO_TIPO_INVALIDO,
     {EMPENHO_SEM_DATA:A} AS EMPENHO_SEM_DATA, Z.PKEMP AS PKEMP_INSCRITO
 From CALCULA_APAGAR(:DATAINICIAL) Z
 left join DESPES A on A.PKEMP = Z.PKEMP
 inner join viewliq W on W.pkemp = Z.pkemp
 left join DESDIS B on B.FICHA = COALESCE(Z.FICHA, A.FICHA)
 left join DESFOR C on C.CODIF = Z.CODIF
 LEFT join {REGISTRO:TABCATEC} T on T.CATEC = coalesce(A.CATEC_ANT, A.CATEC, B.CATEC)
 where ({EXTRA} OR B.FICHA IS NULL)
 AND ({MARCA:A.TPEM} IS DISTINCT FROM 'EX' ) AND (A.PKEMP IS NULL OR {EMPENHO_ANTERIOR:A,B})
 AND (extract(year from w.datae) ) = {EXERCICIO_DO_CLIENTE} {ENTIDADES}
) X
 left join DESPES A on A.PKEMP = X.PKEMP
 left join DESDIS B on B.FICHA = X.FICHA
 left join DESFOR C on C.CODIF = X.CODIF
 left join {REGISTRO:TABEMPRESA} D on D.EMPRESA = B.EMPRESA
 LEFT JOIN {REGISTRO:TABUNIDADE} E ON E.CODLO = B.CODLO
 LEFT JOIN {REGISTRO:TABFUNCAO} F ON F.FUNCAO = B.FUNCAO
 LEFT JOIN {REGISTRO:TABSUBFUNCAO} G ON G.SUBFUNCAO = B.SUBFUNCAO
 LEFT JOIN {REGISTRO:TABPROGRAMA} H ON H.PROGRAMA = B.PROGRAMA
 LEFT JOIN {REGISTRO:TABPROJATIV} I ON I.PROJATIV = B.PROJATIV
 LEFT JOIN {REGISTRO:TABGRUPO} K ON K.GRUPO = B.GRUPO
 LEFT JOIN {REGISTRO:TABMODALIDADE} L ON L.MODALIDADE = B.MODALIDADE
 LEFT JOIN {REGISTRO:TABELEMENTO} M ON M.ELEMENTO = B.ELEMENTO
 LEFT JOIN {REGISTRO:FONGRUPO} N ON N.FONGRUPO = B.FONGRUPO
)SQL";

} // namespace

const char* inscritos2021()
{
    static const std::string sql = inscritosAnteriores(kInscritos2021Texto);
    return sql.c_str();
}

// The register, 2022, period starting in January: the commitments of the
// previous exercise on carried-over appropriations (a 3211 one whatever its
// extra-budget mark, a mark not given included, as every file of their
// movements reads it; an extra-budget one without ledger account kept and
// refused, DOTACAO_SEM_CONTA_CONTABIL, as {DOTACAO_RESTOS} does), their
// sources mapped to
// the court's codes. The previous exercise is the commitment's year of
// inscription (ANO_RESTO), else the year it was made in (a commitment is
// inscribed at the close of its own exercise); a commitment that says
// neither (EMPENHO_SEM_ANO_RESTO) or is missing from its register
// (SEM_EMPENHO) is kept and refused with its amount, never dropped by the
// join. Made distinct on the narrow columns alone, as the
// register of the other periods (the description and the names the codes
// determine are joined after, {NOMES}); the commitment's key stands where
// its description stood, so the rows keep their order.
namespace {

const char* const kInscritos2022JaneiroTexto = R"SQL( select X.EMPRESA, X.UNIDADE, X.CODLO, X.FUNCAO, X.SUBFUNCAO,
     X.PROGRAMA, X.PROJATIV, X.CATEGORIA, X.GRUPO, X.MODALIDADE, X.ELEMENTO, X.DESDOBRO, X.DESDOBRO_TCE,
     X.NEMPG, X.TPEM, X.DATAE, X.INSMF, X.CODTIP, X.CODIF, X.FONTE_RECURSO, A.PRODU,
     E.NOME AS NOME_UNID_ORCAMENTARIA, D.NOME AS NOME_UNID_GESTORA, F.NOME AS NOME_FUNCAO,
     G.NOME AS NOME_SUBFUNCAO, H.NOME AS NOME_PROGRAMA, I.NOME AS NOME_PROJATIV, J.NOME AS NOME_CATEGORIA_E,
     K.NOME AS NOME_NATUREZA_DESP, L.NOME AS NOME_MODALIDADE, M.NOME AS NOME_ELEMENTO, X.NOME_SUBELEMENTO,
     C.NOME AS NOME_CREDOR, X.NOME_FONTE_REC, X.CATEC, X.INSCRITO, X.NPROCESSADO, X.PROCESSADO, X.FONTE_STN,
     X.COMPFR, X.SEM_FORNECEDOR, X.SEM_DOTACAO, X.DOTACAO_SEM_CONTA_CONTABIL, X.SEM_EMPENHO,
     X.EMPENHO_SEM_ANO_RESTO, X.SEM_UNIDADE, X.EMPENHO_SEM_DATA, X.PKEMP AS PKEMP_INSCRITO
 From (select distinct B.EMPRESA, {UNIDADE_DO_EMPENHO:A,B} as CODLO_ANT,
     {UNIDADE_DO_EMPENHO:A,B} as UNIDADE,
     {CLASSIFICACAO},
 T.COD_TCE as DESDOBRO_TCE, A.NEMPG, A.TPEM, A.DATAE, C.INSMF, C.CODTIP, C.CODIF,
 case a.frg when '500' then '1001' when '501' then '1090' when '540' then '1111' when '541' then '1115'
   when '550' then '1120' when '551' then '1121' when '552' then '1122' when '553' then '1123'
   when '569' then '1124' when '572' then '1125' when '573' then '1140' when '574' then '1130'
   when '600' then '1214' when '601' then '1215' when '602' then '1214' when '603' then '1215'
   when '622' then '1212' when '634' then '1230' when '635' then '1240' when '659' then '1250'
   when '660' then '1311' when '665' then '1312' when '669' then '1390'
   when '700' then '1510' when '701' then '1520' when '704' then '1530' when '705' then '1540'
   when '750' then '1610' when '751' then '1620' when '752' then '1630' when '753' then '1950'
   when '754' then '1920' when '800' then '1410' when '801' then '1420' when '802' then '1430'
   when '803' then '1450' when '860' then '1971' when '861' then '1972' when '869' then '1979'
   when '898' then '1980' when '899' then '1990' else '1001' end as FONTE_RECURSO,
 A.PKEMP, T.NOME AS NOME_SUBELEMENTO, N.FONCODIGODESC AS NOME_FONTE_REC,
 coalesce(A.CATEC, B.CATEC, A.CATEC_ANT) CATEC,
 Z.VADEM AS INSCRITO, Z.NPROCESSADO, Z.PROCESSADO,
 coalesce(a.Frg,'500') fonte_stn, coalesce(a.frc,'0000') AS compfr
, IIF(C.CODIF IS NULL, COALESCE(CAST(Z.CODIF AS VARCHAR(20)), ''), NULL) AS SEM_FORNECEDOR,
    IIF(B.FICHA IS NULL, COALESCE(CAST(Z.FICHA AS VARCHAR(20)), ''), NULL) AS SEM_DOTACAO,
    {DOTACAO_SEM_CONTA_CONTABIL:B} AS DOTACAO_SEM_CONTA_CONTABIL,
    {DOTACAO_TIPO_INVALIDO:B} AS DOTACAO_TIPO_INVALIDO,
    IIF(A.PKEMP IS NULL, CAST(Z.PKEMP AS VARCHAR(20)), NULL) AS SEM_EMPENHO,
    IIF(A.PKEMP IS NOT NULL AND COALESCE(A.ANO_RESTO, EXTRACT(YEAR FROM A.DATAE)) IS NULL,
    CAST(Z.PKEMP AS VARCHAR(20)), NULL) AS EMPENHO_SEM_ANO_RESTO,
    {EMPENHO_SEM_UNIDADE:A,B} AS SEM_UNIDADE, {EMPENHO_SEM_DATA:A} AS EMPENHO_SEM_DATA From CALCULA_APAGAR(:DATAINICIAL) Z
 left join DESPES A on A.PKEMP = Z.PKEMP
 left join DESDIS B on B.FICHA = Z.FICHA
 left join DESFOR C on C.CODIF = Z.CODIF
 left join {REGISTRO:TABEMPRESA} D on D.EMPRESA = B.EMPRESA
 LEFT join {REGISTRO:TABCATEC} T on T.CATEC = coalesce(A.CATEC_ANT, A.CATEC, B.CATEC)
 LEFT JOIN {REGISTRO:FONCODIGO} N ON N.FONCODIGO = A.FRC
 where ({CONTA_DE_RESTOS:B} OR ({DOTACAO_EXTRA:B} AND {CONTA_CONTABIL_NAO_INFORMADA:B}) OR B.FICHA IS NULL)
 AND (A.PKEMP IS NULL OR {EMPENHO_ANTERIOR:A,B})
 AND (A.PKEMP IS NULL OR COALESCE(A.ANO_RESTO, EXTRACT(YEAR FROM A.DATAE)) IS NULL
 OR COALESCE(A.ANO_RESTO,
     EXTRACT(YEAR FROM A.DATAE)) = {EXERCICIO_DO_CLIENTE} - 1) {ENTIDADES}
) X
{NOMES}
)SQL";

} // namespace

const char* inscritos2022Janeiro()
{
    static const std::string sql = inscritosAnteriores(kInscritos2022JaneiroTexto);
    return sql.c_str();
}

// An orderer of the entity whose term covers the whole period.
const char* const kOrdenador = R"SQL( SELECT DISTINCT A.CODIGO AS "AG_CPF" FROM ZUDAZ_ORDENADOR A
 WHERE (A.DTPRESTACAO <= :DATAINICIAL)
 AND (A.DTPRESTACAO_FIM >= :DATAFINAL)
 AND (A.UNIDADE = :EMPRESA)
)SQL";

} // namespace CarryOverSql
