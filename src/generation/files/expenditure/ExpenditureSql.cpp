#include "generation/files/expenditure/ExpenditureSql.h"

// The record-source queries of the expenditure files. Each file has one text,
// written once as a builder over the fragments that change from one group of
// layout years to another; each group names only its own fragments. Every value
// comes in as a bound parameter: the period as :DATAI and :DATAF, and the
// entity filter, which the writer puts in place of %ENTIDADE% (empty in a
// consolidated export). The texts stay string literals so that they exist
// before any other file's tables are built.

namespace ExpenditureSql {

// The budget unit: the appropriation's own (2026) or the unit register's.
#define ZOBE_OWN_UNIT "B.CODLO"
#define ZOBE_REGISTER_UNIT "T.CODLO"
#define ZOBE_UNIT_JOIN(ON) "LEFT JOIN TABUNIDADE T ON T.CODLO = " ON ".CODLO\n"
#define ZOBE_SOURCE_JOINS(ON) \
    "LEFT JOIN FONINDUSO ON FONINDUSO.FONINDUSO = " ON ".FONINDUSO\n" \
    "LEFT JOIN FONGRUPO ON FONGRUPO.FONGRUPO = " ON ".FONGRUPO\n"
#define ZOBE_SOURCE_COLUMNS \
    "       FONINDUSO.FONINDUSO AS FONINDUSO,\n" \
    "       FONGRUPO.FONGRUPO AS FONGRUPO,\n"

// ---------------------------------------------------------------- commitments

// What changes between the groups: the unit, the expense's code, the bid
// columns, the source-of-funds columns, the columns after the goal type, the
// joins ahead of the expense category, and the unit and bid register joins.
#define ZOBE_COMMITMENTS(UNIT, DESDOBRO, LICITACAO, SOURCES, TAIL, JOINS, UNIT_JOIN, BID_JOIN) \
    "\nSELECT " UNIT " AS UNIDADE, B.EMPRESA, B.FUNCAO, B.SUBFUNCAO, B.PROGRAMA, B.PROJATIV,\n" \
    "       A.CATEGORIA, A.GRUPO, A.MODALIDADE, A.ELEMENTO, A.DESDOBRO,\n" \
    "       " DESDOBRO " AS DESDOBRO_TCE,\n" \
    "       A.PROCLIC AS NUMLIC,\n" \
    LICITACAO \
    "       A.NEMPG, A.FICHA, A.TPEM, A.DATAE, A.VADEM, A.PRODU, C.INSMF, C.CODIF,\n" \
    "       O.NUMEROTCE AS OBRA,\n" \
    SOURCES \
    "       (SELECT FIRST 1 G.CODIGO FROM ZUDAZ_ORDENADOR G\n" \
    "         WHERE (A.DATAE BETWEEN G.DTPRESTACAO AND G.DTPRESTACAO_FIM) AND (G.UNIDADE = B.EMPRESA)) AS ORDENADOR,\n" \
    "       A.ASSIST_TIPO AS TIPO_META" TAIL "\n" \
    "FROM DESPES A\n" \
    "INNER JOIN DESDIS B ON B.FICHA = A.FICHA\n" \
    "INNER JOIN DESFOR C ON C.CODIF = A.CODIF\n" \
    JOINS \
    "INNER JOIN TABCATEC Y ON Y.CATEC = A.CATEC\n" \
    "LEFT JOIN CADOBRA O ON O.SEQUENCIAL = A.CODOBRA\n" \
    UNIT_JOIN \
    "LEFT JOIN CADLICITACAO L ON L.NLICITACAO = A.NUMLIC\n" \
    BID_JOIN \
    "WHERE (A.VADEM > 0) AND (B.EXTRA = 'N') %ENTIDADE%\n" \
    "  AND (A.DATAE >= :DATAI AND A.DATAE <= :DATAF)\n" \
    "ORDER BY A.NEMPG\n"

// Elements 92 and 93 of groups 3 and 4 carry the object's own code.
#define ZOBE_OBJECT_CODE \
    "COALESCE(IIF(A.GRUPO IN ('3','4') AND A.ELEMENTO IN ('92','93'), A.COD_OBJETO_TCE, NULL), Y.COD_TCE)"
#define ZOBE_EXPENSE_CODE "Y.COD_TCE"
// The bid's mask, followed by the process year unless the mask already ends
// in one of the layout years up to the current one.
#define ZOBE_BID_MASK(YEAR, YEARS) \
    "       COALESCE(W.MASCMOD, L.MASCMOD, L.LICITACAO || RIGHT(L.PROCLIC, 2)) ||\n" \
    "         CASE WHEN RIGHT(COALESCE(W.MASCMOD, L.MASCMOD, '" YEAR "'), 2) IN (" YEARS ") THEN ''\n" \
    "              ELSE RIGHT(COALESCE(W.PROCESSO_ANO, L.PROCESSO_ANO), 2) END AS LICITACAO,\n"
#define ZOBE_YEARS_2025 "'20','21','22','23','24','25'"
#define ZOBE_FILTER_COLUMN "       V.FILTROPADRAO,\n"
#define ZOBE_FUND_CODE "       B.FONCODIGO AS FONCODIGO,\n"
#define ZOBE_LINK_COLUMN "       V.VINCODIGO_TCE,\n"
#define ZOBE_BID_TYPE(T) ",\n       COALESCE(" T ".ESPECIETCE, '9') AS TIPOLICI"
#define ZOBE_CONTRACT_NATURE ",\n       COALESCE(A.CONTRATO_TCE, '0') AS NATUREZA_TCE"
#define ZOBE_LINK_JOIN_V "INNER JOIN VINCODIGO V ON V.VINGRUPO = A.VINGRUPO AND V.VINCODIGO = A.VINCODIGO\n"
#define ZOBE_BID_JOIN "LEFT JOIN CADLIC W ON W.NUMLIC = L.NUMLIC\n"

const char* const kCommitments2026 = ZOBE_COMMITMENTS(
    ZOBE_OWN_UNIT, ZOBE_OBJECT_CODE, ZOBE_BID_MASK("26", ZOBE_YEARS_2025 ",'26'"),
    "       SUBSTRING(B.FONTE_STN FROM 1 FOR 1) AS FONINDUSO,\n"
    "       SUBSTRING(B.FONTE_STN FROM 3 FOR 3) AS FONGRUPO,\n"
    "       COALESCE(B.COMPFR_STN, '0') AS FONCODIGO,\n",
    ZOBE_BID_TYPE("L") ZOBE_CONTRACT_NATURE, "", "", ZOBE_BID_JOIN);

const char* const kCommitments2025 = ZOBE_COMMITMENTS(
    ZOBE_REGISTER_UNIT, ZOBE_OBJECT_CODE, ZOBE_BID_MASK("25", ZOBE_YEARS_2025),
    ZOBE_SOURCE_COLUMNS ZOBE_FUND_CODE,
    ZOBE_BID_TYPE("L") ZOBE_CONTRACT_NATURE, ZOBE_SOURCE_JOINS("B") ZOBE_LINK_JOIN_V,
    ZOBE_UNIT_JOIN("B"), ZOBE_BID_JOIN);

// 2023 and 2024.
const char* const kCommitments2024 = ZOBE_COMMITMENTS(
    ZOBE_REGISTER_UNIT, ZOBE_EXPENSE_CODE, "       COALESCE(W.MASCMOD, L.MASCMOD) AS LICITACAO,\n",
    ZOBE_SOURCE_COLUMNS ZOBE_FILTER_COLUMN ZOBE_FUND_CODE,
    ZOBE_BID_TYPE("L"), ZOBE_SOURCE_JOINS("B") ZOBE_LINK_JOIN_V,
    ZOBE_UNIT_JOIN("B"), ZOBE_BID_JOIN);

const char* const kCommitments2022 = ZOBE_COMMITMENTS(
    ZOBE_REGISTER_UNIT, ZOBE_EXPENSE_CODE, "       L.MASCMOD AS LICITACAO,\n",
    ZOBE_SOURCE_COLUMNS ZOBE_FILTER_COLUMN ZOBE_FUND_CODE,
    ZOBE_BID_TYPE("L"), ZOBE_SOURCE_JOINS("B") ZOBE_LINK_JOIN_V,
    ZOBE_UNIT_JOIN("B"), "");

const char* const kCommitments2021 = ZOBE_COMMITMENTS(
    ZOBE_REGISTER_UNIT, ZOBE_EXPENSE_CODE, "       L.MASCMOD AS LICITACAO,\n",
    ZOBE_LINK_COLUMN ZOBE_FILTER_COLUMN ZOBE_FUND_CODE,
    ZOBE_BID_TYPE("W"), ZOBE_LINK_JOIN_V,
    ZOBE_UNIT_JOIN("B"), ZOBE_BID_JOIN);

const char* const kCommitments2020 = ZOBE_COMMITMENTS(
    ZOBE_REGISTER_UNIT, ZOBE_EXPENSE_CODE, "       L.MASCMOD AS LICITACAO, L.MODLIC, L.CARONA,\n",
    ZOBE_LINK_COLUMN ZOBE_FILTER_COLUMN ZOBE_FUND_CODE,
    "", ZOBE_LINK_JOIN_V,
    ZOBE_UNIT_JOIN("B"), "");

// ------------------------------------------------------- commitment reversals

#define ZOBE_COMMITMENT_REVERSALS(UNIT, VALUE, UNIT_JOIN) \
    "\nSELECT B.EMPRESA, " UNIT " AS UNIDADE,\n" \
    "       (SELECT D.NEMPG FROM DESPES D WHERE D.PKEMP = A.PKEMPA) AS NUMEST,\n" \
    "       A.NEMPG, A.DATAE, " VALUE ", A.PRODU, A.DTLIQ\n" \
    "FROM DESPES A\n" \
    "INNER JOIN DESDIS B ON B.FICHA = A.FICHA\n" \
    "INNER JOIN DESFOR C ON C.CODIF = A.CODIF\n" \
    UNIT_JOIN \
    "WHERE A.VADEM < 0 AND B.EXTRA = 'N' %ENTIDADE%\n" \
    "  AND (A.DATAE >= :DATAI AND A.DATAE <= :DATAF)\n" \
    "%VALIDOS%\n"

const char* const kCommitmentReversals2026 =
    ZOBE_COMMITMENT_REVERSALS(ZOBE_OWN_UNIT, "A.VADEM * (-1) VADEM", "");

// 2020 to 2025: the unit from the unit register; the value as stored
// (negative), whose sign the number field drops.
const char* const kCommitmentReversals2025 =
    ZOBE_COMMITMENT_REVERSALS(ZOBE_REGISTER_UNIT, "A.VADEM", ZOBE_UNIT_JOIN("B"));

const char* const kOnlyValidSuppliers = " AND ((NOT C.INSMF IS NULL) AND (C.INSMF <> ''))";

// -------------------------------------------------------------- liquidations

// Each liquidation is summed first (its positive rows of the period), then
// joined with its invoices: one row per distinct invoice, each with the
// liquidation's whole value, and an invoice row stored twice counts once.
// The commitment's key stays in the row so that two liquidations that
// happen to read alike are never taken for one.
#define ZOBE_LIQUIDATIONS(UNIT, YEAR_COLUMN, UNIT_JOIN) \
    "\nSELECT DISTINCT B.EMPRESA, " UNIT " AS UNIDADE" YEAR_COLUMN ",\n" \
    "       P.NEMPG, P.FICHA, A.NUMSUB, A.DATAE, N.NOTA, N.SERIE, N.DTLAN,\n" \
    "       Y.COD_TCE AS CATEC, A.TCMCE_TIPOFOLHA,\n" \
    "       COALESCE(N.VALOR, 0) AS VALOR,\n" \
    "       COALESCE(SUBSTRING(N.TIPO_PB FROM 1 FOR 2), '00') AS TIPONOTA,\n" \
    "       N.NFE_CHAVE_ACESSO AS CHAVENFE,\n" \
    "       A.VADEM, A.PKEMP\n" \
    "FROM (SELECT L.PKEMP, L.NUMSUB, L.DATAE, L.TCMCE_TIPOFOLHA, SUM(L.VADEM) AS VADEM\n" \
    "      FROM VIEWLIQ L\n" \
    "      WHERE (L.DATAE >= :DATAI AND L.DATAE <= :DATAF)\n" \
    "        AND (L.VADEM > 0)\n" \
    "      GROUP BY L.PKEMP, L.NUMSUB, L.DATAE, L.TCMCE_TIPOFOLHA) A\n" \
    "INNER JOIN DESPES P ON P.PKEMP = A.PKEMP\n" \
    "INNER JOIN TABCATEC Y ON Y.CATEC = P.CATEC\n" \
    "INNER JOIN DESDIS B ON B.FICHA = P.FICHA\n" \
    "INNER JOIN DESFOR C ON C.CODIF = P.CODIF\n" \
    UNIT_JOIN \
    "LEFT JOIN NOTA N ON N.PKEMP = A.PKEMP AND N.NUMSUB = A.NUMSUB\n" \
    "WHERE (B.EXTRA = 'N')\n" \
    "  AND (NOT B.BALCO LIKE '3211%' OR B.BALCO IS NULL) %ENTIDADE%\n"
#define ZOBE_COMMITMENT_YEAR "EXTRACT(YEAR FROM P.DATAE)"

const char* const kLiquidations2026 = ZOBE_LIQUIDATIONS(ZOBE_OWN_UNIT, ", " ZOBE_COMMITMENT_YEAR " AS ANOEMP", "");

// 2022 to 2025: the unit from the unit register.
const char* const kLiquidations2025 =
    ZOBE_LIQUIDATIONS(ZOBE_REGISTER_UNIT, ", " ZOBE_COMMITMENT_YEAR " AS ANOEMP", ZOBE_UNIT_JOIN("B"));

// 2020 and 2021: the commitment's year is not read.
const char* const kLiquidations2021 = ZOBE_LIQUIDATIONS(ZOBE_REGISTER_UNIT, "", ZOBE_UNIT_JOIN("B"));

// ---------------------------------------------------- liquidation reversals

#define ZOBE_LIQUIDATION_REVERSALS(UNIT, JOINS) \
    "\nSELECT DISTINCT B.EMPRESA, " UNIT " AS UNIDADE, D.DATAE AS DTEMP, D.NEMPG,\n" \
    "       A.NUMSUB, A.NUMSUBA, A.DATAE AS DTLIQ, A.PRODU,\n" \
    "       SUM(A.VADEM * -1) AS VALOR\n" \
    "FROM VIEWLIQ A\n" \
    "INNER JOIN DESPES D ON D.PKEMP = A.PKEMP\n" \
    "INNER JOIN DESDIS B ON B.FICHA = D.FICHA\n" \
    JOINS \
    "WHERE (A.DATAE >= :DATAI AND A.DATAE <= :DATAF)\n" \
    "  AND (NOT B.BALCO LIKE '3211%' OR B.BALCO IS NULL)\n" \
    "  AND (A.VADEM < 0)\n" \
    "  AND (B.EXTRA = 'N') %ENTIDADE%\n" \
    "GROUP BY 1, 2, 3, 4, 5, 6, 7, 8\n"

const char* const kLiquidationReversals2026 = ZOBE_LIQUIDATION_REVERSALS(ZOBE_OWN_UNIT, "");

// 2020 to 2025: the unit from the unit register and the supplier required.
// The join to the view that only multiplied each amount is left out.
const char* const kLiquidationReversals2025 = ZOBE_LIQUIDATION_REVERSALS(
    ZOBE_REGISTER_UNIT, "INNER JOIN DESFOR C ON C.CODIF = D.CODIF\n" ZOBE_UNIT_JOIN("B"));

// ------------------------------------------------------------------ payments

// Each record carries the part of its payment that it stands for: the
// positive split rows that make the record (same date, account, ledger
// account of the sub-account, source of funds, cheque and every other
// column written), summed as the rows are grouped. The payment's first
// record (ORDEM 1) also carries the payment's total in the period: every
// positive split row of the payment, whatever its account, date or cheque,
// so that the writer can give what no record stands for (split rows that are
// no record of their own) to the payment's last record and the records add
// up to the total once. The payment is named by the record's entity, the
// appropriation's budget unit, the commitment number as text and the payment
// number; the budget unit is compared on the appropriation itself, so a unit
// missing from the unit register cannot lose the payment. The payment's own
// columns lead the search of the total (the "+ 0" and "|| ''" keep the
// period, entity and unit indexes out of it): it runs once per payment and
// must not grow with the month.
#define ZOBE_PAYMENT_TOTAL(JOINS) \
    "       CASE WHEN Y.ORDEM = 1 THEN\n" \
    "(SELECT COALESCE(SUM(A.VALOR), 0)\n" \
    " FROM RATEIO_PAGAMENTO A\n" \
    " INNER JOIN DESPES B ON B.PKEMP = A.PKEMP\n" \
    " INNER JOIN DESDIS C ON C.FICHA = B.FICHA\n" \
    JOINS \
    " INNER JOIN DESCON_DETALHE E ON E.CONTA = A.CONTA AND E.CONTAD = A.CONTAD\n" \
    " WHERE (A.NEMPG = Y.NEMPG)\n" \
    "   AND (A.NUMSUB = Y.NUMSUB)\n" \
    "   AND (A.DTLAN + 0 >= :DATAI AND A.DTLAN + 0 <= :DATAF)\n" \
    "   AND (C.EXTRA = 'N')\n" \
    "   AND (A.VALOR > 0)\n" \
    "   AND (C.EMPRESA + 0 = Y.EMPRESA)\n" \
    "   AND (C.CODLO || '' IS NOT DISTINCT FROM Y.CODLO_DOT)\n" \
    ")\n" \
    "       END AS VALOR_PAGAMENTO\n"
#define ZOBE_LINK_JOIN " INNER JOIN VINCODIGO G ON G.VINGRUPO = B.VINGRUPO AND G.VINCODIGO = B.VINCODIGO\n"

// The record source groups the split rows of each payment into its records
// (COLUMNS names the year's columns after the bank's), with PARTES, the
// number of records of that payment, and ORDEM, their order: records that
// stand for no positive amount first, so that the last record, which takes
// what no record stands for, is one the court receives anyway.

#define ZOBE_PAYMENTS(SUM_JOINS, UNIT, SOURCES, CHEQUE, ACCOUNT_TYPE, COLUMNS, JOINS, FUND_JOIN, LATER_JOINS, \
                      SPLIT_FILTER) \
    "SELECT Y.*,\n" ZOBE_PAYMENT_TOTAL(SUM_JOINS) "FROM (\n" \
    "SELECT X.*, COUNT(*) OVER (PARTITION BY X.EMPRESA, X.CODLO_DOT, X.NEMPG, X.NUMSUB) AS PARTES,\n" \
    "       ROW_NUMBER() OVER (PARTITION BY X.EMPRESA, X.CODLO_DOT, X.NEMPG, X.NUMSUB\n" \
    "                          ORDER BY IIF(X.VALOR_PARTE > 0, 1, 0), X.DTLAN, X.CONTA, X.BALCO_TCE, X.UNIDADE,\n" \
    "                                   X.AGENCIA, X.BANCO, " COLUMNS ") AS ORDEM\n" \
    "FROM (\n" \
    "SELECT EMPRESA, UNIDADE, CODLO_DOT, NEMPG, NUMSUB, DTLAN, BALCO_TCE, CONTA, AGENCIA, BANCO, " COLUMNS ",\n" \
    "       SUM(IIF(VALOR_RATEIO > 0, VALOR_RATEIO, 0)) AS VALOR_PARTE\n" \
    "FROM (\n" \
    "SELECT C.EMPRESA, " UNIT " AS UNIDADE, C.CODLO AS CODLO_DOT, A.NEMPG, A.NUMSUB, A.DTLAN,\n" \
    "       E.BALCO_TCE, A.CONTA, DESCON.AGENCIA, DESCON.BANCO,\n" \
    SOURCES \
    CHEQUE \
    ACCOUNT_TYPE \
    "       , A.VALOR AS VALOR_RATEIO\n" \
    "FROM RATEIO_PAGAMENTO A\n" \
    "INNER JOIN DESPES B ON B.PKEMP = A.PKEMP\n" \
    "INNER JOIN DESDIS C ON C.FICHA = B.FICHA\n" \
    JOINS \
    "INNER JOIN DESCON_DETALHE E ON E.CONTA = A.CONTA AND E.CONTAD = A.CONTAD\n" \
    "INNER JOIN DESCON ON DESCON.CONTA = A.CONTA\n" \
    FUND_JOIN \
    LATER_JOINS \
    "WHERE (A.DTLAN >= :DATAI AND A.DTLAN <= :DATAF)\n" \
    "  AND (C.EXTRA = 'N')\n" \
    "  AND (B.VADEM > 0)\n" \
    SPLIT_FILTER \
    "  %ENTIDADE%\n" \
    ") R\n" \
    "GROUP BY EMPRESA, UNIDADE, CODLO_DOT, NEMPG, NUMSUB, DTLAN, BALCO_TCE, CONTA, AGENCIA, BANCO, " COLUMNS "\n" \
    ") X\n" \
    ") Y\n" \
    "ORDER BY Y.EMPRESA, Y.CODLO_DOT, Y.NEMPG, Y.NUMSUB, Y.ORDEM\n"

// A split row marked "DESCONTO" takes the cheque of a row of its payment that
// is not; it is a record of its own only when the payment has a later row
// that is not a discount, or when it is the whole of a compensated order.
#define ZOBE_DISCOUNT_CHEQUE \
    "       CASE WHEN A.CHEQN <> 'DESCONTO' THEN A.CHEQN\n" \
    "            ELSE (SELECT FIRST 1 RP.CHEQN FROM RATEIO_PAGAMENTO RP\n" \
    "                  WHERE RP.PKEMP = A.PKEMP AND RP.NUMSUB = A.NUMSUB AND RP.CHEQN <> 'DESCONTO') END AS CHEQN,\n"
#define ZOBE_DISCOUNT_FILTER \
    "  AND ((A.CHEQN <> 'DESCONTO')\n" \
    "       OR (A.CHEQN = 'DESCONTO'\n" \
    "           AND EXISTS(SELECT FIRST 1 ITEM FROM RATEIO_PAGAMENTO RP\n" \
    "                      WHERE RP.PKEMP = A.PKEMP AND RP.CHEQN <> 'DESCONTO' AND RP.DTLAN > A.DTLAN))\n" \
    "       OR (A.CHEQN = 'DESCONTO' AND (A.VALOR = A.DESCO)\n" \
    "           AND EXISTS(SELECT FIRST 1 VALOR FROM ORDPAG OP\n" \
    "                      WHERE OP.ORDPG = A.ORDPG AND OP.VALOR = 0 AND OP.COMP = 'S' AND OP.EMPRESA = C.EMPRESA)))\n"
#define ZOBE_PLAIN_CHEQUE "       A.CHEQN,\n"
#define ZOBE_NO_DISCOUNT_FILTER "  AND (A.CHEQN <> 'DESCONTO')\n"
#define ZOBE_INVESTMENT_ACCOUNT_TYPE \
    "       CASE WHEN E.BALCO_TCE LIKE '111115%' THEN 7\n" \
    "            WHEN E.BALCO_TCE LIKE '1112103%' THEN 7\n" \
    "            ELSE 1 END AS TIPOCONTA"
#define ZOBE_CNPJ_COLUMNS ",\n       D.CGC CGCEMP, F.CGC CGCFDO\n"
#define ZOBE_PAYMENT_COLUMNS "FONINDUSO, FONGRUPO, CHEQN, TIPOCONTA, CGCEMP, CGCFDO"
#define ZOBE_ENTITY_JOIN "INNER JOIN TABEMPRESA D ON D.EMPRESA = C.EMPRESA\n"
#define ZOBE_FUND_JOIN "LEFT JOIN CADFUNDO F ON F.FUNDO = DESCON.FUNDO\n"

const char* const kPayments2026 = ZOBE_PAYMENTS(
    "", "C.CODLO",
    "       SUBSTRING(E.FONTE_STN FROM 1 FOR 1) FONINDUSO,\n"
    "       SUBSTRING(E.FONTE_STN FROM 3 FOR 3) FONGRUPO,\n",
    ZOBE_DISCOUNT_CHEQUE, ZOBE_INVESTMENT_ACCOUNT_TYPE ZOBE_CNPJ_COLUMNS, ZOBE_PAYMENT_COLUMNS,
    ZOBE_ENTITY_JOIN, ZOBE_FUND_JOIN, "", ZOBE_DISCOUNT_FILTER);

// 2024 and 2025: the unit from the unit register, the source of funds from
// the appropriation's own codes.
const char* const kPayments2025 = ZOBE_PAYMENTS(
    "", ZOBE_REGISTER_UNIT, ZOBE_SOURCE_COLUMNS,
    ZOBE_DISCOUNT_CHEQUE, ZOBE_INVESTMENT_ACCOUNT_TYPE ZOBE_CNPJ_COLUMNS, ZOBE_PAYMENT_COLUMNS,
    ZOBE_ENTITY_JOIN, ZOBE_FUND_JOIN, ZOBE_UNIT_JOIN("C") ZOBE_SOURCE_JOINS("C"), ZOBE_DISCOUNT_FILTER);

// 2023: split rows marked "DESCONTO" are never records of their own.
const char* const kPayments2023 = ZOBE_PAYMENTS(
    "", ZOBE_REGISTER_UNIT, ZOBE_SOURCE_COLUMNS,
    ZOBE_PLAIN_CHEQUE, ZOBE_INVESTMENT_ACCOUNT_TYPE ZOBE_CNPJ_COLUMNS, ZOBE_PAYMENT_COLUMNS,
    ZOBE_ENTITY_JOIN, ZOBE_FUND_JOIN, ZOBE_UNIT_JOIN("C") ZOBE_SOURCE_JOINS("C"), ZOBE_NO_DISCOUNT_FILTER);

// 2022: the account type by the whole ledger account.
const char* const kPayments2022 = ZOBE_PAYMENTS(
    "", ZOBE_REGISTER_UNIT, ZOBE_SOURCE_COLUMNS, ZOBE_PLAIN_CHEQUE,
    "       CASE E.BALCO_TCE WHEN '111115000' THEN 5 WHEN '111115001' THEN 3 WHEN '111115002' THEN 4\n"
    "                        WHEN '111115003' THEN 5 WHEN '111210300' THEN 5 WHEN '111115004' THEN 6\n"
    "                        WHEN '111115099' THEN 7 ELSE 1 END AS TIPOCONTA" ZOBE_CNPJ_COLUMNS,
    ZOBE_PAYMENT_COLUMNS, ZOBE_ENTITY_JOIN, ZOBE_FUND_JOIN, ZOBE_UNIT_JOIN("C") ZOBE_SOURCE_JOINS("C"), ZOBE_NO_DISCOUNT_FILTER);

// 2020 and 2021: the commitment's application link instead of CNPJ and
// source of funds.
const char* const kPayments2021 = ZOBE_PAYMENTS(
    ZOBE_LINK_JOIN, ZOBE_REGISTER_UNIT, "       G.VINCODIGO_TCE,\n", ZOBE_PLAIN_CHEQUE,
    "       CASE E.BALCO_TCE WHEN '111115000' THEN 2 WHEN '111115001' THEN 3 WHEN '111115002' THEN 4\n"
    "                        WHEN '111115003' THEN 5 WHEN '111115004' THEN 6 WHEN '111115099' THEN 7\n"
    "                        ELSE 1 END AS TIPOCONTA\n",
    "VINCODIGO_TCE, CHEQN, TIPOCONTA", "INNER JOIN VINCODIGO G ON G.VINGRUPO = B.VINGRUPO AND G.VINCODIGO = B.VINCODIGO\n", "",
    ZOBE_UNIT_JOIN("C"), ZOBE_NO_DISCOUNT_FILTER);

// --------------------------------------------------------- payment reversals

// 2026 pairs each reversal with the order it annuls: the payment number of
// that order's split rows of the same commitment (the lowest, should the
// order have paid the commitment under more than one), each reversal row's
// value counted once however many rows the annulled order has. A reversal
// whose order annuls nothing of its commitment is no record.
const char* const kPaymentReversals2026 = R"SQL(
SELECT EMPRESA, DTEMP, UNIDADE, NEMPG, NUMSUBA, NUMSUB, DTLAN, PRODU, SUM(VALOR * -1) AS VALOR
FROM (SELECT C.EMPRESA, B.DATAE AS DTEMP, C.CODLO AS UNIDADE, A.NEMPG, A.NUMSUB, A.DTLAN, W.PRODU, A.VALOR,
             (SELECT MIN(Y.NUMSUB) FROM RATEIO_PAGAMENTO Y
               WHERE Y.ORDPG = W.ORDPG_ANULA AND Y.PKEMP = A.PKEMP) AS NUMSUBA
      FROM RATEIO_PAGAMENTO A
      INNER JOIN DESPES B ON B.PKEMP = A.PKEMP
      INNER JOIN DESDIS C ON C.FICHA = B.FICHA
      INNER JOIN ORDPAG W ON W.ORDPG = A.ORDPG
      WHERE (A.DTLAN >= :DATAI AND A.DTLAN <= :DATAF)
        AND (C.EXTRA = 'N')
        AND (A.VALOR < 0)
        AND (NOT C.BALCO LIKE '3211%' OR C.BALCO IS NULL) %ENTIDADE%) R
WHERE NUMSUBA IS NOT NULL
GROUP BY EMPRESA, DTEMP, UNIDADE, NEMPG, NUMSUBA, NUMSUB, DTLAN, PRODU
)SQL";

#define ZOBE_PAYMENT_REVERSALS(SUB, COLUMNS, LINK_JOIN, SUB_GROUP, GROUP_COLUMNS) \
    "\nSELECT DISTINCT C.EMPRESA, B.DATAE AS DTEMP, T.CODLO AS UNIDADE, A.NEMPG," SUB " A.DTLAN,\n" \
    "       " COLUMNS "W.PRODU, A.ORDPGSEQ, SUM(A.VALOR * -1) AS VALOR\n" \
    "FROM RATEIO_PAGAMENTO A\n" \
    "INNER JOIN DESPES B ON B.PKEMP = A.PKEMP\n" \
    "INNER JOIN DESFOR D ON D.CODIF = B.CODIF\n" \
    "INNER JOIN DESDIS C ON C.FICHA = B.FICHA\n" \
    "INNER JOIN DESCON E ON E.CONTA = A.CONTA\n" \
    LINK_JOIN \
    "INNER JOIN ORDPAG W ON W.ORDPG = A.ORDPG\n" \
    ZOBE_UNIT_JOIN("C") \
    "LEFT JOIN DESSUB S ON S.PKEMP = A.PKEMP AND S.NUMSUB = A.NUMSUB\n" \
    "WHERE (A.DTLAN >= :DATAI AND A.DTLAN <= :DATAF)\n" \
    "  AND (C.EXTRA = 'N')\n" \
    "  AND (A.VALOR < 0)\n" \
    "  AND (NOT C.BALCO LIKE '3211%' OR C.BALCO IS NULL) %ENTIDADE%\n" \
    "GROUP BY C.EMPRESA, B.DATAE, T.CODLO, A.NEMPG, " SUB_GROUP ", " GROUP_COLUMNS "A.DTLAN, W.PRODU, A.ORDPGSEQ\n"

// 2023 to 2025: the split row's item is the number of the payment reversed
// and its sequence in the order the reversal's number.
const char* const kPaymentReversals2025 =
    ZOBE_PAYMENT_REVERSALS(" A.NUMSUB,", "A.ITEM, ", "", "A.NUMSUB", "A.ITEM, ");

const char* const kPaymentReversals2022 = ZOBE_PAYMENT_REVERSALS(" A.NUMSUB,", "", "", "A.NUMSUB", "");

const char* const kPaymentReversals2021 = ZOBE_PAYMENT_REVERSALS(
    "\n       COALESCE(S.NUMSUBA, A.NUMSUB) NUMSUB,", "",
    "INNER JOIN VINCODIGO G ON E.VINGRUPO = G.VINGRUPO AND E.VINCODIGO = G.VINCODIGO\n",
    "COALESCE(S.NUMSUBA, A.NUMSUB)", "");

// ---------------------------------------------------------------- retentions

#define ZOBE_RET_TYPE_2026 \
    "COALESCE(D.TIPO_RET_PB, CASE WHEN D.BALCO_TCE LIKE '2188_0108%' THEN '1'\n" \
    "                             WHEN D.CODRE LIKE '1114.51%' THEN '1'\n" \
    "                             WHEN D.BALCO_TCE LIKE '2188_0104%' THEN '2'\n" \
    "                             WHEN D.CODRE LIKE '1113.03%' THEN '2'\n" \
    "                             WHEN D.BALCO_TCE LIKE '2188_0102%' THEN '3'\n" \
    "                             WHEN D.BALCO_TCE LIKE '2188_0101%' THEN '4'\n" \
    "                             WHEN D.BALCO_TCE LIKE '2188_0115%' THEN '6'\n" \
    "                             WHEN D.BALCO_TCE LIKE '2188_0110%' THEN '7'\n" \
    "                             ELSE '5' END) AS TIPO_RET"
#define ZOBE_RET_TYPE_2025 \
    "CASE WHEN D.CODRE LIKE '1114%' THEN '1' WHEN D.CODRE LIKE '1113%' THEN '2'\n" \
    "     ELSE COALESCE(D.TIPO_RET_PB, '5') END AS TIPO_RET"
#define ZOBE_RET_TYPE_2023 "COALESCE(D.TIPO_RET_PB, '5') AS TIPO_RET"
#define ZOBE_RET_TYPE_2021 \
    "CASE WHEN D.BALCO_TCE LIKE '218810108' THEN '1' WHEN D.BALCO_TCE LIKE '218810104' THEN '2'\n" \
    "     WHEN D.BALCO_TCE LIKE '218810102' THEN '3' ELSE '5' END AS TIPO_RET"

#define ZOBE_RET_UNIT_JOIN "      LEFT JOIN TABUNIDADE T ON T.CODLO = C.CODLO\n"
#define ZOBE_RET_SUPPLIER_JOIN "      INNER JOIN DESFOR E ON E.CODIF = B.CODIF\n"
#define ZOBE_RET_SUB_JOIN "      LEFT JOIN DESSUB S ON S.PKEMP = A.PKEMP AND S.NUMSUB = A.NUMSUB\n"

// Before 2022 the commitment's date is not part of the record.
#define ZOBE_RETENTIONS(TYPE, UNIT, DATE, ENTRY_DATE, JOINS, LAST_COLUMN) \
    "SELECT EMPRESA, UNIDADE, NEMPG, NUMSUB" DATE ", TIPO_RET, SUM(VAREC) AS VAREC\n" \
    "FROM (SELECT C.EMPRESA, " UNIT " AS UNIDADE, B.NEMPG, A.NUMSUB" ENTRY_DATE ",\n" \
    "             " TYPE ", A.VAREC\n" \
    "      FROM RECEIT A\n" \
    "      INNER JOIN DESPES B ON B.PKEMP = A.PKEMP\n" \
    "      INNER JOIN DESDIS C ON C.FICHA = B.FICHA\n" \
    "      INNER JOIN RECDIS D ON D.FICHA = A.FICHA\n" \
    JOINS \
    "      WHERE (A.DTLAN >= :DATAI AND A.DTLAN <= :DATAF)\n" \
    "        AND A.VAREC > 0 %ENTIDADE%\n" \
    "        AND (C.EXTRA = 'N'))\n" \
    "GROUP BY EMPRESA, UNIDADE, NEMPG, NUMSUB" DATE ", TIPO_RET\n" \
    "ORDER BY 1, 2, 3, 4, 5" LAST_COLUMN "\n"

#define ZOBE_RETENTIONS_SINCE_2022(TYPE) \
    ZOBE_RETENTIONS(TYPE, "C.CODLO", ", DATAE", ", B.DATAE", "", ", 6")

const char* const kRetentions2026 = ZOBE_RETENTIONS_SINCE_2022(ZOBE_RET_TYPE_2026);
const char* const kRetentions2025 = ZOBE_RETENTIONS_SINCE_2022(ZOBE_RET_TYPE_2025);
const char* const kRetentions2023 = ZOBE_RETENTIONS_SINCE_2022(ZOBE_RET_TYPE_2023);
const char* const kRetentions2021 = ZOBE_RETENTIONS(
    ZOBE_RET_TYPE_2021, ZOBE_REGISTER_UNIT, "", "",
    ZOBE_RET_UNIT_JOIN ZOBE_RET_SUPPLIER_JOIN
    "      INNER JOIN RECTAB F ON F.CODRE = D.CODRE\n"
    ZOBE_RET_SUB_JOIN, "");

// ------------------------------------------------------- retention reversals

// KEYS names the record's key columns after the commitment number, as the
// inner query's COLUMNS deliver them.
#define ZOBE_RETENTION_REVERSALS(TYPE, UNIT, KEYS, COLUMNS, JOINS) \
    "SELECT EMPRESA, UNIDADE, NEMPG, " KEYS ", TIPO_RET, SUM(VAREC) * -1 AS VAREC\n" \
    "FROM (SELECT C.EMPRESA, " UNIT " AS UNIDADE, B.NEMPG, " COLUMNS ",\n" \
    "             " TYPE ", A.VAREC\n" \
    "      FROM RECEIT A\n" \
    "      INNER JOIN DESPES B ON B.PKEMP = A.PKEMP\n" \
    "      INNER JOIN DESDIS C ON C.FICHA = B.FICHA\n" \
    "      INNER JOIN RECDIS D ON D.FICHA = A.FICHA\n" \
    ZOBE_RET_SUB_JOIN \
    JOINS \
    "      WHERE (A.DTLAN >= :DATAI AND A.DTLAN <= :DATAF)\n" \
    "        AND A.VAREC < 0 %ENTIDADE%\n" \
    "        AND (C.EXTRA = 'N'))\n" \
    "GROUP BY EMPRESA, UNIDADE, NEMPG, " KEYS ", TIPO_RET\n" \
    "ORDER BY 1, 2, 3, 4, 5\n"

// Before 2026 each retention reversed is a record of its own, numbered by
// its entry.
#define ZOBE_RET_ENTRY_JOINS \
    ZOBE_RET_UNIT_JOIN ZOBE_RET_SUPPLIER_JOIN "      LEFT JOIN RECTAB F ON F.CODRE = D.CODRE\n"
#define ZOBE_RETENTION_REVERSALS_BY_ENTRY(TYPE) \
    ZOBE_RETENTION_REVERSALS(TYPE, ZOBE_REGISTER_UNIT, "NUMSUB, NUMRETENCAO", \
                             "S.NUMSUBA NUMSUB, A.NLANC AS NUMRETENCAO", ZOBE_RET_ENTRY_JOINS)

const char* const kRetentionReversals2026 = ZOBE_RETENTION_REVERSALS(
    ZOBE_RET_TYPE_2026, "C.CODLO", "NUMSUBA, NUMSUB", "S.NUMSUBA, A.NUMSUB", "");
const char* const kRetentionReversals2025 = ZOBE_RETENTION_REVERSALS_BY_ENTRY(ZOBE_RET_TYPE_2025);
const char* const kRetentionReversals2023 = ZOBE_RETENTION_REVERSALS_BY_ENTRY(ZOBE_RET_TYPE_2023);
const char* const kRetentionReversals2021 = ZOBE_RETENTION_REVERSALS(
    ZOBE_RET_TYPE_2021, ZOBE_REGISTER_UNIT, "NUMSUBA, NUMRETENCAO",
    "S.NUMSUBA, A.NLANC AS NUMRETENCAO", ZOBE_RET_ENTRY_JOINS);

} // namespace ExpenditureSql
