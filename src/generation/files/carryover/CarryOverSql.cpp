#include "generation/files/carryover/CarryOverSql.h"

#include "generation/SqlText.h"

#include <cstring>
#include <string>
#include <utility>

// The query texts of the carried-over commitment files. A text serves every
// layout year its name's comment in CarryOverSql.h gives. {ENTIDADES} takes
// the run's entity condition; the period and every other value are bound.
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

namespace CarryOverSql {

// ------------------------------------------------------------ 2023 to 2026

// Payments, 2022 to 2026: the commitments of earlier exercises, on the
// carried-over appropriations or on budget ones ({EMPENHO_ANTERIOR:B,C}: an
// undated commitment on a registered appropriation is the exercise's, whose
// deposits returned the extra-budget expenses send). The
// appropriation is looked up, not required: a payment whose commitment's
// appropriation is not registered cannot be told carried over or not but by
// the commitment's own date, and is named in SEM_DOTACAO and refused, not
// dropped with its money. So is the liquidation: a share that names no
// commitment number (SEM_EMPENHO), or no liquidation, or one without
// register row (SEM_LIQUIDACAO) is refused, never written under a zero key
// nor dropped by the join.
const char* const kPagamentos2025 = R"SQL( SELECT A.ORDPG, C.EMPRESA, B.CODLO_ANT AS UNIDADE, A.NEMPG, A.NUMSUB, CAST(A.DTLAN AS DATE) AS DTLAN, A.CONTA, B.DATAE, B.FRI, B.FRG, X.DOC AS NRNOTA, D.AGENCIA, D.BANCO, {TIPOCONTA} AS TIPOCONTA, B.FRC, E.CGC CGCEMP, Z.CGC CGCFDO, SUM(ROUND(A.VALOR, 2)) AS VALOR, MAX(IIF(A.CONTA IS NULL, 1, 0)) AS NENHUMA_CONTA, MAX(IIF(A.CONTA IS NOT NULL AND D.CONTA IS NULL, 1, 0)) AS CONTA_SEM_CADASTRO, MAX(IIF(D.CONTA IS NOT NULL AND W.CONTA IS NULL, COALESCE(A.CONTAD, ''), NULL)) AS SUBCONTA_SEM_CADASTRO, MAX(IIF(C.FICHA IS NULL, COALESCE(CAST(B.FICHA AS VARCHAR(20)), ''), NULL)) AS SEM_DOTACAO, MAX({DOTACAO_SEM_CONTA_CONTABIL:C}) AS DOTACAO_SEM_CONTA_CONTABIL, MAX({DOTACAO_TIPO_INVALIDO:C}) AS DOTACAO_TIPO_INVALIDO, MAX(IIF({CODIGO:A.NEMPG} IS NULL, '', NULL)) AS SEM_EMPENHO, MAX(IIF(X.PKEMP IS NULL, COALESCE(CAST(A.NUMSUB AS VARCHAR(20)), ''), NULL)) AS SEM_LIQUIDACAO, MAX({EMPENHO_SEM_UNIDADE_ANTERIOR:B}) AS EMPENHO_SEM_UNIDADE_ANTERIOR
, CAST(NULL AS VARCHAR(20)) AS CAIXA_SEM_MARCA
 FROM RATEIO_PAGAMENTO A
 inner join DESPES B on B.PKEMP = A.PKEMP
 LEFT JOIN DESSUB X ON X.PKEMP = A.PKEMP
 AND X.NUMSUB = A.NUMSUB
 LEFT join DESDIS C on C.FICHA = B.FICHA
 LEFT join DESCON_DETALHE W on W.CONTA = A.CONTA
 AND W.CONTAD = A.CONTAD
 LEFT join DESCON D on D.CONTA = A.CONTA
 LEFT join {REGISTRO:TABEMPRESA} E on E.EMPRESA = D.EMPRESA
 LEFT JOIN {REGISTRO:CADFUNDO} Z ON Z.FUNDO = D.FUNDO
 WHERE (({DOTACAO_EXTRA:C} AND {DOTACAO_RESTOS:B,C}
 AND {EMPENHO_ANTERIOR:B,C})
 OR ({DOTACAO_ORDINARIA:C} AND {EMPENHO_ANTERIOR:B,C}))
 AND (A.DTLAN >= :DATAINICIAL
 AND A.DTLAN < :DIASEGUINTE){ENTIDADES}
 AND (COALESCE(D.BALCO, '') NOT LIKE '3111%')
 GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17
 HAVING sum(ROUND(A.VALOR, 2)) > 0
 UNION ALL SELECT A.ORDPG, C.EMPRESA, B.CODLO_ANT AS UNIDADE, A.NEMPG, A.NUMSUB, CAST(A.DTLAN AS DATE) AS DTLAN, CAST('000000000000' AS VARCHAR(12)) AS CONTA, B.DATAE, B.FRI, B.FRG, X.DOC AS NRNOTA, D.AGENCIA, D.BANCO, {TIPOCONTA} AS TIPOCONTA, B.FRC, E.CGC CGCEMP, Z.CGC CGCFDO, SUM(ROUND(A.VALOR, 2)) AS VALOR, MAX(IIF(A.CONTA IS NULL, 1, 0)) AS NENHUMA_CONTA, MAX(IIF(A.CONTA IS NOT NULL AND D.CONTA IS NULL, 1, 0)) AS CONTA_SEM_CADASTRO, MAX(IIF(D.CONTA IS NOT NULL AND W.CONTA IS NULL, COALESCE(A.CONTAD, ''), NULL)) AS SUBCONTA_SEM_CADASTRO, MAX(IIF(C.FICHA IS NULL, COALESCE(CAST(B.FICHA AS VARCHAR(20)), ''), NULL)) AS SEM_DOTACAO, MAX({DOTACAO_SEM_CONTA_CONTABIL:C}) AS DOTACAO_SEM_CONTA_CONTABIL, MAX({DOTACAO_TIPO_INVALIDO:C}) AS DOTACAO_TIPO_INVALIDO, MAX(IIF({CODIGO:A.NEMPG} IS NULL, '', NULL)) AS SEM_EMPENHO, MAX(IIF(X.PKEMP IS NULL, COALESCE(CAST(A.NUMSUB AS VARCHAR(20)), ''), NULL)) AS SEM_LIQUIDACAO, MAX({EMPENHO_SEM_UNIDADE_ANTERIOR:B}) AS EMPENHO_SEM_UNIDADE_ANTERIOR
, MAX(IIF({MARCA:A.CHEQN} IS NULL, A.CONTA, NULL)) AS CAIXA_SEM_MARCA
 from RATEIO_PAGAMENTO A
 inner join DESPES B on B.PKEMP = A.PKEMP
 LEFT JOIN DESSUB X ON X.PKEMP = A.PKEMP
 AND X.NUMSUB = A.NUMSUB
 LEFT join DESDIS C on C.FICHA = B.FICHA
 LEFT join DESCON_DETALHE W on W.CONTA = A.CONTA
 AND W.CONTAD = A.CONTAD
 LEFT join DESCON D on D.CONTA = A.CONTA
 LEFT join {REGISTRO:TABEMPRESA} E on E.EMPRESA = D.EMPRESA
 LEFT JOIN {REGISTRO:CADFUNDO} Z ON Z.FUNDO = D.FUNDO
 WHERE (({DOTACAO_EXTRA:C} AND {DOTACAO_RESTOS:B,C}
 AND {EMPENHO_ANTERIOR:B,C})
 OR ({DOTACAO_ORDINARIA:C} AND {EMPENHO_ANTERIOR:B,C}))
 AND (A.DTLAN >= :DATAINICIAL
 AND A.DTLAN < :DIASEGUINTE){ENTIDADES}
 AND (D.BALCO LIKE '3111%')
 AND ({MARCA:A.CHEQN} IS DISTINCT FROM 'DESCONTO')
 GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, IIF({MARCA:A.CHEQN} IS NULL, 1, 0)
 HAVING sum(ROUND(A.VALOR, 2)) > 0
 ORDER BY 2
)SQL";

const char* const kPagamentos2026 = R"SQL( SELECT A.ORDPG, C.EMPRESA, B.CODLO_ANT AS UNIDADE, A.NEMPG, A.NUMSUB, CAST(A.DTLAN AS DATE) AS DTLAN, A.CONTA, B.DATAE, COALESCE(SUBSTRING(B.FONTE_STN
 FROM 1 FOR 1),B.FRI) FRI, COALESCE(SUBSTRING(B.FONTE_STN
 FROM 3 FOR 3),B.FRG) FRG, X.DOC AS NRNOTA, D.AGENCIA, D.BANCO, CASE WHEN W.BALCO_TCE LIKE '111115%' THEN 7 WHEN W.BALCO_TCE LIKE '1112103%' THEN 7 ELSE 1 END AS TIPOCONTA, COALESCE(B.COMPFR_STN, B.FRC) FRC, E.CGC CGCEMP, Z.CGC CGCFDO, SUM(ROUND(A.VALOR, 2)) AS VALOR, MAX(IIF(A.CONTA IS NULL, 1, 0)) AS NENHUMA_CONTA, MAX(IIF(A.CONTA IS NOT NULL AND D.CONTA IS NULL, 1, 0)) AS CONTA_SEM_CADASTRO, MAX(IIF(D.CONTA IS NOT NULL AND W.CONTA IS NULL, COALESCE(A.CONTAD, ''), NULL)) AS SUBCONTA_SEM_CADASTRO, MAX(IIF(C.FICHA IS NULL, COALESCE(CAST(B.FICHA AS VARCHAR(20)), ''), NULL)) AS SEM_DOTACAO, MAX({DOTACAO_SEM_CONTA_CONTABIL:C}) AS DOTACAO_SEM_CONTA_CONTABIL, MAX({DOTACAO_TIPO_INVALIDO:C}) AS DOTACAO_TIPO_INVALIDO, MAX(IIF({CODIGO:A.NEMPG} IS NULL, '', NULL)) AS SEM_EMPENHO, MAX(IIF(X.PKEMP IS NULL, COALESCE(CAST(A.NUMSUB AS VARCHAR(20)), ''), NULL)) AS SEM_LIQUIDACAO, MAX({EMPENHO_SEM_UNIDADE_ANTERIOR:B}) AS EMPENHO_SEM_UNIDADE_ANTERIOR
, CAST(NULL AS VARCHAR(20)) AS CAIXA_SEM_MARCA
 FROM RATEIO_PAGAMENTO A
 inner join DESPES B on B.PKEMP = A.PKEMP
 LEFT JOIN DESSUB X ON X.PKEMP = A.PKEMP
 AND X.NUMSUB = A.NUMSUB
 LEFT join DESDIS C on C.FICHA = B.FICHA
 LEFT join DESCON_DETALHE W on W.CONTA = A.CONTA
 AND W.CONTAD = A.CONTAD
 LEFT join DESCON D on D.CONTA = A.CONTA
 LEFT join {REGISTRO:TABEMPRESA} E on E.EMPRESA = D.EMPRESA
 LEFT JOIN {REGISTRO:CADFUNDO} Z ON Z.FUNDO = D.FUNDO
 WHERE (({DOTACAO_EXTRA:C} AND {DOTACAO_RESTOS:B,C}
 AND {EMPENHO_ANTERIOR:B,C})
 OR ({DOTACAO_ORDINARIA:C} AND {EMPENHO_ANTERIOR:B,C}))
 AND (A.DTLAN >= :DATAINICIAL
 AND A.DTLAN < :DIASEGUINTE){ENTIDADES}
 AND (COALESCE(D.BALCO, '') NOT LIKE '3111%')
 GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17
 HAVING sum(ROUND(A.VALOR, 2)) > 0
 UNION ALL SELECT A.ORDPG, C.EMPRESA, B.CODLO_ANT AS UNIDADE, A.NEMPG, A.NUMSUB, CAST(A.DTLAN AS DATE) AS DTLAN, CAST('000000000000' AS VARCHAR(12)) AS CONTA, B.DATAE, COALESCE(SUBSTRING(B.FONTE_STN
 FROM 1 FOR 1), B.FRI) FRI, COALESCE(SUBSTRING(B.FONTE_STN
 FROM 3 FOR 3), B.FRG) FRG, X.DOC AS NRNOTA, D.AGENCIA, D.BANCO, CASE WHEN W.BALCO_TCE LIKE '111115%' THEN 7 WHEN W.BALCO_TCE LIKE '1112103%' THEN 7 ELSE 1 END AS TIPOCONTA, COALESCE(B.COMPFR_STN, B.FRC) FRC, E.CGC CGCEMP, Z.CGC CGCFDO, SUM(ROUND(A.VALOR, 2)) AS VALOR, MAX(IIF(A.CONTA IS NULL, 1, 0)) AS NENHUMA_CONTA, MAX(IIF(A.CONTA IS NOT NULL AND D.CONTA IS NULL, 1, 0)) AS CONTA_SEM_CADASTRO, MAX(IIF(D.CONTA IS NOT NULL AND W.CONTA IS NULL, COALESCE(A.CONTAD, ''), NULL)) AS SUBCONTA_SEM_CADASTRO, MAX(IIF(C.FICHA IS NULL, COALESCE(CAST(B.FICHA AS VARCHAR(20)), ''), NULL)) AS SEM_DOTACAO, MAX({DOTACAO_SEM_CONTA_CONTABIL:C}) AS DOTACAO_SEM_CONTA_CONTABIL, MAX({DOTACAO_TIPO_INVALIDO:C}) AS DOTACAO_TIPO_INVALIDO, MAX(IIF({CODIGO:A.NEMPG} IS NULL, '', NULL)) AS SEM_EMPENHO, MAX(IIF(X.PKEMP IS NULL, COALESCE(CAST(A.NUMSUB AS VARCHAR(20)), ''), NULL)) AS SEM_LIQUIDACAO, MAX({EMPENHO_SEM_UNIDADE_ANTERIOR:B}) AS EMPENHO_SEM_UNIDADE_ANTERIOR
, MAX(IIF({MARCA:A.CHEQN} IS NULL, A.CONTA, NULL)) AS CAIXA_SEM_MARCA
 from RATEIO_PAGAMENTO A
 inner join DESPES B on B.PKEMP = A.PKEMP
 LEFT JOIN DESSUB X ON X.PKEMP = A.PKEMP
 AND X.NUMSUB = A.NUMSUB
 LEFT join DESDIS C on C.FICHA = B.FICHA
 LEFT join DESCON_DETALHE W on W.CONTA = A.CONTA
 AND W.CONTAD = A.CONTAD
 LEFT join DESCON D on D.CONTA = A.CONTA
 LEFT join {REGISTRO:TABEMPRESA} E on E.EMPRESA = D.EMPRESA
 LEFT JOIN {REGISTRO:CADFUNDO} Z ON Z.FUNDO = D.FUNDO
 WHERE (({DOTACAO_EXTRA:C} AND {DOTACAO_RESTOS:B,C}
 AND {EMPENHO_ANTERIOR:B,C})
 OR ({DOTACAO_ORDINARIA:C} AND {EMPENHO_ANTERIOR:B,C}))
 AND (A.DTLAN >= :DATAINICIAL
 AND A.DTLAN < :DIASEGUINTE){ENTIDADES}
 AND (D.BALCO LIKE '3111%')
 AND ({MARCA:A.CHEQN} IS DISTINCT FROM 'DESCONTO')
 GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, IIF({MARCA:A.CHEQN} IS NULL, 1, 0)
 HAVING sum(ROUND(A.VALOR, 2)) > 0
 ORDER BY 2
)SQL";

// Payment reversals, 2022 to 2026: the shares with a negative value of the
// commitments of earlier exercises, on the carried-over appropriations or on
// budget ones, as the payments. A deposit returned by a commitment of the
// exercise (or an undated one) on a carried-over appropriation is an
// extra-budget expense, and so is the reversal of its payment: the
// extra-budget reversals send it, never both files. The appropriation is
// looked up, not required: a reversal of a commitment of an earlier
// exercise whose appropriation is not registered is named in SEM_DOTACAO and
// refused, not dropped with its money. A share that names no commitment
// number or no registered liquidation (both keys of the record) is refused
// the same way (SEM_EMPENHO, SEM_LIQUIDACAO).
const char* const kEstornoPagamento2024 = R"SQL( SELECT DISTINCT 	A.EMPRESA, B.CODLO_ANT AS UNIDADE, EXTRACT (YEAR
 FROM B.DATAE) ANOEMP, A.NEMPG, A.NUMSUB, A.VALOR, A.DTLAN, A.ORDPGSEQ, B.PRODU, A.ITEM, IIF(D.CODIF IS NULL, COALESCE(CAST(B.CODIF AS VARCHAR(20)), ''), NULL) AS SEM_FORNECEDOR, IIF(A.CONTA IS NOT NULL AND E.CONTA IS NULL, A.CONTA, IIF(A.CONTA IS NULL, '', NULL)) AS SEM_CONTA, IIF(C.FICHA IS NULL, COALESCE(CAST(B.FICHA AS VARCHAR(20)), ''), NULL) AS SEM_DOTACAO, {DOTACAO_SEM_CONTA_CONTABIL:C} AS DOTACAO_SEM_CONTA_CONTABIL, {DOTACAO_TIPO_INVALIDO:C} AS DOTACAO_TIPO_INVALIDO, IIF({CODIGO:A.NEMPG} IS NULL, '', NULL) AS SEM_EMPENHO, IIF(A.NUMSUB IS NULL, '', IIF(EXISTS(SELECT 1 FROM DESSUB X WHERE X.PKEMP = A.PKEMP AND X.NUMSUB = A.NUMSUB), NULL, CAST(A.NUMSUB AS VARCHAR(20)))) AS SEM_LIQUIDACAO, {EMPENHO_SEM_UNIDADE_ANTERIOR:B} AS EMPENHO_SEM_UNIDADE_ANTERIOR
 FROM RATEIO_PAGAMENTO A
 INNER JOIN DESPES B ON B.PKEMP = A.PKEMP
 LEFT JOIN DESFOR D ON D.CODIF = B.CODIF
 LEFT JOIN DESDIS C ON C.FICHA = B.FICHA
 LEFT JOIN DESCON E ON E.CONTA = A.CONTA
 INNER JOIN ORDPAG W ON W.ORDPG = A.ORDPG
 WHERE (A.DTLAN >= :DATAINICIAL
 AND A.DTLAN < :DIASEGUINTE)
 AND (A.VALOR < 0)
 AND ({DOTACAO_RESTOS:B,C} OR {DOTACAO_ORDINARIA:C})
 AND {EMPENHO_ANTERIOR:B,C} {ENTIDADES}
 ORDER BY 5
)SQL";

const char* const kEstornoPagamento2025 = R"SQL( SELECT DISTINCT 	A.EMPRESA, B.CODLO_ANT AS UNIDADE, EXTRACT (YEAR
 FROM B.DATAE) ANOEMP, A.NEMPG, A.NUMSUB, A.VALOR, A.DTLAN, A.ITEM, B.PRODU, IIF(D.CODIF IS NULL, COALESCE(CAST(B.CODIF AS VARCHAR(20)), ''), NULL) AS SEM_FORNECEDOR, IIF(A.CONTA IS NOT NULL AND E.CONTA IS NULL, A.CONTA, IIF(A.CONTA IS NULL, '', NULL)) AS SEM_CONTA, IIF(C.FICHA IS NULL, COALESCE(CAST(B.FICHA AS VARCHAR(20)), ''), NULL) AS SEM_DOTACAO, {DOTACAO_SEM_CONTA_CONTABIL:C} AS DOTACAO_SEM_CONTA_CONTABIL, {DOTACAO_TIPO_INVALIDO:C} AS DOTACAO_TIPO_INVALIDO, IIF({CODIGO:A.NEMPG} IS NULL, '', NULL) AS SEM_EMPENHO, IIF(A.NUMSUB IS NULL, '', IIF(EXISTS(SELECT 1 FROM DESSUB X WHERE X.PKEMP = A.PKEMP AND X.NUMSUB = A.NUMSUB), NULL, CAST(A.NUMSUB AS VARCHAR(20)))) AS SEM_LIQUIDACAO, {EMPENHO_SEM_UNIDADE_ANTERIOR:B} AS EMPENHO_SEM_UNIDADE_ANTERIOR
 FROM RATEIO_PAGAMENTO A
 INNER JOIN DESPES B ON B.PKEMP = A.PKEMP
 LEFT JOIN DESFOR D ON D.CODIF = B.CODIF
 LEFT JOIN DESDIS C ON C.FICHA = B.FICHA
 LEFT JOIN DESCON E ON E.CONTA = A.CONTA
 INNER JOIN ORDPAG W ON W.ORDPG = A.ORDPG
 WHERE (A.DTLAN >= :DATAINICIAL
 AND A.DTLAN < :DIASEGUINTE)
 AND (A.VALOR < 0)
 AND ({DOTACAO_RESTOS:B,C} OR {DOTACAO_ORDINARIA:C})
 AND {EMPENHO_ANTERIOR:B,C} {ENTIDADES}
 ORDER BY 5
)SQL";

const char* const kEstornoPagamento2026 = R"SQL( SELECT DISTINCT 	 A.EMPRESA, B.CODLO_ANT AS UNIDADE, EXTRACT (YEAR
 FROM B.DATAE) ANOEMP, A.NEMPG, A.NUMSUB, A.VALOR, A.DTLAN, A.ITEM, B.PRODU, IIF(D.CODIF IS NULL, COALESCE(CAST(B.CODIF AS VARCHAR(20)), ''), NULL) AS SEM_FORNECEDOR, IIF(A.CONTA IS NOT NULL AND E.CONTA IS NULL, A.CONTA, IIF(A.CONTA IS NULL, '', NULL)) AS SEM_CONTA, IIF(C.FICHA IS NULL, COALESCE(CAST(B.FICHA AS VARCHAR(20)), ''), NULL) AS SEM_DOTACAO, {DOTACAO_SEM_CONTA_CONTABIL:C} AS DOTACAO_SEM_CONTA_CONTABIL, {DOTACAO_TIPO_INVALIDO:C} AS DOTACAO_TIPO_INVALIDO, IIF({CODIGO:A.NEMPG} IS NULL, '', NULL) AS SEM_EMPENHO, IIF(A.NUMSUB IS NULL, '', IIF(EXISTS(SELECT 1 FROM DESSUB X WHERE X.PKEMP = A.PKEMP AND X.NUMSUB = A.NUMSUB), NULL, CAST(A.NUMSUB AS VARCHAR(20)))) AS SEM_LIQUIDACAO, {EMPENHO_SEM_UNIDADE_ANTERIOR:B} AS EMPENHO_SEM_UNIDADE_ANTERIOR
 FROM RATEIO_PAGAMENTO A
 INNER JOIN DESPES B ON B.PKEMP = A.PKEMP
 LEFT JOIN DESFOR D ON D.CODIF = B.CODIF
 LEFT JOIN DESDIS C ON C.FICHA = B.FICHA
 LEFT JOIN DESCON E ON E.CONTA = A.CONTA
 INNER JOIN ORDPAG W ON W.ORDPG = A.ORDPG
 WHERE (A.DTLAN >= :DATAINICIAL
 AND A.DTLAN < :DIASEGUINTE)
 AND (A.VALOR < 0)
 AND ({DOTACAO_RESTOS:B,C} OR {DOTACAO_ORDINARIA:C})
 AND {EMPENHO_ANTERIOR:B,C} {ENTIDADES}
 ORDER BY 5
)SQL";

// Cancellations, 2022 to 2025. The appropriation is looked up, not
// required: a cancellation of a commitment of an earlier exercise whose
// appropriation row is missing cannot be told carried over or not, and is
// named in SEM_DOTACAO and refused, not dropped with its money.
// A cancellation belongs here or to the exercise's annulments (Estorno) by
// the cancelled commitment's exercise: on the carried-over appropriations
// always; on a budget appropriation (or none) when the cancelled commitment
// is of an earlier exercise (without it, on a budget appropriation it is
// the exercise's, without appropriation it is named here). The annulments
// take exactly the others. The unit is the commitment's of its exercise,
// else its appropriation's.
const char* const kCancelamento2025 = R"SQL( SELECT B.EMPRESA, COALESCE({CODIGO:A.CODLO_ANT}, B.CODLO) AS UNIDADE, (SELECT D.NEMPG
 FROM DESPES D
 WHERE D.PKEMP = A.PKEMPA) AS NUMEST, (SELECT D.DATAE
 FROM DESPES D
 WHERE D.PKEMP = A.PKEMPA) AS DATAE, (SELECT D.DTLIQ
 FROM DESPES D
 WHERE D.PKEMP = A.PKEMPA) AS DTLIQ, A.NEMPG, A.DATAE AS DATAEST, A.VADEM, A.PRODU, A.DTLIQ AS DTLIQEST, IIF(B.FICHA IS NULL, COALESCE(CAST(A.FICHA AS VARCHAR(20)), ''), NULL) AS SEM_DOTACAO, {DOTACAO_SEM_CONTA_CONTABIL:B} AS DOTACAO_SEM_CONTA_CONTABIL, {DOTACAO_TIPO_INVALIDO:B} AS DOTACAO_TIPO_INVALIDO
 FROM DESPES A
 LEFT JOIN DESDIS B ON B.FICHA = A.FICHA
 LEFT JOIN DESPES E ON E.PKEMP = A.PKEMPA
 WHERE A.VADEM < 0
 AND (A.DATAE >= :DATAINICIAL
 AND A.DATAE < :DIASEGUINTE){ENTIDADES}
 AND ({DOTACAO_RESTOS:E,B} OR ({DOTACAO_ORDINARIA:B} AND {EMPENHO_ANTERIOR:E,B}))
)SQL";

const char* const kCancelamento2026 = R"SQL( SELECT B.EMPRESA, COALESCE({CODIGO:A.CODLO_ANT}, B.CODLO) AS UNIDADE, (SELECT D.NEMPG
 FROM DESPES D
 WHERE D.PKEMP = A.PKEMPA) AS NUMEST, (SELECT D.DATAE
 FROM DESPES D
 WHERE D.PKEMP = A.PKEMPA) AS DATAE, (SELECT D.DTLIQ
 FROM DESPES D
 WHERE D.PKEMP = A.PKEMPA) AS DTLIQ, A.NEMPG, A.DATAE AS DATAEST, A.VADEM, A.PRODU, A.DTLIQ AS DTLIQEST, IIF(B.FICHA IS NULL, COALESCE(CAST(A.FICHA AS VARCHAR(20)), ''), NULL) AS SEM_DOTACAO, {DOTACAO_SEM_CONTA_CONTABIL:B} AS DOTACAO_SEM_CONTA_CONTABIL, {DOTACAO_TIPO_INVALIDO:B} AS DOTACAO_TIPO_INVALIDO
 FROM DESPES A
 LEFT JOIN DESDIS B ON B.FICHA = A.FICHA
 LEFT JOIN DESPES E ON E.PKEMP = A.PKEMPA
 WHERE A.VADEM < 0
 AND (A.DATAE >= :DATAINICIAL
 AND A.DATAE < :DIASEGUINTE){ENTIDADES}
 AND ({DOTACAO_RESTOS:E,B} OR ({DOTACAO_ORDINARIA:B} AND {EMPENHO_ANTERIOR:E,B}))
)SQL";

// Retentions, 2022 to 2026: the commitment's appropriation is looked up,
// not required; so is the revenue line (a retention whose line is missing
// is refused, named in SEM_FICHA_RECEITA: the inner join dropped it with
// its money). A retention whose appropriation row is missing cannot say
// whether it is carried over; that of a commitment of an earlier exercise
// may be, and stays in the file named in SEM_DOTACAO, refused, never
// dropped with its money.
const char* const kRetencao2023 = R"SQL( SELECT C.EMPRESA, B.CODLO_ANT AS UNIDADE, B.NEMPG, A.NUMSUB, B.DATAE, A.VAREC AS VAREC, COALESCE({CODIGO:D.TIPO_RET_PB}, '5') TIPO_RET, IIF(C.FICHA IS NULL, COALESCE(CAST(B.FICHA AS VARCHAR(20)), ''), NULL) AS SEM_DOTACAO, {DOTACAO_SEM_CONTA_CONTABIL:C} AS DOTACAO_SEM_CONTA_CONTABIL, {DOTACAO_TIPO_INVALIDO:C} AS DOTACAO_TIPO_INVALIDO, {EMPENHO_SEM_UNIDADE_ANTERIOR:B} AS EMPENHO_SEM_UNIDADE_ANTERIOR, IIF(D.FICHA IS NULL, COALESCE(CAST(A.FICHA AS VARCHAR(20)), ''), NULL) AS SEM_FICHA_RECEITA
 FROM RECEIT A
 INNER JOIN DESPES B ON B.PKEMP = A.PKEMP
 LEFT JOIN DESDIS C ON C.FICHA = B.FICHA
 LEFT JOIN {REGISTRO:RECDIS} D ON D.FICHA = A.FICHA
 WHERE (A.DTLAN >= :DATAINICIAL
 AND A.DTLAN < :DIASEGUINTE){ENTIDADES}
 AND ({DOTACAO_RESTOS:B,C} OR ({DOTACAO_ORDINARIA:C} AND {EMPENHO_ANTERIOR:B,C}))
 AND A.VAREC > 0
)SQL";

const char* const kRetencao2025 = R"SQL( SELECT C.EMPRESA, B.CODLO_ANT AS UNIDADE, B.NEMPG, A.NUMSUB, B.DATAE, A.VAREC AS VAREC, CASE WHEN D.CODRE LIKE '1114%' THEN 1 WHEN D.CODRE LIKE '1113%' THEN 2 ELSE COALESCE({CODIGO:D.TIPO_RET_PB}, '5') END TIPO_RET, IIF(C.FICHA IS NULL, COALESCE(CAST(B.FICHA AS VARCHAR(20)), ''), NULL) AS SEM_DOTACAO, {DOTACAO_SEM_CONTA_CONTABIL:C} AS DOTACAO_SEM_CONTA_CONTABIL, {DOTACAO_TIPO_INVALIDO:C} AS DOTACAO_TIPO_INVALIDO, {EMPENHO_SEM_UNIDADE_ANTERIOR:B} AS EMPENHO_SEM_UNIDADE_ANTERIOR, IIF(D.FICHA IS NULL, COALESCE(CAST(A.FICHA AS VARCHAR(20)), ''), NULL) AS SEM_FICHA_RECEITA
 FROM RECEIT A
 INNER JOIN DESPES B ON B.PKEMP = A.PKEMP
 LEFT JOIN DESDIS C ON C.FICHA = B.FICHA
 LEFT JOIN {REGISTRO:RECDIS} D ON D.FICHA = A.FICHA
 WHERE (A.DTLAN >= :DATAINICIAL
 AND A.DTLAN < :DIASEGUINTE){ENTIDADES}
 AND ({DOTACAO_RESTOS:B,C} OR ({DOTACAO_ORDINARIA:C} AND {EMPENHO_ANTERIOR:B,C}))
 AND A.VAREC > 0
)SQL";

const char* const kRetencao2026 = R"SQL( SELECT EMPRESA, UNIDADE, NEMPG, NUMSUB, DATAE, TIPO_RET, SUM(ROUND(VAREC, 2)) AS VAREC, MAX(SEM_DOTACAO) AS SEM_DOTACAO, MAX(DOTACAO_SEM_CONTA_CONTABIL) AS DOTACAO_SEM_CONTA_CONTABIL, MAX(DOTACAO_TIPO_INVALIDO) AS DOTACAO_TIPO_INVALIDO, MAX(EMPENHO_SEM_UNIDADE_ANTERIOR) AS EMPENHO_SEM_UNIDADE_ANTERIOR, MAX(SEM_FICHA_RECEITA) AS SEM_FICHA_RECEITA
 FROM ( SELECT C.EMPRESA, B.CODLO_ANT AS UNIDADE, B.NEMPG, A.NUMSUB, B.DATAE, A.VAREC AS VAREC, IIF(C.FICHA IS NULL, COALESCE(CAST(B.FICHA AS VARCHAR(20)), ''), NULL) AS SEM_DOTACAO, {DOTACAO_SEM_CONTA_CONTABIL:C} AS DOTACAO_SEM_CONTA_CONTABIL, {DOTACAO_TIPO_INVALIDO:C} AS DOTACAO_TIPO_INVALIDO, {EMPENHO_SEM_UNIDADE_ANTERIOR:B} AS EMPENHO_SEM_UNIDADE_ANTERIOR, IIF(D.FICHA IS NULL, COALESCE(CAST(A.FICHA AS VARCHAR(20)), ''), NULL) AS SEM_FICHA_RECEITA, COALESCE({CODIGO:D.TIPO_RET_PB}, CASE 	WHEN D.BALCO_TCE LIKE '2188_0108%' THEN '1' WHEN D.CODRE LIKE '1114.51%' THEN '1' 	WHEN D.BALCO_TCE LIKE '2188_0104%' THEN '2' WHEN D.CODRE LIKE '1113.03%' THEN '2' 	WHEN D.BALCO_TCE LIKE '2188_0102%' THEN '3' 	WHEN D.BALCO_TCE LIKE '2188_0101%' THEN '4' 	WHEN D.BALCO_TCE LIKE '2188_0115%' THEN '6' 	WHEN D.BALCO_TCE LIKE '2188_0110%' THEN '7' ELSE '5' END) TIPO_RET
 FROM RECEIT A
 INNER JOIN DESPES B ON B.PKEMP = A.PKEMP
 LEFT JOIN DESDIS C ON C.FICHA = B.FICHA
 LEFT JOIN {REGISTRO:RECDIS} D ON D.FICHA = A.FICHA
 WHERE (A.DTLAN >= :DATAINICIAL
 AND A.DTLAN < :DIASEGUINTE){ENTIDADES}
 AND ({DOTACAO_RESTOS:B,C} OR ({DOTACAO_ORDINARIA:C} AND {EMPENHO_ANTERIOR:B,C}))
 AND A.VAREC > 0 )
 GROUP BY EMPRESA, UNIDADE, NEMPG, NUMSUB, DATAE, TIPO_RET
 ORDER by 1, 2, 3, 4, 5, 6
)SQL";

// Retention reversals, every year: the commitment's appropriation is looked
// up, not required, as in the retentions (a reversal of a commitment of an
// earlier exercise whose appropriation row is missing is refused, named in
// SEM_DOTACAO, never dropped).
//
// Retention reversals, 2022 and 2023. The payment's sequence is the first
// of the liquidation's shares (one that is not a discount before one that
// is): joined to the shares, every reversal was counted once per share.
// The unit is the commitment's own, as in its retentions and payments (a
// unit without register row is no unit 00000). The credit order and its
// payment order are looked up, not required: a reversal entered without
// them (taken back the day it was retained) was dropped with its money.
const char* const kEstornoRetencao2023 = R"SQL( SELECT EMPRESA, UNIDADE, NEMPG, NUMSUB, DATAE, HISTORICO, ORDPGSEQ, DTLAN, TIPO_RET, SUM(ROUND(VAREC, 2)) AS VAREC, MAX(SEM_DOTACAO) AS SEM_DOTACAO, MAX(DOTACAO_SEM_CONTA_CONTABIL) AS DOTACAO_SEM_CONTA_CONTABIL, MAX(DOTACAO_TIPO_INVALIDO) AS DOTACAO_TIPO_INVALIDO, MAX(EMPENHO_SEM_UNIDADE_ANTERIOR) AS EMPENHO_SEM_UNIDADE_ANTERIOR
 FROM ( SELECT C.EMPRESA, B.CODLO_ANT AS UNIDADE, B.NEMPG, A.NUMSUB, B.DATAE, B.HISTO AS HISTORICO, (SELECT FIRST 1 P.ORDPGSEQ
 FROM RATEIO_PAGAMENTO P
 WHERE P.PKEMP = A.PKEMP
 AND P.NUMSUB = A.NUMSUB
 ORDER BY IIF({MARCA:P.CHEQN} IS DISTINCT FROM 'DESCONTO', 0, 1), P.ORDPGSEQ) AS ORDPGSEQ, CAST(A.DTLAN AS DATE) AS DTLAN, COALESCE({CODIGO:D.TIPO_RET_PB}, '5') TIPO_RET, A.VAREC, IIF(C.FICHA IS NULL, COALESCE(CAST(B.FICHA AS VARCHAR(20)), ''), NULL) AS SEM_DOTACAO, {DOTACAO_SEM_CONTA_CONTABIL:C} AS DOTACAO_SEM_CONTA_CONTABIL, {DOTACAO_TIPO_INVALIDO:C} AS DOTACAO_TIPO_INVALIDO, {EMPENHO_SEM_UNIDADE_ANTERIOR:B} AS EMPENHO_SEM_UNIDADE_ANTERIOR
 FROM RECEIT A
 INNER JOIN DESPES B ON B.PKEMP = A.PKEMP
 LEFT JOIN DESDIS C ON C.FICHA = B.FICHA
 LEFT JOIN {REGISTRO:RECDIS} D ON D.FICHA = A.FICHA
 WHERE (A.DTLAN >= :DATAINICIAL
 AND A.DTLAN < :DIASEGUINTE){ENTIDADES}
 AND ({DOTACAO_RESTOS:B,C} OR ({DOTACAO_ORDINARIA:C} AND {EMPENHO_ANTERIOR:B,C}))
 AND (A.VAREC < 0) ) R
 GROUP BY EMPRESA, UNIDADE, NEMPG, NUMSUB, DATAE, HISTORICO, ORDPGSEQ, DTLAN, TIPO_RET
 HAVING SUM(ROUND(VAREC, 2)) < 0
)SQL";

// Retention reversals, 2024 and 2025: the liquidation of the annulled
// order's retentions (the lowest, should there be several) and the first
// sequence of the liquidation's shares that are not a discount (a share
// without cheque is none). Joined to every share and every retention of
// the annulled order, each reversal was counted once per pair.
// A reversal entered on an order that annuls none (a retention taken back
// on its own order), or on one whose retentions can no longer be found (the
// credit order or its link to the order missing), is its own
// liquidation's: left out, its money was lost.
// So was a reversal of a liquidation without a payment share, whose
// sequence is a key field: it is refused with its amount
// (LIQUIDACAO_SEM_PAGAMENTO).
const char* const kEstornoRetencao2025 = R"SQL( SELECT EMPRESA, UNIDADE, NEMPG, NUMSUB, DATAE, HISTORICO, ORDPGSEQ, DTLAN, TIPO_RET, SUM(ROUND(VAREC, 2)) AS VAREC, MAX(SEM_DOTACAO) AS SEM_DOTACAO, MAX(DOTACAO_SEM_CONTA_CONTABIL) AS DOTACAO_SEM_CONTA_CONTABIL, MAX(DOTACAO_TIPO_INVALIDO) AS DOTACAO_TIPO_INVALIDO, MAX(EMPENHO_SEM_UNIDADE_ANTERIOR) AS EMPENHO_SEM_UNIDADE_ANTERIOR,
 IIF(ORDPGSEQ IS NULL, COALESCE(CAST(NUMSUB AS VARCHAR(20)), ''), NULL) AS LIQUIDACAO_SEM_PAGAMENTO
 FROM ( SELECT C.EMPRESA, B.CODLO_ANT AS UNIDADE, B.NEMPG, COALESCE((SELECT MIN(A1.NUMSUB)
 FROM ORDCRE O1
 INNER JOIN RECEIT A1 ON A1.ORDCRE = O1.ORDCRE
 WHERE O1.ORDPG = W.ORDPG_ANULA), A.NUMSUB) AS NUMSUB, B.DATAE, W.PRODU AS HISTORICO, (SELECT MIN(P.ORDPGSEQ)
 FROM RATEIO_PAGAMENTO P
 WHERE P.PKEMP = A.PKEMP
 AND P.NUMSUB = A.NUMSUB
 AND {MARCA:P.CHEQN} IS DISTINCT FROM 'DESCONTO') AS ORDPGSEQ, CAST(A.DTLAN AS DATE) AS DTLAN, CASE 	WHEN D.CODRE LIKE '1114%' THEN '1' 	WHEN D.CODRE LIKE '1113%' THEN '2' ELSE COALESCE({CODIGO:D.TIPO_RET_PB}, '5') END TIPO_RET, A.VAREC, IIF(C.FICHA IS NULL, COALESCE(CAST(B.FICHA AS VARCHAR(20)), ''), NULL) AS SEM_DOTACAO, {DOTACAO_SEM_CONTA_CONTABIL:C} AS DOTACAO_SEM_CONTA_CONTABIL, {DOTACAO_TIPO_INVALIDO:C} AS DOTACAO_TIPO_INVALIDO, {EMPENHO_SEM_UNIDADE_ANTERIOR:B} AS EMPENHO_SEM_UNIDADE_ANTERIOR
 FROM RECEIT A
 INNER JOIN DESPES B ON B.PKEMP = A.PKEMP
 LEFT JOIN {REGISTRO:ORDCRE} O ON O.ORDCRE = A.ORDCRE
 LEFT JOIN ORDPAG W ON W.ORDPG = O.ORDPG
 LEFT JOIN DESDIS C ON C.FICHA = B.FICHA
 LEFT JOIN {REGISTRO:RECDIS} D ON D.FICHA = A.FICHA
 WHERE (A.DTLAN >= :DATAINICIAL
 AND A.DTLAN < :DIASEGUINTE){ENTIDADES}
 AND ({DOTACAO_RESTOS:B,C} OR ({DOTACAO_ORDINARIA:C} AND {EMPENHO_ANTERIOR:B,C}))
 AND (A.VAREC < 0) ) R
 GROUP BY EMPRESA, UNIDADE, NEMPG, NUMSUB, DATAE, HISTORICO, ORDPGSEQ, DTLAN, TIPO_RET
 HAVING SUM(ROUND(VAREC, 2)) < 0
)SQL";

// Retention reversals: every year takes the reversal entries alone (a new
// retention of the same liquidation on the same day, through the same order
// or, 2026, without history, fell in the reversal's group and took it out
// of the file, while the retentions file sends it).
const char* const kEstornoRetencao2026 = R"SQL( SELECT C.EMPRESA, B.CODLO_ANT AS UNIDADE, B.NEMPG, COALESCE(S.NUMSUBA, A.NUMSUB) AS NUMSUBA, A.NUMSUB, B.DATAE, A.HISTO AS HISTORICO, CAST(A.DTLAN AS DATE) AS DTLAN, COALESCE({CODIGO:D.TIPO_RET_PB}, CASE WHEN D.BALCO_TCE LIKE '2188_0108%' THEN '1' WHEN D.CODRE LIKE '1114.51%' THEN '1' WHEN D.BALCO_TCE LIKE '2188_0104%' THEN '2' WHEN D.CODRE LIKE '1113.03%' THEN '2' WHEN D.BALCO_TCE LIKE '2188_0102%' THEN '3' WHEN D.BALCO_TCE LIKE '2188_0101%' THEN '4' WHEN D.BALCO_TCE LIKE '2188_0115%' THEN '6' WHEN D.BALCO_TCE LIKE '2188_0110%' THEN '7' ELSE '5' END) TIPO_RET, SUM(ROUND(A.VAREC, 2)) AS VAREC, MAX(IIF(C.FICHA IS NULL, COALESCE(CAST(B.FICHA AS VARCHAR(20)), ''), NULL)) AS SEM_DOTACAO, MAX({DOTACAO_SEM_CONTA_CONTABIL:C}) AS DOTACAO_SEM_CONTA_CONTABIL, MAX({DOTACAO_TIPO_INVALIDO:C}) AS DOTACAO_TIPO_INVALIDO, MAX({EMPENHO_SEM_UNIDADE_ANTERIOR:B}) AS EMPENHO_SEM_UNIDADE_ANTERIOR, MAX(IIF(D.FICHA IS NULL, COALESCE(CAST(A.FICHA AS VARCHAR(20)), ''), NULL)) AS SEM_FICHA_RECEITA
 FROM RECEIT A
 INNER JOIN DESPES B ON B.PKEMP = A.PKEMP
 LEFT JOIN DESDIS C ON C.FICHA = B.FICHA
 LEFT JOIN {REGISTRO:RECDIS} D ON D.FICHA = A.FICHA
 LEFT JOIN DESSUB S ON S.PKEMP = A.PKEMP
 AND S.NUMSUB = A.NUMSUB
 WHERE (A.DTLAN >= :DATAINICIAL
 AND A.DTLAN < :DIASEGUINTE){ENTIDADES}
 AND ({DOTACAO_RESTOS:B,C} OR ({DOTACAO_ORDINARIA:C} AND {EMPENHO_ANTERIOR:B,C}))
 AND (A.VAREC < 0)
 GROUP BY C.EMPRESA, B.CODLO_ANT, B.NEMPG, COALESCE(S.NUMSUBA, A.NUMSUB), A.NUMSUB, B.DATAE, A.HISTO, CAST(A.DTLAN AS DATE), TIPO_RET
 HAVING SUM(ROUND(A.VAREC, 2)) < 0
)SQL";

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
// own number in 8000 to 8999 (up to 2024). The liquidations of a commitment
// of an earlier exercise on a budget appropriation are here in every year,
// with the nature of the earlier exercise or, when the commitment names
// none, its own. The liquidations are told carried over or not first, in the
// derived table X, and the nature, the supplier and the invoice are looked
// up for those alone: with the appropriation's condition after every join
// the engine looked the invoice up for every liquidation of the month.
namespace {

// The shape of the carried-over liquidations and their reversals, 2022 to
// 2026; the @PIECES@ are where the years and the two files differ.
const char* const kLiquidacaoShape = R"SQL( SELECT DISTINCT X.EMPRESA, X.UNIDADE, X.ANOEMP, @KEYS@N.NOTA, N.SERIE, N.DTLAN, Y.COD_TCE AS CATEC, X.TCMCE_TIPOFOLHA,
 COALESCE(N.VALOR, 0) AS VALOR, COALESCE( SUBSTRING(N.TIPO_PB
 FROM 1 FOR 2), '00') AS TIPONOTA, N.NFE_CHAVE_ACESSO AS CHAVENFE, X.VADEM, X.PKEMP,
@SUPPLIERMISSING@ IIF(Y.CATEC IS NULL, COALESCE(X.CATEC_ANT, ''), NULL) AS SEM_NATUREZA, X.SEM_DOTACAO, X.DOTACAO_SEM_CONTA_CONTABIL, X.DOTACAO_TIPO_INVALIDO, X.DOTACAO_SEM_PROCESSAMENTO, X.EMPENHO_SEM_UNIDADE_ANTERIOR
 FROM (SELECT B.EMPRESA, P.CODLO_ANT AS UNIDADE, EXTRACT (YEAR
 FROM P.DATAE) AS ANOEMP, P.NEMPG, P.FICHA, COALESCE(NULLIF(P.CATEC_ANT, ''), P.CATEC) AS CATEC_ANT, P.CODIF, @MOVEMENT@A.TCMCE_TIPOFOLHA, A.VADEM, A.PKEMP,
 IIF(B.FICHA IS NULL, COALESCE(CAST(P.FICHA AS VARCHAR(20)), ''), NULL) AS SEM_DOTACAO, {DOTACAO_SEM_CONTA_CONTABIL:B} AS DOTACAO_SEM_CONTA_CONTABIL, {DOTACAO_TIPO_INVALIDO:B} AS DOTACAO_TIPO_INVALIDO, @PROCESSINGMISSING@ AS DOTACAO_SEM_PROCESSAMENTO, {EMPENHO_SEM_UNIDADE_ANTERIOR:P} AS EMPENHO_SEM_UNIDADE_ANTERIOR
@AMOUNTS@ INNER JOIN DESPES P ON P.PKEMP = A.PKEMP
 LEFT JOIN DESDIS B ON B.FICHA = P.FICHA
 WHERE (({DOTACAO_EXTRA:B} AND {DOTACAO_RESTOS:P,B}@NOTPROCESSED@@APPROPRIATIONS@)
 OR ({DOTACAO_ORDINARIA:B} AND {EMPENHO_ANTERIOR:P,B})) {ENTIDADES}) X
 LEFT JOIN {REGISTRO:TABCATEC} Y ON Y.CATEC = X.CATEC_ANT
@SUPPLIERJOIN@ LEFT JOIN NOTA N ON N.PKEMP = X.PKEMP
 AND N.NUMSUB = X.NUMSUB
)SQL";

struct LiquidacaoPieces {
    const char* keys;            // the record's key columns
    const char* movement;        // the same, as the liquidation (reversal) gives them
    const char* amounts;         // each liquidation (reversal) summed
    bool supplier;               // the supplier looked up (not in 2026)
    bool notProcessed;           // the appropriations not processed (from 2025)
    bool ownRange;               // the commitment's own number in 8000 to 8999 (up to 2024)
};

const char* const kLiquidacaoKeys = "X.NEMPG, X.FICHA, X.NUMSUB, X.DATAE, ";
const char* const kLiquidacaoMovement = "A.NUMSUB, A.DATAE, ";
const char* const kEstornoLiquidacaoKeys = "X.MOTIVO, X.NEMPG, X.FICHA, X.NUMSUB, X.NUMSUBA, X.DATAE, ";
const char* const kEstornoLiquidacaoMovement = "A.PRODU AS MOTIVO, A.NUMSUB, A.NUMSUBA, A.DATAE, ";
const char* const kLiquidacaoAmounts = R"SQL( FROM (SELECT L.PKEMP, L.NUMSUB, CAST(L.DATAE AS DATE) AS DATAE, L.TCMCE_TIPOFOLHA, SUM(ROUND(L.VADEM, 2)) AS VADEM
 FROM VIEWLIQ L
 WHERE (L.DATAE >= :DATAINICIAL
 AND L.DATAE < :DIASEGUINTE)
 AND (L.VADEM > 0)
 GROUP BY L.PKEMP, L.NUMSUB, CAST(L.DATAE AS DATE), L.TCMCE_TIPOFOLHA) A
)SQL";
const char* const kEstornoLiquidacaoAmounts = R"SQL( FROM (SELECT L.PKEMP, L.NUMSUB, L.NUMSUBA, CAST(L.DATAE AS DATE) AS DATAE, L.PRODU, L.TCMCE_TIPOFOLHA, SUM(ROUND(L.VADEM, 2)) * -1 AS VADEM
 FROM VIEWLIQ L
 WHERE (L.DATAE >= :DATAINICIAL
 AND L.DATAE < :DIASEGUINTE)
 AND (L.VADEM < 0)
 GROUP BY L.PKEMP, L.NUMSUB, L.NUMSUBA, CAST(L.DATAE AS DATE), L.PRODU, L.TCMCE_TIPOFOLHA) A
)SQL";
const char* const kSupplierMissing =
    " IIF(C.CODIF IS NULL, COALESCE(CAST(X.CODIF AS VARCHAR(20)), ''), NULL) AS SEM_FORNECEDOR,\n";
const char* const kSupplierJoin = " LEFT JOIN DESFOR C ON C.CODIF = X.CODIF\n";
const char* const kOwnRange = "\n AND (P.FICHA BETWEEN 8000\n AND 8999)";
// The carried-over appropriations not processed (RPROC 'N', 'n'); one that
// does not say (RPROC NULL or blank), or says neither S nor N, holding a
// commitment of an earlier exercise is kept and its liquidations refused
// with their amounts (DOTACAO_SEM_PROCESSAMENTO), neither sent as not
// processed nor left out as processed.
const char* const kNotProcessed =
    " AND ({MARCA:B.RPROC} = 'N' OR ({MARCA:B.RPROC} IS DISTINCT FROM 'S' AND {EMPENHO_ANTERIOR:P,B}))";

const char* processingMissing()
{
    static const std::string sql = QStringLiteral("IIF({MARCA:B.EXTRA} = 'S', %1, NULL)")
                                       .arg(markRefusal(QStringLiteral("B.RPROC"), QStringLiteral("B.FICHA"),
                                                        QStringLiteral("SN"), true))
                                       .toStdString();
    return sql.c_str();
}

std::string liquidacaoQuery(const LiquidacaoPieces& p)
{
    std::string sql = kLiquidacaoShape;
    const std::pair<const char*, const char*> pieces[] = {
        {"@KEYS@", p.keys},
        {"@MOVEMENT@", p.movement},
        {"@SUPPLIERMISSING@", p.supplier ? kSupplierMissing : ""},
        {"@AMOUNTS@", p.amounts},
        {"@SUPPLIERJOIN@", p.supplier ? kSupplierJoin : ""},
        {"@PROCESSINGMISSING@", p.notProcessed ? processingMissing() : "CAST(NULL AS VARCHAR(20))"},
        {"@NOTPROCESSED@", p.notProcessed ? kNotProcessed : ""},
        {"@APPROPRIATIONS@", p.ownRange ? kOwnRange : ""},
    };
    for (const auto& [mark, text] : pieces) {
        const std::size_t at = sql.find(mark);
        sql.replace(at, std::strlen(mark), text);
    }
    return sql;
}

} // namespace

const char* liquidacao2024()
{
    static const std::string sql =
        liquidacaoQuery({kLiquidacaoKeys, kLiquidacaoMovement, kLiquidacaoAmounts, true, false, true});
    return sql.c_str();
}

const char* liquidacao2025()
{
    static const std::string sql =
        liquidacaoQuery({kLiquidacaoKeys, kLiquidacaoMovement, kLiquidacaoAmounts, true, true, false});
    return sql.c_str();
}

const char* liquidacao2026()
{
    static const std::string sql =
        liquidacaoQuery({kLiquidacaoKeys, kLiquidacaoMovement, kLiquidacaoAmounts, false, true, false});
    return sql.c_str();
}

const char* estornoLiquidacao2024()
{
    static const std::string sql =
        liquidacaoQuery({kEstornoLiquidacaoKeys, kEstornoLiquidacaoMovement, kEstornoLiquidacaoAmounts,
                         true, false, true});
    return sql.c_str();
}

const char* estornoLiquidacao2025()
{
    static const std::string sql =
        liquidacaoQuery({kEstornoLiquidacaoKeys, kEstornoLiquidacaoMovement, kEstornoLiquidacaoAmounts,
                         true, false, false});
    return sql.c_str();
}

const char* estornoLiquidacao2026()
{
    static const std::string sql =
        liquidacaoQuery({kEstornoLiquidacaoKeys, kEstornoLiquidacaoMovement, kEstornoLiquidacaoAmounts,
                         false, false, false});
    return sql.c_str();
}

// The register, 2022 to 2026 (2022 outside January): one row per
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

const char* const kInscritos2025 = R"SQL( select X.EMPRESA, X.CODLO_ANT, X.UNIDADE, X.CODLO, X.FUNCAO, X.SUBFUNCAO, X.PROGRAMA, X.PROJATIV, X.CATEGORIA, X.GRUPO, X.MODALIDADE, X.ELEMENTO, X.DESDOBRO, X.DESDOBRO_TCE, X.LICIT, X.NUMLIC, X.NEMPG, X.TPEM, X.DATAE, X.INSMF, X.AUDESP_NUMERO, X.CODTIP, X.CODIF, X.VINGRUPO, X.FONTE_RECURSO, A.PRODU, E.NOME AS NOME_UNID_ORCAMENTARIA, D.NOME AS NOME_UNID_GESTORA, F.NOME AS NOME_FUNCAO, G.NOME AS NOME_SUBFUNCAO, H.NOME AS NOME_PROGRAMA, I.NOME AS NOME_PROJATIV, J.NOME AS NOME_CATEGORIA_E, K.NOME AS NOME_NATUREZA_DESP, L.NOME AS NOME_MODALIDADE, M.NOME AS NOME_ELEMENTO, X.NOME_SUBELEMENTO, C.NOME AS NOME_CREDOR, X.NOME_FONTE_REC, X.CATEC, X.INSCRITO, X.NPROCESSADO, X.PROCESSADO, X.FONTE_STN, X.COMPFR, X.SEM_FORNECEDOR, X.SEM_DOTACAO, X.DOTACAO_TIPO_INVALIDO, X.SEM_EMPENHO
 From (select distinct B.EMPRESA, b.codlo as CODLO_ANT, b.codlo as UNIDADE, substring(b.codlo
 from 2 for 5) as CODLO, substring(b.cfpro
 from 1 for 2) as FUNCAO, substring(b.cfpro
 from 4 for 3) as SUBFUNCAO, substring(b.cfpro
 from 8 for 4) as PROGRAMA, substring(b.cfpro
 from 13 for 4) as PROJATIV, substring(coalesce(A.CATEC, B.CATEC, A.CATEC_ANT)
 from 1 for 1) as CATEGORIA, substring(coalesce(A.CATEC, B.CATEC, A.CATEC_ANT)
 from 3 for 1) as GRUPO, substring(coalesce(A.CATEC, B.CATEC, A.CATEC_ANT)
 from 5 for 2) as MODALIDADE, substring(coalesce(A.CATEC, B.CATEC, A.CATEC_ANT)
 from 8 for 2) as ELEMENTO, substring(coalesce(A.CATEC, B.CATEC, A.CATEC_ANT)
 from 11 for 2) as DESDOBRO, T.COD_TCE as DESDOBRO_TCE, A.LICIT, A.PROCLIC as NUMLIC, A.NEMPG, A.TPEM, A.DATAE, C.INSMF, C.AUDESP_NUMERO, C.CODTIP, C.CODIF, A.VINGRUPO, coalesce(b.fongrupo,a.frg,'500') fonte_recurso, A.PKEMP, T.NOME AS NOME_SUBELEMENTO, N.FONCODIGODESC AS NOME_FONTE_REC, coalesce(A.CATEC, B.CATEC, A.CATEC_ANT) CATEC, Z.APAGAR AS INSCRITO, Z.NPROCESSADO, Z.PROCESSADO, coalesce(b.fongrupo,a.Frg,'500') fonte_stn, coalesce(b.foncodigo,a.frc,'0000') AS compfr, IIF(C.CODIF IS NULL, COALESCE(CAST(Z.CODIF AS VARCHAR(20)), ''), NULL) AS SEM_FORNECEDOR, IIF(B.FICHA IS NULL, COALESCE(CAST(Z.FICHA AS VARCHAR(20)), ''), NULL) AS SEM_DOTACAO, {DOTACAO_TIPO_INVALIDO:B} AS DOTACAO_TIPO_INVALIDO, IIF(A.PKEMP IS NULL, CAST(Z.PKEMP AS VARCHAR(20)), NULL) AS SEM_EMPENHO From CALCULA_APAGAR(:DATAFINAL) Z
 left join DESPES A on A.PKEMP = Z.PKEMP
 left join DESDIS B on B.FICHA = Z.FICHA
 left join DESFOR C on C.CODIF = Z.CODIF
 left join {REGISTRO:TABEMPRESA} D on D.EMPRESA = B.EMPRESA
 LEFT join {REGISTRO:TABCATEC} T on T.CATEC = coalesce(A.CATEC, B.CATEC)
 LEFT JOIN {REGISTRO:FONCODIGO} N ON N.FONCODIGO = A.FRC where {DOTACAO_ORDINARIA:B} {ENTIDADES}
) X
{NOMES}
)SQL";

const char* const kInscritos2024 = R"SQL( select X.EMPRESA, X.CODLO_ANT, X.UNIDADE, X.CODLO, X.FUNCAO, X.SUBFUNCAO, X.PROGRAMA, X.PROJATIV, X.CATEGORIA, X.GRUPO, X.MODALIDADE, X.ELEMENTO, X.DESDOBRO, X.DESDOBRO_TCE, X.LICIT, X.NUMLIC, X.NEMPG, X.TPEM, X.DATAE, X.INSMF, X.AUDESP_NUMERO, X.CODTIP, X.CODIF, X.VINGRUPO, X.FONTE_RECURSO, A.PRODU, E.NOME AS NOME_UNID_ORCAMENTARIA, D.NOME AS NOME_UNID_GESTORA, F.NOME AS NOME_FUNCAO, G.NOME AS NOME_SUBFUNCAO, H.NOME AS NOME_PROGRAMA, I.NOME AS NOME_PROJATIV, J.NOME AS NOME_CATEGORIA_E, K.NOME AS NOME_NATUREZA_DESP, L.NOME AS NOME_MODALIDADE, M.NOME AS NOME_ELEMENTO, X.NOME_SUBELEMENTO, C.NOME AS NOME_CREDOR, X.NOME_FONTE_REC, X.CATEC, X.INSCRITO, X.NPROCESSADO, X.PROCESSADO, X.FONTE_STN, X.COMPFR, X.SEM_FORNECEDOR, X.SEM_DOTACAO, X.DOTACAO_TIPO_INVALIDO, X.SEM_EMPENHO
 From (select distinct B.EMPRESA, b.codlo as CODLO_ANT, b.codlo as UNIDADE, substring(b.codlo
 from 2 for 5) as CODLO, substring(b.cfpro
 from 1 for 2) as FUNCAO, substring(b.cfpro
 from 4 for 3) as SUBFUNCAO, substring(b.cfpro
 from 8 for 4) as PROGRAMA, substring(b.cfpro
 from 13 for 4) as PROJATIV, substring(coalesce(A.CATEC, B.CATEC, A.CATEC_ANT)
 from 1 for 1) as CATEGORIA, substring(coalesce(A.CATEC, B.CATEC, A.CATEC_ANT)
 from 3 for 1) as GRUPO, substring(coalesce(A.CATEC, B.CATEC, A.CATEC_ANT)
 from 5 for 2) as MODALIDADE, substring(coalesce(A.CATEC, B.CATEC, A.CATEC_ANT)
 from 8 for 2) as ELEMENTO, substring(coalesce(A.CATEC, B.CATEC, A.CATEC_ANT)
 from 11 for 2) as DESDOBRO, T.COD_TCE as DESDOBRO_TCE, A.LICIT, A.PROCLIC as NUMLIC, A.NEMPG, A.TPEM, A.DATAE, C.INSMF, C.AUDESP_NUMERO, C.CODTIP, C.CODIF, A.VINGRUPO, coalesce(b.fongrupo,a.frg,'500') fonte_recurso, A.PKEMP, T.NOME AS NOME_SUBELEMENTO, N.FONCODIGODESC AS NOME_FONTE_REC, coalesce(A.CATEC, B.CATEC, A.CATEC_ANT) CATEC, Z.APAGAR AS INSCRITO, Z.NPROCESSADO, Z.PROCESSADO, coalesce(b.fongrupo,a.Frg,'500') fonte_stn, coalesce(b.foncodigo,a.frc,'0000') AS compfr, IIF(C.CODIF IS NULL, COALESCE(CAST(Z.CODIF AS VARCHAR(20)), ''), NULL) AS SEM_FORNECEDOR, IIF(B.FICHA IS NULL, COALESCE(CAST(Z.FICHA AS VARCHAR(20)), ''), NULL) AS SEM_DOTACAO, {DOTACAO_TIPO_INVALIDO:B} AS DOTACAO_TIPO_INVALIDO, IIF(A.PKEMP IS NULL, CAST(Z.PKEMP AS VARCHAR(20)), NULL) AS SEM_EMPENHO From CALCULA_APAGAR(:DATAFINAL) Z
 left join DESPES A on A.PKEMP = Z.PKEMP
 left join DESDIS B on B.FICHA = Z.FICHA
 left join DESFOR C on C.CODIF = Z.CODIF
 left join {REGISTRO:TABEMPRESA} D on D.EMPRESA = B.EMPRESA
 LEFT join {REGISTRO:TABCATEC} T on T.CATEC = coalesce(A.CATEC, B.CATEC)
 LEFT JOIN {REGISTRO:FONCODIGO} N ON N.FONCODIGO = B.FONCODIGO where {DOTACAO_ORDINARIA:B} {ENTIDADES}
) X
{NOMES}
)SQL";

const char* const kInscritos2026 = R"SQL( select X.EMPRESA, X.CODLO_ANT, X.UNIDADE, X.CODLO, X.FUNCAO, X.SUBFUNCAO, X.PROGRAMA, X.PROJATIV, X.CATEGORIA, X.GRUPO, X.MODALIDADE, X.ELEMENTO, X.DESDOBRO, X.DESDOBRO_TCE, X.LICIT, X.NUMLIC, X.NEMPG, X.TPEM, X.DATAE, X.INSMF, X.AUDESP_NUMERO, X.CODTIP, X.CODIF, X.VINGRUPO, X.FONTE_RECURSO, A.PRODU, E.NOME AS NOME_UNID_ORCAMENTARIA, D.NOME AS NOME_UNID_GESTORA, F.NOME AS NOME_FUNCAO, G.NOME AS NOME_SUBFUNCAO, H.NOME AS NOME_PROGRAMA, I.NOME AS NOME_PROJATIV, J.NOME AS NOME_CATEGORIA_E, K.NOME AS NOME_NATUREZA_DESP, L.NOME AS NOME_MODALIDADE, M.NOME AS NOME_ELEMENTO, X.NOME_SUBELEMENTO, C.NOME AS NOME_CREDOR, X.NOME_FONTE_REC, X.CATEC, X.INSCRITO, X.NPROCESSADO, X.PROCESSADO, X.IDUSO, X.FONTE_STN, X.COMPFR, X.SEM_FORNECEDOR, X.SEM_DOTACAO, X.DOTACAO_TIPO_INVALIDO, X.SEM_EMPENHO
 From (select distinct B.EMPRESA, b.codlo as CODLO_ANT, b.codlo as UNIDADE, substring(b.codlo
 from 2 for 5) as CODLO, substring(b.cfpro
 from 1 for 2) as FUNCAO, substring(b.cfpro
 from 4 for 3) as SUBFUNCAO, substring(b.cfpro
 from 8 for 4) as PROGRAMA, substring(b.cfpro
 from 13 for 4) as PROJATIV, substring(coalesce(A.CATEC, B.CATEC, A.CATEC_ANT)
 from 1 for 1) as CATEGORIA, substring(coalesce(A.CATEC, B.CATEC, A.CATEC_ANT)
 from 3 for 1) as GRUPO, substring(coalesce(A.CATEC, B.CATEC, A.CATEC_ANT)
 from 5 for 2) as MODALIDADE, substring(coalesce(A.CATEC, B.CATEC, A.CATEC_ANT)
 from 8 for 2) as ELEMENTO, substring(coalesce(A.CATEC, B.CATEC, A.CATEC_ANT)
 from 11 for 2) as DESDOBRO, COALESCE(IIF(A.GRUPO IN ('3','4')
 AND A.ELEMENTO IN ('92','93'),A.COD_OBJETO_TCE,NULL),T.COD_TCE) AS "DESDOBRO_TCE", A.LICIT, A.PROCLIC as NUMLIC, A.NEMPG, A.TPEM, A.DATAE, C.INSMF, C.AUDESP_NUMERO, C.CODTIP, C.CODIF, A.VINGRUPO, SUBSTRING(b.fonte_stn
 from 3 for 3) fonte_recurso, A.PKEMP, T.NOME AS NOME_SUBELEMENTO, N.NOME AS NOME_FONTE_REC, coalesce(A.CATEC, B.CATEC, A.CATEC_ANT) CATEC, Z.APAGAR AS INSCRITO, Z.NPROCESSADO, Z.PROCESSADO, substring(b.fonte_stn
 from 1 for 1) iduso, substring(b.fonte_stn
 from 3 for 3) fonte_stn, coalesce(b.compfr_stn,'0') AS compfr, IIF(C.CODIF IS NULL, COALESCE(CAST(Z.CODIF AS VARCHAR(20)), ''), NULL) AS SEM_FORNECEDOR, IIF(B.FICHA IS NULL, COALESCE(CAST(Z.FICHA AS VARCHAR(20)), ''), NULL) AS SEM_DOTACAO, {DOTACAO_TIPO_INVALIDO:B} AS DOTACAO_TIPO_INVALIDO, IIF(A.PKEMP IS NULL, CAST(Z.PKEMP AS VARCHAR(20)), NULL) AS SEM_EMPENHO From CALCULA_APAGAR(:DATAFINAL) Z
 left join DESPES A on A.PKEMP = Z.PKEMP
 left join DESDIS B on B.FICHA = Z.FICHA
 left join DESFOR C on C.CODIF = Z.CODIF
 left join {REGISTRO:TABEMPRESA} D on D.EMPRESA = B.EMPRESA
 LEFT join {REGISTRO:TABCATEC} T on T.CATEC = coalesce(A.CATEC, B.CATEC)
 LEFT JOIN {REGISTRO:FONTE_STN} N ON N.FONTE_STN = B.FONTE_STN where {DOTACAO_ORDINARIA:B} {ENTIDADES}
) X
{NOMES}
)SQL";

// ------------------------------------------------------------ 2020 to 2022

// Payments, 2020 and 2021: the sequence of the order, the court's source of
// the account detail's link; the account type by the detail's court code.
// As from 2022, the commitments of earlier exercises (a commitment of the
// exercise on such an appropriation, a deposit returned, is an extra-budget
// expense), and the appropriation, the bank account, its detail and the
// detail's link looked up, not required: a record whose register row is
// missing is named (NENHUMA_CONTA, CONTA_SEM_CADASTRO, SUBCONTA_SEM_CADASTRO,
// SEM_VINCULO, SEM_DOTACAO) and refused, not dropped with its money.
const char* const kPagamentos2021 = R"SQL( SELECT A.ORDPG, C.EMPRESA, B.CODLO_ANT AS UNIDADE, A.NEMPG, A.ORDPGSEQ AS ID, CAST(A.DTLAN AS DATE) AS DTLAN, A.CONTA, B.DATAE, V.VINCODIGO_TCE, X.DOC AS NRNOTA, D.AGENCIA, D.BANCO, {TIPOCONTA} AS TIPOCONTA, SUM(ROUND(A.VALOR, 2)) AS VALOR, MIN(A.NUMSUB) AS NUMSUB, MAX(IIF(A.CONTA IS NULL, 1, 0)) AS NENHUMA_CONTA, MAX(IIF(A.CONTA IS NOT NULL AND D.CONTA IS NULL, 1, 0)) AS CONTA_SEM_CADASTRO, MAX(IIF(D.CONTA IS NOT NULL AND W.CONTA IS NULL, COALESCE(A.CONTAD, ''), NULL)) AS SUBCONTA_SEM_CADASTRO, MAX(IIF(W.CONTA IS NOT NULL AND V.VINGRUPO IS NULL, IIF(W.VINGRUPO IS NULL AND W.VINCODIGO IS NULL, '', COALESCE(W.VINGRUPO, '') || '.' || COALESCE(W.VINCODIGO, '')), NULL)) AS SEM_VINCULO, MAX(IIF(C.FICHA IS NULL, COALESCE(CAST(B.FICHA AS VARCHAR(20)), ''), NULL)) AS SEM_DOTACAO, MAX({DOTACAO_SEM_CONTA_CONTABIL:C}) AS DOTACAO_SEM_CONTA_CONTABIL, MAX({DOTACAO_TIPO_INVALIDO:C}) AS DOTACAO_TIPO_INVALIDO, MAX(IIF({CODIGO:A.NEMPG} IS NULL, '', NULL)) AS SEM_EMPENHO, MAX(IIF(X.PKEMP IS NULL, COALESCE(CAST(A.NUMSUB AS VARCHAR(20)), ''), NULL)) AS SEM_LIQUIDACAO, MAX({EMPENHO_SEM_UNIDADE_ANTERIOR:B}) AS EMPENHO_SEM_UNIDADE_ANTERIOR
, CAST(NULL AS VARCHAR(20)) AS CAIXA_SEM_MARCA
 FROM RATEIO_PAGAMENTO A
 inner join DESPES B on B.PKEMP = A.PKEMP
 LEFT JOIN DESSUB X ON X.PKEMP = A.PKEMP AND X.NUMSUB = A.NUMSUB
 LEFT join DESDIS C on C.FICHA = B.FICHA
 LEFT join DESCON_DETALHE W on W.CONTA = A.CONTA AND W.CONTAD = A.CONTAD
 LEFT join DESCON D on D.CONTA = A.CONTA
 LEFT join {REGISTRO:VINCODIGO} V on V.VINGRUPO = W.VINGRUPO and V.VINCODIGO = W.VINCODIGO
 WHERE (({DOTACAO_EXTRA:C} AND {DOTACAO_RESTOS:B,C}
 AND {EMPENHO_ANTERIOR:B,C})
 OR ({DOTACAO_ORDINARIA:C} AND {EMPENHO_ANTERIOR:B,C}))
 AND (A.DTLAN >= :DATAINICIAL AND A.DTLAN < :DIASEGUINTE){ENTIDADES}
 AND (COALESCE(D.BALCO, '') NOT LIKE '3111%')
 GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13
 HAVING sum(ROUND(A.VALOR, 2)) > 0
 UNION ALL SELECT A.ORDPG, C.EMPRESA, B.CODLO_ANT AS UNIDADE, A.NEMPG, A.ORDPGSEQ AS ID, CAST(A.DTLAN AS DATE) AS DTLAN, CAST('000000000000' AS VARCHAR(12)) AS CONTA, B.DATAE, V.VINCODIGO_TCE, X.DOC AS NRNOTA, D.AGENCIA, D.BANCO, {TIPOCONTA} AS TIPOCONTA, SUM(ROUND(A.VALOR, 2)) AS VALOR, MIN(A.NUMSUB) AS NUMSUB, MAX(IIF(A.CONTA IS NULL, 1, 0)) AS NENHUMA_CONTA, MAX(IIF(A.CONTA IS NOT NULL AND D.CONTA IS NULL, 1, 0)) AS CONTA_SEM_CADASTRO, MAX(IIF(D.CONTA IS NOT NULL AND W.CONTA IS NULL, COALESCE(A.CONTAD, ''), NULL)) AS SUBCONTA_SEM_CADASTRO, MAX(IIF(W.CONTA IS NOT NULL AND V.VINGRUPO IS NULL, IIF(W.VINGRUPO IS NULL AND W.VINCODIGO IS NULL, '', COALESCE(W.VINGRUPO, '') || '.' || COALESCE(W.VINCODIGO, '')), NULL)) AS SEM_VINCULO, MAX(IIF(C.FICHA IS NULL, COALESCE(CAST(B.FICHA AS VARCHAR(20)), ''), NULL)) AS SEM_DOTACAO, MAX({DOTACAO_SEM_CONTA_CONTABIL:C}) AS DOTACAO_SEM_CONTA_CONTABIL, MAX({DOTACAO_TIPO_INVALIDO:C}) AS DOTACAO_TIPO_INVALIDO, MAX(IIF({CODIGO:A.NEMPG} IS NULL, '', NULL)) AS SEM_EMPENHO, MAX(IIF(X.PKEMP IS NULL, COALESCE(CAST(A.NUMSUB AS VARCHAR(20)), ''), NULL)) AS SEM_LIQUIDACAO, MAX({EMPENHO_SEM_UNIDADE_ANTERIOR:B}) AS EMPENHO_SEM_UNIDADE_ANTERIOR
, MAX(IIF({MARCA:A.CHEQN} IS NULL, A.CONTA, NULL)) AS CAIXA_SEM_MARCA
 from RATEIO_PAGAMENTO A
 inner join DESPES B on B.PKEMP = A.PKEMP
 LEFT JOIN DESSUB X ON X.PKEMP = A.PKEMP AND X.NUMSUB = A.NUMSUB
 LEFT join DESDIS C on C.FICHA = B.FICHA
 LEFT join DESCON_DETALHE W on W.CONTA = A.CONTA AND W.CONTAD = A.CONTAD
 LEFT join DESCON D on D.CONTA = A.CONTA
 LEFT join {REGISTRO:VINCODIGO} V on V.VINGRUPO = W.VINGRUPO and V.VINCODIGO = W.VINCODIGO
 WHERE (({DOTACAO_EXTRA:C} AND {DOTACAO_RESTOS:B,C}
 AND {EMPENHO_ANTERIOR:B,C})
 OR ({DOTACAO_ORDINARIA:C} AND {EMPENHO_ANTERIOR:B,C}))
 AND (A.DTLAN >= :DATAINICIAL AND A.DTLAN < :DIASEGUINTE){ENTIDADES}
 AND (D.BALCO LIKE '3111%')
 AND ({MARCA:A.CHEQN} IS DISTINCT FROM 'DESCONTO')
 GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, IIF({MARCA:A.CHEQN} IS NULL, 1, 0)
 HAVING sum(ROUND(A.VALOR, 2)) > 0
 ORDER BY 2
)SQL";

// The account type of the payments by the account detail's court ledger code.
const char* const kTipoConta2021 = "CASE W.BALCO_TCE WHEN '111115000' THEN 2 WHEN '111115001' THEN 3"
                                   " WHEN '111115002' THEN 4 WHEN '111115003' THEN 5 WHEN '111115004' THEN 6"
                                   " WHEN '111115099' THEN 7 ELSE 1 END";
const char* const kTipoConta2022 = "CASE W.BALCO_TCE WHEN '111115000' THEN 5 WHEN '111115001' THEN 3"
                                   " WHEN '111115002' THEN 4 WHEN '111115003' THEN 5 WHEN '111210300' THEN 5"
                                   " WHEN '111115004' THEN 6 WHEN '111115099' THEN 7 ELSE 1 END";
const char* const kTipoConta2025 = "CASE WHEN W.BALCO_TCE LIKE '111115%' THEN 7 WHEN W.BALCO_TCE LIKE '1112103%' THEN 7"
                                   " ELSE 1 END";

// Payment reversals, 2020 and 2021: the order's sequence and text; the
// commitments of earlier exercises, as from 2022. The creditor, the
// appropriation and the bank account are looked up, not required, as from
// 2022 (SEM_FORNECEDOR, SEM_DOTACAO, SEM_CONTA): a reversal
// whose register row is missing is refused, not dropped. The account's
// source link, which the record does not hold, is only looked up: an
// account without it left the reversal and its money out of the file.
const char* const kEstornoPagamento2021 = R"SQL( SELECT DISTINCT A.ID, A.ORDPG, A.ITEM, A.PKEMP, A.NEMPG, A.NUMSUB, A.DESCO, A.ANULA, A.CONTA, A.CHEQN, A.VALOR, A.DTLAN, A.EMPRESA, B.CODLO_ANT AS UNIDADE, E.BALCO, E.EMPRESA AS EMPRESA_CONTA, W.ORDPGSEQ,
 CASE WHEN A.NUMSUB = 0 THEN B.DOCUM
      ELSE (SELECT FIRST 1 X.DOC FROM DESSUB X WHERE X.PKEMP = A.PKEMP AND X.NUMSUB = A.NUMSUB) END AS NRNOTA,
 G.VINCODIGO_TCE, W.PRODU,
 IIF(D.CODIF IS NULL, COALESCE(CAST(B.CODIF AS VARCHAR(20)), ''), NULL) AS SEM_FORNECEDOR,
 IIF(A.CONTA IS NOT NULL AND E.CONTA IS NULL, A.CONTA, IIF(A.CONTA IS NULL, '', NULL)) AS SEM_CONTA,
 IIF(C.FICHA IS NULL, COALESCE(CAST(B.FICHA AS VARCHAR(20)), ''), NULL) AS SEM_DOTACAO, {DOTACAO_SEM_CONTA_CONTABIL:C} AS DOTACAO_SEM_CONTA_CONTABIL, {DOTACAO_TIPO_INVALIDO:C} AS DOTACAO_TIPO_INVALIDO,
 IIF({CODIGO:A.NEMPG} IS NULL, '', NULL) AS SEM_EMPENHO,
 {EMPENHO_SEM_UNIDADE_ANTERIOR:B} AS EMPENHO_SEM_UNIDADE_ANTERIOR
 FROM RATEIO_PAGAMENTO A
 INNER JOIN DESPES B ON B.PKEMP = A.PKEMP
 LEFT JOIN DESFOR D ON D.CODIF = B.CODIF
 LEFT JOIN DESDIS C ON C.FICHA = B.FICHA
 LEFT JOIN DESCON E ON E.CONTA = A.CONTA
 INNER JOIN ORDPAG W ON W.ORDPG = A.ORDPG
 LEFT JOIN {REGISTRO:VINCODIGO} G ON E.VINGRUPO = G.VINGRUPO AND E.VINCODIGO = G.VINCODIGO
 WHERE (A.DTLAN >= :DATAINICIAL AND A.DTLAN < :DIASEGUINTE)
 AND (A.VALOR < 0)
 AND ({DOTACAO_RESTOS:B,C} OR {DOTACAO_ORDINARIA:C})
 AND {EMPENHO_ANTERIOR:B,C} {ENTIDADES}
 ORDER BY 5
)SQL";

// Cancellations, 2020 and 2021: as from 2022 (the unit, without the unit
// register that left a unit it lacks zeros; the appropriation looked up).
const char* const kCancelamento2021 = R"SQL( SELECT B.EMPRESA, COALESCE({CODIGO:A.CODLO_ANT}, B.CODLO) AS UNIDADE,
 (SELECT D.NEMPG FROM DESPES D WHERE D.PKEMP = A.PKEMPA) AS NUMEST,
 (SELECT D.DATAE FROM DESPES D WHERE D.PKEMP = A.PKEMPA) AS DATAE,
 (SELECT D.DTLIQ FROM DESPES D WHERE D.PKEMP = A.PKEMPA) AS DTLIQ,
 A.NEMPG, A.DATAE AS DATAEST, A.VADEM, A.PRODU, A.DTLIQ AS DTLIQEST,
 IIF(B.FICHA IS NULL, COALESCE(CAST(A.FICHA AS VARCHAR(20)), ''), NULL) AS SEM_DOTACAO, {DOTACAO_SEM_CONTA_CONTABIL:B} AS DOTACAO_SEM_CONTA_CONTABIL, {DOTACAO_TIPO_INVALIDO:B} AS DOTACAO_TIPO_INVALIDO
 FROM DESPES A
 LEFT JOIN DESDIS B ON B.FICHA = A.FICHA
 LEFT JOIN DESPES E ON E.PKEMP = A.PKEMPA
 WHERE A.VADEM < 0
 AND (A.DATAE >= :DATAINICIAL AND A.DATAE < :DIASEGUINTE){ENTIDADES}
 AND ({DOTACAO_RESTOS:E,B} OR ({DOTACAO_ORDINARIA:B} AND {EMPENHO_ANTERIOR:E,B}))
)SQL";

// Retentions, 2020 and 2021: the type by the revenue line's court ledger
// code, then by its revenue code. The unit is the commitment's of its
// exercise, as from 2022 (the unit register left a unit it lacks zeros;
// a commitment that does not name it is refused,
// EMPENHO_SEM_UNIDADE_ANTERIOR). ORDPGSEQ: the first share of the
// retention's liquidation (one that is not a discount first), the payment
// sequence of a retention no discount share of its amount names, as its
// reversal takes it. The appropriation and the revenue code
// are looked up, not required: a retention whose revenue code is missing
// from its register (or whose revenue line names none), or a commitment of
// an earlier exercise whose appropriation row is missing, is refused, named
// in SEM_RECEITA / SEM_DOTACAO, never dropped with its money.
const char* const kRetencao2021 = R"SQL( SELECT A.FICHA, C.EMPRESA, B.CODLO_ANT AS UNIDADE, B.NEMPG, A.PKEMP, B.DATAE, A.NLANC, A.NUMSUB, A.VAREC AS VAREC, E.NOMRE,
 (SELECT FIRST 1 R.ORDPGSEQ FROM RATEIO_PAGAMENTO R
   WHERE R.PKEMP = A.PKEMP AND R.NUMSUB = A.NUMSUB
   ORDER BY IIF({MARCA:R.CHEQN} IS DISTINCT FROM 'DESCONTO', 0, 1), R.ORDPGSEQ) AS ORDPGSEQ,
 CASE WHEN upper(d.balco_tce) like '218810108' THEN 1
      WHEN upper(d.balco_tce) like '218810104' THEN 2
      WHEN upper(d.balco_tce) like '218810102' THEN 3
      WHEN upper(E.CODRE) like '1118.02.3%' THEN 1
      WHEN upper(E.CODRE) like '1113.03.%' THEN 2
      ELSE 5 END AS TIPO_RET,
 IIF(C.FICHA IS NULL, COALESCE(CAST(B.FICHA AS VARCHAR(20)), ''), NULL) AS SEM_DOTACAO, {DOTACAO_SEM_CONTA_CONTABIL:C} AS DOTACAO_SEM_CONTA_CONTABIL, {DOTACAO_TIPO_INVALIDO:C} AS DOTACAO_TIPO_INVALIDO,
 {EMPENHO_SEM_UNIDADE_ANTERIOR:B} AS EMPENHO_SEM_UNIDADE_ANTERIOR,
 IIF(E.CODRE IS NULL, COALESCE(D.CODRE, ''), NULL) AS SEM_RECEITA
 FROM RECEIT A
 INNER JOIN DESPES B ON B.PKEMP = A.PKEMP
 LEFT JOIN DESDIS C ON C.FICHA = B.FICHA
 LEFT JOIN {REGISTRO:RECDIS} D ON D.FICHA = A.FICHA
 LEFT JOIN {REGISTRO:RECTAB} E ON E.CODRE = D.CODRE
 WHERE (A.DTLAN >= :DATAINICIAL AND A.DTLAN < :DIASEGUINTE){ENTIDADES}
 AND ({DOTACAO_RESTOS:B,C} OR ({DOTACAO_ORDINARIA:C} AND {EMPENHO_ANTERIOR:B,C})) AND A.VAREC > 0
)SQL";

// The sequences of the retained shares of the retentions, 2020 and 2021:
// the 'DESCONTO' shares of the period, a retention's being the first of its
// commitment with the same amount.
const char* const kRetencaoSequencias = R"SQL( SELECT R.PKEMP, R.VALOR, R.ORDPGSEQ AS ID FROM RATEIO_PAGAMENTO R
 WHERE (R.DTLAN >= :DATAINICIAL AND R.DTLAN < :DIASEGUINTE)
 AND {MARCA:R.CHEQN} = 'DESCONTO'
)SQL";

// Retention reversals, 2020 and 2021: the unit as the retentions'; the
// sequence of the credit order's payment order; a reversal without credit order (taken back the day it
// was retained), dropped with its money by the join, takes the first share
// of its liquidation, as from 2022.
const char* const kEstornoRetencao2021 = R"SQL( SELECT EMPRESA, UNIDADE, NEMPG, PKEMP, DATAE, HISTORICO, ORDPGSEQ, DTLAN, TIPO_RET, SUM(ROUND(VAREC, 2)) AS VAREC, MAX(SEM_DOTACAO) AS SEM_DOTACAO, MAX(DOTACAO_SEM_CONTA_CONTABIL) AS DOTACAO_SEM_CONTA_CONTABIL, MAX(DOTACAO_TIPO_INVALIDO) AS DOTACAO_TIPO_INVALIDO, MAX(EMPENHO_SEM_UNIDADE_ANTERIOR) AS EMPENHO_SEM_UNIDADE_ANTERIOR
 FROM ( SELECT C.EMPRESA, B.CODLO_ANT AS UNIDADE, B.NEMPG, A.PKEMP, B.DATAE, B.HISTO AS HISTORICO,
 COALESCE(P.ORDPGSEQ, (SELECT FIRST 1 R.ORDPGSEQ FROM RATEIO_PAGAMENTO R
   WHERE R.PKEMP = A.PKEMP AND R.NUMSUB = A.NUMSUB
   ORDER BY IIF({MARCA:R.CHEQN} IS DISTINCT FROM 'DESCONTO', 0, 1), R.ORDPGSEQ)) AS ORDPGSEQ, CAST(A.DTLAN AS DATE) AS DTLAN,
 CASE WHEN upper(d.balco_tce) like '218810108' THEN 1
      WHEN upper(d.balco_tce) like '218810104' THEN 2
      WHEN upper(d.balco_tce) like '218810102' THEN 3
      ELSE 5 END AS TIPO_RET,
 A.VAREC, IIF(C.FICHA IS NULL, COALESCE(CAST(B.FICHA AS VARCHAR(20)), ''), NULL) AS SEM_DOTACAO, {DOTACAO_SEM_CONTA_CONTABIL:C} AS DOTACAO_SEM_CONTA_CONTABIL, {DOTACAO_TIPO_INVALIDO:C} AS DOTACAO_TIPO_INVALIDO, {EMPENHO_SEM_UNIDADE_ANTERIOR:B} AS EMPENHO_SEM_UNIDADE_ANTERIOR
 FROM RECEIT A
 INNER JOIN DESPES B ON B.PKEMP = A.PKEMP
 LEFT JOIN {REGISTRO:ORDCRE} O ON O.ORDCRE = A.ORDCRE
 LEFT JOIN ORDPAG P ON P.ORDPG = O.ORDPG
 LEFT JOIN DESDIS C ON C.FICHA = B.FICHA
 LEFT JOIN {REGISTRO:RECDIS} D ON D.FICHA = A.FICHA
 WHERE (A.DTLAN >= :DATAINICIAL AND A.DTLAN < :DIASEGUINTE){ENTIDADES}
 AND ({DOTACAO_RESTOS:B,C} OR ({DOTACAO_ORDINARIA:C} AND {EMPENHO_ANTERIOR:B,C})) AND (A.VAREC < 0) ) R
 GROUP BY EMPRESA, UNIDADE, NEMPG, PKEMP, DATAE, HISTORICO, ORDPGSEQ, DTLAN, TIPO_RET
 HAVING SUM(ROUND(VAREC, 2)) < 0
)SQL";

// The revenue code of the first revenue entry of a commitment (2020 and
// 2021 retention reversals).
const char* const kEstornoRetencaoCodigo = R"SQL( SELECT D.CODRE FROM RECEIT A
 LEFT JOIN {REGISTRO:RECDIS} D ON D.FICHA = A.FICHA
 WHERE A.PKEMP = :PKEMP
)SQL";

// Liquidations, 2020 and 2021: budget appropriations whose ledger code is
// not the carried-over one, of commitments of an earlier exercise, or of
// commitments on appropriations 8000 to 8999 that name a nature of their
// earlier exercise (CATEC_ANT); summed before the invoices are joined, as
// from 2022. The exercise's liquidations take the others
// (kNotCarriedOverReversals), so the commitment's own columns tell the two
// files apart: a liquidation whose appropriation (SEM_DOTACAO) or nature
// (SEM_NATUREZA: that of the earlier exercise, else the commitment's own)
// is missing from its register is refused here, where it belongs, neither
// dropped nor sent as the exercise's.
const char* const kLiquidacao2021 = R"SQL( SELECT DISTINCT B.EMPRESA, B.CODLO AS UNIDADE, P.NEMPG, P.FICHA, A.NUMSUB, A.DATAE, N.NOTA, N.SERIE, N.DTLAN, Y.COD_TCE AS CATEC, A.TCMCE_TIPOFOLHA,
 COALESCE(N.VALOR, 0) AS VALOR, COALESCE( SUBSTRING(N.TIPO_PB FROM 1 FOR 2), '00') AS TIPONOTA,
 N.NFE_CHAVE_ACESSO AS CHAVENFE, A.VADEM, A.PKEMP,
 IIF(C.CODIF IS NULL, COALESCE(CAST(P.CODIF AS VARCHAR(20)), ''), NULL) AS SEM_FORNECEDOR,
 IIF(Y.CATEC IS NULL, COALESCE(NULLIF(P.CATEC_ANT, ''), P.CATEC, ''), NULL) AS SEM_NATUREZA,
 IIF(B.FICHA IS NULL, COALESCE(CAST(P.FICHA AS VARCHAR(20)), ''), NULL) AS SEM_DOTACAO,
 {SEM_UNIDADE:B} AS SEM_UNIDADE, {DOTACAO_TIPO_INVALIDO:B} AS DOTACAO_TIPO_INVALIDO
 FROM (SELECT L.PKEMP, L.NUMSUB, CAST(L.DATAE AS DATE) AS DATAE, L.TCMCE_TIPOFOLHA, SUM(ROUND(L.VADEM, 2)) AS VADEM
 FROM VIEWLIQ L
 WHERE (L.DATAE >= :DATAINICIAL AND L.DATAE < :DIASEGUINTE)
 AND (L.VADEM > 0)
 GROUP BY L.PKEMP, L.NUMSUB, CAST(L.DATAE AS DATE), L.TCMCE_TIPOFOLHA) A
 INNER JOIN DESPES P ON P.PKEMP = A.PKEMP
 LEFT JOIN {REGISTRO:TABCATEC} Y ON Y.CATEC = COALESCE(NULLIF(P.CATEC_ANT, ''), P.CATEC)
 LEFT JOIN DESDIS B ON B.FICHA = P.FICHA
 LEFT JOIN DESFOR C ON C.CODIF = P.CODIF
 LEFT JOIN NOTA N ON N.PKEMP = A.PKEMP AND N.NUMSUB = A.NUMSUB
 WHERE {DOTACAO_ORDINARIA:B} AND (NOT B.BALCO LIKE '3211%' OR B.BALCO IS NULL)
 AND (((COALESCE(P.FICHA, 0) BETWEEN 8000 AND 8999) AND (COALESCE(P.CATEC_ANT, '') <> ''))
 OR {EMPENHO_ANTERIOR:P,B}){ENTIDADES}
)SQL";

// Liquidation reversals, 2020 and 2021, as their liquidations.
const char* const kEstornoLiquidacao2021 = R"SQL( SELECT DISTINCT B.EMPRESA, B.CODLO AS UNIDADE, UPPER(A.PRODU) AS MOTIVO, P.NEMPG, P.FICHA, A.NUMSUB, A.DATAE, N.NOTA, N.SERIE, N.DTLAN, Y.COD_TCE AS CATEC, A.TCMCE_TIPOFOLHA,
 COALESCE(N.VALOR, 0) AS VALOR, COALESCE( SUBSTRING(N.TIPO_PB FROM 1 FOR 2), '00') AS TIPONOTA,
 N.NFE_CHAVE_ACESSO AS CHAVENFE, A.VADEM, A.PKEMP,
 IIF(C.CODIF IS NULL, COALESCE(CAST(P.CODIF AS VARCHAR(20)), ''), NULL) AS SEM_FORNECEDOR,
 IIF(Y.CATEC IS NULL, COALESCE(NULLIF(P.CATEC_ANT, ''), P.CATEC, ''), NULL) AS SEM_NATUREZA,
 IIF(B.FICHA IS NULL, COALESCE(CAST(P.FICHA AS VARCHAR(20)), ''), NULL) AS SEM_DOTACAO,
 {SEM_UNIDADE:B} AS SEM_UNIDADE, {DOTACAO_TIPO_INVALIDO:B} AS DOTACAO_TIPO_INVALIDO
 FROM (SELECT L.PKEMP, L.NUMSUB, CAST(L.DATAE AS DATE) AS DATAE, L.PRODU, L.TCMCE_TIPOFOLHA, SUM(ROUND(L.VADEM, 2)) * -1 AS VADEM
 FROM VIEWLIQ L
 WHERE (L.DATAE >= :DATAINICIAL AND L.DATAE < :DIASEGUINTE)
 AND (L.VADEM < 0)
 GROUP BY L.PKEMP, L.NUMSUB, CAST(L.DATAE AS DATE), L.PRODU, L.TCMCE_TIPOFOLHA) A
 INNER JOIN DESPES P ON P.PKEMP = A.PKEMP
 LEFT JOIN {REGISTRO:TABCATEC} Y ON Y.CATEC = COALESCE(NULLIF(P.CATEC_ANT, ''), P.CATEC)
 LEFT JOIN DESDIS B ON B.FICHA = P.FICHA
 LEFT JOIN DESFOR C ON C.CODIF = P.CODIF
 LEFT JOIN NOTA N ON N.PKEMP = A.PKEMP AND N.NUMSUB = A.NUMSUB
 WHERE {DOTACAO_ORDINARIA:B} AND (NOT B.BALCO LIKE '3211%' OR B.BALCO IS NULL)
 AND (((COALESCE(P.FICHA, 0) BETWEEN 8000 AND 8999) AND (COALESCE(P.CATEC_ANT, '') <> ''))
 OR {EMPENHO_ANTERIOR:P,B}){ENTIDADES}
)SQL";

// The register of commitments carried over, 2020 and 2021: the commitments
// liquidated in the exercise (the host's exercise, CADCLI.MEXER; without
// that row, the period's year, never no exercise and no commitment; a
// client row stored twice is one exercise), as of
// the period's first day; {EXTRA} is the
// year's appropriation condition, and {SEM_CONTA_CONTABIL} names the
// appropriation it reads without being able to place (DOTACAO_SEM_CONTA_CONTABIL,
// refused with its amount) or is NULL. Only the reversals of extra-budget
// expenses (type EX) are left out: a commitment whose type is not recorded
// is no such reversal, and stays with its amount still to pay.
// A row the procedure gives without its appropriation is classified by its
// commitment's, which the procedure's amounts belong to. A row whose
// commitment is missing from its register is kept and refused with its
// amount (SEM_EMPENHO), never dropped by the join. The rows are made
// distinct: the procedure computes one row per commitment, and one it gives
// twice is the same amount still to pay, read once. The category's name is
// looked up by the nature's five parts, which are no key of the natures'
// register: the first by code, so that a nature stored under two codes does
// not give its commitments twice.
const char* const kInscritos2021 = R"SQL( select distinct B.EMPRESA, COALESCE({CODIGO:A.CODLO_ANT}, B.CODLO) as UNIDADE,
 substring(COALESCE({CODIGO:A.CODLO_ANT}, B.CODLO) from 2 for 5) as CODLO,
 substring(coalesce(A.CFPRO_ANT, B.CFPRO) from 1 for 2) as FUNCAO,
 substring(coalesce(A.CFPRO_ANT, B.CFPRO) from 4 for 3) as SUBFUNCAO,
 substring(coalesce(A.CFPRO_ANT, B.CFPRO) from 8 for 4) as PROGRAMA,
 substring(coalesce(A.CFPRO_ANT, B.CFPRO) from 13 for 4) as PROJATIV,
 substring(coalesce(A.CATEC, B.CATEC, A.CATEC_ANT) from 1 for 1) as CATEGORIA,
 substring(coalesce(A.CATEC, B.CATEC, A.CATEC_ANT) from 3 for 1) as GRUPO,
 substring(coalesce(A.CATEC, B.CATEC, A.CATEC_ANT) from 5 for 2) as MODALIDADE,
 substring(coalesce(A.CATEC, B.CATEC, A.CATEC_ANT) from 8 for 2) as ELEMENTO,
 substring(coalesce(A.CATEC, B.CATEC, A.CATEC_ANT) from 11 for 2) as DESDOBRO,
 T.COD_TCE as DESDOBRO_TCE, A.NEMPG, A.TPEM, A.DATAE, C.INSMF, C.CODTIP, C.CODIF,
 B.FONGRUPO || B.FONCODIGO as FONTE_RECURSO, A.PRODU,
 E.NOME AS NOME_UNID_ORCAMENTARIA, D.NOME AS NOME_UNID_GESTORA, F.NOME AS NOME_FUNCAO,
 G.NOME AS NOME_SUBFUNCAO, H.NOME AS NOME_PROGRAMA, I.NOME AS NOME_PROJATIV,
 (SELECT FIRST 1 J.NOME FROM TABCATEC J WHERE J.CATEGORIA = B.CATEGORIA AND J.GRUPO = B.GRUPO
   AND J.MODALIDADE = B.MODALIDADE AND J.ELEMENTO = B.ELEMENTO AND J.DESDOBRO = B.DESDOBRO
   ORDER BY J.CATEC) AS NOME_CATEGORIA_E,
 K.NOME AS NOME_NATUREZA_DESP, L.NOME AS NOME_MODALIDADE, M.NOME AS NOME_ELEMENTO,
 T.NOME AS NOME_SUBELEMENTO, C.NOME AS NOME_CREDOR, N.FONGRUPODESC AS NOME_FONTE_REC, B.CATEC,
 Z.VADEM AS INSCRITO, Z.NPROCESSADO, Z.PROCESSADO,
 IIF(C.CODIF IS NULL, COALESCE(CAST(Z.CODIF AS VARCHAR(20)), ''), NULL) AS SEM_FORNECEDOR, IIF(B.FICHA IS NULL, COALESCE(CAST(COALESCE(Z.FICHA, A.FICHA) AS VARCHAR(20)), ''), NULL) AS SEM_DOTACAO,
 IIF(A.PKEMP IS NULL, CAST(Z.PKEMP AS VARCHAR(20)), NULL) AS SEM_EMPENHO, {SEM_CONTA_CONTABIL} AS DOTACAO_SEM_CONTA_CONTABIL, {DOTACAO_TIPO_INVALIDO:B} AS DOTACAO_TIPO_INVALIDO
 From CALCULA_APAGAR(:DATAINICIAL) Z
 left join DESPES A on A.PKEMP = Z.PKEMP
 inner join viewliq W on W.pkemp = Z.pkemp
 left join DESDIS B on B.FICHA = COALESCE(Z.FICHA, A.FICHA)
 left join DESFOR C on C.CODIF = Z.CODIF
 left join {REGISTRO:TABEMPRESA} D on D.EMPRESA = B.EMPRESA
 LEFT join {REGISTRO:TABCATEC} T on T.CATEC = coalesce(A.CATEC_ANT, A.CATEC, B.CATEC)
 LEFT JOIN {REGISTRO:TABUNIDADE} E ON E.CODLO = B.CODLO
 LEFT JOIN {REGISTRO:TABFUNCAO} F ON F.FUNCAO = B.FUNCAO
 LEFT JOIN {REGISTRO:TABSUBFUNCAO} G ON G.SUBFUNCAO = B.SUBFUNCAO
 LEFT JOIN {REGISTRO:TABPROGRAMA} H ON H.PROGRAMA = B.PROGRAMA
 LEFT JOIN {REGISTRO:TABPROJATIV} I ON I.PROJATIV = B.PROJATIV
 LEFT JOIN {REGISTRO:TABGRUPO} K ON K.GRUPO = B.GRUPO
 LEFT JOIN {REGISTRO:TABMODALIDADE} L ON L.MODALIDADE = B.MODALIDADE
 LEFT JOIN {REGISTRO:TABELEMENTO} M ON M.ELEMENTO = B.ELEMENTO
 LEFT JOIN {REGISTRO:FONGRUPO} N ON N.FONGRUPO = B.FONGRUPO
 where ({EXTRA} OR B.FICHA IS NULL)
 AND ({MARCA:A.TPEM} IS DISTINCT FROM 'EX' )
 AND (extract(year from w.datae) ) = COALESCE((select MAX(MEXER) from CADCLI), EXTRACT(YEAR FROM CAST(:DATAINICIAL AS DATE))) {ENTIDADES}
)SQL";

// The register, 2022, period starting in January: the commitments of the
// previous exercise on carried-over appropriations (an extra-budget one
// without ledger account kept and refused, DOTACAO_SEM_CONTA_CONTABIL, as
// {DOTACAO_RESTOS} does), their sources mapped to
// the court's codes. The previous exercise is the commitment's year of
// inscription (ANO_RESTO), else the year it was made in (a commitment is
// inscribed at the close of its own exercise); a commitment that says
// neither (EMPENHO_SEM_ANO_RESTO) or is missing from its register
// (SEM_EMPENHO) is kept and refused with its amount, never dropped by the
// join. Made distinct on the narrow columns alone, as the
// register of the other periods (the description and the names the codes
// determine are joined after, {NOMES}); the commitment's key stands where
// its description stood, so the rows keep their order.
const char* const kInscritos2022Janeiro = R"SQL( select X.EMPRESA, X.UNIDADE, X.CODLO, X.FUNCAO, X.SUBFUNCAO, X.PROGRAMA, X.PROJATIV, X.CATEGORIA, X.GRUPO, X.MODALIDADE, X.ELEMENTO, X.DESDOBRO, X.DESDOBRO_TCE, X.NEMPG, X.TPEM, X.DATAE, X.INSMF, X.CODTIP, X.CODIF, X.FONTE_RECURSO, A.PRODU, E.NOME AS NOME_UNID_ORCAMENTARIA, D.NOME AS NOME_UNID_GESTORA, F.NOME AS NOME_FUNCAO, G.NOME AS NOME_SUBFUNCAO, H.NOME AS NOME_PROGRAMA, I.NOME AS NOME_PROJATIV, J.NOME AS NOME_CATEGORIA_E, K.NOME AS NOME_NATUREZA_DESP, L.NOME AS NOME_MODALIDADE, M.NOME AS NOME_ELEMENTO, X.NOME_SUBELEMENTO, C.NOME AS NOME_CREDOR, X.NOME_FONTE_REC, X.CATEC, X.INSCRITO, X.NPROCESSADO, X.PROCESSADO, X.FONTE_STN, X.COMPFR, X.SEM_FORNECEDOR, X.SEM_DOTACAO, X.DOTACAO_SEM_CONTA_CONTABIL, X.SEM_EMPENHO, X.EMPENHO_SEM_ANO_RESTO
 From (select distinct B.EMPRESA, COALESCE({CODIGO:A.CODLO_ANT}, B.CODLO) as CODLO_ANT, COALESCE({CODIGO:A.CODLO_ANT}, B.CODLO) as UNIDADE,
 substring(COALESCE({CODIGO:A.CODLO_ANT}, B.CODLO) from 2 for 5) as CODLO,
 substring(coalesce(A.CFPRO_ANT, B.CFPRO) from 1 for 2) as FUNCAO,
 substring(coalesce(A.CFPRO_ANT, B.CFPRO) from 4 for 3) as SUBFUNCAO,
 substring(coalesce(A.CFPRO_ANT, B.CFPRO) from 8 for 4) as PROGRAMA,
 substring(coalesce(A.CFPRO_ANT, B.CFPRO) from 13 for 4) as PROJATIV,
 substring(coalesce(A.CATEC, B.CATEC, A.CATEC_ANT) from 1 for 1) as CATEGORIA,
 substring(coalesce(A.CATEC, B.CATEC, A.CATEC_ANT) from 3 for 1) as GRUPO,
 substring(coalesce(A.CATEC, B.CATEC, A.CATEC_ANT) from 5 for 2) as MODALIDADE,
 substring(coalesce(A.CATEC, B.CATEC, A.CATEC_ANT) from 8 for 2) as ELEMENTO,
 substring(coalesce(A.CATEC, B.CATEC, A.CATEC_ANT) from 11 for 2) as DESDOBRO,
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
, IIF(C.CODIF IS NULL, COALESCE(CAST(Z.CODIF AS VARCHAR(20)), ''), NULL) AS SEM_FORNECEDOR, IIF(B.FICHA IS NULL, COALESCE(CAST(Z.FICHA AS VARCHAR(20)), ''), NULL) AS SEM_DOTACAO, {DOTACAO_SEM_CONTA_CONTABIL:B} AS DOTACAO_SEM_CONTA_CONTABIL, {DOTACAO_TIPO_INVALIDO:B} AS DOTACAO_TIPO_INVALIDO, IIF(A.PKEMP IS NULL, CAST(Z.PKEMP AS VARCHAR(20)), NULL) AS SEM_EMPENHO, IIF(A.PKEMP IS NOT NULL AND COALESCE(A.ANO_RESTO, EXTRACT(YEAR FROM A.DATAE)) IS NULL, CAST(Z.PKEMP AS VARCHAR(20)), NULL) AS EMPENHO_SEM_ANO_RESTO From CALCULA_APAGAR(:DATAINICIAL) Z
 left join DESPES A on A.PKEMP = Z.PKEMP
 left join DESDIS B on B.FICHA = Z.FICHA
 left join DESFOR C on C.CODIF = Z.CODIF
 left join {REGISTRO:TABEMPRESA} D on D.EMPRESA = B.EMPRESA
 LEFT join {REGISTRO:TABCATEC} T on T.CATEC = coalesce(A.CATEC_ANT, A.CATEC, B.CATEC)
 LEFT JOIN {REGISTRO:FONCODIGO} N ON N.FONCODIGO = A.FRC
 where (({DOTACAO_EXTRA:B} AND (B.BALCO like '3211%' OR B.BALCO IS NULL)) OR B.FICHA IS NULL)
 AND (A.PKEMP IS NULL OR COALESCE(A.ANO_RESTO, EXTRACT(YEAR FROM A.DATAE)) IS NULL
 OR COALESCE(A.ANO_RESTO, EXTRACT(YEAR FROM A.DATAE)) = COALESCE((SELECT MAX(CAST(MEXER AS INTEGER)) FROM CADCLI), EXTRACT(YEAR FROM CAST(:DATAINICIAL AS DATE))) - 1) {ENTIDADES}
) X
{NOMES}
)SQL";

// The cheque of a payment order (the first one that is not a discount).
const char* const kCheque = "SELECT K.CHEQN FROM CHEQORD K WHERE {MARCA:K.CHEQN} <> 'DESCON' AND K.ORDPG = :ORDPG";

// An orderer of the entity whose term covers the whole period.
const char* const kOrdenador = R"SQL( SELECT DISTINCT A.CODIGO AS "AG_CPF" FROM ZUDAZ_ORDENADOR A
 WHERE (A.DTPRESTACAO <= :DATAINICIAL)
 AND (A.DTPRESTACAO_FIM >= :DATAFINAL)
 AND (A.UNIDADE = :EMPRESA)
)SQL";

} // namespace CarryOverSql
