// "DespesaExtra.txt": the extra-budget payments of the period, one record
// per payment share (2020 and 2021: per sub-item), with the court's code of
// the expense and, from 2022, the revenue entry whose retention it pays
// over. Allocations not related to the court's codes are reported before;
// up to 2022 they make the file be given up.

#include "generation/files/revenue/RevenueWriters.h"

#include "generation/Formatters.h"
#include "generation/GeneratorDataModule.h"
#include "generation/CourtCodeTable.h"
#include "generation/files/Fields.h"
#include "generation/files/MissingRegisters.h"
#include "generation/files/revenue/ExtraBudgetRelation.h"
#include "generation/files/revenue/RevenueRules.h"
#include "platform/db/Query.h"
#include "shell/MenuRules.h"

using namespace Fields;

namespace revenue {
namespace {

// The pieces the queries of several layout years share, filled into their
// {SLOT}s by recordSource().

// The allocation a payment is on is looked up with a left join: one that is
// not registered cannot be told extra-budget or not, and the payment is
// kept (in every entity's run) to be refused by name ({SEM_DOTACAO}); so is
// one on an extra-budget allocation that lacks its entity's or its
// extra-budget register row, or does not say whether it is sent. The
// commitment is looked up with a left join too: a payment whose commitment
// row is missing, or whose share names no commitment key, cannot be told
// extra-budget or not either, and is refused by the commitment's key
// ({SEM_EMPENHO}, read from the shares: movementsWithoutCommitment).
const char* const kMissingAllocation =
    "       IIF(DESDIS.FICHA IS NULL, COALESCE(CAST(A.FICHA AS VARCHAR(20)), ''), NULL) AS SEM_DOTACAO,\n"
    "       IIF(D.PKEMP IS NULL, COALESCE(CAST(A.PKEMP AS VARCHAR(20)), ''), NULL) AS SEM_EMPENHO,\n";

// The plan account of a payment ({CONTA_CONTABIL}): a deposit returned
// (3211) takes it from the commitment's credit account, any other from the
// allocation. The element of the earlier nature is compared as text: a
// blank nature is not given, never a number that fails to convert.
const char* const kPlanAccount =
    "       CASE WHEN {CONTA_DE_RESTOS:DESDIS} THEN\n"
    "              CASE WHEN substring(D.CATEC_ANT from 8 for 2) = '91' and D.PRECATORIO = 'E' THEN "
    "'113510800'\n"
    "                   WHEN D.BALCO_DEBITO like '1156%' THEN '213110101'\n"
    "                   WHEN D.BALCO_CREDITO not like '2%' THEN '213110101'\n"
    "                   WHEN D.BALCO_CREDITO in ('211110102', '211110103') THEN '211110101'\n"
    "                   ELSE D.BALCO_CREDITO END\n"
    "            ELSE coalesce(DESDIS.BALCO_TCE,H.BALCO_TCE) END AS BALCO_TCE,\n";

// The revenue entry whose retention the share pays over, and its year
// ({RECEITA_RELACIONADA}): the run's exercise (:EXERCICIO), not read from
// the client register, where a row stored twice stopped the file.
const char* const kRelatedRevenue =
    "       coalesce(sr.receit, dr.receit_ant) AS NumReceita,\n"
    "       CASE WHEN sr.codretencao is not null THEN CAST(:EXERCICIO AS INTEGER)-1\n"
    "            ELSE CAST(:EXERCICIO AS INTEGER) END AS AnoReceita,\n";

// The cheque of the payment order that pays the share ({CHEQUE}): the one
// on the share's own bank account and sub-account when the order has it,
// else the order's first (a cheque without account last); one account per
// share, so that an order paid by cheques on two accounts does not write
// each share twice. The number of accounts the order's cheques are on, and
// the share's account, tell the rules when the share cannot be given to one
// of them; the number of its cheques, an order paid in cash (none); the
// cheque's account, one missing from the bank accounts' register. The rules
// ask the number of accounts only of a share whose cheque is on another
// account than its own, and the number of cheques only whether it is none:
// they are counted only then (a found cheque is one), where a count for
// every share cost as much as the share's cheque itself.
const char* const kShareCheque =
    "K.ORDPG = OP.ORDPG\n"
    "            AND K.CONTA = (SELECT FIRST 1 X.CONTA FROM CHEQORD X WHERE X.ORDPG = OP.ORDPG\n"
    "                            ORDER BY CASE WHEN X.CONTA = RP.CONTA THEN 0 WHEN X.CONTA IS NULL THEN 2 ELSE 1 END,\n"
    "                                     X.CONTA)\n"
    "            AND K.CONTAD IS NOT DISTINCT FROM\n"
    "                (SELECT FIRST 1 X.CONTAD FROM CHEQORD X WHERE X.ORDPG = OP.ORDPG AND X.CONTA = K.CONTA\n"
    "                  ORDER BY CASE WHEN X.CONTAD = RP.CONTAD THEN 0 ELSE 1 END, X.CONTAD)";
const char* const kShareChequeColumns =
    "       CASE WHEN K.CONTA IS NULL OR K.CONTA = RP.CONTA THEN 1\n"
    "            ELSE (SELECT COUNT(DISTINCT X.CONTA) FROM CHEQORD X WHERE X.ORDPG = OP.ORDPG) END AS CONTASORDEM,\n"
    "       CASE WHEN K.ORDPG IS NOT NULL THEN 1\n"
    "            ELSE (SELECT COUNT(*) FROM CHEQORD X WHERE X.ORDPG = OP.ORDPG) END AS CHEQUESORDEM,\n"
    "       RP.CONTA AS CONTAPARCELA, K.CONTA AS CONTACHEQUE, OP.ORDPG AS ORDEM,\n"
    "       A.PKEMP||'/'||A.NUMSUB AS PARCELASUBEMPENHO,\n";

// The bank account's detail a share is booked on ({DETALHE_COLUNAS}): found
// or not (CONTADETALHE), whether it is the cheque's own sub-account, and how
// many account types the account's details carry.
const char* const kDetailColumns =
    "       LL.CONTA AS CONTADETALHE,\n"
    "       CASE WHEN EXISTS(SELECT 1 FROM DESCON_DETALHE X WHERE X.CONTA = K.CONTA AND X.CONTAD = K.CONTAD)\n"
    "            THEN 1 ELSE 0 END AS DETALHEDOCHEQUE,\n"
    "       (SELECT COUNT(DISTINCT CASE WHEN X.BALCO_TCE LIKE '111115%' OR X.BALCO_TCE LIKE '1112103%' THEN 7 ELSE 1 END)\n"
    "          FROM DESCON_DETALHE X WHERE X.CONTA = K.CONTA) AS TIPOSCONTA,\n";

// Each stored share is read apart (its row's own key, PARCELA_GRAVADA), so
// that DISTINCT, which folds the rows the cheque and retention joins repeat,
// never folds two shares stored alike.
// A share whose payment-order line is not found (its order or sequence not
// given, or the order gone) is refused by its order (SEM_ORDEM), never
// dropped by the join: a share is joined to its day's movement NULL-safe
// (a share that names no order or no liquidation is one of a movement that
// names none either).
// 2026 leaves the allocations of ledger account 3237 out ({MOVIMENTOS},
// {CONTA_DE_DEPOSITOS}: '03237...' is of them as well, as its reversals
// read it); one without its ledger account (BALCO NULL) is not one of them,
// and its payments are kept.
const char* const kSql2026 =
    "SELECT DISTINCT G.CODAUDESP, RP.ID AS NUMDESPESA, A.DATAE AS DTLCTO, F.INSMF AS CPF_CNPJ_CONT,\n"
    "       substring(COALESCE(d.fonte_stn,desdis.fonte_stn) from 1 for 1) AS FONINDUSO,\n"
    "       substring(COALESCE(d.fonte_stn,desdis.fonte_stn) from 3 for 3) AS FONGRUPO,\n"
    "       COALESCE(D.COMPFR_STN,DESDIS.COMPFR_STN,0) AS FONCODIGO,\n"
    "       D.PRODU AS HISTORICO, DESDIS.EXP_TCE, DESDIS.COD_TCE,\n"
    "       CASE WHEN LL.BALCO_TCE LIKE '111115%' OR LL.BALCO_TCE LIKE '1112103%' THEN 7 ELSE 1 END AS TIPOCONTA,\n"
    "       L.CONTA, L.AGENCIA, L.BANCO,\n"
    "{CONTA_CONTABIL}{RECEITA_RELACIONADA}{CHEQUE_COLUNAS}{DETALHE_COLUNAS}"
    "       G.CGC AS CGCEMP, W.CGC AS CGCFDO,\n"
    "       substring(LL.fonte_stn from 3 for 3) AS FONGRUPOC, COALESCE(LL.COMPFR_STN,0) AS FONCODIGOC,\n"
    "       RP.VALOR, RP.RDB$DB_KEY AS PARCELA_GRAVADA, RP.ITEM AS ITEM_PAGO, A.PKEMP AS PKEMP_PAGO, A.NUMSUB AS NUMSUB_PAGO,\n"
    "       IIF(F.CODIF IS NULL, COALESCE(CAST(A.CODIF AS VARCHAR(20)), ''), NULL) AS SEM_FORNECEDOR,\n"
    "       IIF(OP.ORDPG IS NULL, COALESCE(CAST(A.ORDPG AS VARCHAR(20)), ''), NULL) AS SEM_ORDEM,\n"
    "{SEM_DOTACAO}"
    "{MOVIMENTOS}"
    " INNER JOIN RATEIO_PAGAMENTO RP ON {PARCELA_DO_MOVIMENTO:RP,A}\n"
    "  LEFT JOIN DESDIS ON DESDIS.FICHA = A.FICHA\n"
    "  LEFT JOIN DESPES D ON D.PKEMP = A.PKEMP\n"
    "  LEFT JOIN DESFOR F ON F.CODIF = A.CODIF\n"
    "  LEFT JOIN {REGISTRO:TABEMPRESA} G ON G.EMPRESA = DESDIS.EMPRESA\n"
    "  LEFT JOIN {REGISTRO:EXTRA} H ON H.EXTRA = DESDIS.FICHA_EXTRA AND H.EMPRESA = G.EMPRESA\n"
    " LEFT JOIN ordpag OP ON OP.ordpg = a.ordpg AND OP.ORDPGSEQ = A.ORDPGSEQ\n"
    "  LEFT JOIN DESSUB_RETENCAO SR ON {RETENCAO}\n"
    "  LEFT JOIN despes_retencao_saldo dR ON dR.codretencao = SR.codretencao\n"
    "  LEFT JOIN CHEQORD K ON {CHEQUE}\n"
    "  LEFT JOIN DESCON L ON L.CONTA = K.CONTA\n"
    "  LEFT JOIN DESCON_DETALHE LL ON LL.CONTA = K.CONTA AND LL.CONTAD = K.CONTAD\n"
    "  LEFT JOIN {REGISTRO:CADFUNDO} W ON W.FUNDO = L.FUNDO\n"
    "";

// The payments of the period on the extra-budget allocations the file
// sends ({MOVIMENTOS}; {CONDICAO_DOTACAO}: the layout year's own conditions), and
// those whose allocation is not registered or cannot be placed (no entity's
// or extra-budget register row, no mark of being sent), to be refused by
// name ({NAO_RESTOS}: not the commitments carried over on deposits). They are
// picked before their shares, orders, retentions and cheques are joined:
// with the allocation's conditions among the main query's, where a missing
// allocation's row has to be let through, the engine joined every payment
// of the period to all of these first and filtered them only at the end.
// The period's movements are taken from the procedure first, and the
// allocation's entity and extra-budget register asked for only of an
// extra-budget allocation. The payments of a missing commitment, which the
// procedure does not give, are read from their shares
// ({SEM_EMPENHO_MOVIMENTOS}).
// The movements come one row per day of an order, so each share is joined
// to its own day's row: an order paid on two days would else bring every
// share again under the other day.
const char* const kPeriodsPayments =
    "  FROM (SELECT A.* FROM (SELECT P.PKEMP, P.NUMSUB, P.FICHA, P.CODIF, P.DATAE, P.VAPAG, P.ORDPG, P.ORDPGSEQ\n"
    "                           FROM CALCULA_SITUACAO(:DATAFINAL) P\n"
    "                          WHERE P.DATAE >= :DATAINICIAL AND P.DATAE < :DIASEGUINTE\n"
    "                            AND P.VAPAG > 0 AND {EMPENHO_PRESENTE}\n"
    "                         UNION ALL\n"
    "{SEM_EMPENHO_MOVIMENTOS}) A\n"
    "          LEFT JOIN DESDIS ON DESDIS.FICHA = A.FICHA\n"
    "         WHERE (DESDIS.FICHA IS NULL OR ({DOTACAO_EXTRA:DESDIS}{CONDICAO_DOTACAO} AND {NAO_RESTOS}))\n"
    "           {ENTIDADES}) A\n";

// The source of funds of the allocation from the suite's tables
// ({FONTE}, {FONTE_JUNCOES}).
const char* const kSourceOfFunds =
    "       coalesce(FONINDUSO.FONINDUSO,'1') AS foninduso,\n"
    "       coalesce(FONGRUPO.FONGRUPO,'869') AS fongrupo,\n"
    "       COALESCE(FONCODIGO.FONCODIGO,'0000') AS FONCODIGO,\n";
const char* const kSourceOfFundsJoins =
    "  LEFT JOIN {REGISTRO:FONINDUSO} FONINDUSO ON FONINDUSO.FONINDUSO = DESDIS.FONINDUSO\n"
    "  LEFT JOIN {REGISTRO:FONGRUPO} FONGRUPO ON FONGRUPO.FONGRUPO = DESDIS.FONGRUPO\n"
    "  LEFT JOIN {REGISTRO:FONCODIGO} FONCODIGO ON FONCODIGO.FONCODIGO = DESDIS.FONCODIGO\n";

// 2023 to 2025 ({DETALHE}: how the bank account's detail is found).
const char* const kSql2023 =
    "SELECT DISTINCT G.CODAUDESP, RP.ID AS NUMDESPESA, A.DATAE AS DTLCTO, F.INSMF AS CPF_CNPJ_CONT,\n"
    "{FONTE}"
    "       D.PRODU AS HISTORICO, DESDIS.EXP_TCE, DESDIS.COD_TCE,\n"
    "       CASE WHEN LL.BALCO_TCE LIKE '111115%' OR LL.BALCO_TCE LIKE '1112103%' THEN 7 ELSE 1 END AS TIPOCONTA,\n"
    "       L.CONTA, L.AGENCIA, L.BANCO,\n"
    "{CONTA_CONTABIL}{RECEITA_RELACIONADA}{CHEQUE_COLUNAS}{DETALHE_COLUNAS}"
    "       G.CGC AS CGCEMP, W.CGC AS CGCFDO,\n"
    "       RP.VALOR, RP.RDB$DB_KEY AS PARCELA_GRAVADA, RP.ITEM AS ITEM_PAGO, A.PKEMP AS PKEMP_PAGO, A.NUMSUB AS NUMSUB_PAGO,\n"
    "       IIF(F.CODIF IS NULL, COALESCE(CAST(A.CODIF AS VARCHAR(20)), ''), NULL) AS SEM_FORNECEDOR,\n"
    "       IIF(OP.ORDPG IS NULL, COALESCE(CAST(A.ORDPG AS VARCHAR(20)), ''), NULL) AS SEM_ORDEM,\n"
    "{SEM_DOTACAO}"
    "{MOVIMENTOS}"
    " INNER JOIN RATEIO_PAGAMENTO RP ON {PARCELA_DO_MOVIMENTO:RP,A}\n"
    "  LEFT JOIN DESDIS ON DESDIS.FICHA = A.FICHA\n"
    "  LEFT JOIN DESPES D ON D.PKEMP = A.PKEMP\n"
    "  LEFT JOIN DESFOR F ON F.CODIF = A.CODIF\n"
    "  LEFT JOIN {REGISTRO:TABEMPRESA} G ON G.EMPRESA = DESDIS.EMPRESA\n"
    "  LEFT JOIN {REGISTRO:EXTRA} H ON H.EXTRA = DESDIS.FICHA_EXTRA AND H.EMPRESA = G.EMPRESA\n"
    "{FONTE_JUNCOES}"
    " LEFT JOIN ordpag OP ON OP.ordpg = a.ordpg AND OP.ORDPGSEQ = A.ORDPGSEQ\n"
    "  LEFT JOIN DESSUB_RETENCAO SR ON {RETENCAO}\n"
    "  LEFT JOIN despes_retencao_saldo dR ON dR.codretencao = SR.codretencao\n"
    "  LEFT JOIN CHEQORD K ON {CHEQUE}\n"
    "  LEFT JOIN DESCON L ON L.CONTA = K.CONTA\n"
    "  LEFT JOIN DESCON_DETALHE LL ON {DETALHE}\n"
    "  LEFT JOIN {REGISTRO:CADFUNDO} W ON W.FUNDO = L.FUNDO\n"
    "";

// 2022: numbered by the retention paid over (from 9000000), the account
// type by the bank account's own plan account. Two shares paying over the
// same retention share that number: the share's own ID (PARCELA, not
// written) keeps DISTINCT from making two equal shares one row, and the
// frame adds them up under their one key. The link of the order to the
// sub-item (SUBORD) is not required: a payment whose link is missing was
// lost, and the record reads nothing of it. The sub-item is: a share
// whose sub-item row is missing is kept and refused with its amount
// ({SEM_LIQUIDACAO}), never left out in silence; of a payment whose
// commitment is missing, refused by the commitment's key; so is the
// payment order: a share whose order is not given or gone is refused by it
// ({SEM_ORDEM}), as in the later years.
const char* const kSql2022 =
    "SELECT DISTINCT G.CODAUDESP,\n"
    "       COALESCE (Coalesce(sr.codretpago, dr.receit_ant)+9000000,CAST(RP.pkemp||RP.numsub AS INTEGER)+RP.ID) AS NUMDESPESA,\n"
    "       RP.ID AS PARCELA,\n"
    "       A.DATAE AS DTLCTO, F.INSMF AS CPF_CNPJ_CONT,\n"
    "{FONTE}"
    "       D.PRODU AS HISTORICO, DESDIS.EXP_TCE, DESDIS.COD_TCE,\n"
    "       case L.BALCO_TCE when '111115000' then 2 when '111115001' then 3 when '111115002' then 4\n"
    "                        when '111115003' then 5 when '111115004' then 6 when '111115099' then 7 else 1 end AS TIPOCONTA,\n"
    "       L.CONTA, L.AGENCIA, L.BANCO,\n"
    "{CONTA_CONTABIL}{RECEITA_RELACIONADA}{CHEQUE_COLUNAS}{DETALHE_COLUNAS}"
    "       G.CGC AS CGCEMP, W.CGC AS CGCFDO,\n"
    "       RP.VALOR, RP.RDB$DB_KEY AS PARCELA_GRAVADA, RP.ITEM AS ITEM_PAGO, A.PKEMP AS PKEMP_PAGO, A.NUMSUB AS NUMSUB_PAGO,\n"
    "       IIF(F.CODIF IS NULL, COALESCE(CAST(A.CODIF AS VARCHAR(20)), ''), NULL) AS SEM_FORNECEDOR,\n"
    "       {SEM_LIQUIDACAO},\n"
    "       IIF(OP.ORDPG IS NULL, COALESCE(CAST(A.ORDPG AS VARCHAR(20)), ''), NULL) AS SEM_ORDEM,\n"
    "{SEM_DOTACAO}"
    "{MOVIMENTOS}"
    " INNER JOIN RATEIO_PAGAMENTO RP ON {PARCELA_DO_MOVIMENTO:RP,A}\n"
    "  LEFT JOIN DESSUB ON DESSUB.PKEMP = RP.PKEMP AND DESSUB.NUMSUB = RP.NUMSUB\n"
    "  LEFT JOIN DESDIS ON DESDIS.FICHA = A.FICHA\n"
    "  LEFT JOIN DESPES D ON D.PKEMP = A.PKEMP\n"
    "  LEFT JOIN DESFOR F ON F.CODIF = A.CODIF\n"
    "  LEFT JOIN {REGISTRO:TABEMPRESA} G ON G.EMPRESA = DESDIS.EMPRESA\n"
    "  LEFT JOIN {REGISTRO:EXTRA} H ON H.EXTRA = DESDIS.FICHA_EXTRA AND H.EMPRESA = G.EMPRESA\n"
    "{FONTE_JUNCOES}"
    "  LEFT JOIN ordpag OP ON OP.ordpg = a.ordpg\n"
    "  LEFT JOIN DESSUB_RETENCAO SR ON {RETENCAO}\n"
    "  LEFT JOIN despes_retencao_saldo dR ON dR.codretencao = SR.codretencao\n"
    "  LEFT JOIN CHEQORD K ON {CHEQUE}\n"
    "  LEFT JOIN DESCON L ON L.CONTA = K.CONTA\n"
    "  LEFT JOIN {REGISTRO:CADFUNDO} W ON W.FUNDO = L.FUNDO\n";

// 2020 and 2021: every payment movement of the exercise's sub-items paid in
// the period, reversals included, once: joined to its own order, and to the
// account of one cheque of it (the account of the movement's shares when the
// order has a cheque on it, else the first; a cheque without account last),
// so that neither an order with cheques on two accounts nor a sub-item paid
// by two orders repeats it. ({SEM_DESCONTO}: 2020 leaves the discount
// cheques out.) The movements of the period are picked first, each with its
// cheque's account and its order's number of cheques (none: paid in cash;
// 2020: none but discount cheques, not written),
// and the account is then looked up by its key: a join whose condition is a
// sub-select let the engine read the movements of the whole exercise again
// for every bank account. The account's register row is a left join, so
// that a cheque on an account missing from it is told, not lost. A reversal
// made by an order of its own that names the order it annuls (ORDPG_ANULA)
// takes that order's link to the sub-item when its own order has none, and
// that order's cheques when it has none of its own (the money goes back to
// the account it left): else the reversal was lost while its payment was
// written in full. The movement is numbered by its own sub-item, and a
// movement whose sub-item or order link is missing is kept: it was lost;
// so is one whose commitment is missing ({SEM_EMPENHO_MOVIMENTOS}). A
// movement whose payment and reversal of the day net to nothing is read
// too: the rules tell its shares sent as nothing, a record of 0,00 being
// none.
const char* const kSql2020 =
    "SELECT G.CODAUDESP, (A.PKEMP||A.NUMSUB) AS NUMDESPESA,\n"
    "       A.DATAE AS DTLCTO, F.INSMF AS CPF_CNPJ_CONT,\n"
    "       coalesce(I.VINCODIGO_TCE, '0000') AS FONTE,\n"
    "       D.PRODU AS HISTORICO, DESDIS.EXP_TCE, DESDIS.COD_TCE,\n"
    "       case L.BALCO_TCE when '111115000' then 2 when '111115001' then 3 when '111115002' then 4\n"
    "                        when '111115003' then 5 when '111115004' then 6 when '111115099' then 7 else 1 end AS TIPOCONTA,\n"
    "       L.CONTA, L.AGENCIA, L.BANCO,\n"
    "{CONTA_CONTABIL}"
    "       A.CONTACHEQUE, A.CHEQUESORDEM, A.CHEQUESPAGOS, A.ORDPG AS ORDEM,\n"
    "       A.VAPAG AS VALOR, A.PKEMP AS PKEMP_PAGO, A.NUMSUB AS NUMSUB_PAGO,\n"
    "       IIF(F.CODIF IS NULL, COALESCE(CAST(A.CODIF AS VARCHAR(20)), ''), NULL) AS SEM_FORNECEDOR,\n"
    "       (SELECT LIST(CAST(R.ITEM AS VARCHAR(11))) FROM RATEIO_PAGAMENTO R\n"
    "         WHERE {PARCELA_DO_MOVIMENTO:R,A} AND R.ORDPGSEQ IS NOT DISTINCT FROM A.ORDPGSEQ) AS LEDGER_KEYS,\n"
    "{SEM_DOTACAO}"
    "  FROM (SELECT S.PKEMP, S.NUMSUB, S.FICHA, S.CODIF, S.DATAE, S.VAPAG, S.ORDPG, S.ORDPGSEQ, S.VINCULO,\n"
    "               (SELECT FIRST 1 K.CONTA FROM CHEQORD K WHERE K.ORDPG = S.ORDEMCHEQUES{SEM_DESCONTO}\n"
    "                 ORDER BY CASE WHEN K.CONTA = (SELECT FIRST 1 R.CONTA FROM RATEIO_PAGAMENTO R\n"
    "                                                WHERE R.PKEMP = S.PKEMP AND R.NUMSUB = S.NUMSUB\n"
    "                                                  AND R.ORDPG = S.ORDPG ORDER BY R.ITEM)\n"
    "                               THEN 0 WHEN K.CONTA IS NULL THEN 2 ELSE 1 END, K.CONTA) AS CONTACHEQUE,\n"
    "               (SELECT COUNT(*) FROM CHEQORD K WHERE K.ORDPG = S.ORDEMCHEQUES) AS CHEQUESORDEM,\n"
    "               (SELECT COUNT(*) FROM CHEQORD K WHERE K.ORDPG = S.ORDEMCHEQUES{SEM_DESCONTO}) AS CHEQUESPAGOS\n"
    "          FROM (SELECT M.PKEMP, M.NUMSUB, M.FICHA, M.CODIF, M.DATAE, M.VAPAG, M.ORDPG, M.ORDPGSEQ,\n"
    "                       IIF(M.ANULADA IS NOT NULL AND NOT EXISTS(SELECT 1 FROM CHEQORD K WHERE K.ORDPG = M.ORDPG),\n"
    "                           M.ANULADA, M.ORDPG) AS ORDEMCHEQUES,\n"
    "                       IIF(M.ANULADA IS NOT NULL AND NOT EXISTS(SELECT 1 FROM SUBORD J WHERE J.ORDPG = M.ORDPG\n"
    "                                                                 AND J.PKEMP = M.PKEMP AND J.NUMSUB = M.NUMSUB),\n"
    "                           M.ANULADA, M.ORDPG) AS VINCULO\n"
    "                  FROM (SELECT P.PKEMP, P.NUMSUB, P.FICHA, P.CODIF, P.DATAE, P.VAPAG, P.ORDPG, P.ORDPGSEQ,\n"
    "                               IIF(P.VAPAG < 0, (SELECT MAX(O.ORDPG_ANULA) FROM ORDPAG O WHERE O.ORDPG = P.ORDPG),\n"
    "                                   NULL) AS ANULADA\n"
    "                          FROM (SELECT P.PKEMP, P.NUMSUB, P.FICHA, P.CODIF, P.DATAE, P.VAPAG, P.ORDPG, P.ORDPGSEQ\n"
    "                                  FROM CALCULA_SITUACAO(:FIMEXERCICIO) P\n"
    "                                 WHERE P.DATAE >= :DATAINICIAL AND P.DATAE < :DIASEGUINTE\n"
    "                                   AND {EMPENHO_PRESENTE}\n"
    "                                UNION ALL\n"
    "{SEM_EMPENHO_MOVIMENTOS}) P) M) S) A\n"
    "  LEFT JOIN DESSUB ON DESSUB.PKEMP = A.PKEMP AND DESSUB.NUMSUB = A.NUMSUB\n"
    "  LEFT JOIN DESDIS ON DESDIS.FICHA = A.FICHA\n"
    "  LEFT JOIN DESPES D ON D.PKEMP = A.PKEMP\n"
    "  LEFT JOIN DESFOR F ON F.CODIF = A.CODIF\n"
    "  LEFT JOIN {REGISTRO:TABEMPRESA} G ON G.EMPRESA = DESDIS.EMPRESA\n"
    "  LEFT JOIN {REGISTRO:EXTRA} H ON H.EXTRA = DESDIS.FICHA_EXTRA AND H.EMPRESA = G.EMPRESA\n"
    "  LEFT JOIN {REGISTRO:VINCODIGO} I ON (I.VINCODIGO = DESDIS.VINCODIGO and I.VINGRUPO = DESDIS.VINGRUPO)\n"
    "  LEFT JOIN DESCON L ON L.CONTA = A.CONTACHEQUE\n"
    " WHERE (({DOTACAO_EXTRA:DESDIS} AND {NAO_RESTOS}) OR DESDIS.FICHA IS NULL)\n"
    "   {ENTIDADES}";

// Extra-budget allocations of the run's entities not related to the
// court's codes, whatever the period. {ARELACIONAR}: the allocations the
// file needs related, the ones the relationship screen lists.
const char* const kUnrelated =
    "SELECT COUNT(*) AS TOT FROM DESDIS B INNER JOIN {REGISTRO:TABUNIDADE} TABUNIDADE ON TABUNIDADE.CODLO=B.CODLO WHERE {ARELACIONAR} "
    "{EXPORTADAS} {ENTIDADES} {SEMCODIGO}";

enum class Shape {
    Current,        // 637 (2023 to 2026)
    CurrentSigned,  // 637 with the value's sign (2022)
    Older           // 601 (2020, 2021)
};

bool related(const RecordContext& c)
{
    return c.row.value(QStringLiteral("RELACIONADA")).asBool();
}

bool relatedNumbered(const RecordContext& c)
{
    return related(c) && c.row.value(QStringLiteral("NUMERADA")).asBool();
}

bool relatedNotNumbered(const RecordContext& c)
{
    return related(c) && !c.row.value(QStringLiteral("NUMERADA")).asBool();
}

bool notRelated(const RecordContext& c)
{
    return !related(c);
}

RecordLayout makeRecord(Shape shape, bool bankAccountSource)
{
    const std::vector<Fmt> account{Fmt::LimpaTexto, Fmt::ZerosEsquerda};
    const std::vector<Fmt> zeros{Fmt::ZerosEsquerda};
    RecordLayout r{numero("unidade gestora", 6, "CODAUDESP", KeyField),
                   numero("numero da despesa", 7, "NUMDESPESA", KeyField),
                   literal("conta contabil", 9, src::planAccount(QStringLiteral("BALCO_TCE"))),
                   data("data do pagamento", "DTLCTO"),
                   campo("cpf ou cnpj do credor", 14, chain::digitsZeroFilled, "CPF_CNPJ_CONT")};
    if (shape == Shape::Older) {
        r.add(campo("fonte de recursos", 4, chain::numberZeros, "FONTE"));
    } else {
        r.add(campo("indicador de uso da fonte", 1, chain::numberZeros, "FONINDUSO"));
        r.add(numero("grupo da fonte", 3, "FONGRUPO"));
    }
    r.add(campo("conta bancaria", 13, account, "CONTA"));
    r.add(numero("agencia", 6, "AGENCIA"));
    r.add(campo("banco", 3, zeros, "BANCO"));
    r.add(literal("tipo de conta", 1, "TIPOCONTA"));
    r.add(valorOuComSinal("valor", "VALOR_PAGO", SumField, shape != Shape::Current));
    r.add(textoADireita("historico", 500, "HISTORICO"));
    r.add(campo("codigo da despesa extra", 8, chain::codeRight, "COD_TCE"));
    if (shape == Shape::Older) {
        r.add(complemento("complemento"));
        return r;
    }
    r.add(literal("ano do pagamento", 4, src::yearOrBlank(QStringLiteral("DTLCTO")), KeyField));
    r.add(campo("grupo da fonte da conta bancaria", 3, chain::numberZeros,
                Src::col(bankAccountSource ? QStringLiteral("FONGRUPOC") : QStringLiteral("FONGRUPO"))));
    r.add(numero("codigo complementar da conta bancaria", 4,
                 Src::col(bankAccountSource ? QStringLiteral("FONCODIGOC") : QStringLiteral("FONCODIGO"))));
    r.add(writtenWhen(numero("unidade gestora da receita", 6, "CODAUDESP"), related));
    r.add(writtenWhen(numero("ano da receita", 4, "ANORECEITA"), related));
    r.add(writtenWhen(numero("numero da receita", 7, "NUMRECEITA"), relatedNumbered));
    r.add(writtenWhen(literal("numero da receita em branco", 7, Src::lit(QString())), relatedNotNumbered));
    r.add(writtenWhen(literal("receita nao relacionada", 17, Src::lit(QString())), notRelated));
    r.add(cnpj("cnpj", src::cnpjOfAccount()));
    return r;
}

// Made on first use: the chains they copy are constants of other files.
const RecordLayout& record2026()
{
    static const RecordLayout r = makeRecord(Shape::Current, true);
    return r;
}
const RecordLayout& record2023()
{
    static const RecordLayout r = makeRecord(Shape::Current, false);
    return r;
}
const RecordLayout& record2022()
{
    static const RecordLayout r = makeRecord(Shape::CurrentSigned, false);
    return r;
}
const RecordLayout& record2020()
{
    static const RecordLayout r = makeRecord(Shape::Older, false);
    return r;
}

struct Texts {
    const char* accountMissing;  // A
    const char* codeMissing;     // B
    const char* codeUnknown;     // C
    const char* solutionA;
    const char* solutionBC;
};

const Texts kAccented{"CÓDIGO DA CONTA CONTÁBIL INVÁLIDO", "CÓDIGO DA DESPESA EXTRA INVÁLIDO",
                      "CÓDIGO RELACIONADO DA DESPESA INVÁLIDO",
                      "INFORME NO MÓDULO LAVRIS > MANUTENÇÃO DA FICHA DA DESPESA > O CAMPO CONTA CONTÁBIL PCASP",
                      "INFORME NO MÓDULO ATUAL > MENU LATERAL RELACIONAMENTO SAGRES > 7. RELACIONAMENTO DE DESPESA EXTRA"};
const Texts kPlain{"CODIGO DA CONTA CONTABIL INVALIDO", "CODIGO DA DESPESA EXTRA INVALIDO",
                   "CODIGO RELACIONADO DA DESPESA INVALIDO",
                   "INFORME NO MODULO LAVRIS > MANUTENÇÃO DA FICHA DA DESPESA > O CAMPO CONTA CONTÁBIL PCASP",
                   "INFORME NO MODULO ATUAL > MENU LATERAL RELACIONAMENTO SAGRES > 7. RELACIONAMENTO DE DESPESA EXTRA"};

struct Edition {
    FileEdition file;
    const char* sql;
    const RecordLayout& (*record)();
    const char* detail;          // 2023 to 2025: the bank account's detail
    const char* cheque;          // 2020: payments by discount left out
    const char* countExported;   // the count's condition on the export mark
    const char* countMissing;    // the count's condition on the missing code
    bool abandons;               // unrelated allocations give the file up
    bool skipsUnexported;        // allocations not marked for the court make no record
    bool markAsStored;           // the plan's mark "S" exactly as stored (2022)
    bool plural;                 // the warning's wording
    const Texts* texts;
};

const char* const kLabel2024 = "20. DESPESAEXTRA";
const char* const kLabel2020 = "21. DespesaExtra";
const char* const kTipo2025 = "RELDESPESAEXTRA";
const char* const kTipo2020 = "RELACIONAMENTO DESPESA EXTRA";
const char* const kDetailOfCheque = "LL.CONTA = K.CONTA AND LL.CONTAD = K.CONTAD";
// 2023 and 2024 find the detail by the account: the cheque's sub-account
// when the account has that detail, else the account's first one (the
// rules refuse a share whose account's details carry two types then).
const char* const kDetailOfAccount =
    "LL.CONTA = L.CONTA\n"
    "            AND LL.CONTAD = COALESCE((SELECT X.CONTAD FROM DESCON_DETALHE X WHERE X.CONTA = L.CONTA AND X.CONTAD = K.CONTAD),\n"
    "                                     (SELECT MIN(X.CONTAD) FROM DESCON_DETALHE X WHERE X.CONTA = L.CONTA))";
const char* const kExported = "AND ({MARCA:B.EXP_TCE} = 'S')";
const char* const kNull = "AND (B.COD_TCE IS NULL)";

const YearTable<Edition> kEditions{"DespesaExtra.txt", {
    {2026, kLastLayoutYear,
     {{kLabel2024, 20, kTipo2025}, kSql2026, record2026, "", "", "", kNull, false, false, false, true, &kAccented}},
    {2025, 2025,
     {{kLabel2024, 20, kTipo2025}, kSql2023, record2023, kDetailOfCheque, "", "", kNull, false, false, false, true, &kAccented}},
    {2024, 2024,
     {{kLabel2024, 10, kTipo2020}, kSql2023, record2023, kDetailOfAccount, "", "", kNull, false, true, false, false, &kPlain}},
    {2023, 2023,
     {{kLabel2020, 10, kTipo2020}, kSql2023, record2023, kDetailOfAccount, "", "", kNull, false, true, false, false, &kPlain}},
    {2022, 2022,
     {{kLabel2020, 10, kTipo2020}, kSql2022, record2022, "", "", kExported, kNull, true, true, true, false, &kPlain}},
    {2021, 2021,
     {{kLabel2020, 10, kTipo2020}, kSql2020, record2020, "", "", kExported,
      "AND (coalesce(B.COD_TCE,'')='')", true, true, false, false, &kPlain}},
    {kFirstLayoutYear, 2020,
     {{kLabel2020, 10, kTipo2020}, kSql2020, record2020, "", " AND {MARCA:K.CHEQN} IS DISTINCT FROM 'DESCON'", kExported, kNull,
      true, true, false, false, &kPlain}},
}};

class DespesaExtraFile : public CourtFileWriter {
public:
    // Each row is a share of an extra-budget payment (its commitment's
    // payment), made distinct from its split rows and cheques: the share
    // itself (ITEM_PAGO) from 2022; in 2020 and 2021 a payment movement of
    // a day, the sum of the shares it lists (LEDGER_KEYS).
    HostRows hostRows() const override
    {
        if (m_e.sql == kSql2020)
            return {"RATEIO_PAGAMENTO", {"CODAUDESP", "PKEMP_PAGO", "NUMSUB_PAGO"}, {}, true, {}, "LEDGER_KEYS"};
        return {"RATEIO_PAGAMENTO", {"CODAUDESP", "PKEMP_PAGO", "NUMSUB_PAGO"}, {}, true, {"ITEM_PAGO"}};
    }
    explicit DespesaExtraFile(GeneratorDataModule& dm)
        : CourtFileWriter(dm, kEditions.at(dm.year()).file), m_e(kEditions.at(dm.year())),
          m_codes(QStringLiteral("CODIGO")), m_plan(QStringLiteral("Codigo"))
    {
    }
    static std::vector<int> years() { return kEditions.years(); }

    const RecordLayout& record() const override { return m_e.record(); }

    bool begin() override
    {
        SqlText count(kUnrelated);
        count.fill(QStringLiteral("ARELACIONAR"), despesaExtraARelacionar(QStringLiteral("B")));
        count.fill(QStringLiteral("EXPORTADAS"), QString::fromLatin1(m_e.countExported));
        count.fillEntities(QStringLiteral("ENTIDADES"), QStringLiteral("B"), run());
        count.fill(QStringLiteral("SEMCODIGO"), QString::fromLatin1(m_e.countMissing));
        if (!warnsOfUnrelated(host(), count, "Despesa Extra", MenuRules::ExtraExpenseEntry,
                              "Caso não tenha Relacionado Ainda Será Necessário Relacionar...", m_e.plural)
            || !m_e.abandons)
            return true;
        giveUp(dm(), output());
        return false;
    }

    SqlText recordSource() const override
    {
        SqlText s(m_e.sql);
        s.fill(QStringLiteral("CONTA_CONTABIL"), QString::fromLatin1(kPlanAccount));
        if (m_e.sql == kSql2023)
            s.fill(QStringLiteral("DETALHE"), QString::fromLatin1(m_e.detail));
        if (m_e.sql == kSql2023 || m_e.sql == kSql2022) {
            s.fill(QStringLiteral("FONTE"), QString::fromLatin1(kSourceOfFunds));
            s.fill(QStringLiteral("FONTE_JUNCOES"), QString::fromLatin1(kSourceOfFundsJoins));
        }
        if (m_e.sql != kSql2020) {
            s.fill(QStringLiteral("MOVIMENTOS"), QString::fromLatin1(kPeriodsPayments));
            // 2026 leaves out the payments of allocations of ledger account
            // 3237. An extra-budget allocation is one by its mark, whatever
            // its number: one numbered below 8000 is sent as any other, never
            // left out of every file.
            const bool in2026 = m_e.sql == kSql2026;
            s.fill(QStringLiteral("CONDICAO_DOTACAO"),
                   QString::fromLatin1(in2026 ? " AND NOT {CONTA_DE_DEPOSITOS:DESDIS}" : ""));
            s.fill(QStringLiteral("RECEITA_RELACIONADA"), QString::fromLatin1(kRelatedRevenue));
            s.bind(QStringLiteral("EXERCICIO"), DbValue(run().wExercicio.toInt()));
            s.fill(QStringLiteral("CHEQUE"), QString::fromLatin1(kShareCheque));
            s.fill(QStringLiteral("RETENCAO"), shareRetention(QStringLiteral("SR"), QStringLiteral("RP")));
            s.fill(QStringLiteral("CHEQUE_COLUNAS"), QString::fromLatin1(kShareChequeColumns));
            // 2022 reads no detail of the bank account.
            s.fill(QStringLiteral("DETALHE_COLUNAS"), QString::fromLatin1(m_e.sql == kSql2022 ? "" : kDetailColumns));
        }
        if (m_e.sql == kSql2020) {
            s.fill(QStringLiteral("SEM_DESCONTO"), QString::fromLatin1(m_e.cheque));
            // The sub-items' situation at the end of the exercise.
            s.bind(QStringLiteral("FIMEXERCICIO"), DbValue(QDate(run().wExercicio.toInt(), 12, 31)));
        }
        s.fill(QStringLiteral("NAO_RESTOS"), notCarriedOverDeposit(QStringLiteral("DESDIS"), QStringLiteral("A.PKEMP")));
        s.fill(QStringLiteral("EMPENHO_PRESENTE"), commitmentThere(QStringLiteral("P")));
        if (m_e.sql == kSql2022)
            s.fill(QStringLiteral("SEM_LIQUIDACAO"), missingSubItem(QStringLiteral("DESSUB"), QStringLiteral("D"),
                                                                   QStringLiteral("RP")));
        s.fill(QStringLiteral("SEM_EMPENHO_MOVIMENTOS"),
               movementsWithoutCommitment(QString::fromLatin1(m_e.sql == kSql2020 ? "<> 0" : "> 0")));
        s.fill(QStringLiteral("SEM_DOTACAO"),
               QString::fromLatin1(kMissingAllocation) + QStringLiteral("       ")
                   + extraBudgetAllocationGaps(QStringLiteral("DESDIS"), QStringLiteral("G"), QStringLiteral("H"))
                   + u'\n');
        // An allocation missing from its register, or that names no entity
        // (SEM_DOTACAO, SEM_ENTIDADE), is in every run, refused by name.
        s.fillEntitiesKeepingUnplaced(QStringLiteral("ENTIDADES"), QStringLiteral("DESDIS"), run());
        s.bindPeriod(run());
        return s;
    }

    void prepare() override
    {
        const QString folder = dm().codeTablesFolder();
        const CodeTableEditions& tables = dm().layout().codeTables;
        m_codes.load(folder, tables.despesaExtra);
        m_plan.load(folder, tables.planoContas);
    }

    void checkRow(const Query& row, RowOutcome& out) override
    {
        // A payment whose allocation is not registered has no export mark:
        // it is refused below, never skipped as unexported.
        // One that does not say whether it is sent (EXP_TCE NULL) is refused
        // too.
        const bool noAllocation = !row.value(QStringLiteral("SEM_DOTACAO")).isNull();
        if (m_e.skipsUnexported && !noAllocation && markOf(row.value(QStringLiteral("EXP_TCE"))) == QLatin1String("N")) {
            out.skip();
            return;
        }
        // 2020: an order paid by discount cheques alone is no payment from a
        // bank account, and the layout leaves it out.
        if (row.hasColumn(QStringLiteral("CHEQUESPAGOS")) && row.value(QStringLiteral("CHEQUESORDEM")).asInt() > 0
            && row.value(QStringLiteral("CHEQUESPAGOS")).asInt() == 0) {
            out.skip();
            return;
        }
        // 2020 and 2021: a day's movement of an order whose payment and
        // reversal net to nothing at the cent tells the court nothing (as a
        // sub-item's movements adding up to nothing in the file make no
        // record): its shares are accounted for, none refused for nothing.
        if (m_e.sql == kSql2020 && funcoes_tce::Arredonda(row.value(QStringLiteral("VALOR")).asDecimal(), 2).isZero()) {
            out.sendAsNothing();
            return;
        }
        // A payment whose creditor or allocation is not registered is named
        // in the log with its amount, never left out of the total.
        // Without its number, a share is told by its sub-commitment and
        // order, so that each refused share keeps its own row and amount.
        QString numero = row.value(QStringLiteral("NUMDESPESA")).asString().trimmed();
        // A share that names no commitment is told by its order and day.
        if (numero.isEmpty() && !row.value(QStringLiteral("SEM_EMPENHO")).isNull()
            && row.value(QStringLiteral("SEM_EMPENHO")).asString().isEmpty())
            numero = QStringLiteral("SEM EMPENHO ORDEM %1 DE %2")
                         .arg(row.value(QStringLiteral("ORDEM")).asString().trimmed(),
                              row.value(QStringLiteral("DTLCTO")).asDate().toString(QStringLiteral("dd/MM/yyyy")));
        if (numero.isEmpty() && row.hasColumn(QStringLiteral("PARCELASUBEMPENHO")))
            numero = QStringLiteral("SUBEMPENHO %1 ORDEM %2")
                         .arg(row.value(QStringLiteral("PARCELASUBEMPENHO")).asString().trimmed(),
                              row.value(QStringLiteral("ORDEM")).asString().trimmed());
        if (MissingRegisters::refuse(row, out, QStringLiteral("DESPESA EXTRA: ") + numero,
                                     QStringLiteral("A DESPESA EXTRA ") + numero,
                                     row.value(QStringLiteral("VALOR")).asDecimal())) {
            // The budget and carried-over payments refuse it too.
            out.share(MissingRegisters::unplacedPayment(row, row.value(QStringLiteral("PKEMP_PAGO")),
                                                        row.value(QStringLiteral("NUMSUB_PAGO")),
                                                        row.value(QStringLiteral("DTLCTO")).asDate()));
            return;
        }
        if (refuseWithoutNumber(row, out))
            return;
        const Texts& t = *m_e.texts;
        const QString account = row.value(QStringLiteral("BALCO_TCE")).asString().trimmed();
        const QString code = row.value(QStringLiteral("COD_TCE")).asString().trimmed();
        if (account.isEmpty())
            out.fail(QString(), QString::fromUtf8(t.accountMissing), QString::fromUtf8(t.solutionA));
        if (code.isEmpty())
            out.fail(account, QString::fromUtf8(t.codeMissing), QString::fromUtf8(t.solutionBC));
        else if (m_codes.isLoaded() && !m_codes.contains(funcoes_tce::SomenteNumeros(code)))
            out.fail(account, QString::fromUtf8(t.codeUnknown), QString::fromUtf8(t.solutionBC));

        checkAccount(row, out);

        // The value the share paid from its account, whether or not it pays
        // over a retention (the record relates the retention's revenue entry
        // below; it does not cap what left the account).
        out.set(QStringLiteral("VALOR_PAGO"), row.value(QStringLiteral("VALOR")));
        if (m_e.record == &record2020)
            return;

        // The revenue entry the share pays over, for the plan's extra-budget
        // accounts; its number only for a revenue of 2022 or later (2022:
        // of 2022 itself).
        const bool related = planMark(m_plan, account, QStringLiteral("Extra"), m_e.markAsStored);
        const QString ano = row.value(QStringLiteral("ANORECEITA")).asString();
        out.set(QStringLiteral("RELACIONADA"), DbValue(related));
        out.set(QStringLiteral("NUMERADA"), DbValue(m_e.markAsStored ? ano == QLatin1String("2022")
                                                                     : ano >= QLatin1String("2022")));
    }

private:
    // A payment share without its number (RATEIO_PAGAMENTO.ID) has no key
    // the court can match: refused with its amount, never written as
    // payment "0000000".
    static bool refuseWithoutNumber(const Query& row, RowOutcome& out)
    {
        if (!row.value(QStringLiteral("NUMDESPESA")).isNull() || !row.hasColumn(QStringLiteral("PARCELASUBEMPENHO")))
            return false;
        const QString sub = row.value(QStringLiteral("PARCELASUBEMPENHO")).asString().trimmed();
        const QString ordem = row.value(QStringLiteral("ORDEM")).asString().trimmed();
        const Decimal valor = row.value(QStringLiteral("VALOR")).asDecimal();
        out.fail(QStringLiteral("PARCELA SEM NÚMERO: %1 ORDEM: %2").arg(sub, ordem),
                 QStringLiteral("A PARCELA DE PAGAMENTO DO SUBEMPENHO %1 PELA ORDEM DE PAGAMENTO %2 NÃO TEM NÚMERO; "
                                "O REGISTRO NÃO FOI GRAVADO")
                     .arg(sub, ordem),
                 QStringLiteral("INFORME O NÚMERO (ID) DA PARCELA DE PAGAMENTO DO SUBEMPENHO %1").arg(sub), valor);
        out.skip();
        return true;
    }

    // The bank account a payment is made from must be one registered
    // account, with its detail: a payment the query cannot give to one
    // account, one detail or one type is logged by its number and its
    // amount, never written twice nor lost in silence. An order without any
    // cheque was paid in cash: written with the zeros the court takes for
    // cash (account, branch and bank; type 1), the source of the payment
    // standing for the account's.
    void checkAccount(const Query& row, RowOutcome& out) const
    {
        const QString numero = row.value(QStringLiteral("NUMDESPESA")).asString();
        const QString ordem = row.value(QStringLiteral("ORDEM")).asString();
        const Decimal valor = row.value(QStringLiteral("VALOR")).asDecimal();
        const QString naoEnviado = QStringLiteral(": PAGAMENTO NÃO ENVIADO");
        if (row.value(QStringLiteral("CHEQUESORDEM")).asInt() == 0) {
            out.set(QStringLiteral("CONTA"), DbValue(QStringLiteral("0")));
            out.set(QStringLiteral("AGENCIA"), DbValue(QStringLiteral("0")));
            out.set(QStringLiteral("BANCO"), DbValue(QStringLiteral("0")));
            out.set(QStringLiteral("TIPOCONTA"), DbValue(QStringLiteral("1")));
            if (row.hasColumn(QStringLiteral("FONGRUPOC"))) {
                out.set(QStringLiteral("FONGRUPOC"), row.value(QStringLiteral("FONGRUPO")));
                out.set(QStringLiteral("FONCODIGOC"), row.value(QStringLiteral("FONCODIGO")));
            }
            return;
        }
        const QString contaCheque = row.value(QStringLiteral("CONTACHEQUE")).asString().trimmed();
        if (contaCheque.isEmpty()) {
            out.fail(QStringLiteral("PAGAMENTO: %1 ORDEM: %2 SEM CONTA").arg(numero, ordem),
                     QStringLiteral("O CHEQUE DA ORDEM DE PAGAMENTO %1 DA DESPESA EXTRA %2 NÃO INFORMA A CONTA BANCÁRIA")
                             .arg(ordem, numero)
                         + naoEnviado,
                     QStringLiteral("INFORME A CONTA BANCÁRIA DO CHEQUE DA ORDEM DE PAGAMENTO %1").arg(ordem), valor);
            out.skip();
            return;
        }
        const QString conta = row.value(QStringLiteral("CONTA")).asString().trimmed();
        if (row.value(QStringLiteral("CONTA")).isNull()) {
            out.fail(QStringLiteral("PAGAMENTO: %1 ORDEM: %2 CONTA: %3").arg(numero, ordem, contaCheque),
                     QStringLiteral("A CONTA BANCÁRIA %1 DO CHEQUE DA ORDEM DE PAGAMENTO %2 DA DESPESA EXTRA %3 NÃO ESTÁ "
                                    "CADASTRADA")
                             .arg(contaCheque, ordem, numero)
                         + naoEnviado,
                     QStringLiteral("CADASTRE A CONTA BANCÁRIA %1 OU INFORME NO CHEQUE DA ORDEM DE PAGAMENTO %2 UMA CONTA "
                                    "CADASTRADA")
                         .arg(contaCheque, ordem), valor);
            out.skip();
            return;
        }
        if (!row.hasColumn(QStringLiteral("CONTASORDEM")))
            return;
        const QString id = QStringLiteral("PAGAMENTO: %1 CONTA: %2").arg(numero, conta);
        const QString contaParcela = row.value(QStringLiteral("CONTAPARCELA")).asString().trimmed();
        if (row.value(QStringLiteral("CONTASORDEM")).asInt() > 1 && contaParcela != conta) {
            out.fail(id,
                     QStringLiteral("A ORDEM DE PAGAMENTO DA DESPESA EXTRA %1 TEM CHEQUES EM MAIS DE UMA CONTA BANCÁRIA "
                                    "E A PARCELA NÃO INFORMA A SUA")
                             .arg(numero)
                         + naoEnviado,
                     QStringLiteral("INFORME A CONTA BANCÁRIA DE CADA PARCELA DO PAGAMENTO"), valor);
            out.skip();
            return;
        }
        if (!row.hasColumn(QStringLiteral("CONTADETALHE")))
            return;
        if (row.value(QStringLiteral("CONTADETALHE")).isNull()) {
            out.fail(id,
                     QStringLiteral("A CONTA BANCÁRIA %1 DA DESPESA EXTRA %2 NÃO TEM DETALHAMENTO").arg(conta, numero)
                         + naoEnviado,
                     QStringLiteral("INFORME O DETALHAMENTO (FONTE E CONTA CONTÁBIL) DA CONTA BANCÁRIA"), valor);
            out.skip();
            return;
        }
        if (row.value(QStringLiteral("DETALHEDOCHEQUE")).asInt() == 0 && row.value(QStringLiteral("TIPOSCONTA")).asInt() > 1) {
            out.fail(id,
                     QStringLiteral("A CONTA BANCÁRIA %1 TEM DETALHAMENTOS DE TIPOS DIFERENTES E O CHEQUE DA DESPESA EXTRA %2 "
                                    "NÃO INFORMA O SEU")
                             .arg(conta, numero)
                         + naoEnviado,
                     QStringLiteral("INFORME NO CHEQUE O DETALHAMENTO DA CONTA BANCÁRIA"), valor);
            out.skip();
        }
    }

    const Edition& m_e;
    CourtCodeTable m_codes;
    CourtCodeTable m_plan;
};

} // namespace

void registerDespesaExtra(WriterRegistry& registry)
{
    registerCourtFile<DespesaExtraFile>(registry, QStringLiteral("GerarDespesaExtra"));
}

} // namespace revenue
