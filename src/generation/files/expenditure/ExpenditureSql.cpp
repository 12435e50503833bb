#include "generation/files/expenditure/ExpenditureSql.h"

#include "generation/SqlText.h"

#include <string>
#include <utility>

// The record-source queries of the expenditure files. A file's texts are one
// shape whose slots ({NAME}, SqlText::fill) take the pieces its groups of
// layout years differ by, each piece named; a text serves every layout year
// its name's comment in ExpenditureSql.h gives (the payment reversals of
// 2026, another query altogether, stand whole). The registers a movement points
// at (supplier, nature of expense, application link, bank account, revenue
// code) are looked up with left joins, never required by inner joins that
// would drop the movement and its money: what is missing comes in a column
// SEM_<register> that the writers turn into an error row
// (files/MissingRegisters.h), and so are a commitment, revenue line, payment
// order or liquidation gone and a reversal that names nothing reversed. The
// budget unit is the appropriation's own (CODLO) in every year: a unit
// missing from the unit register was written as 00000, a key the court
// cannot match. A movement (liquidation, payment, retention, or a reversal
// of one) of a commitment of an earlier exercise is the carried-over files'
// (CarryOverSql), never sent again under this exercise's key: the texts take
// the exercise's commitments alone ({EMPENHO_DO_EXERCICIO}, SqlText.h); nor is
// the reinforcement of such a commitment sent as a commitment of the exercise
// ({LINHA_DE_EMPENHO_DO_EXERCICIO}): it adds to what the carried-over
// register says is still to pay.
// Every value is bound: the period as :DATAINICIAL and :DIASEGUINTE (SqlText::bindPeriod). {ENTIDADES}
// takes the run's entity condition (empty in a consolidated export);
// {VALIDOS} takes kOnlyValidSuppliers or nothing.

namespace ExpenditureSql {

// -------------------------------------------------------------- commitments

// Every group of years reads the commitments through one shape; the pieces
// of CommitmentsPieces are where they differ, each put in its slot by
// SqlText::fill. Of the columns: the object's code of the nature (2025 and
// 2026: elements 92 and 93 of groups 3 and 4 carry the object's own code),
// the bid's mask (2020: with its modality and lift-off mark, which the
// writer maps), the source of funds (2026: the appropriation's FONTE_STN;
// 2022 to 2025: its own codes; 2020 and 2021: the commitment's application
// link instead), the link's default filter column for the goal type (up to
// 2024), the bid's type (2021 from the bid register; none in 2020) and the
// contracting nature (2025 and 2026).
namespace {

// A commitment is the exercise's or carried over by one rule, in every file
// ({EMPENHO_ANTERIOR}): one dated in the period on an appropriation of the
// 3211 accounts not marked extra-budget is carried over (its movements are
// the carried-over files'), so it is no commitment of the exercise either;
// it is kept and refused with its amount (DOTACAO_DE_RESTOS_ORCAMENTARIA),
// never sent as the exercise's while its movements are sent as carried over.
const char* const kCommitmentsShape = R"SQL(
SELECT B.CODLO AS UNIDADE, B.EMPRESA, B.FUNCAO, B.SUBFUNCAO, B.PROGRAMA, B.PROJATIV,
       A.CATEGORIA, A.GRUPO, A.MODALIDADE, A.ELEMENTO, A.DESDOBRO,
       {DESDOBRO_TCE} AS DESDOBRO_TCE,
       A.PROCLIC AS NUMLIC,
       {LICITACAO},
       A.PKEMP, A.NEMPG, A.FICHA, A.TPEM, A.DATAE, A.VADEM, A.PRODU, C.INSMF, C.CODIF,
       O.NUMEROTCE AS OBRA,
{FONTES}       A.ASSIST_TIPO AS TIPO_META,
{TIPOLICI}       IIF(B.FICHA IS NULL, COALESCE(CAST(A.FICHA AS VARCHAR(20)), ''), NULL) AS SEM_DOTACAO,
       IIF(C.CODIF IS NULL, COALESCE(CAST(A.CODIF AS VARCHAR(20)), ''), NULL) AS SEM_FORNECEDOR,
       IIF(Y.CATEC IS NULL, COALESCE(A.CATEC, ''), NULL) AS SEM_NATUREZA,
{SEM_VINCULO}       {SEM_UNIDADE:B} AS SEM_UNIDADE, {DOTACAO_TIPO_INVALIDO:B} AS DOTACAO_TIPO_INVALIDO,
       {DOTACAO_SEM_ENTIDADE:B} AS DOTACAO_SEM_ENTIDADE,
       IIF({EMPENHO_ANTERIOR:A,B}, CAST(B.FICHA AS VARCHAR(20)), NULL) AS DOTACAO_DE_RESTOS_ORCAMENTARIA
FROM DESPES A
LEFT JOIN DESDIS B ON B.FICHA = A.FICHA
LEFT JOIN DESFOR C ON C.CODIF = A.CODIF
{JUNCOES}LEFT JOIN {REGISTRO:TABCATEC} Y ON Y.CATEC = A.CATEC
LEFT JOIN {REGISTRO:CADOBRA} O ON O.SEQUENCIAL = A.CODOBRA
LEFT JOIN {REGISTRO:CADLICITACAO} L ON L.NLICITACAO = A.NUMLIC
{JUNCAO_CADLIC}WHERE {LINHA_DE_EMPENHO:A} AND {DOTACAO_ORDINARIA:B} AND {LINHA_DE_EMPENHO_DO_EXERCICIO:A} {ENTIDADES}
  AND (A.DATAE >= :DATAINICIAL AND A.DATAE < :DIASEGUINTE)
ORDER BY A.NEMPG, B.EMPRESA, B.CODLO, A.PKEMP
)SQL";


// A group of years' commitments: the nature's code (DESDOBRO_TCE); the bid's
// mask (LICITACAO) and, in 2020, its modality and lift-off mark; after the
// works, the source of funds (or the application link), the link's default
// filter column and the source's code (FONCODIGO); the bid's type and the
// contracting nature; the application link missing from its register; the
// registers of the source of funds and of the link; and the bid register
// the mask is read from first (CADLIC).
std::string commitmentsQuery(const char* objectCode, const char* bid, const char* sources, const char* bidType,
                             const char* linkMissing, const char* joins, const char* bidJoin)
{
    return SqlText(kCommitmentsShape)
        .fill({{"DESDOBRO_TCE", objectCode}, {"LICITACAO", bid}, {"FONTES", sources}, {"TIPOLICI", bidType},
               {"SEM_VINCULO", linkMissing}, {"JUNCOES", joins}, {"JUNCAO_CADLIC", bidJoin}})
        .sql.toStdString();
}

const char* const kObjectCode =
    "COALESCE(IIF(A.GRUPO IN ('3','4') AND A.ELEMENTO IN ('92','93'), A.COD_OBJETO_TCE, NULL), Y.COD_TCE)";
const char* const kBidJoin = "LEFT JOIN {REGISTRO:CADLIC} W ON W.NUMLIC = L.NUMLIC\n";

// The source of funds, the link's filter column and the source's code.
const char* const kCommitmentSources = R"SQL(       FONINDUSO.FONINDUSO AS FONINDUSO,
       FONGRUPO.FONGRUPO AS FONGRUPO,
       V.FILTROPADRAO,
       B.FONCODIGO AS FONCODIGO,
)SQL";
const char* const kCommitmentLinkSources = R"SQL(       V.VINCODIGO_TCE,
       V.FILTROPADRAO,
       B.FONCODIGO AS FONCODIGO,
)SQL";

// The registers of the source of funds, then of the application link.
const char* const kSourceAndLinkJoins = R"SQL(LEFT JOIN {REGISTRO:FONINDUSO} FONINDUSO ON FONINDUSO.FONINDUSO = B.FONINDUSO
LEFT JOIN {REGISTRO:FONGRUPO} FONGRUPO ON FONGRUPO.FONGRUPO = B.FONGRUPO
LEFT JOIN {REGISTRO:VINCODIGO} V ON V.VINGRUPO = A.VINGRUPO AND V.VINCODIGO = A.VINCODIGO
)SQL";
const char* const kCommitmentLinkJoin = R"SQL(LEFT JOIN {REGISTRO:VINCODIGO} V ON V.VINGRUPO = A.VINGRUPO AND V.VINCODIGO = A.VINCODIGO
)SQL";
const char* const kCommitmentLinkMissing = R"SQL(       IIF(V.VINGRUPO IS NULL, IIF(A.VINGRUPO IS NULL AND A.VINCODIGO IS NULL, '',
           COALESCE(A.VINGRUPO, '') || '.' || COALESCE(A.VINCODIGO, '')), NULL) AS SEM_VINCULO,
)SQL";

// The bid's type, and from 2025 the contracting nature.
const char* const kBidType = "       COALESCE(L.ESPECIETCE, '9') AS TIPOLICI,\n";
const char* const kBidTypeAndNature = R"SQL(       COALESCE(L.ESPECIETCE, '9') AS TIPOLICI,
       COALESCE(A.CONTRATO_TCE, '0') AS NATUREZA_TCE,
)SQL";

} // namespace

const char* commitments2026()
{
    // The appropriation's own unit and source of funds (FONTE_STN); the
    // bid's number of the run's year (kBiddingNumberSlot).
    static const std::string sql = commitmentsQuery(kObjectCode, "{NUMERO_DA_LICITACAO} AS LICITACAO",
                                                    R"SQL(       SUBSTRING(B.FONTE_STN FROM 1 FOR 1) AS FONINDUSO,
       SUBSTRING(B.FONTE_STN FROM 3 FOR 3) AS FONGRUPO,
       COALESCE(B.COMPFR_STN, '0') AS FONCODIGO,
)SQL",
                                                    kBidTypeAndNature, "", "", kBidJoin);
    return sql.c_str();
}

const char* commitments2025()
{
    // The source of funds from the appropriation's own codes; the bid's
    // number of the run's year (kBiddingNumberSlot).
    static const std::string sql = commitmentsQuery(kObjectCode, "{NUMERO_DA_LICITACAO} AS LICITACAO",
                                                    R"SQL(       FONINDUSO.FONINDUSO AS FONINDUSO,
       FONGRUPO.FONGRUPO AS FONGRUPO,
       B.FONCODIGO AS FONCODIGO,
)SQL",
                                                    kBidTypeAndNature, kCommitmentLinkMissing, kSourceAndLinkJoins, kBidJoin);
    return sql.c_str();
}

const char* commitments2024()
{
    // 2023 and 2024: the bid's mask as registered; the default filter
    // column for the goal type.
    static const std::string sql = commitmentsQuery("Y.COD_TCE", "COALESCE(W.MASCMOD, L.MASCMOD) AS LICITACAO",
                                                    kCommitmentSources, kBidType, kCommitmentLinkMissing, kSourceAndLinkJoins,
                                                    kBidJoin);
    return sql.c_str();
}

const char* commitments2022()
{
    // The bid's mask from the bid register only.
    static const std::string sql = commitmentsQuery("Y.COD_TCE", "L.MASCMOD AS LICITACAO", kCommitmentSources, kBidType,
                                                    kCommitmentLinkMissing, kSourceAndLinkJoins, "");
    return sql.c_str();
}

const char* commitments2021()
{
    // The application link instead of the source of funds; the bid's type
    // from the bid register.
    static const std::string sql =
        commitmentsQuery("Y.COD_TCE", "L.MASCMOD AS LICITACAO", kCommitmentLinkSources,
                         "       COALESCE(W.ESPECIETCE, '9') AS TIPOLICI,\n", kCommitmentLinkMissing, kCommitmentLinkJoin, kBidJoin);
    return sql.c_str();
}

const char* commitments2020()
{
    // The bid's modality mask and lift-off mark (the writer maps them).
    static const std::string sql = commitmentsQuery("Y.COD_TCE", "L.MASCMOD AS LICITACAO, L.MODLIC, L.CARONA",
                                                    kCommitmentLinkSources, "", kCommitmentLinkMissing, kCommitmentLinkJoin, "");
    return sql.c_str();
}

// ----------------------------------------------------- commitment reversals

// {VALIDOS}: kOnlyValidSuppliers when the run writes only valid records.
// The annulments of the exercise's commitments: the cancellation of a
// commitment of an earlier exercise is the carried-over cancellations'
// (CarryOverSql::kCancelamento*, whose condition is the exact complement
// of the last two lines here: one rule of the commitment's exercise,
// {EMPENHO_DO_EXERCICIO}), never sent twice nor under this year's key.
// {VALOR}: the value, from 2026 turned positive; up to 2025 as stored
// (negative), whose sign the number field drops.
namespace {

const char* const kCommitmentReversalsShape = R"SQL(
SELECT B.EMPRESA, B.CODLO AS UNIDADE,
       E.NEMPG AS NUMEST,
       A.PKEMP, A.NEMPG, A.DATAE, {VALOR}, A.PRODU, A.DTLIQ,
       IIF(B.FICHA IS NULL, COALESCE(CAST(A.FICHA AS VARCHAR(20)), ''), NULL) AS SEM_DOTACAO,
       IIF(C.CODIF IS NULL, COALESCE(CAST(A.CODIF AS VARCHAR(20)), ''), NULL) AS SEM_FORNECEDOR,
       IIF(E.NEMPG IS NULL, COALESCE(CAST(A.PKEMPA AS VARCHAR(20)), ''), NULL) AS SEM_EMPENHO_ESTORNADO,
       {SEM_UNIDADE:B} AS SEM_UNIDADE, {DOTACAO_TIPO_INVALIDO:B} AS DOTACAO_TIPO_INVALIDO,
       {DOTACAO_SEM_ENTIDADE:B} AS DOTACAO_SEM_ENTIDADE
FROM DESPES A
LEFT JOIN DESDIS B ON B.FICHA = A.FICHA
LEFT JOIN DESFOR C ON C.CODIF = A.CODIF
LEFT JOIN DESPES E ON E.PKEMP = {EMPENHO_ANULADO:A}
WHERE A.VADEM < 0 AND {DOTACAO_ORDINARIA:B} {ENTIDADES}
  AND (A.DATAE >= :DATAINICIAL AND A.DATAE < :DIASEGUINTE)
  AND NOT {CONTA_DE_RESTOS:B}
  AND {EMPENHO_DO_EXERCICIO:E,B}
{VALIDOS}
)SQL";

std::string commitmentReversalsQuery(const char* value)
{
    return SqlText(kCommitmentReversalsShape).fill(QStringLiteral("VALOR"), QString::fromLatin1(value)).sql.toStdString();
}

} // namespace

const char* commitmentReversals2026()
{
    static const std::string sql = commitmentReversalsQuery("A.VADEM * (-1) VADEM");
    return sql.c_str();
}

const char* commitmentReversals2025()
{
    static const std::string sql = commitmentReversalsQuery("A.VADEM");
    return sql.c_str();
}

const char* const kOnlyValidSuppliers = " AND ((NOT C.INSMF IS NULL) AND (C.INSMF <> ''))";

// ------------------------------------------------------------- liquidations

// Each liquidation is summed first (its positive rows of the period), then
// joined with its invoices: one row per distinct invoice, each with the
// liquidation's whole value, and an invoice row stored twice counts once.
// Each comes with its commitment's own amount (EMPENHO_VALOR) and what the
// commitment's liquidations add up to with it (LIQUIDADO_ATE, its parts as
// stored, the whole compared before either is taken to the cent: every
// liquidation and reversal of the commitment up to its day, and of that day
// up to its number), so that one liquidating more than was committed is
// seen.
// The commitment's key stays in the row so that two liquidations that
// happen to read alike are never taken for one. Every year from 2020:
// {RESTOS} leaves to the carried-over liquidations, in 2020 and 2021, those
// they send (kNotCarriedOverReversals), as it does for the reversals.
const char* const kLiquidations2026 = R"SQL(
SELECT DISTINCT B.EMPRESA, B.CODLO AS UNIDADE, EXTRACT(YEAR FROM D.DATAE) AS ANOEMP,
       D.NEMPG, D.FICHA, A.NUMSUB, A.DATAE, N.NOTA, N.SERIE, N.DTLAN,
       Y.COD_TCE AS CATEC, A.TCMCE_TIPOFOLHA,
       COALESCE(N.VALOR, 0) AS VALOR,
       COALESCE(SUBSTRING(N.TIPO_PB FROM 1 FOR 2), '00') AS TIPONOTA,
       N.NFE_CHAVE_ACESSO AS CHAVENFE,
       A.VADEM, A.PKEMP, D.VADEM AS EMPENHO_VALOR,
       (SELECT SUM(PARTE_L.VADEM) FROM VIEWLIQ PARTE_L WHERE PARTE_L.PKEMP = A.PKEMP
           AND (CAST(PARTE_L.DATAE AS DATE) < A.DATAE
                OR (CAST(PARTE_L.DATAE AS DATE) = A.DATAE AND PARTE_L.NUMSUB <= A.NUMSUB)))
           AS LIQUIDADO_ATE,
       IIF(C.CODIF IS NULL, COALESCE(CAST(D.CODIF AS VARCHAR(20)), ''), NULL) AS SEM_FORNECEDOR,
       IIF(Y.CATEC IS NULL, COALESCE(D.CATEC, ''), NULL) AS SEM_NATUREZA,
       IIF(B.FICHA IS NULL, COALESCE(CAST(D.FICHA AS VARCHAR(20)), ''), NULL) AS SEM_DOTACAO,
       IIF(D.PKEMP IS NULL, COALESCE(CAST(A.PKEMP AS VARCHAR(20)), ''), NULL) AS SEM_EMPENHO,
       {SEM_UNIDADE:B} AS SEM_UNIDADE, {DOTACAO_TIPO_INVALIDO:B} AS DOTACAO_TIPO_INVALIDO,
       {DOTACAO_SEM_ENTIDADE:B} AS DOTACAO_SEM_ENTIDADE
FROM (SELECT L.PKEMP, L.NUMSUB, CAST(L.DATAE AS DATE) AS DATAE, L.TCMCE_TIPOFOLHA, SUM({PARCELA:L,VIEWLIQ}) AS VADEM
      FROM VIEWLIQ L
      WHERE (L.DATAE >= :DATAINICIAL AND L.DATAE < :DIASEGUINTE)
        AND (L.VADEM > 0)
      GROUP BY L.PKEMP, L.NUMSUB, CAST(L.DATAE AS DATE), L.TCMCE_TIPOFOLHA) A
LEFT JOIN DESPES D ON D.PKEMP = A.PKEMP
LEFT JOIN {REGISTRO:TABCATEC} Y ON Y.CATEC = D.CATEC
LEFT JOIN DESDIS B ON B.FICHA = D.FICHA
LEFT JOIN DESFOR C ON C.CODIF = D.CODIF
LEFT JOIN NOTA N ON N.PKEMP = A.PKEMP AND N.NUMSUB = A.NUMSUB
WHERE {DOTACAO_ORDINARIA:B} AND {EMPENHO_DO_EXERCICIO:D,B}
  AND NOT {CONTA_DE_RESTOS:B} {ENTIDADES}{RESTOS}
)SQL";

// ---------------------------------------------------- liquidation reversals

// 2020 to 2025 look the supplier up (SEM_FORNECEDOR); 2026 does not. The
// join to the view that only multiplied each amount is left out.
// {RESTOS}: kNotCarriedOverReversals in 2020 and 2021, nothing otherwise.
namespace {

const char* const kLiquidationReversalsShape = R"SQL(
SELECT DISTINCT B.EMPRESA, B.CODLO AS UNIDADE, D.DATAE AS DTEMP, D.NEMPG,
       A.NUMSUB, A.NUMSUBA, CAST(A.DATAE AS DATE) AS DTLIQ, A.PRODU,
       SUM({PARCELA_ESTORNADA:A,VIEWLIQ} * -1) AS VALOR,
{SEM_FORNECEDOR}       MAX(IIF(B.FICHA IS NULL, COALESCE(CAST(D.FICHA AS VARCHAR(20)), ''), NULL)) AS SEM_DOTACAO,
       MAX(IIF(D.PKEMP IS NULL, COALESCE(CAST(A.PKEMP AS VARCHAR(20)), ''), NULL)) AS SEM_EMPENHO,
       MAX(IIF(A.NUMSUBA IS NULL, '', NULL)) AS SEM_LIQUIDACAO_ESTORNADA,
       MAX({SEM_UNIDADE:B}) AS SEM_UNIDADE, MAX({DOTACAO_TIPO_INVALIDO:B}) AS DOTACAO_TIPO_INVALIDO,
       MAX({DOTACAO_SEM_ENTIDADE:B}) AS DOTACAO_SEM_ENTIDADE, A.PKEMP AS PKEMP_LANCADO
FROM VIEWLIQ A
LEFT JOIN DESPES D ON D.PKEMP = A.PKEMP
LEFT JOIN DESDIS B ON B.FICHA = D.FICHA
{JUNCAO_FORNECEDOR}WHERE (A.DATAE >= :DATAINICIAL AND A.DATAE < :DIASEGUINTE)
  AND NOT {CONTA_DE_RESTOS:B}
  AND (A.VADEM < 0)
  AND {DOTACAO_ORDINARIA:B} AND {EMPENHO_DO_EXERCICIO:D,B} {ENTIDADES}{RESTOS}
GROUP BY B.EMPRESA, UNIDADE, DTEMP, D.NEMPG, A.PKEMP, A.NUMSUB, A.NUMSUBA, DTLIQ, A.PRODU
)SQL";

std::string liquidationReversalsQuery(const char* supplierMissing, const char* supplierJoin)
{
    return SqlText(kLiquidationReversalsShape)
        .fill({{"SEM_FORNECEDOR", supplierMissing}, {"JUNCAO_FORNECEDOR", supplierJoin}})
        .sql.toStdString();
}

} // namespace

const char* liquidationReversals2026()
{
    static const std::string sql = liquidationReversalsQuery("", "");
    return sql.c_str();
}

const char* liquidationReversals2025()
{
    static const std::string sql = liquidationReversalsQuery(
        "       MAX(IIF(C.CODIF IS NULL, COALESCE(CAST(D.CODIF AS VARCHAR(20)), ''), NULL)) AS SEM_FORNECEDOR,\n",
        "LEFT JOIN DESFOR C ON C.CODIF = D.CODIF\n");
    return sql.c_str();
}

// 2020 and 2021 ({RESTOS} of the liquidations and of their reversals): the
// carried-over liquidations' files also read the
// ordinary appropriations 8000 to 8999, the commitments of the exercise
// that name a nature of their earlier exercise (CATEC_ANT); their
// liquidations and reversals are sent there, and only there, whether the
// nature is registered or not (there a missing one is refused). (An
// ordinary appropriation so numbered whose commitments of the exercise
// name no earlier nature stays here.)
const char* const kNotCarriedOverReversals =
    "\n  AND NOT ((COALESCE(D.FICHA, 0) BETWEEN 8000 AND 8999) AND COALESCE(D.CATEC_ANT, '') <> '')";

// ----------------------------------------------------------------- payments

// A record paid before the liquidation it pays (LIQUIDADA_DEPOIS: the day
// of the liquidation, later than a share's day) is refused by the writer:
// the court rejects a payment of what was not yet liquidated. A share stored
// positive on an order that annuls another (ESTORNO_POSITIVO, with the
// orders) is a record of its own, kept out of its payment's total and
// refused by the writer.
//
// Each record carries the part of its payment that it stands for
// (VALOR_PARTE: the positive split rows that make the record), and the
// payment's first record its whole total (VALOR_PAGAMENTO), computed once per
// payment from every positive split row of the payment in the period,
// whatever its account. ORDEM is the records' order within their payment:
// records that stand for no positive amount first, so that the last record
// (ULTIMA), which takes what no record stands for, is one the court
// receives anyway. Both read one numbering of the engine's (the same
// window): a count of the payment's records beside it was a second
// numbering, another sort of every record at its full width. A split row marked "DESCONTO" (a retention) takes
// the cheque of a row of its payment that is not; it is a record of its own
// only when its payment has no other positive row in the period (a payment
// wholly retained), and, from 2024, when it names a bank account and the
// payment has a later row that is not a discount or it is the whole of a
// compensated order (a retention without account only adds to its
// payment's total, as it always did). A split row
// without a cheque number (paid in cash) is no discount: it is taken like
// any other.
//
// The bank account and its sub-account are looked up, not required: a
// record whose split rows name an account or sub-account missing from its
// register, or (not being a retention) no account at all, comes with the
// mark of what is missing (NENHUMA_CONTA, CONTA_SEM_CADASTRO,
// SUBCONTA_SEM_CADASTRO; SEM_VINCULO for the commitment's application link
// of 2020 and 2021), and the writer refuses it with an error row instead of
// losing it. A retention without account takes the
// appropriation's source of funds. The marks are as narrow as what they
// hold (a number's digits, no room for a link the year does not look up):
// every record carries them through the grouping, the numbering and the
// order, and the engine's sorts hold them at their full width.
//
// Every group of years from 2020 writes the same query; these pieces are
// where they differ, each put in the shape's slots by SqlText::fill.
namespace {

struct PaymentsPieces {
    const char* keys;         // the record's key columns after BANCO
    const char* unit;         // the budget unit written
    const char* sources;      // the source-of-funds columns
    const char* accountType;  // the account type
    const char* cnpj;         // the CNPJ columns
    const char* entityJoin;   // the join after the appropriation
    const char* fundJoin;     // the fund's register
    const char* extraJoins;   // unit and source registers
    const char* discount;     // which split rows make records besides the wholly retained
    const char* linkMissing = "CAST(NULL AS VARCHAR(1))"; // the application link missing from its register
};

const char* const kStnSources =
    "       SUBSTRING(IIF(E.CONTA IS NULL, C.FONTE_STN, E.FONTE_STN) FROM 1 FOR 1) FONINDUSO,\n"
    "       SUBSTRING(IIF(E.CONTA IS NULL, C.FONTE_STN, E.FONTE_STN) FROM 3 FOR 3) FONGRUPO,\n";
const char* const kGroupSources = "       FONINDUSO.FONINDUSO AS FONINDUSO,\n"
                                  "       FONGRUPO.FONGRUPO AS FONGRUPO,\n";
const char* const kSourceKeys = "FONINDUSO, FONGRUPO, CHEQN, TIPOCONTA, CGCEMP, CGCFDO";
const char* const kLikeAccountType = "CASE WHEN E.BALCO_TCE LIKE '111115%' THEN 7\n"
                                     "            WHEN E.BALCO_TCE LIKE '1112103%' THEN 7\n"
                                     "            ELSE 1 END AS TIPOCONTA";
const char* const kCnpj = ",\n       D.CGC CGCEMP, F.CGC CGCFDO";
const char* const kEntityJoin = "LEFT JOIN {REGISTRO:TABEMPRESA} D ON D.EMPRESA = C.EMPRESA\n";
const char* const kLinkJoin = "LEFT JOIN {REGISTRO:VINCODIGO} G ON G.VINGRUPO = B.VINGRUPO AND G.VINCODIGO = B.VINCODIGO\n";
const char* const kFundJoin = "LEFT JOIN {REGISTRO:CADFUNDO} F ON F.FUNDO = DESCON.FUNDO\n";
const char* const kSourceJoins = "LEFT JOIN {REGISTRO:FONINDUSO} FONINDUSO ON FONINDUSO.FONINDUSO = C.FONINDUSO\n"
                                 "LEFT JOIN {REGISTRO:FONGRUPO} FONGRUPO ON FONGRUPO.FONGRUPO = C.FONGRUPO\n";
const char* const kDiscountRecords =
    "\n       OR ({MARCA:A.CHEQN} = 'DESCONTO' AND A.CONTA IS NOT NULL\n"
    "           AND EXISTS(SELECT FIRST 1 ITEM FROM RATEIO_PAGAMENTO RP\n"
    "                      WHERE RP.PKEMP = A.PKEMP AND {MARCA:RP.CHEQN} IS DISTINCT FROM 'DESCONTO'\n"
    "                        AND CAST(RP.DTLAN AS DATE) > CAST(A.DTLAN AS DATE)))\n"
    "       OR ({MARCA:A.CHEQN} = 'DESCONTO' AND A.CONTA IS NOT NULL AND (A.VALOR = A.DESCO)\n"
    "           AND EXISTS(SELECT FIRST 1 VALOR FROM ORDPAG OP\n"
    "                      WHERE OP.ORDPG = A.ORDPG AND OP.VALOR = 0 AND {MARCA:OP.COMP} = 'S' AND OP.EMPRESA = C.EMPRESA))";
const char* const kNoDiscountRecords = "";

// A payment's records in their order ({JANELA}): both the numbering and
// the last record read this one window, so the engine sorts them once.
const char* const kPaymentWindow = R"SQL((PARTITION BY X.EMPRESA, X.CODLO_DOT, X.NEMPG, X.PKEMP, X.NUMSUB, X.ESTORNO_POSITIVO
                          ORDER BY IIF(X.VALOR_PARTE > 0, 1, 0), X.DTLAN, X.CONTA, X.BALCO_TCE, X.UNIDADE,
                                   X.AGENCIA, X.BANCO, {CHAVES}))SQL";

const char* const kPaymentsShape = R"SQL(SELECT Y.*,
       CASE WHEN Y.ORDEM = 1 THEN
(SELECT COALESCE(SUM({PARCELA:A,RATEIO_PAGAMENTO}), 0)
 FROM RATEIO_PAGAMENTO A
 LEFT JOIN DESPES B ON B.PKEMP = A.PKEMP
 LEFT JOIN DESDIS C ON C.FICHA = B.FICHA
 WHERE (A.PKEMP = Y.PKEMP)
   AND (A.NUMSUB IS NOT DISTINCT FROM Y.NUMSUB)
   AND (A.DTLAN + 0 >= :DATAINICIAL AND A.DTLAN + 0 < :DIASEGUINTE)
   AND {DOTACAO_ORDINARIA:C}
   AND (A.VALOR > 0) AND NOT {ORDEM_DE_ESTORNO:A}
   AND (C.EMPRESA + 0 IS NOT DISTINCT FROM Y.EMPRESA)
   AND (C.CODLO || '' IS NOT DISTINCT FROM Y.CODLO_DOT)
)
       END AS VALOR_PAGAMENTO,
       COALESCE(Y.ITENS_RATEIO, '') || COALESCE(',' || CASE WHEN Y.ULTIMA = 1 AND Y.ESTORNO_POSITIVO = 0 THEN
(SELECT LIST(CAST(A.ITEM AS VARCHAR(11)))
 FROM RATEIO_PAGAMENTO A
 WHERE (A.PKEMP = Y.PKEMP)
   AND (A.NUMSUB IS NOT DISTINCT FROM Y.NUMSUB)
   AND (A.DTLAN + 0 >= :DATAINICIAL AND A.DTLAN + 0 < :DIASEGUINTE)
   AND (A.VALOR > 0) AND {MARCA:A.CHEQN} = 'DESCONTO' AND NOT {ORDEM_DE_ESTORNO:A}
)
       END, '') AS LEDGER_KEYS
FROM (
SELECT X.*, ROW_NUMBER() OVER {JANELA} AS ORDEM, IIF(LEAD(1) OVER {JANELA} IS NULL, 1, 0) AS ULTIMA
FROM (
SELECT EMPRESA, UNIDADE, CODLO_DOT, PKEMP, NEMPG, NUMSUB, DTLAN, BALCO_TCE, CONTA, AGENCIA, BANCO, {CHAVES},
       ESTORNO_POSITIVO, MIN(ORDPG_ESTORNO) AS ORDPG_ESTORNO, MIN(ORDPG_ANULADA) AS ORDPG_ANULADA,
       MAX(IIF(DTLAN < DATA_LIQUIDACAO, DATA_LIQUIDACAO, NULL)) AS LIQUIDADA_DEPOIS,
       SUM(ROUND(IIF(VALOR_RATEIO > 0, VALOR_ENVIADO, 0), 2)) AS VALOR_PARTE,
       MAX(NENHUMA_CONTA) AS NENHUMA_CONTA, MAX(CONTA_SEM_CADASTRO) AS CONTA_SEM_CADASTRO,
       MAX(SUBCONTA_SEM_CADASTRO) AS SUBCONTA_SEM_CADASTRO, MAX(SEM_VINCULO) AS SEM_VINCULO,
       MAX(SEM_DOTACAO) AS SEM_DOTACAO, MAX(SEM_EMPENHO) AS SEM_EMPENHO, MAX(SEM_LIQUIDACAO) AS SEM_LIQUIDACAO,
       MAX(SEM_UNIDADE) AS SEM_UNIDADE, MAX(DOTACAO_TIPO_INVALIDO) AS DOTACAO_TIPO_INVALIDO, MAX(DOTACAO_SEM_ENTIDADE) AS DOTACAO_SEM_ENTIDADE,
       MIN(ITEM) AS ITEM_RATEIO, LIST(IIF(VALOR_RATEIO > 0, CAST(ITEM AS VARCHAR(11)), NULL)) AS ITENS_RATEIO
FROM (
SELECT C.EMPRESA, {UNIDADE} AS UNIDADE, C.CODLO AS CODLO_DOT, A.PKEMP, {NUMERO_DO_EMPENHO:A,B} AS NEMPG, A.NUMSUB, A.ITEM,
       CAST(A.DTLAN AS DATE) AS DTLAN, E.BALCO_TCE, A.CONTA, DESCON.AGENCIA, DESCON.BANCO,
{FONTES}       CASE WHEN {MARCA:A.CHEQN} IS DISTINCT FROM 'DESCONTO' THEN A.CHEQN
            ELSE (SELECT FIRST 1 RP.CHEQN FROM RATEIO_PAGAMENTO RP
                  WHERE RP.PKEMP = A.PKEMP AND RP.NUMSUB = A.NUMSUB AND {MARCA:RP.CHEQN} <> 'DESCONTO') END AS CHEQN,
       {TIPOCONTA}{CNPJ}
       , A.VALOR AS VALOR_RATEIO, {PARCELA:A,RATEIO_PAGAMENTO} AS VALOR_ENVIADO,
       (SELECT MIN(CAST(L.DATAE AS DATE)) FROM DESSUB L
         WHERE L.PKEMP = A.PKEMP AND L.NUMSUB = A.NUMSUB AND L.VADEM > 0) AS DATA_LIQUIDACAO,
       IIF(A.VALOR > 0 AND {ORDEM_DE_ESTORNO:A}, 1, 0) AS ESTORNO_POSITIVO,
       IIF(A.VALOR > 0 AND {ORDEM_DE_ESTORNO:A}, A.ORDPG, NULL) AS ORDPG_ESTORNO,
       IIF(A.VALOR > 0 AND {ORDEM_DE_ESTORNO:A},
           (SELECT MIN(OA.ORDPG_ANULA) FROM ORDPAG OA WHERE OA.ORDPG = A.ORDPG), NULL) AS ORDPG_ANULADA,
       IIF(A.CONTA IS NULL AND {MARCA:A.CHEQN} IS DISTINCT FROM 'DESCONTO', 1, 0) AS NENHUMA_CONTA,
       IIF(A.CONTA IS NOT NULL AND DESCON.CONTA IS NULL, 1, 0) AS CONTA_SEM_CADASTRO,
       IIF(A.CONTA IS NOT NULL AND E.CONTA IS NULL, COALESCE(A.CONTAD, ''), NULL) AS SUBCONTA_SEM_CADASTRO,
       {SEM_VINCULO} AS SEM_VINCULO,
       IIF(C.FICHA IS NULL, COALESCE(CAST(B.FICHA AS VARCHAR(11)), ''), NULL) AS SEM_DOTACAO,
       IIF(B.PKEMP IS NULL, COALESCE(CAST(A.PKEMP AS VARCHAR(11)), ''), NULL) AS SEM_EMPENHO,
       IIF(A.NUMSUB IS NULL, '', NULL) AS SEM_LIQUIDACAO,
       {SEM_UNIDADE:C} AS SEM_UNIDADE, {DOTACAO_TIPO_INVALIDO:C} AS DOTACAO_TIPO_INVALIDO,
       {DOTACAO_SEM_ENTIDADE:C} AS DOTACAO_SEM_ENTIDADE
FROM RATEIO_PAGAMENTO A
LEFT JOIN DESPES B ON B.PKEMP = A.PKEMP
LEFT JOIN DESDIS C ON C.FICHA = B.FICHA
{JUNCAO_ENTIDADE}LEFT JOIN DESCON_DETALHE E ON E.CONTA = A.CONTA AND E.CONTAD = A.CONTAD
LEFT JOIN DESCON ON DESCON.CONTA = A.CONTA
{JUNCAO_FUNDO}{JUNCOES_FONTES}WHERE (A.DTLAN >= :DATAINICIAL AND A.DTLAN < :DIASEGUINTE)
  AND {DOTACAO_ORDINARIA:C} AND {EMPENHO_DO_EXERCICIO:B,C}
  AND (({MARCA:A.CHEQN} IS DISTINCT FROM 'DESCONTO')
       OR ({MARCA:A.CHEQN} = 'DESCONTO'
           AND NOT EXISTS(SELECT FIRST 1 RP.ITEM FROM RATEIO_PAGAMENTO RP
                          WHERE RP.PKEMP = A.PKEMP AND RP.NUMSUB = A.NUMSUB
                            AND {MARCA:RP.CHEQN} IS DISTINCT FROM 'DESCONTO' AND RP.VALOR > 0
                            AND RP.DTLAN >= :DATAINICIAL AND RP.DTLAN < :DIASEGUINTE)){DESCONTOS})
  {ENTIDADES}
) R
GROUP BY EMPRESA, UNIDADE, CODLO_DOT, PKEMP, NEMPG, NUMSUB, DTLAN, BALCO_TCE, CONTA, AGENCIA, BANCO, {CHAVES}, ESTORNO_POSITIVO
) X
) Y
ORDER BY Y.EMPRESA, Y.CODLO_DOT, Y.NEMPG, Y.PKEMP, Y.NUMSUB, Y.ESTORNO_POSITIVO, Y.ORDEM
)SQL";

std::string paymentsQuery(const PaymentsPieces& p)
{
    return SqlText(kPaymentsShape)
        .fill({
            {"JANELA", kPaymentWindow},
            {"CHAVES", p.keys},
            {"UNIDADE", p.unit},
            {"FONTES", p.sources},
            {"TIPOCONTA", p.accountType},
            {"CNPJ", p.cnpj},
            {"JUNCAO_ENTIDADE", p.entityJoin},
            {"JUNCAO_FUNDO", p.fundJoin},
            {"JUNCOES_FONTES", p.extraJoins},
            {"DESCONTOS", p.discount},
            {"SEM_VINCULO", p.linkMissing},
        })
        .sql.toStdString();
}

} // namespace

const char* payments2026()
{
    // The appropriation's own unit and source of funds (FONTE_STN).
    static const std::string sql = paymentsQuery(
        {kSourceKeys, "C.CODLO", kStnSources, kLikeAccountType, kCnpj, kEntityJoin, kFundJoin, "", kDiscountRecords});
    return sql.c_str();
}

const char* payments2025()
{
    // 2024 and 2025: the source of funds
    // from the appropriation's own codes.
    static const std::string sql = paymentsQuery({kSourceKeys, "C.CODLO", kGroupSources, kLikeAccountType, kCnpj,
                                                  kEntityJoin, kFundJoin, kSourceJoins, kDiscountRecords});
    return sql.c_str();
}

const char* payments2023()
{
    // Split rows marked "DESCONTO" are records of their own only when they
    // are the whole payment.
    static const std::string sql = paymentsQuery({kSourceKeys, "C.CODLO", kGroupSources, kLikeAccountType, kCnpj,
                                                  kEntityJoin, kFundJoin, kSourceJoins, kNoDiscountRecords});
    return sql.c_str();
}

const char* payments2022()
{
    // The account type by the whole ledger account.
    static const std::string sql = paymentsQuery(
        {kSourceKeys, "C.CODLO", kGroupSources,
         "CASE E.BALCO_TCE WHEN '111115000' THEN 5 WHEN '111115001' THEN 3 WHEN '111115002' THEN 4\n"
         "                        WHEN '111115003' THEN 5 WHEN '111210300' THEN 5 WHEN '111115004' THEN 6\n"
         "                        WHEN '111115099' THEN 7 ELSE 1 END AS TIPOCONTA",
         kCnpj, kEntityJoin, kFundJoin, kSourceJoins, kNoDiscountRecords});
    return sql.c_str();
}

const char* payments2021()
{
    // 2020 and 2021: the commitment's application link instead of CNPJ and
    // source of funds.
    static const std::string sql = paymentsQuery(
        {"VINCODIGO_TCE, CHEQN, TIPOCONTA", "C.CODLO", "       G.VINCODIGO_TCE,\n",
         "CASE E.BALCO_TCE WHEN '111115000' THEN 2 WHEN '111115001' THEN 3 WHEN '111115002' THEN 4\n"
         "                        WHEN '111115003' THEN 5 WHEN '111115004' THEN 6 WHEN '111115099' THEN 7\n"
         "                        ELSE 1 END AS TIPOCONTA",
         "", kLinkJoin, "", "", kNoDiscountRecords,
         "IIF(G.VINGRUPO IS NULL, IIF(B.VINGRUPO IS NULL AND B.VINCODIGO IS NULL, '',\n"
         "           COALESCE(B.VINGRUPO, '') || '.' || COALESCE(B.VINCODIGO, '')), NULL)"});
    return sql.c_str();
}

// -------------------------------------------------------- payment reversals

// 2026 pairs each reversal with the order it annuls: the payment number of
// that order's split rows of the same commitment (the lowest, should the
// order have paid the commitment under more than one), each reversal row's
// value counted once however many rows the annulled order has. A reversal
// whose order annuls nothing of its commitment (no annulled order, or one
// that did not pay it) comes without NUMSUBA, with its order and the order
// it names, for the writer's error row.
const char* const kPaymentReversals2026 = R"SQL(
SELECT EMPRESA, DTEMP, UNIDADE, NEMPG, NUMSUBA, NUMSUB, DTLAN, PRODU, SUM(ROUND(VALOR * -1, 2)) AS VALOR,
       MIN(ORDPG) AS ORDPG, MIN(ORDPG_ANULA) AS ORDPG_ANULA, MAX(SEM_DOTACAO) AS SEM_DOTACAO,
       MAX(SEM_EMPENHO) AS SEM_EMPENHO, MAX(SEM_ORDEM) AS SEM_ORDEM, MAX(SEM_LIQUIDACAO) AS SEM_LIQUIDACAO,
       MAX(SEM_UNIDADE) AS SEM_UNIDADE, MAX(DOTACAO_TIPO_INVALIDO) AS DOTACAO_TIPO_INVALIDO, MAX(DOTACAO_SEM_ENTIDADE) AS DOTACAO_SEM_ENTIDADE,
       PKEMP_LANCADO, MIN(ITEM) AS ITEM_RATEIO, LIST(CAST(ITEM AS VARCHAR(11))) AS LEDGER_KEYS
FROM (SELECT C.EMPRESA, B.DATAE AS DTEMP, C.CODLO AS UNIDADE, {NUMERO_DO_EMPENHO:A,B} AS NEMPG, A.NUMSUB, A.ITEM,
             CAST(A.DTLAN AS DATE) AS DTLAN, W.PRODU, {PARCELA_ESTORNADA:A,RATEIO_PAGAMENTO} AS VALOR,
             A.ORDPG, W.ORDPG_ANULA,
             (SELECT MIN(Y.NUMSUB) FROM RATEIO_PAGAMENTO Y
               WHERE Y.ORDPG = W.ORDPG_ANULA AND Y.PKEMP = A.PKEMP) AS NUMSUBA,
             IIF(C.FICHA IS NULL, COALESCE(CAST(B.FICHA AS VARCHAR(20)), ''), NULL) AS SEM_DOTACAO,
             IIF(B.PKEMP IS NULL, COALESCE(CAST(A.PKEMP AS VARCHAR(20)), ''), NULL) AS SEM_EMPENHO,
             IIF(W.ORDPG IS NULL, COALESCE(CAST(A.ORDPG AS VARCHAR(20)), ''), NULL) AS SEM_ORDEM,
             IIF(A.NUMSUB IS NULL, '', NULL) AS SEM_LIQUIDACAO,
             {SEM_UNIDADE:C} AS SEM_UNIDADE, {DOTACAO_TIPO_INVALIDO:C} AS DOTACAO_TIPO_INVALIDO,
             {DOTACAO_SEM_ENTIDADE:C} AS DOTACAO_SEM_ENTIDADE, A.PKEMP AS PKEMP_LANCADO
      FROM RATEIO_PAGAMENTO A
      LEFT JOIN DESPES B ON B.PKEMP = A.PKEMP
      LEFT JOIN DESDIS C ON C.FICHA = B.FICHA
      LEFT JOIN ORDPAG W ON W.ORDPG = A.ORDPG
      WHERE (A.DTLAN >= :DATAINICIAL AND A.DTLAN < :DIASEGUINTE)
        AND {DOTACAO_ORDINARIA:C} AND {EMPENHO_DO_EXERCICIO:B,C}
        AND (A.VALOR < 0)
        AND NOT {CONTA_DE_RESTOS:C} {ENTIDADES}) R
GROUP BY EMPRESA, DTEMP, UNIDADE, NEMPG, PKEMP_LANCADO, NUMSUBA, NUMSUB, DTLAN, PRODU
ORDER BY EMPRESA, DTEMP, UNIDADE, NEMPG, NUMSUBA, NUMSUB, DTLAN, PRODU
)SQL";

// 2020 to 2025: one shape, the pieces of PaymentReversalsPieces where the
// groups of years differ. 2023 to 2025: the split row's item is the number
// of the payment reversed and its sequence in the order the reversal's
// number. 2020 and 2021: the reversed liquidation of the sub-commitment, and
// the bank account's application link looked up (SEM_VINCULO).
namespace {

const char* const kPaymentReversalsShape = R"SQL(
SELECT DISTINCT C.EMPRESA, B.DATAE AS DTEMP, C.CODLO AS UNIDADE, {NUMERO_DO_EMPENHO:A,B} AS NEMPG,
       {LIQUIDACAO}, CAST(A.DTLAN AS DATE) AS DTLAN,
       {ITEM}W.PRODU, A.ORDPGSEQ, SUM({PARCELA_ESTORNADA:A,RATEIO_PAGAMENTO} * -1) AS VALOR, MIN(A.ORDPG) AS ORDPG,
{SEM_DOTACAO_ANTES}       MAX(IIF(D.CODIF IS NULL, COALESCE(CAST(B.CODIF AS VARCHAR(20)), ''), NULL)) AS SEM_FORNECEDOR,
       MAX(IIF(A.CONTA IS NOT NULL AND E.CONTA IS NULL, A.CONTA, IIF(A.CONTA IS NULL, '', NULL))) AS SEM_CONTA,
{SEM_VINCULO}{SEM_DOTACAO_DEPOIS}       MAX(IIF(B.PKEMP IS NULL, COALESCE(CAST(A.PKEMP AS VARCHAR(20)), ''), NULL)) AS SEM_EMPENHO,
       MAX(IIF(W.ORDPG IS NULL, COALESCE(CAST(A.ORDPG AS VARCHAR(20)), ''), NULL)) AS SEM_ORDEM,
       MAX(IIF(A.ORDPGSEQ IS NULL, COALESCE(CAST(A.ORDPG AS VARCHAR(20)), ''), NULL)) AS ESTORNO_SEM_SEQUENCIA,
{SEM_LIQUIDACAO}       MAX({SEM_UNIDADE:C}) AS SEM_UNIDADE, MAX({DOTACAO_TIPO_INVALIDO:C}) AS DOTACAO_TIPO_INVALIDO,
       MAX({DOTACAO_SEM_ENTIDADE:C}) AS DOTACAO_SEM_ENTIDADE, A.PKEMP AS PKEMP_LANCADO, MIN(A.ITEM) AS ITEM_RATEIO,
       LIST(CAST(A.ITEM AS VARCHAR(11))) AS LEDGER_KEYS{EMPENHO_REPETIDO}
FROM RATEIO_PAGAMENTO A
LEFT JOIN DESPES B ON B.PKEMP = A.PKEMP
LEFT JOIN DESFOR D ON D.CODIF = B.CODIF
LEFT JOIN DESDIS C ON C.FICHA = B.FICHA
LEFT JOIN DESCON E ON E.CONTA = A.CONTA
{JUNCAO_VINCULO}{JUNCAO_UNIDADE_GESTORA}LEFT JOIN ORDPAG W ON W.ORDPG = A.ORDPG
LEFT JOIN DESSUB S ON S.PKEMP = A.PKEMP AND S.NUMSUB = A.NUMSUB
WHERE (A.DTLAN >= :DATAINICIAL AND A.DTLAN < :DIASEGUINTE)
  AND {DOTACAO_ORDINARIA:C} AND {EMPENHO_DO_EXERCICIO:B,C}
  AND (A.VALOR < 0)
  AND NOT {CONTA_DE_RESTOS:C} {ENTIDADES}
GROUP BY C.EMPRESA, B.DATAE, C.CODLO, {NUMERO_DO_EMPENHO:A,B}, A.PKEMP, {LIQUIDACAO_GRUPO}, {ITEM}CAST(A.DTLAN AS DATE), W.PRODU, A.ORDPGSEQ{GRUPO_UNIDADE_GESTORA}
ORDER BY EMPRESA, DTEMP, UNIDADE, NEMPG, NUMSUB, DTLAN, {ITEM}PRODU, ORDPGSEQ
)SQL";


// 2023 to 2025 key a reversal by its own split row, so the reversals of two
// commitments that the court knows by one key (its unit, year, budget unit
// and number: a commitment stored twice under its number, or again for
// another entity of the court unit) write apart, each under that one
// commitment: the court could not tell whose each is. Each comes with
// the other commitment's key (EMPENHO_REPETIDO), and the writer refuses
// both with their amounts, as a key written twice is refused in the years
// whose record names the liquidation. Numbers are compared as the record
// writes them: without blanks, full stops, hyphens and slashes, and without
// zeros on the left ('09721', ' 9721' and '9721' are one number).
const char* const kRepeatedCommitmentShape = R"SQL(,
       IIF(MIN(A.PKEMP) OVER (PARTITION BY U.CODAUDESP, EXTRACT(YEAR FROM B.DATAE), C.CODLO, {NUMERO})
           = MAX(A.PKEMP) OVER (PARTITION BY U.CODAUDESP, EXTRACT(YEAR FROM B.DATAE), C.CODLO, {NUMERO}),
           NULL,
           IIF(A.PKEMP = MIN(A.PKEMP) OVER (PARTITION BY U.CODAUDESP, EXTRACT(YEAR FROM B.DATAE), C.CODLO, {NUMERO}),
               MAX(A.PKEMP) OVER (PARTITION BY U.CODAUDESP, EXTRACT(YEAR FROM B.DATAE), C.CODLO, {NUMERO}),
               MIN(A.PKEMP) OVER (PARTITION BY U.CODAUDESP, EXTRACT(YEAR FROM B.DATAE), C.CODLO, {NUMERO})))
       AS EMPENHO_REPETIDO)SQL";
const char* const kNumberAsWritten =
    "TRIM(LEADING '0' FROM REPLACE(REPLACE(REPLACE(REPLACE(TRIM({NUMERO_DO_EMPENHO:A,B}), '.', ''), ' ', ''), '-', ''), '/', ''))";

const char* repeatedCommitmentPiece()
{
    static const std::string sql =
        QString::fromLatin1(kRepeatedCommitmentShape)
            .replace(QStringLiteral("{NUMERO}"), QLatin1String(kNumberAsWritten))
            .toStdString();
    return sql.c_str();
}
const char* const kCourtUnitJoin = "LEFT JOIN {REGISTRO:TABEMPRESA} U ON U.EMPRESA = C.EMPRESA\n";

// A group of years' payment reversals: the liquidation reversed (NUMSUB),
// as selected and as grouped; the split row's item, selected and grouped;
// the appropriation missing, named before the supplier or after the supplier
// and the account; the bank account's application link missing from its
// register; the split row without liquidation; the register of the
// account's link; whether the record names its commitment's other rows of
// one court key. The records come ordered by every column of the key.
std::string paymentReversalsQuery(const char* liquidation, const char* liquidationGroup, const char* item,
                                  const char* missingFirst, const char* linkMissing, const char* missingAfter,
                                  const char* liquidationMissing, const char* linkJoin, bool repeatedCommitment)
{
    return SqlText(kPaymentReversalsShape)
        .fill({{"LIQUIDACAO", liquidation}, {"LIQUIDACAO_GRUPO", liquidationGroup}, {"ITEM", item},
               {"SEM_DOTACAO_ANTES", missingFirst}, {"SEM_VINCULO", linkMissing}, {"SEM_DOTACAO_DEPOIS", missingAfter},
               {"SEM_LIQUIDACAO", liquidationMissing}, {"JUNCAO_VINCULO", linkJoin},
               {"EMPENHO_REPETIDO", repeatedCommitment ? repeatedCommitmentPiece() : ""},
               {"JUNCAO_UNIDADE_GESTORA", repeatedCommitment ? kCourtUnitJoin : ""},
               {"GRUPO_UNIDADE_GESTORA", repeatedCommitment ? ", U.CODAUDESP" : ""}})
        .sql.toStdString();
}


const char* const kReversedPaymentWithoutAppropriation =
    "       MAX(IIF(C.FICHA IS NULL, COALESCE(CAST(B.FICHA AS VARCHAR(20)), ''), NULL)) AS SEM_DOTACAO,\n";
const char* const kReversedPaymentWithoutLiquidation = "       MAX(IIF(A.NUMSUB IS NULL, '', NULL)) AS SEM_LIQUIDACAO,\n";

} // namespace

const char* paymentReversals2025()
{
    static const std::string sql =
        paymentReversalsQuery("A.NUMSUB", "A.NUMSUB", "A.ITEM, ", kReversedPaymentWithoutAppropriation, "", "", "",
                              "", true);
    return sql.c_str();
}

const char* paymentReversals2022()
{
    static const std::string sql =
        paymentReversalsQuery("A.NUMSUB", "A.NUMSUB", "", kReversedPaymentWithoutAppropriation, "", "",
                              kReversedPaymentWithoutLiquidation, "", false);
    return sql.c_str();
}

const char* paymentReversals2021()
{
    static const std::string sql = paymentReversalsQuery(
        "COALESCE(S.NUMSUBA, A.NUMSUB) NUMSUB", "COALESCE(S.NUMSUBA, A.NUMSUB)", "", "",
        "       MAX(IIF(E.CONTA IS NOT NULL AND G.VINGRUPO IS NULL, IIF(E.VINGRUPO IS NULL AND E.VINCODIGO IS NULL, '',\n"
        "           COALESCE(E.VINGRUPO, '') || '.' || COALESCE(E.VINCODIGO, '')), NULL)) AS SEM_VINCULO,\n",
        kReversedPaymentWithoutAppropriation, kReversedPaymentWithoutLiquidation,
        "LEFT JOIN {REGISTRO:VINCODIGO} G ON E.VINGRUPO = G.VINGRUPO AND E.VINCODIGO = G.VINCODIGO\n", false);
    return sql.c_str();
}

// --------------------------------------------------------------- retentions
// A retention is a revenue entry of a commitment's liquidation: it names the
// commitment (PKEMP) and the liquidation (NUMSUB). An entry that names a
// liquidation but no commitment is a retention whose commitment the host
// lost, not an ordinary revenue entry: it is kept and refused with its
// amount (SEM_EMPENHO), never left out of the file in silence.
//
// The retentions (positive entries) and their reversals (negative entries,
// their sum turned positive) are read through one shape: the entries of the
// period summed by the record's columns. Each record names the entries it adds
// (LEDGER_KEYS) for the run's ledger. RetentionsKind holds where the two
// files differ, the arguments of retentionsQuery where their groups of years
// do.
namespace {

const char* const kRetentionsShape = R"SQL(SELECT EMPRESA, UNIDADE, NEMPG, {CHAVES}, TIPO_RET, {SOMA} AS VAREC,
       {MARCAS_ANTES}MAX(SEM_DOTACAO) AS SEM_DOTACAO, MAX(SEM_EMPENHO) AS SEM_EMPENHO, MAX(EMPENHO_SEM_NUMERO) AS EMPENHO_SEM_NUMERO,
       MAX(SEM_FICHA_RECEITA) AS SEM_FICHA_RECEITA, MAX(SEM_UNIDADE) AS SEM_UNIDADE, MAX(DOTACAO_TIPO_INVALIDO) AS DOTACAO_TIPO_INVALIDO, MAX(DOTACAO_SEM_ENTIDADE) AS DOTACAO_SEM_ENTIDADE, MAX(SEM_LIQUIDACAO) AS SEM_LIQUIDACAO,
       PKEMP_LANCADO, MIN(NLANC) AS NLANC, LIST(NLANC) AS LEDGER_KEYS{MARCAS_DEPOIS}
FROM (SELECT C.EMPRESA, C.CODLO AS UNIDADE, B.NEMPG, {COLUNAS}, A.NLANC,
             {TIPO_RET} AS TIPO_RET, A.VAREC,
{SEM_REGISTROS}             IIF(C.FICHA IS NULL, COALESCE(CAST(B.FICHA AS VARCHAR(20)), ''), NULL) AS SEM_DOTACAO,
             IIF(B.PKEMP IS NULL, COALESCE(CAST(A.PKEMP AS VARCHAR(20)), ''), NULL) AS SEM_EMPENHO,
             IIF(B.PKEMP IS NOT NULL AND {CODIGO:B.NEMPG} IS NULL, B.PKEMP, NULL) AS EMPENHO_SEM_NUMERO,
{SEM_LIQUIDACAO_ANTES}             IIF(D.FICHA IS NULL, COALESCE(CAST(A.FICHA AS VARCHAR(20)), ''), NULL) AS SEM_FICHA_RECEITA,
{SEM_LIQUIDACAO_DEPOIS}             {SEM_UNIDADE:C} AS SEM_UNIDADE, {DOTACAO_TIPO_INVALIDO:C} AS DOTACAO_TIPO_INVALIDO,
             {DOTACAO_SEM_ENTIDADE:C} AS DOTACAO_SEM_ENTIDADE, A.PKEMP AS PKEMP_LANCADO
      FROM RECEIT A
      LEFT JOIN DESPES B ON B.PKEMP = A.PKEMP
      LEFT JOIN DESDIS C ON C.FICHA = B.FICHA
      LEFT JOIN {REGISTRO:RECDIS} D ON D.FICHA = A.FICHA
{JUNCOES}      WHERE (A.DTLAN >= :DATAINICIAL AND A.DTLAN < :DIASEGUINTE)
        AND {LANCAMENTOS} AND (A.PKEMP IS NOT NULL OR A.NUMSUB IS NOT NULL) {ENTIDADES}
        AND {DOTACAO_ORDINARIA:C} AND {EMPENHO_DO_EXERCICIO:B,C})
GROUP BY EMPRESA, UNIDADE, NEMPG, PKEMP_LANCADO, {CHAVES}, TIPO_RET
ORDER BY EMPRESA, UNIDADE, NEMPG, {CHAVES}, TIPO_RET
)SQL";

// What the retentions and their reversals read differently.
struct RetentionsKind {
    const char* entries;           // which entries: the positive or the negative ones
    const char* sum;               // the record's amount
    const char* liquidationFirst;  // the liquidation missing, named before the revenue line
    const char* liquidationAfter;  // the liquidation missing, named after the revenue line
};

// An entry without liquidation; a reversal whose liquidation has no row.
const RetentionsKind kRetentionEntries{"A.VAREC > 0", "SUM(ROUND(VAREC, 2))",
                                       "             IIF(A.NUMSUB IS NULL, '', NULL) AS SEM_LIQUIDACAO,\n", ""};
const RetentionsKind kReversalEntries{
    "A.VAREC < 0", "SUM(ROUND(VAREC, 2)) * -1", "",
    "             IIF(S.PKEMP IS NULL, COALESCE(CAST(A.NUMSUB AS VARCHAR(20)), ''), NULL) AS SEM_LIQUIDACAO,\n"};


// The text of a kind of entries for a group of years: the record's columns
// between the commitment and the type, as summed by and as the entry gives
// them; the retention's type; the registers missing, summed before the others
// and after them, and named per entry before the appropriation; the
// registers looked up after the revenue line. The records come ordered by
// their key, as they are summed.
std::string retentionsQuery(const RetentionsKind& k, const char* keys, const char* columns, const char* type,
                            const char* marksFirst, const char* marksAfter, const char* registersMissing,
                            const char* joins)
{
    return SqlText(kRetentionsShape)
        .fill({{"CHAVES", keys}, {"SOMA", k.sum}, {"MARCAS_ANTES", marksFirst}, {"MARCAS_DEPOIS", marksAfter},
               {"COLUNAS", columns}, {"TIPO_RET", type}, {"SEM_REGISTROS", registersMissing},
               {"SEM_LIQUIDACAO_ANTES", k.liquidationFirst}, {"SEM_LIQUIDACAO_DEPOIS", k.liquidationAfter},
               {"JUNCOES", joins}, {"LANCAMENTOS", k.entries}})
        .sql.toStdString();
}

// The retention's type. 2026: the revenue line's own, else by the court's
// ledger code and the revenue code; 2024 and 2025: by the revenue code
// first; 2022 and 2023: the revenue line's own, else "other" (5); 2020 and
// 2021: by the court's ledger code.
const char* const kRetentionType2026 = R"SQL(COALESCE({CODIGO:D.TIPO_RET_PB}, CASE WHEN D.BALCO_TCE LIKE '2188_0108%' THEN '1'
                             WHEN D.CODRE LIKE '1114.51%' THEN '1'
                             WHEN D.BALCO_TCE LIKE '2188_0104%' THEN '2'
                             WHEN D.CODRE LIKE '1113.03%' THEN '2'
                             WHEN D.BALCO_TCE LIKE '2188_0102%' THEN '3'
                             WHEN D.BALCO_TCE LIKE '2188_0101%' THEN '4'
                             WHEN D.BALCO_TCE LIKE '2188_0115%' THEN '6'
                             WHEN D.BALCO_TCE LIKE '2188_0110%' THEN '7'
                             ELSE '5' END))SQL";
const char* const kRetentionType2025 = "CASE WHEN D.CODRE LIKE '1114%' THEN '1' WHEN D.CODRE LIKE '1113%' THEN '2'\n"
                                       "     ELSE COALESCE({CODIGO:D.TIPO_RET_PB}, '5') END";
const char* const kRetentionType2023 = "COALESCE({CODIGO:D.TIPO_RET_PB}, '5')";
const char* const kRetentionType2021 = "CASE WHEN D.BALCO_TCE LIKE '218810108' THEN '1' WHEN D.BALCO_TCE LIKE '218810104' THEN '2'\n"
                                       "     WHEN D.BALCO_TCE LIKE '218810102' THEN '3' ELSE '5' END";

// From 2022 the commitment's date is part of the record.
std::string retentions(const char* type)
{
    return retentionsQuery(kRetentionEntries, "NUMSUB, DATAE", "A.NUMSUB, B.DATAE", type, "", "", "", "");
}

const char* const kReversalSupplierMissing = ",\n       MAX(SEM_FORNECEDOR) AS SEM_FORNECEDOR";
const char* const kEntrySupplierMissing =
    "             IIF(E.CODIF IS NULL, COALESCE(CAST(B.CODIF AS VARCHAR(20)), ''), NULL) AS SEM_FORNECEDOR,\n";
const char* const kReversedLiquidationJoin = "      LEFT JOIN DESSUB S ON S.PKEMP = A.PKEMP AND S.NUMSUB = A.NUMSUB\n";

// 2020 to 2025: each retention reversed is a record of its own, numbered
// by its entry.
std::string reversals(const char* keys, const char* columns, const char* type)
{
    return retentionsQuery(kReversalEntries, keys, columns, type, "", kReversalSupplierMissing, kEntrySupplierMissing,
                           "      LEFT JOIN DESSUB S ON S.PKEMP = A.PKEMP AND S.NUMSUB = A.NUMSUB\n"
                           "      LEFT JOIN DESFOR E ON E.CODIF = B.CODIF\n");
}

// 2022 to 2025: under the liquidation it reverses.
std::string reversalsOfLiquidation(const char* type)
{
    return reversals("NUMSUB, NUMRETENCAO", "COALESCE(S.NUMSUBA, A.NUMSUB) NUMSUB, A.NLANC AS NUMRETENCAO", type);
}

} // namespace

const char* retentions2026()
{
    static const std::string sql = retentions(kRetentionType2026);
    return sql.c_str();
}

const char* retentions2025()
{
    static const std::string sql = retentions(kRetentionType2025);
    return sql.c_str();
}

const char* retentions2023()
{
    static const std::string sql = retentions(kRetentionType2023);
    return sql.c_str();
}

const char* retentions2021()
{
    // The commitment's date is not part of the record; the supplier and the
    // revenue code looked up.
    static const std::string sql = retentionsQuery(
        kRetentionEntries, "NUMSUB", "A.NUMSUB", kRetentionType2021,
        "MAX(SEM_FORNECEDOR) AS SEM_FORNECEDOR, MAX(SEM_RECEITA) AS SEM_RECEITA, ", "",
        "             IIF(E.CODIF IS NULL, COALESCE(CAST(B.CODIF AS VARCHAR(20)), ''), NULL) AS SEM_FORNECEDOR,\n"
        "             IIF(F.CODRE IS NULL, COALESCE(D.CODRE, ''), NULL) AS SEM_RECEITA,\n",
        "      LEFT JOIN DESFOR E ON E.CODIF = B.CODIF\n"
        "      LEFT JOIN {REGISTRO:RECTAB} F ON F.CODRE = D.CODRE\n"
        "      LEFT JOIN DESSUB S ON S.PKEMP = A.PKEMP AND S.NUMSUB = A.NUMSUB\n");
    return sql.c_str();
}

// ------------------------------------------------------ retention reversals

const char* retentionReversals2026()
{
    // The liquidation the reversal annuls (NUMSUBA) beside its own.
    static const std::string sql =
        retentionsQuery(kReversalEntries, "NUMSUBA, NUMSUB", "COALESCE(S.NUMSUBA, A.NUMSUB) AS NUMSUBA, A.NUMSUB",
                        kRetentionType2026, "", "", "", kReversedLiquidationJoin);
    return sql.c_str();
}

const char* retentionReversals2025()
{
    static const std::string sql = reversalsOfLiquidation(kRetentionType2025);
    return sql.c_str();
}

const char* retentionReversals2021()
{
    static const std::string sql = reversals("NUMSUBA, NUMRETENCAO",
                                             "COALESCE(S.NUMSUBA, A.NUMSUB) AS NUMSUBA, A.NLANC AS NUMRETENCAO",
                                             kRetentionType2021);
    return sql.c_str();
}

const char* retentionReversals2023()
{
    static const std::string sql = reversalsOfLiquidation(kRetentionType2023);
    return sql.c_str();
}

} // namespace ExpenditureSql
