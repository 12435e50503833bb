#include "MoneyFiles.h"

#include "CaseClock.h"
#include "Shapes.h"

#include "generation/CourtFileWriter.h"
#include "generation/ErrorLog.h"
#include "generation/Formatters.h"
#include "generation/MovementsWithoutDate.h"
#include "generation/RunLedger.h"
#include "generation/WriterRegistry.h"
#include "platform/db/StatementLog.h"
#include "platform/db/Query.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <tuple>

namespace shapes {

namespace {

// The classification kept by the prepared exercise (ShapeExercise.h):
// X is the movement's appropriation, R its revenue line, C its account.
//
// The appropriation's extra-budget mark (X) as the program reads it after
// the shape: only 'S' (in any case, blanks around it) is an extra-budget
// appropriation; one whose mark is not given (NULL or blank) is a budget
// one in every file and annex, and one of a letter the program does not
// know is refused by the budget files with its amounts, so the movements
// of both are the budget files' ('N'). The ledger's 3211 appropriations
// are carried over whatever their mark, so the copy's mark keeps placing
// them. The row is read as it stands under an alias NOW_..., as
// COMMITMENT_DATE reads a commitment's; an appropriation the shape took
// away keeps its copy's.
#define MARK \
    " COALESCE((SELECT FIRST 1 IIF(UPPER(TRIM(NOW_D.EXTRA)) = 'S', 'S', 'N') FROM DESDIS NOW_D WHERE NOW_D.FICHA = X.FICHA" \
    " AND COALESCE(X.BALCO, '') NOT LIKE '3211%'), X.EXTRA) "
// Budget expenditure: appropriations of the budget (EXTRA 'N') of entity 1.
#define BUDGET MARK "= 'N' AND X.EMPRESA IN (:ENTITIES) "
// Carried-over commitments: commitments of earlier exercises on
// extra-budget appropriations of the ledger's 3211 accounts (a commitment of
// the exercise on such an appropriation, a deposit returned, is an
// extra-budget expense).
//
// A commitment's date (C, the alias of a DESPES row the source joins) as it
// stands after the shape: the program tells a commitment of the exercise
// from one carried over by its date, whatever the date was, and a
// commitment's movements follow it (the one rule, {EMPENHO_DO_EXERCICIO}
// and {EMPENHO_ANTERIOR}); so does the check. The row is read as it stands
// under an alias NOW_..., which the reading through the copies leaves
// alone; a commitment the shape took away keeps the date of its copy.
#define COMMITMENT_DATE(C) \
    " IIF(EXISTS(SELECT 1 FROM DESPES NOW_P WHERE NOW_P.PKEMP = " C ".PKEMP), (SELECT FIRST 1 NOW_P.DATAE FROM DESPES" \
    " NOW_P WHERE NOW_P.PKEMP = " C ".PKEMP), " C ".DATAE) "
#define COMMITMENT_YEAR(C) " EXTRACT(YEAR FROM" COMMITMENT_DATE(C) ") "
#define CARRIED_ALLOCATION MARK "= 'S' AND X.BALCO LIKE '3211%' AND X.EMPRESA IN (:ENTITIES) "
// The cancellation (A) of a commitment (D, or the commitment R that the
// reinforcement D adds to) on such an appropriation: carried over when that
// commitment is of an earlier exercise (not dated: of an earlier one); one
// of the exercise is a deposit returned, whose annulment no file sends.
#define CANCELLED_CARRIED \
    " (" CARRIED_ALLOCATION "AND (COALESCE(" COMMITMENT_YEAR("D") ", 0) < EXTRACT(YEAR FROM CAST(:DE AS DATE))" \
    " OR (COALESCE(NULLIF(UPPER(TRIM(D.REFORCO)), ''), 'N') = 'S'" \
    " AND COALESCE(" COMMITMENT_YEAR("R") ", 0) < EXTRACT(YEAR FROM CAST(:DE AS DATE))))) "
// On such an appropriation a commitment without its date is carried over
// too (its files refuse its movements, the year of the commitment being a
// key of each record); one of the exercise is an extra-budget expense.
#define CARRIED CARRIED_ALLOCATION "AND COALESCE(" COMMITMENT_YEAR("D") ", 0) < EXTRACT(YEAR FROM CAST(:DE AS DATE)) "
// A movement of a budget commitment belongs to the exercise's files or to
// the carried-over ones by its commitment's year (a date not recorded, on
// a registered appropriation, is the exercise's).
#define OF_THE_EXERCISE " COALESCE(" COMMITMENT_YEAR("D") ", 9999) >= EXTRACT(YEAR FROM CAST(:DE AS DATE)) "
// Up to 2021 the carried-over liquidations also take a budget commitment on
// an appropriation of 8000 to 8999 that names a nature of its earlier
// exercise (CATEC_ANT, as it stands after the shape), whatever its date.
#define EARLIER_NATURE_IN_OWN_RANGE \
    " (D.FICHA BETWEEN 8000 AND 8999 AND COALESCE(IIF(EXISTS(SELECT 1 FROM DESPES NOW_P WHERE NOW_P.PKEMP = D.PKEMP)," \
    " (SELECT FIRST 1 NOW_P.CATEC_ANT FROM DESPES NOW_P WHERE NOW_P.PKEMP = D.PKEMP), D.CATEC_ANT), '') <> '') "
#define EARLIER_ON_BUDGET \
    " (" BUDGET "AND COALESCE(" COMMITMENT_YEAR("D") ", 9999) < EXTRACT(YEAR FROM CAST(:DE AS DATE))) "
// An annulment (A, a negative DESPES row) cancels the commitment it points
// at (D), or, when D is a reinforcement of a commitment of an earlier
// exercise (R), that commitment: its exercise tells the exercise's
// annulments from the cancellations of what was carried over (a commitment
// missing is the exercise's).
#define ANNULLED " LEFT JOIN DESPES D ON D.PKEMP = A.PKEMPA LEFT JOIN DESPES R ON R.PKEMP = D.PKEMPA"
#define ANNULLED_EARLIER \
    " (COALESCE(" COMMITMENT_YEAR("D") ", 9999) < EXTRACT(YEAR FROM CAST(:DE AS DATE))" \
    " OR (COALESCE(NULLIF(UPPER(TRIM(D.REFORCO)), ''), 'N') = 'S'" \
    " AND COALESCE(" COMMITMENT_YEAR("R") ", 9999) < EXTRACT(YEAR FROM CAST(:DE AS DATE)))) "
#define EXTRA_EXPENSE MARK "= 'S' AND X.EMPRESA IN (:ENTITIES) AND NOT (" CARRIED ") "
// The period's days whole: a date may hold a time of day (:APOS is the day
// after the last).
#define PERIOD(column) " " column " >= :DE AND " column " < :APOS "
// The revenue forecast of entity 1 (R its line, C its revenue code) and
// the deductions from it: those whose reference revenue is 9510, written
// with blanks around it or leading zeros or not. Each line and each
// deduction is a whole of its own, sent at the cent.
#define FORECAST "COALESCE((SELECT SUM(ROUND(R.TOTOR, 2)) FROM RECDIS R LEFT JOIN ZZ_RECTAB C ON C.CODRE = R.CODRE" \
    " WHERE R.EMPRESA IN (:ENTITIES_OF_ITS_KIND) AND SUBSTRING(R.CODRE FROM 1 FOR 4) <> '9510' AND COALESCE(C.TIPO, 'A') = 'A'), 0)"
#define DEDUCTIONS "COALESCE((SELECT SUM(ROUND(D.VALOR, 2)) FROM RECORC_DEDUCOES D JOIN RECDIS R ON R.FICHA = D.FICHA" \
    " WHERE R.EMPRESA IN (:ENTITIES_OF_ITS_KIND) AND R.EXTRA = 'N'" \
    " AND SUBSTRING(TRIM(LEADING '0' FROM TRIM(D.CODRE_REF)) FROM 1 FOR 4) = '9510'), 0)"
// A bank account's opening date (C, the alias of a DESCON row the source
// joins) as it stands after the shape, as COMMITMENT_DATE reads a
// commitment's; a timestamp (the shape may have declared the column one
// since the copy was made).
#define OPENING_DATE(C) \
    " IIF(EXISTS(SELECT 1 FROM DESCON NOW_A WHERE NOW_A.CONTA = " C ".CONTA), CAST((SELECT FIRST 1 NOW_A.DTLAN FROM" \
    " DESCON NOW_A WHERE NOW_A.CONTA = " C ".CONTA) AS TIMESTAMP), CAST(" C ".DTLAN AS TIMESTAMP)) "
// A commitment (A) liquidated in the exercise, not of kind 'EX'.
#define LIQUIDATED_IN_THE_EXERCISE " A.TPEM IS DISTINCT FROM 'EX' AND EXISTS(SELECT 1 FROM DESSUB W WHERE W.PKEMP = A.PKEMP" \
    " AND EXTRACT(YEAR FROM W.DATAE) = EXTRACT(YEAR FROM CAST(:DE AS DATE))) "
// A commitment carried over into the exercise of :D: made in an earlier one
// (the register's commitment: a missing one is refused there by its key).
#define MADE_BEFORE(D) " (A.PKEMP IS NULL OR" COMMITMENT_YEAR("A") "< EXTRACT(YEAR FROM CAST(" D " AS DATE))) "
// The journal rows of the run: its entities' own, and another entity's of
// its kind by their indicator 2. The indicator and the ledger account are
// read as the row stands (aliases NOW_...): a row the host keeps without
// either is no journal row (the ledger's own postings), unless another row
// of its entry (its entity, day, event, key and reversal mark) is one, and
// then the runs that read it refuse it with its amount; another entity's
// run cannot tell a row without indicator an indicator-2 row and leaves it
// to its own.
#define LEDGER_ROW(R) " COALESCE(TRIM(LEADING '0' FROM TRIM(" R ".BALCO)), '') <> '' "
#define INDICATOR_NOW "(SELECT FIRST 1 NOW_J.IE FROM CONDIA_TCE NOW_J WHERE NOW_J.SEQUENCIA = A.SEQUENCIA)"
#define JOURNAL_ROWS "AND (A.UG IN (:ENTITIES) OR (" INDICATOR_NOW " = 2 AND A.UG IN (:ENTITIES_OF_ITS_KIND)))" \
    " AND A.IE IS NOT NULL AND A.IE < 32 AND" LEDGER_ROW("A") "AND (EXISTS(SELECT 1 FROM CONDIA_TCE NOW_R" \
    " WHERE NOW_R.SEQUENCIA = A.SEQUENCIA AND NOW_R.IE IS NOT NULL AND" LEDGER_ROW("NOW_R") ") OR EXISTS(SELECT 1" \
    " FROM CONDIA_TCE NOW_S WHERE NOW_S.UG = A.UG AND CAST(NOW_S.DATAE AS DATE) = CAST(A.DATAE AS DATE)" \
    " AND NOW_S.IE < 32 AND" LEDGER_ROW("NOW_S") "AND NOW_S.SEQUENCIA <> A.SEQUENCIA" \
    " AND NOW_S.EVENTO IS NOT DISTINCT FROM A.EVENTO AND NOW_S.CHAVE IS NOT DISTINCT FROM A.CHAVE" \
    " AND NOW_S.ESTORNO IS NOT DISTINCT FROM A.ESTORNO)) "
// The laws are the city hall's (entity 1), the client of the database: in
// the runs that read it.
#define CLIENT_IN_THE_RUN " 1 IN (:ENTITIES) "
// The sum of the changes of each law's decrees (S.VALOR by S.LEI). A law,
// a change and an appropriation are wholes of their own, each at the cent.
#define LAW_DECREES " LEFT JOIN (SELECT K.LEI, SUM(ROUND(D.VALOR, 2)) AS VALOR FROM DESALD D JOIN CADDECRETO K" \
    " ON K.DECRETO = D.DECRETO GROUP BY K.LEI) S ON S.LEI = A.LEI"

// A liquidation's or a payment share's amount as the court is told it (A:
// the row): a part of its commitment, sent as the commitment's running
// total at the cent after it less the running total at the cent before it
// (the parts taken by date, then by their own number, from the commitment's
// first), so that the parts sent add up to the whole at the cent. The check
// adds the parts so, row by row, not the period's sum rounded once: a
// writer that rounds each part alone sends 333,34 three times for three
// parts of 333,336, 333,336 and 333,338 (1.000,02 for 1.000,01), and a day
// whose part is 333,33 by the rule but 333,34 alone is told apart.
// The earlier parts are read as the source's own rows are (through the
// copies: their amounts as they stand). "+ 0" before the FROM keeps the
// check's own reading of "SUM(<amount>) FROM <table> <alias>" to the
// source's outer FROM.
#define PART_AS_SENT(T, AMOUNT, DATE, KEY) \
    "(SELECT ROUND(COALESCE(SUM(P_." AMOUNT "), 0) + A." AMOUNT ", 2) - ROUND(COALESCE(SUM(P_." AMOUNT "), 0), 2) + 0" \
    " FROM " T " P_ WHERE P_.PKEMP = A.PKEMP AND (P_." DATE " < A." DATE \
    " OR (P_." DATE " = A." DATE " AND P_." KEY " < A." KEY ")))"
#define LIQUIDATION_AS_SENT PART_AS_SENT("DESSUB", "VADEM", "DATAE", "NUMSUB")
#define SHARE_AS_SENT PART_AS_SENT("RATEIO_PAGAMENTO", "VALOR", "DTLAN", "ITEM")

const std::vector<MoneyFile> kFiles = {
    // ---------------------------------------------------------- expenditure
    {"GerarEmpenhos", 2020, 2026,
     "SELECT SUM(A.VADEM) FROM DESPES A JOIN ZZ_DESDIS X ON X.FICHA = A.FICHA"
     " WHERE" PERIOD("A.DATAE") "AND" BUDGET "AND A.VADEM > 0",
     "valor do empenho"},
    // The annulments of the exercise's commitments (those of a commitment of
    // an earlier exercise are cancellations of what was carried over).
    {"GerarEstorno", 2020, 2026,
     "SELECT SUM(-A.VADEM) FROM DESPES A JOIN ZZ_DESDIS X ON X.FICHA = A.FICHA" ANNULLED
     " WHERE" PERIOD("A.DATAE") "AND" BUDGET "AND A.VADEM < 0 AND NOT" ANNULLED_EARLIER,
     "valor estornado"},
    // The liquidations of the exercise's own commitments (those of a budget
    // commitment of an earlier exercise are carried over, in every year), by
    // the commitment's year, never by the liquidation's own date: a
    // commitment dated after the exercise is not carried over, one not dated
    // is the exercise's.
    {"GerarLiquidacao", 2020, 2021,
     "SELECT SUM(" LIQUIDATION_AS_SENT ") FROM DESSUB A JOIN DESPES D ON D.PKEMP = A.PKEMP JOIN ZZ_DESDIS X ON X.FICHA = D.FICHA"
     " WHERE" PERIOD("A.DATAE") "AND" BUDGET "AND" OF_THE_EXERCISE "AND NOT" EARLIER_NATURE_IN_OWN_RANGE "AND A.VADEM > 0",
     "valor da liquidação"},
    {"GerarLiquidacao", 2022, 2026,
     "SELECT SUM(" LIQUIDATION_AS_SENT ") FROM DESSUB A JOIN DESPES D ON D.PKEMP = A.PKEMP JOIN ZZ_DESDIS X ON X.FICHA = D.FICHA"
     " WHERE" PERIOD("A.DATAE") "AND" BUDGET "AND" OF_THE_EXERCISE "AND A.VADEM > 0",
     "valor da liquidação"},
    {"GerarEstornoLiquidacao", 2020, 2021,
     "SELECT SUM(-" LIQUIDATION_AS_SENT ") FROM DESSUB A JOIN DESPES D ON D.PKEMP = A.PKEMP JOIN ZZ_DESDIS X ON X.FICHA = D.FICHA"
     " WHERE" PERIOD("A.DATAE") "AND" BUDGET "AND" OF_THE_EXERCISE "AND NOT" EARLIER_NATURE_IN_OWN_RANGE "AND A.VADEM < 0",
     "valor estornado"},
    {"GerarEstornoLiquidacao", 2022, 2026,
     "SELECT SUM(-" LIQUIDATION_AS_SENT ") FROM DESSUB A JOIN DESPES D ON D.PKEMP = A.PKEMP JOIN ZZ_DESDIS X ON X.FICHA = D.FICHA"
     " WHERE" PERIOD("A.DATAE") "AND" BUDGET "AND" OF_THE_EXERCISE "AND A.VADEM < 0",
     "valor estornado"},
    {"GerarPagamentos", 2020, 2026,
     "SELECT SUM(" SHARE_AS_SENT ") FROM RATEIO_PAGAMENTO A JOIN DESPES D ON D.PKEMP = A.PKEMP"
     " JOIN ZZ_DESDIS X ON X.FICHA = D.FICHA WHERE" PERIOD("A.DTLAN") "AND" BUDGET "AND" OF_THE_EXERCISE "AND A.VALOR > 0"},
    {"GerarEstornoPagamento", 2020, 2026,
     "SELECT SUM(-" SHARE_AS_SENT ") FROM RATEIO_PAGAMENTO A JOIN DESPES D ON D.PKEMP = A.PKEMP"
     " JOIN ZZ_DESDIS X ON X.FICHA = D.FICHA WHERE" PERIOD("A.DTLAN") "AND" BUDGET "AND" OF_THE_EXERCISE "AND A.VALOR < 0"},
    // The retentions name their revenue line (a join that adds nothing to
    // the sum): the cases aimed at a retention file try the lines its
    // movements are on.
    // Each retention is a whole of its own, sent at the cent (the
    // rounding rule: only a liquidation and a payment share are parts of
    // their commitment), and so is each extra-budget revenue entry below.
    {"GerarRetencao", 2020, 2026,
     "SELECT SUM(ROUND(A.VAREC, 2)) FROM RECEIT A JOIN DESPES D ON D.PKEMP = A.PKEMP"
     " JOIN ZZ_DESDIS X ON X.FICHA = D.FICHA LEFT JOIN ZZ_RECDIS R ON R.FICHA = A.FICHA WHERE" PERIOD("A.DTLAN") "AND" BUDGET "AND" OF_THE_EXERCISE "AND A.VAREC > 0"},
    {"GerarEstornoRetencao", 2020, 2026,
     "SELECT SUM(-A.VAREC) FROM RECEIT A JOIN DESPES D ON D.PKEMP = A.PKEMP"
     " JOIN ZZ_DESDIS X ON X.FICHA = D.FICHA LEFT JOIN ZZ_RECDIS R ON R.FICHA = A.FICHA WHERE" PERIOD("A.DTLAN") "AND" BUDGET "AND" OF_THE_EXERCISE "AND A.VAREC < 0"},
    // ---------------------------------------------------- carried over
    // A discount share of a payment from a cash account is no payment. 2020
    // and 2021 tell the carried-over payments and their reversals as the
    // later years do (the appropriations of 3211 outside the budget).
    {"GerarPagamentosRestos", 2020, 2026,
     "SELECT SUM(" SHARE_AS_SENT ") FROM RATEIO_PAGAMENTO A JOIN DESPES D ON D.PKEMP = A.PKEMP"
     " JOIN ZZ_DESDIS X ON X.FICHA = D.FICHA LEFT JOIN ZZ_DESCON C ON C.CONTA = A.CONTA"
     " WHERE" PERIOD("A.DTLAN") "AND (" CARRIED "OR" EARLIER_ON_BUDGET ") AND A.VALOR > 0"
     " AND NOT (COALESCE(C.BALCO, '') LIKE '3111%' AND A.CHEQN IS NOT DISTINCT FROM 'DESCONTO')"},
    {"GerarEstornoPagamentoRestos", 2020, 2026,
     "SELECT SUM(-" SHARE_AS_SENT ") FROM RATEIO_PAGAMENTO A JOIN DESPES D ON D.PKEMP = A.PKEMP"
     " JOIN ZZ_DESDIS X ON X.FICHA = D.FICHA WHERE" PERIOD("A.DTLAN")
     "AND (" CARRIED "OR" EARLIER_ON_BUDGET ") AND A.VALOR < 0"},
    // 2020 and 2021 tell a carried-over retention by its appropriation's
    // ledger code (3211), as the later years do, and take the retentions of
    // a budget commitment of an earlier exercise, as every year.
    {"GerarRetencaoRestos", 2020, 2026,
     "SELECT SUM(A.VAREC) FROM RECEIT A JOIN DESPES D ON D.PKEMP = A.PKEMP"
     " JOIN ZZ_DESDIS X ON X.FICHA = D.FICHA LEFT JOIN ZZ_RECDIS R ON R.FICHA = A.FICHA WHERE" PERIOD("A.DTLAN")
     "AND (" CARRIED "OR" EARLIER_ON_BUDGET ") AND A.VAREC > 0"},
    {"GerarEstornoRetencaoRestos", 2020, 2026,
     "SELECT SUM(-A.VAREC) FROM RECEIT A JOIN DESPES D ON D.PKEMP = A.PKEMP"
     " JOIN ZZ_DESDIS X ON X.FICHA = D.FICHA LEFT JOIN ZZ_RECDIS R ON R.FICHA = A.FICHA WHERE" PERIOD("A.DTLAN")
     "AND (" CARRIED "OR" EARLIER_ON_BUDGET ") AND A.VAREC < 0"},
    {"GerarCancelamentoRestos", 2020, 2026,
     "SELECT SUM(-A.VADEM) FROM DESPES A JOIN ZZ_DESDIS X ON X.FICHA = A.FICHA" ANNULLED
     " WHERE" PERIOD("A.DATAE") "AND (" CANCELLED_CARRIED "OR (" BUDGET "AND" ANNULLED_EARLIER ")) AND A.VADEM < 0",
     "valor cancelado"},
    // 2020 and 2021 send the liquidations of budget commitments of earlier
    // exercises here, as their reversals.
    {"GerarLiquidacaoRestos", 2020, 2021,
     "SELECT SUM(" LIQUIDATION_AS_SENT ") FROM DESSUB A JOIN DESPES D ON D.PKEMP = A.PKEMP JOIN ZZ_DESDIS X ON X.FICHA = D.FICHA"
     " WHERE" PERIOD("A.DATAE") "AND (" EARLIER_ON_BUDGET "OR (" BUDGET "AND" EARLIER_NATURE_IN_OWN_RANGE ")) AND A.VADEM > 0",
     "valor liquidado"},
    // The carried-over appropriations are 8000 to 8999 up to 2024, those
    // not processed from 2025.
    {"GerarLiquidacaoRestos", 2022, 2024,
     "SELECT SUM(" LIQUIDATION_AS_SENT ") FROM DESSUB A JOIN DESPES D ON D.PKEMP = A.PKEMP JOIN ZZ_DESDIS X ON X.FICHA = D.FICHA"
     " WHERE" PERIOD("A.DATAE") "AND ((" CARRIED "AND D.FICHA BETWEEN 8000 AND 8999) OR" EARLIER_ON_BUDGET
     ") AND A.VADEM > 0",
     "valor liquidado"},
    {"GerarLiquidacaoRestos", 2025, 2026,
     "SELECT SUM(" LIQUIDATION_AS_SENT ") FROM DESSUB A JOIN DESPES D ON D.PKEMP = A.PKEMP JOIN ZZ_DESDIS X ON X.FICHA = D.FICHA"
     " WHERE" PERIOD("A.DATAE") "AND ((" CARRIED "AND X.RPROC = 'N') OR" EARLIER_ON_BUDGET ") AND A.VADEM > 0",
     "valor liquidado"},
    // 2020 and 2021 send the reversals of the liquidations of budget
    // commitments of earlier exercises here.
    {"GerarEstornoLiquidacaoRestos", 2020, 2021,
     "SELECT SUM(-" LIQUIDATION_AS_SENT ") FROM DESSUB A JOIN DESPES D ON D.PKEMP = A.PKEMP JOIN ZZ_DESDIS X ON X.FICHA = D.FICHA"
     " WHERE" PERIOD("A.DATAE") "AND (" EARLIER_ON_BUDGET "OR (" BUDGET "AND" EARLIER_NATURE_IN_OWN_RANGE ")) AND A.VADEM < 0",
     "valor estornado"},
    {"GerarEstornoLiquidacaoRestos", 2022, 2026,
     "SELECT SUM(-" LIQUIDATION_AS_SENT ") FROM DESSUB A JOIN DESPES D ON D.PKEMP = A.PKEMP JOIN ZZ_DESDIS X ON X.FICHA = D.FICHA"
     " WHERE" PERIOD("A.DATAE") "AND (" CARRIED "OR" EARLIER_ON_BUDGET ") AND A.VADEM < 0",
     "valor estornado"},
    // -------------------------------------------- revenue and extra-budget
    // Up to 2023 the file writes the level of each revenue code for the
    // period, its entries net of their reversals, a return as movement "2";
    // a deduction (95...) counts the other way round. A refusal names the
    // net of a code (a deduction's with its entry's sign): counted without
    // sign.
    {"GerarReceitaOrcamentaria", 2020, 2023,
     "SELECT SUM(IIF(R.CODRE STARTING WITH '95', -A.VAREC, A.VAREC)) FROM RECEIT A JOIN ZZ_RECDIS R ON R.FICHA = A.FICHA"
     " WHERE" PERIOD("A.DTLAN") "AND R.EXTRA = 'N' AND R.EMPRESA IN (:ENTITIES)",
     nullptr, "movimento"},
    {"GerarReceitaOrcamentaria", 2024, 2026,
     "SELECT SUM(ABS(A.VAREC)) FROM RECEIT A JOIN ZZ_RECDIS R ON R.FICHA = A.FICHA"
     " WHERE" PERIOD("A.DTLAN") "AND R.EXTRA = 'N' AND R.EMPRESA IN (:ENTITIES)"},
    {"GerarReceitaExtra", 2020, 2026,
     "SELECT SUM(ROUND(A.VAREC, 2)) FROM RECEIT A JOIN ZZ_RECDIS R ON R.FICHA = A.FICHA"
     " WHERE" PERIOD("A.DTLAN") "AND R.EXTRA = 'S' AND R.EMPRESA IN (:ENTITIES) AND A.VAREC > 0"},
    {"GerarEstornoReceitaExtra", 2020, 2026,
     "SELECT SUM(-A.VAREC) FROM RECEIT A JOIN ZZ_RECDIS R ON R.FICHA = A.FICHA"
     " WHERE" PERIOD("A.DTLAN") "AND R.EXTRA = 'S' AND R.EMPRESA IN (:ENTITIES) AND A.VAREC < 0"},
    // 2020 and 2021 write every payment movement of the period, its
    // reversals with their sign.
    {"GerarDespesaExtra", 2020, 2021,
     "SELECT SUM(A.VALOR) FROM RATEIO_PAGAMENTO A JOIN DESPES D ON D.PKEMP = A.PKEMP"
     " JOIN ZZ_DESDIS X ON X.FICHA = D.FICHA WHERE" PERIOD("A.DTLAN") "AND" EXTRA_EXPENSE,
     nullptr, nullptr, Period::March, nullptr, nullptr, nullptr, true},
    {"GerarDespesaExtra", 2022, 2026,
     "SELECT SUM(A.VALOR) FROM RATEIO_PAGAMENTO A JOIN DESPES D ON D.PKEMP = A.PKEMP"
     " JOIN ZZ_DESDIS X ON X.FICHA = D.FICHA WHERE" PERIOD("A.DTLAN") "AND" EXTRA_EXPENSE "AND A.VALOR > 0"},
    {"GerarEstornoDespesaExtra", 2020, 2026,
     "SELECT SUM(-A.VALOR) FROM RATEIO_PAGAMENTO A JOIN DESPES D ON D.PKEMP = A.PKEMP"
     " JOIN ZZ_DESDIS X ON X.FICHA = D.FICHA WHERE" PERIOD("A.DTLAN") "AND" EXTRA_EXPENSE "AND A.VALOR < 0"},
    // A transfer belongs to the court unit's files by its two entities'
    // court units, as the classification kept them: the other entity
    // missing from it, or without a unit, is another unit's (the writer's
    // own test of the unit is not copied here).
    // Each transfer is a whole of its own, sent at the cent (only a
    // liquidation and a payment share are parts of a whole, their
    // commitment): the total adds each at the cent, as both files do, the
    // granting unit's grouping them by its accounts and the receiving
    // unit's by its own (a sum rounded once per record would tell the two
    // sides different totals).
    {"GerarTransfRecebida", 2020, 2026,
     "SELECT SUM(ROUND(T.VALOR, 2)) FROM TRANSFENTIDADE T LEFT JOIN ZZ_TABEMPRESA O ON O.EMPRESA = T.ENTIDADEORIGEM"
     " JOIN ZZ_TABEMPRESA D ON D.EMPRESA = T.ENTIDADEDESTINO"
     " WHERE D.CODAUDESP = :UNIT AND COALESCE(O.CODAUDESP, 0) <> :UNIT AND" PERIOD("T.DTLAN"),
     nullptr, "sinal", Period::March, nullptr, nullptr, nullptr, true},
    {"GerarTransfConcedida", 2020, 2026,
     "SELECT SUM(ROUND(T.VALOR, 2)) FROM TRANSFENTIDADE T JOIN ZZ_TABEMPRESA O ON O.EMPRESA = T.ENTIDADEORIGEM"
     " LEFT JOIN ZZ_TABEMPRESA D ON D.EMPRESA = T.ENTIDADEDESTINO"
     " WHERE O.CODAUDESP = :UNIT AND D.CODAUDESP IS DISTINCT FROM :UNIT AND" PERIOD("T.DTLAN"),
     nullptr, "sinal", Period::March, nullptr, nullptr, nullptr, true},
    // ---------------------------------------------------------------- bank
    // An account's statement balance is one amount on a day: its line given
    // twice by the reconciliation is the same balance, counted once. The
    // balances and pending items of every account count, closed or not: a
    // closed account's are refused by its account and amount, never left
    // out (one of zero has nothing to count).
    //
    // An account takes part in the opening balances from its opening date
    // (DTLAN) as it stands after the shape: one opened after the period is
    // not open in it (its balance is not this run's), one dated in a later
    // exercise holds a balance the file names. An account the shape took
    // away keeps the date of its copy.
    {"GerarSaldoInicial", 2020, 2026,
     "SELECT SUM(W.SALDOINICIAL) FROM DESCON_DETALHE W JOIN ZZ_DESCON C ON C.CONTA = W.CONTA"
     " WHERE C.EMPRESA IN (:ENTITIES) AND C.DATA_ENCERRA IS NULL"
     " AND (" OPENING_DATE("C") "IS NULL OR" OPENING_DATE("C") "< :APOS"
     " OR EXTRACT(YEAR FROM" OPENING_DATE("C") ") > EXTRACT(YEAR FROM CAST(:DE AS DATE)))",
     nullptr, nullptr, Period::March, nullptr, nullptr, nullptr, true},
    // A balance line of an account the register never held (its number
    // written another way by the reconciliation: "0801" beside 801) is of
    // no entity: every run's file refuses it by its number and amount, and
    // it counts there.
    {"GerarSaldoMensal", 2020, 2026,
     "SELECT SUM(S.SALDO) FROM (SELECT DISTINCT L.DATA, L.CONTA, L.GRUPO, L.SALDO FROM STUB_CONCILIA L) S"
     " LEFT JOIN ZZ_DESCON C ON C.CONTA = S.CONTA"
     " WHERE S.DATA = :ATE AND S.GRUPO = 0 AND (C.CONTA IS NULL OR C.EMPRESA IN (:ENTITIES))",
     nullptr, nullptr, Period::March, nullptr, nullptr, nullptr, true},
    {"GerarSaldoMensalCoConciliado", 2022, 2024,
     "SELECT SUM(S.SALDO) FROM (SELECT DISTINCT L.DATA, L.CONTA, L.GRUPO, L.SALDO FROM STUB_CONCILIA L) S"
     " LEFT JOIN ZZ_DESCON C ON C.CONTA = S.CONTA"
     " WHERE S.DATA = :ATE AND S.GRUPO = 0 AND (C.CONTA IS NULL OR C.EMPRESA IN (:ENTITIES))",
     nullptr, nullptr, Period::March, nullptr, nullptr, nullptr, true},
    // The pending items (groups 1 to 4) of the accounts entered by the
    // period's end, with their sign up to 2022 and without it from 2023.
    {"GerarConciliacaoBancaria", 2020, 2022,
     "SELECT SUM(COALESCE(S.CREDI, 0) + COALESCE(S.DEBIT, 0)) FROM STUB_CONCILIA S JOIN ZZ_DESCON C ON C.CONTA = S.CONTA"
     " WHERE S.DATA = :ATE AND S.GRUPO BETWEEN 1 AND 4 AND C.EMPRESA IN (:ENTITIES)"
     " AND (C.DT_INSERIR IS NULL OR C.DT_INSERIR <= :ATE)",
     "valor", nullptr, Period::March, nullptr, nullptr, nullptr, true},
    {"GerarConciliacaoBancaria", 2023, 2026,
     "SELECT SUM(ABS(COALESCE(S.CREDI, 0) + COALESCE(S.DEBIT, 0))) FROM STUB_CONCILIA S JOIN ZZ_DESCON C"
     " ON C.CONTA = S.CONTA WHERE S.DATA = :ATE AND S.GRUPO BETWEEN 1 AND 4 AND C.EMPRESA IN (:ENTITIES)"
     " AND (C.DT_INSERIR IS NULL OR C.DT_INSERIR <= :ATE)",
     "valor"},
    // The transfers from the entity's accounts, written without sign, each
    // a whole at the cent; one whose origin account is registered nowhere
    // (a number the register keeps without its leading zero) has no entity,
    // and every run names it.
    {"GerarMovimentacaoEntreContasBancarias", 2025, 2026,
     "SELECT SUM(ABS(ROUND(T.VALOR, 2))) FROM TRANSFERENCIA T LEFT JOIN ZZ_DESCON O ON O.CONTA = T.CONTAORIGEM"
     " WHERE (O.EMPRESA IN (:ENTITIES) OR (O.CONTA IS NULL AND NOT EXISTS(SELECT 1 FROM DESCON NOW_A"
     " WHERE NOW_A.CONTA = T.CONTAORIGEM))) AND" PERIOD("T.DTLAN"),
     "valor"},
    // -------------------------------------------------------------- budget
    // An update of an appropriation is a whole of its own, at the cent, as
    // the file and the annex of the decrees add it (three updates of a
    // third with parts of a cent are three amounts at the cent), and so is
    // an appropriation's initial amount.
    {"GerarAtualizacaoOrcamentaria", 2020, 2026,
     "SELECT SUM(ABS(ROUND(A.VALOR, 2))) FROM DESALD A JOIN ZZ_DESDIS X ON X.FICHA = A.FICHA"
     " WHERE" PERIOD("A.DTLAN") "AND X.EMPRESA IN (:ENTITIES_OF_ITS_KIND)"},
    // The appropriations' initial amounts, sent in the budget period (a
    // later month sends only the appropriations opened in it, at zero).
    // The file's rows are the register of appropriations itself: one taken
    // away is no longer an appropriation of the host, so the total reads
    // DESDIS as it stands, not the classification kept before the shape;
    // the shapes that apply are the registers an appropriation points at
    // (its unit, TABUNIDADE) and a NULL column.
    {"GerarDotacao", 2020, 2026,
     "SELECT SUM(ROUND(D.DOTAC, 2)) FROM DESDIS D WHERE D.EXTRA = 'N' AND D.EMPRESA IN (:ENTITIES_OF_ITS_KIND)",
     nullptr, nullptr, Period::Budget},
    // The revenue forecast of the exercise, sent in January: every forecast
    // line of an analytic revenue code and, as records of their own, the
    // deductions from the budget's revenue (written as amounts from 2023,
    // with their minus sign up to 2022). The forecast lines are the
    // movements here; the revenue code's kind is read from the copy kept
    // before the shape (a code missing from RECTAB is a line to refuse, not
    // one to leave out). Up to 2022 the file writes a deduction with its
    // minus sign, so a deduction an error row keeps out counts with its
    // sign too.
    {"GerarReceitaPrevista", 2020, 2022,
     "SELECT " FORECAST " - " DEDUCTIONS " FROM RDB$DATABASE", nullptr, nullptr, Period::January, nullptr, nullptr,
     nullptr, true},
    {"GerarReceitaPrevista", 2023, 2026,
     "SELECT " FORECAST " + " DEDUCTIONS " FROM RDB$DATABASE", nullptr, nullptr, Period::January},
    // ---------------------------------------- carried-over register
    // The commitments of earlier exercises still to pay (a commitment of the
    // exercise is "Empenhos.txt"'s, whatever the procedure answers), as the host's
    // procedure computes them from the commitments and their movements
    // (the procedure reads no register): the amount inscribed, per
    // appropriation of the budget, at the end of December from 2022...
    // A row the procedure gives without its appropriation is classified
    // by its commitment's (the procedure's rows are no table the copies
    // keep, so its commitment stands in for the appropriation it gave
    // before). The procedure computes one row per commitment: a row it
    // gives twice is one amount still to pay, counted once. It counts the
    // payment shares as they are stored (one stored twice, twice): an
    // amount still to pay below zero is no record, and its error row keeps
    // it out with its sign.
    {"GerarRestosInscritos", 2023, 2026,
     "SELECT SUM(Z.APAGAR) FROM (SELECT DISTINCT * FROM CALCULA_APAGAR(:ATE)) Z LEFT JOIN DESPES A ON A.PKEMP = Z.PKEMP"
     " JOIN ZZ_DESDIS X ON X.FICHA = COALESCE(Z.FICHA, A.FICHA)"
     " WHERE" MARK "= 'N' AND X.EMPRESA IN (:ENTITIES) AND" MADE_BEFORE(":ATE"),
     "valor inscrito", nullptr, Period::December, nullptr, nullptr, nullptr, true},
    // (2022 outside January: every exercise's budget commitments still to
    // pay at the period's end, the exercise's own among them: the court's
    // register of what is left to pay, beside the commitments file.)
    {"GerarRestosInscritos", 2022, 2022,
     "SELECT SUM(Z.APAGAR) FROM (SELECT DISTINCT * FROM CALCULA_APAGAR(:ATE)) Z LEFT JOIN DESPES A ON A.PKEMP = Z.PKEMP"
     " JOIN ZZ_DESDIS X ON X.FICHA = COALESCE(Z.FICHA, A.FICHA)"
     " WHERE" MARK "= 'N' AND X.EMPRESA IN (:ENTITIES)",
     "valor inscrito", nullptr, Period::December, nullptr, nullptr, nullptr, true},
    // ... and in January up to 2022: the amount committed of the commitments
    // liquidated in the exercise (2020 and 2021, a commitment not of kind
    // 'EX'; 2020 on budget or carried-over appropriations, 2021 on
    // extra-budget or carried-over ones), or of the previous exercise on
    // the carried-over appropriations (2022: the year the commitment was
    // inscribed, else the year it was made in, as the host inscribes a
    // commitment at the close of its own exercise).
    {"GerarRestosInscritos", 2020, 2020,
     "SELECT SUM(Z.VADEM) FROM (SELECT DISTINCT * FROM CALCULA_APAGAR(:DE)) Z JOIN DESPES A ON A.PKEMP = Z.PKEMP"
     " JOIN ZZ_DESDIS X ON X.FICHA = COALESCE(Z.FICHA, A.FICHA) WHERE (" MARK "= 'N' OR X.BALCO LIKE '3211%') AND X.EMPRESA IN (:ENTITIES)"
     " AND" LIQUIDATED_IN_THE_EXERCISE "AND" MADE_BEFORE(":DE"),
     "valor inscrito", nullptr, Period::January},
    {"GerarRestosInscritos", 2021, 2021,
     "SELECT SUM(Z.VADEM) FROM (SELECT DISTINCT * FROM CALCULA_APAGAR(:DE)) Z JOIN DESPES A ON A.PKEMP = Z.PKEMP"
     " JOIN ZZ_DESDIS X ON X.FICHA = COALESCE(Z.FICHA, A.FICHA) WHERE (" MARK "= 'S' OR X.BALCO LIKE '3211%') AND X.EMPRESA IN (:ENTITIES)"
     " AND" LIQUIDATED_IN_THE_EXERCISE "AND" MADE_BEFORE(":DE"),
     "valor inscrito", nullptr, Period::January},
    {"GerarRestosInscritos", 2022, 2022,
     "SELECT SUM(Z.VADEM) FROM (SELECT DISTINCT * FROM CALCULA_APAGAR(:DE)) Z JOIN DESPES A ON A.PKEMP = Z.PKEMP"
     " JOIN ZZ_DESDIS X ON X.FICHA = Z.FICHA WHERE" CARRIED_ALLOCATION
     "AND COALESCE(A.ANO_RESTO," COMMITMENT_YEAR("A") ") = EXTRACT(YEAR FROM CAST(:DE AS DATE)) - 1"
     " AND" MADE_BEFORE(":DE"),
     "valor inscrito", nullptr, Period::January},
    // ------------------------------------------------------ budget laws
    // The amendments of the budget law published in the period (2024) or
    // in force from within it (2025 on), each with its amount: the
    // percentage it authorizes, else the sum of its decrees' changes (the
    // budget law itself: the budget's total when it authorizes a
    // percentage). The laws are the city hall's, the client of the
    // database.
    {"GerarAlteracaoLoa", 2024, 2024,
     "SELECT SUM(IIF(COALESCE(A.AUTPERC, 0) > 0, ROUND(A.AUTPERC, 2), COALESCE(S.VALOR, 0))) FROM AUTORCAM A" LAW_DECREES
     " WHERE A.TIPOLEI = 'LOA' AND" PERIOD("A.DTPUB") "AND" CLIENT_IN_THE_RUN},
    {"GerarNormasOrcamentarias", 2025, 2026,
     "SELECT SUM(IIF(COALESCE(A.AUTPERC, 0) > 0,"
     " IIF(A.LEI_ORCAMENTO IS NOT DISTINCT FROM 'S', B.TOTAL, ROUND(A.AUTPERC, 2)),"
     " COALESCE(S.VALOR, 0))) FROM AUTORCAM A" LAW_DECREES
     " LEFT JOIN (SELECT COALESCE(SUM(ROUND(O.DOTAC, 2)), 0) AS TOTAL FROM DESORC O) B ON 1 = 1"
     " WHERE A.TIPOLEI = 'LOA' AND" PERIOD("A.DTVIG") "AND" CLIENT_IN_THE_RUN},
    // ------------------------------------------------------------- journal
    // The accounting entries, each side alone (double entry nets them to
    // nothing): the ledger rows of the period of entity 1 that the journal
    // writes (with a journal indicator and a ledger account: one NULL, blank
    // or of zeros is none; without the closing of the year outside
    // December), numbered first by the journal. The file nets an
    // account's rows within an entry: the rows are added one by one here,
    // which holds while an entry moves an account on one side only (as
    // every entry of the demo does; no shape adds entry rows). A refused
    // row is named with its side's sign (a debit below zero, a credit
    // above, as the file nets CREDI - DEBIT): each side counts its own.
    {"GerarLancamentoContabil", 2020, 2021,
     "SELECT SUM(COALESCE(A.DEBIT, 0)) FROM CONDIA_TCE A WHERE" PERIOD("A.DATAE") JOURNAL_ROWS,
     "valor", nullptr, Period::March, "GerarDiarioFinanceiro", "natureza", "1", false, -1},
    {"GerarLancamentoContabil", 2020, 2021,
     "SELECT SUM(COALESCE(A.CREDI, 0)) FROM CONDIA_TCE A WHERE" PERIOD("A.DATAE") JOURNAL_ROWS,
     "valor", nullptr, Period::March, "GerarDiarioFinanceiro", "natureza", "2", false, 1},
};

#undef MARK
#undef BUDGET
#undef CARRIED
#undef OF_THE_EXERCISE
#undef EARLIER_ON_BUDGET
#undef EARLIER_NATURE_IN_OWN_RANGE
#undef CARRIED_ALLOCATION
#undef CANCELLED_CARRIED
#undef EXTRA_EXPENSE
#undef PERIOD
#undef FORECAST
#undef DEDUCTIONS
#undef LIQUIDATED_IN_THE_EXERCISE
#undef JOURNAL_ROWS
#undef INDICATOR_NOW
#undef LEDGER_ROW
#undef LAW_DECREES
#undef CLIENT_IN_THE_RUN

// Where a field of the record table stands in a record where every field
// is written (-1: no such field).
struct Span {
    int offset = -1;
    int width = 0;
};

Span spanOf(const RecordLayout& layout, const std::function<bool(const RecordField&)>& which)
{
    int offset = 0;
    for (const RecordField& f : layout.fields()) {
        if (which(f))
            return {offset, f.width};
        offset += f.width;
    }
    return {};
}

// The first and last days of a file's period in `year`, and its place in
// the period list.
struct Days {
    QDate first;
    QDate last;
    int index;
    bool daily = false;
};

Days daysOf(RunMode mode, int year)
{
    switch (mode) {
    case RunMode::Budget: return {QDate(year, 1, 1), QDate(year, 1, 31), 1};
    case RunMode::January: return {QDate(year, 1, 1), QDate(year, 1, 31), 2};
    case RunMode::December: return {QDate(year, 12, 1), QDate(year, 12, 31), 13};
    case RunMode::Day: return {QDate(year, 3, 15), QDate(year, 3, 15), -1, true};
    case RunMode::March:
    case RunMode::OtherEntity:
    case RunMode::Consolidated: break;
    }
    return {QDate(year, 3, 1), QDate(year, 3, 31), 4};
}

// The run mode the files of March are checked in (setRunMode): one case at
// a time in a program.
RunMode g_mode = RunMode::March;
// Whether the run's entity is of another kind (read by setRunMode as the
// driver reads it).
bool g_otherKind = false;

Days daysOf(Period period, int year)
{
    switch (period) {
    case Period::Budget: return daysOf(RunMode::Budget, year);
    case Period::January: return daysOf(RunMode::January, year);
    case Period::December: return daysOf(RunMode::December, year);
    case Period::March: break;
    }
    return daysOf(g_mode, year);
}

// The run in a file's period while the file is written and checked; back
// in March afterwards, where the other files are checked.
class InPeriod {
public:
    InPeriod(ShapeRun& run, Period period) : m_run(run), m_period(period)
    {
        if (period == Period::March)
            return;
        setPeriod(run, daysOf(period, run.year()));
        // The log keeps one row per type and identifier: a writer checked in
        // two periods would find the row naming its movement already there.
        run.dm().resetErrorLog();
    }
    ~InPeriod()
    {
        if (m_period != Period::March)
            setPeriod(m_run, daysOf(Period::March, m_run.year()));
    }
    static void setPeriod(ShapeRun& run, const Days& d)
    {
        run.setPeriod(d.first, d.last, d.daily);
        if (!d.daily)
            run.dm().vars().setPeriodo(d.first, d.last, d.index);
    }
    InPeriod(const InPeriod&) = delete;
    InPeriod& operator=(const InPeriod&) = delete;

private:
    ShapeRun& m_run;
    Period m_period;
};

// Where `word` first stands in a statement outside every parenthesis and
// quoted text (the statement's own FROM or WHERE, not a sub-select's); -1
// where it does not.
qsizetype outermost(const QString& sql, QLatin1String word)
{
    int depth = 0;
    bool quoted = false;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar ch = sql.at(i);
        if (ch == u'\'')
            quoted = !quoted;
        else if (!quoted && ch == u'(')
            ++depth;
        else if (!quoted && ch == u')')
            --depth;
        else if (!quoted && depth == 0 && QStringView(sql).mid(i).startsWith(word))
            return i;
    }
    return -1;
}

} // namespace

void setRunMode(ShapeRun& run, RunMode mode)
{
    g_mode = mode;
    const RunEntities e = runEntities(mode);
    run.setConsolidated(e.consolidated);
    run.setCourtUnit(e.unit, e.entities);
    // The entity's kind, as the driver reads it before the first writer
    // (the chamber's, 1, sends the files of an entity of another kind).
    const DbValue kind = run.host().scalar(QStringLiteral("SELECT TIPO FROM TABEMPRESA WHERE EMPRESA = :E"),
                                           {{QStringLiteral("E"), DbValue(e.entities.front())}});
    g_otherKind = !kind.isNull() && kind.asString().trimmed() == QLatin1String("1");
    run.dm().vars().wEntidadeOutroTipo = g_otherKind;
    InPeriod::setPeriod(run, daysOf(mode, run.year()));
    run.dm().resetErrorLog();
}

const std::vector<RunMode>& allRunModes()
{
    static const std::vector<RunMode> modes{RunMode::March,    RunMode::Day,         RunMode::January,
                                            RunMode::December, RunMode::Budget,      RunMode::OtherEntity,
                                            RunMode::Consolidated};
    return modes;
}

RunEntities runEntities(RunMode mode)
{
    switch (mode) {
    case RunMode::OtherEntity: return {QStringLiteral("201002"), {2}, false};
    case RunMode::Consolidated: return {QStringLiteral("201001"), {1}, true};
    default: break;
    }
    return {QStringLiteral("201001"), {1}, false};
}

RunMode runMode()
{
    return g_mode;
}

QString runModeName(RunMode mode)
{
    switch (mode) {
    case RunMode::Day: return QStringLiteral("day");
    case RunMode::January: return QStringLiteral("January");
    case RunMode::December: return QStringLiteral("December");
    case RunMode::Budget: return QStringLiteral("budget");
    case RunMode::OtherEntity: return QStringLiteral("other entity");
    case RunMode::Consolidated: return QStringLiteral("consolidated");
    case RunMode::March: break;
    }
    return QString();
}

std::optional<RunMode> runModeNamed(const QString& name)
{
    for (const RunMode m : allRunModes())
        if (runModeName(m) == name)
            return m;
    return std::nullopt;
}

namespace {

// The stored columns of a host table, each with the type a copy of it
// declares and whether it holds an amount (a numeric with cents).
struct StoredColumn {
    QString name;
    QString type;
    bool amount = false;
};

std::vector<StoredColumn> storedColumnsOf(Connection& c, const QString& table)
{
    Query q(c, QStringLiteral("SELECT TRIM(R.RDB$FIELD_NAME), F.RDB$FIELD_TYPE, COALESCE(F.RDB$FIELD_SCALE, 0),"
                              " COALESCE(F.RDB$FIELD_PRECISION, 0), COALESCE(F.RDB$CHARACTER_LENGTH, F.RDB$FIELD_LENGTH),"
                              " COALESCE(F.RDB$FIELD_SUB_TYPE, 0) FROM RDB$RELATION_FIELDS R"
                              " JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE"
                              " WHERE R.RDB$RELATION_NAME = :T AND F.RDB$COMPUTED_BLR IS NULL"
                              " ORDER BY R.RDB$FIELD_POSITION"));
    q.setParam(QStringLiteral("T"), DbValue(table));
    std::vector<StoredColumn> cols;
    for (q.open(); !q.eof(); q.next()) {
        StoredColumn col;
        col.name = q.value(0).asString();
        const int type = q.value(1).asInt();
        const int scale = q.value(2).asInt();
        const int length = q.value(4).asInt();
        const int precision = q.value(3).asInt();
        const auto numeric = [&](int digits) {
            return QStringLiteral("NUMERIC(%1, %2)").arg(precision > 0 ? precision : digits).arg(-scale);
        };
        switch (type) {
        case 7: col.type = scale < 0 ? numeric(4) : QStringLiteral("SMALLINT"); break;
        case 8: col.type = scale < 0 ? numeric(9) : QStringLiteral("INTEGER"); break;
        case 16: col.type = scale < 0 ? numeric(18) : QStringLiteral("BIGINT"); break;
        case 10: col.type = QStringLiteral("FLOAT"); break;
        case 27: col.type = QStringLiteral("DOUBLE PRECISION"); break;
        case 12: col.type = QStringLiteral("DATE"); break;
        case 13: col.type = QStringLiteral("TIME"); break;
        case 35: col.type = QStringLiteral("TIMESTAMP"); break;
        case 23: col.type = QStringLiteral("BOOLEAN"); break;
        case 14: col.type = QStringLiteral("CHAR(%1)").arg(length); break;
        case 37: col.type = QStringLiteral("VARCHAR(%1)").arg(length); break;
        case 261: col.type = QStringLiteral("BLOB SUB_TYPE %1").arg(q.value(5).asInt()); break;
        default: continue; // a type no source reads
        }
        col.amount = scale < 0 && (type == 7 || type == 8 || type == 16);
        cols.push_back(col);
    }
    return cols;
}

const std::vector<StoredColumn>& cachedColumnsOf(Connection& c, const QString& table)
{
    static std::mutex lock;
    static std::map<QString, std::vector<StoredColumn>> known;
    const std::lock_guard<std::mutex> guard(lock);
    auto it = known.find(table);
    if (it == known.end())
        it = known.emplace(table, storedColumnsOf(c, table)).first;
    return it->second;
}

QString copyOf(const QString& table)
{
    return QStringLiteral("ZZ_M_") + table;
}

// What a source query reads through a copy is marked off in its text by
// these comments (columnsNamedBy leaves it out): every column of the table
// is named there, but a row that stays where it was is read there with its
// amounts as they stand, named again outside, and its other columns as the
// copy kept them.
#define ZZ_COPY_OPEN "/*ZZ_COPY{*/ "
#define ZZ_COPY_CLOSE " /*}ZZ_COPY*/"

// A source query read through the copies the prepared exercise kept: its
// movement table (after FROM) as the rows that exist now, each with its
// amounts as they stand and its other columns as they stood before the
// shape (a row added by the shape as it is); a parent table (after JOIN)
// as the copy alone.
QString rewrittenThroughCopies(Connection& c, const QString& sql, const QStringList& tables)
{
    QString out = sql;
    for (const QString& table : tables) {
        // A table the text does not name has nothing to read through.
        if (!out.contains(table))
            continue;
        // A table named under an alias NOW_... is read as it stands.
        const QRegularExpression ref(QStringLiteral("\\b(FROM|JOIN)\\s+%1\\s+(?!ON\\b|WHERE\\b|JOIN\\b|LEFT\\b|NOW_)(\\w+)")
                                         .arg(table));
        QString rewritten;
        qsizetype at = 0;
        auto matches = ref.globalMatch(out);
        while (matches.hasNext()) {
            const QRegularExpressionMatch m = matches.next();
            rewritten += out.mid(at, m.capturedStart() - at);
            const QString alias = m.captured(2);
            if (m.captured(1) == QLatin1String("JOIN")) {
                // The copy, and the rows the shape added as they are (a
                // commitment stored again with its liquidations and
                // payments: its movements are the host's, and a parent
                // read from the copy alone would leave them out of the
                // total).
                QStringList cols, added;
                for (const StoredColumn& col : cachedColumnsOf(c, copyOf(table))) {
                    if (col.name == QLatin1String("ZZ_K"))
                        continue;
                    cols << col.name;
                    const bool dated = col.type == QLatin1String("DATE") || col.type == QLatin1String("TIMESTAMP");
                    added << (dated ? QStringLiteral("CAST(L.%1 AS %2)").arg(col.name, col.type)
                                    : QStringLiteral("L.%1").arg(col.name));
                }
                rewritten += QStringLiteral("JOIN (" ZZ_COPY_OPEN "SELECT %1 FROM %2 UNION ALL SELECT %3 FROM %4 L WHERE NOT EXISTS"
                                            "(SELECT 1 FROM %2 Z WHERE Z.ZZ_K = L.RDB$DB_KEY)" ZZ_COPY_CLOSE ") %5")
                                 .arg(cols.join(QStringLiteral(", ")), copyOf(table), added.join(QStringLiteral(", ")),
                                      table, alias);
            } else {
                // The row itself (ZZ_ROW), for a check that reads it as it
                // stands now (movementsWhoseDate). The columns as the copy
                // declares them: a shape may have declared a date column a
                // timestamp since (a row it added is read at its day).
                QStringList cols{QStringLiteral("L.RDB$DB_KEY AS ZZ_ROW")};
                for (const StoredColumn& col : cachedColumnsOf(c, copyOf(table))) {
                    if (col.name == QLatin1String("ZZ_K"))
                        continue;
                    const bool dated = col.type == QLatin1String("DATE") || col.type == QLatin1String("TIMESTAMP");
                    const QString now = dated ? QStringLiteral("CAST(L.%1 AS %2)").arg(col.name, col.type)
                                              : QStringLiteral("L.%1").arg(col.name);
                    cols << (col.amount ? now : QStringLiteral("IIF(Z.ZZ_K IS NULL, %1, Z.%2) AS %2").arg(now, col.name));
                }
                rewritten += QStringLiteral("FROM (" ZZ_COPY_OPEN "SELECT %1 FROM %2 L LEFT JOIN %3 Z ON Z.ZZ_K = L.RDB$DB_KEY"
                                            ZZ_COPY_CLOSE ") %4")
                                 .arg(cols.join(QStringLiteral(", ")), table, copyOf(table), alias);
            }
            at = m.capturedEnd();
        }
        out = rewritten + out.mid(at);
    }
    return out;
}

// The text a source query reads through the copies depends only on the
// query, the tables and the copies' columns (each read once a program):
// made once a program. A case asks for the same few texts at every file,
// and making one compiles a pattern for every table.
QString throughCopies(Connection& c, const QString& sql, const QStringList& tables)
{
    static std::mutex lock;
    static QHash<QString, QString> made;
    const QString key = tables.join(u',') + u'\n' + sql;
    {
        const std::lock_guard<std::mutex> guard(lock);
        if (const auto it = made.constFind(key); it != made.constEnd())
            return *it;
    }
    QString out = rewrittenThroughCopies(c, sql, tables);
    const std::lock_guard<std::mutex> guard(lock);
    made.insert(key, out);
    return out;
}

// A key field that points at nothing: blank, or zeros only (a number, a
// unit or a year made from a NULL or a missing register row).
bool isEmptyKey(const QString& text)
{
    const QString t = text.trimmed();
    for (const QChar ch : t)
        if (ch != u'0')
            return false;
    return true;
}

// The key fields that name a movement or its place, which a NULL or a
// missing register row must never fill with zeros or blanks: the court
// unit, the budget unit, the commitment (and its year), the liquidation,
// the payment, the retention and the number reversed; the number of an
// extra-budget entry or a revenue entry. The key fields of a bank account
// are not among them: a cash account is written with bank, agency and
// number zero-filled, as the layouts ask.
bool namesAMovement(const QString& field)
{
    static const QRegularExpression names(
        QStringLiteral("^unidade$|unidade gestora|unidade orçamentária|"
                       "empenho|liquida|pagamento|estorn|número|numero|sequência|sequencial"),
        QRegularExpression::CaseInsensitiveOption);
    return names.match(field).hasMatch();
}

// A source's condition on the run's entities: "X.EMPRESA IN (:ENTITIES)";
// "X.EMPRESA IN (:ENTITIES_OF_ITS_KIND)" where the files send, in the run of
// an entity of another kind (the chamber), every entity of kinds 1 and 2
// (the budget, its updates, the forecast, the journal's budget entries).
const QRegularExpression& entitiesOfTheRun()
{
    static const QRegularExpression inRun(QStringLiteral("([\\w.]+) IN \\(:(ENTITIES(?:_OF_ITS_KIND)?)\\)"));
    return inRun;
}

// A source's text for the run mode's entities: :ENTITIES as one bound
// parameter per entity (ZE0, ZE1...), or, in the consolidated export, no
// condition on the entity at all (every entity is the run's, as the writers
// read them). `others`: the movements of the entities the run does not read
// instead (none in the consolidated export). Bound by bindSource.
QString forEntities(const QString& sql, bool others = false)
{
    const RunEntities e = runEntities(g_mode);
    QStringList names;
    for (std::size_t i = 0; i < e.entities.size(); ++i)
        names << QStringLiteral(":ZE%1").arg(i);
    QString text;
    qsizetype at = 0;
    for (auto it = entitiesOfTheRun().globalMatch(sql); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        text += sql.mid(at, m.capturedStart() - at);
        at = m.capturedEnd();
        if (e.consolidated) {
            text += others ? QStringLiteral("1 = 0") : QStringLiteral("1 = 1");
            continue;
        }
        const QString column = m.captured(1);
        QString in = QStringLiteral("%1 IN (%2)").arg(column, names.join(QStringLiteral(", ")));
        if (g_otherKind && m.captured(2) != QLatin1String("ENTITIES"))
            in = QStringLiteral("(%1 OR %2 IN (SELECT K.EMPRESA FROM TABEMPRESA K WHERE K.TIPO IN (1, 2)))").arg(in, column);
        text += others ? QStringLiteral("NOT (%1)").arg(in) : in;
    }
    return text + sql.mid(at);
}

// Binds what a source asks for: :DE and :ATE the first and last days of the
// period, :APOS the day after, :UNIT the run's court unit and the run's
// entities (forEntities).
void bindSource(Query& q, const Days& d)
{
    const auto set = [&q](const QString& name, const DbValue& v) {
        if (q.paramNames().contains(name))
            q.setParam(name, v);
    };
    set(QStringLiteral("DE"), DbValue(d.first));
    set(QStringLiteral("ATE"), DbValue(d.last));
    set(QStringLiteral("APOS"), DbValue(d.last.addDays(1)));
    const RunEntities e = runEntities(g_mode);
    set(QStringLiteral("UNIT"), DbValue(e.unit.toInt()));
    for (std::size_t i = 0; i < e.entities.size(); ++i)
        set(QStringLiteral("ZE%1").arg(i), DbValue(e.entities[i]));
}

// What the host's catalogue tells of its relations: its tables and views,
// what each view or procedure reads (tables, views, procedures), and the
// tables with a computed column.
struct Catalogue {
    QSet<QString> relations;
    std::map<QString, QSet<QString>> reads;
    QSet<QString> computed;
};

Catalogue catalogueOf(Connection& c)
{
    Catalogue k;
    {
        Query q(c, QStringLiteral("SELECT TRIM(RDB$RELATION_NAME), RDB$VIEW_BLR IS NULL FROM RDB$RELATIONS"
                                  " WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"));
        for (q.open(); !q.eof(); q.next())
            k.relations.insert(q.value(0).asString());
    }
    {
        Query q(c, QStringLiteral("SELECT TRIM(RDB$DEPENDENT_NAME), TRIM(RDB$DEPENDED_ON_NAME) FROM RDB$DEPENDENCIES"
                                  " WHERE RDB$DEPENDENT_TYPE IN (1, 5) AND RDB$DEPENDED_ON_TYPE IN (0, 1, 5)"));
        for (q.open(); !q.eof(); q.next())
            k.reads[q.value(0).asString()].insert(q.value(1).asString());
    }
    {
        Query q(c, QStringLiteral("SELECT DISTINCT TRIM(R.RDB$RELATION_NAME) FROM RDB$RELATION_FIELDS R"
                                  " JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE"
                                  " WHERE F.RDB$COMPUTED_BLR IS NOT NULL AND COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0"));
        for (q.open(); !q.eof(); q.next())
            k.computed.insert(q.value(0).asString());
    }
    return k;
}

// The names a statement holds: each run of ASCII letters, digits, '_' and
// '$' that starts with a letter or '_', in upper case. Scanned by hand: the
// statements read through the copies run to tens of thousands of
// characters, and the check reads each one's words several times.
QSet<QString> wordsOf(const QStringList& statements)
{
    const auto starts = [](char16_t ch) { return (ch >= u'A' && ch <= u'Z') || ch == u'_'; };
    const auto goesOn = [&starts](char16_t ch) { return starts(ch) || (ch >= u'0' && ch <= u'9') || ch == u'$'; };
    QSet<QString> named;
    for (const QString& statement : statements) {
        const QString text = statement.toUpper();
        const qsizetype n = text.size();
        for (qsizetype i = 0; i < n;) {
            if (!starts(text[i].unicode())) {
                ++i;
                continue;
            }
            qsizetype end = i + 1;
            while (end < n && goesOn(text[end].unicode()))
                ++end;
            named.insert(text.mid(i, end - i));
            i = end;
        }
    }
    return named;
}

// The tables the names read: those named, and those a view or procedure
// named reads, through the views and procedures it reads in turn.
QSet<QString> tablesOf(const Catalogue& k, const QSet<QString>& named)
{
    QSet<QString> tables;
    QSet<QString> seen;
    QStringList pending(named.begin(), named.end());
    while (!pending.isEmpty()) {
        const QString n = pending.takeLast();
        if (seen.contains(n))
            continue;
        seen.insert(n);
        if (k.relations.contains(n))
            tables.insert(n);
        if (const auto d = k.reads.find(n); d != k.reads.end())
            for (const QString& m : d->second)
                pending << m;
    }
    return tables;
}

QSet<QString> readWhole(const Catalogue& k, const QStringList& statements)
{
    // A select of every column ("SELECT *", "SELECT DISTINCT *", "T.*"):
    // each table the statement reads is read whole. COUNT(*) reads no
    // column.
    static const QRegularExpression star(
        QStringLiteral("(\\bSELECT(\\s+(DISTINCT|ALL|FIRST\\s+\\S+|SKIP\\s+\\S+))*\\s*\\*|,\\s*\\*|\\b\\w+\\.\\*)"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList starred;
    for (const QString& statement : statements)
        if (star.match(statement).hasMatch())
            starred << statement;
    QSet<QString> whole = tablesOf(k, wordsOf(starred));
    // What a procedure or a view reads, it reads whole here (its own
    // columns are not looked into).
    const QSet<QString> words = wordsOf(statements);
    QSet<QString> reached;
    for (const QString& n : words)
        if (k.reads.count(n))
            reached.insert(n);
    whole += tablesOf(k, reached);
    // A table with a computed column reads, through it, columns its text
    // does not name.
    const QSet<QString> read = tablesOf(k, words);
    for (const QString& t : k.computed)
        if (read.contains(t))
            whole.insert(t);
    return whole;
}

// What the case changed (CaseChanges), while the runner has told it and no
// writer of the case has written to the host since.
std::optional<CaseChanges> g_changes;

// What a statement of the check reads (tablesReadBy, tablesReadWhole,
// columnsNamedBy), once per year's catalogue and text.
struct Reads {
    QSet<QString> tables;
    QSet<QString> whole;
    QSet<QString> words;
};

const Reads& readsOf(ShapeRun& run, const QStringList& statements)
{
    static std::mutex lock;
    static std::map<std::pair<int, QString>, Reads> known;
    const QString key = statements.join(QStringLiteral("\n;\n"));
    {
        const std::lock_guard<std::mutex> guard(lock);
        if (const auto it = known.find({run.year(), key}); it != known.end())
            return it->second;
    }
    static std::map<int, Catalogue> catalogues;
    std::unique_lock<std::mutex> guard(lock);
    auto k = catalogues.find(run.year());
    if (k == catalogues.end()) {
        guard.unlock();
        Catalogue read = catalogueOf(run.host());
        guard.lock();
        k = catalogues.emplace(run.year(), std::move(read)).first;
    }
    Reads r{tablesOf(k->second, wordsOf(statements)), readWhole(k->second, statements), columnsNamedBy(statements)};
    return known.emplace(std::make_pair(run.year(), key), std::move(r)).first->second;
}

// Whether what the statements read is as on the prepared demo in this case:
// the case changed no table they read, or only columns of it they neither
// name nor read whole.
bool unchangedFor(const Reads& r)
{
    if (!g_changes)
        return false;
    for (const QString& t : g_changes->tables) {
        if (!r.tables.contains(t))
            continue;
        const auto c = g_changes->columns.find(t);
        if (c == g_changes->columns.end() || !c->second || r.whole.contains(t) || c->second->intersects(r.words))
            return false;
    }
    return true;
}

// The answers of the check's statements as on the prepared demo, by year,
// text and bound values: a case whose shape changed nothing a statement
// reads takes its answer from here instead of asking the engine again (the
// answer is the prepared demo's either way). An answer is kept only from a
// case that changed nothing its statement reads.
template <typename T>
T remembered(ShapeRun& run, const QString& key, const std::function<T(QStringList&)>& ask)
{
    static std::mutex lock;
    static std::map<std::pair<int, QString>, std::pair<QStringList, T>> answers;
    {
        const std::lock_guard<std::mutex> guard(lock);
        if (const auto it = answers.find({run.year(), key}); it != answers.end() && unchangedFor(readsOf(run, it->second.first)))
            return it->second.second;
    }
    QStringList statements;
    T answer = ask(statements);
    if (g_changes && !statements.isEmpty() && unchangedFor(readsOf(run, statements))) {
        const std::lock_guard<std::mutex> guard(lock);
        answers.emplace(std::make_pair(run.year(), key), std::make_pair(statements, answer));
    }
    return answer;
}

// The values bindSource binds, as part of a remembered answer's key.
QString boundText(const Days& d)
{
    const RunEntities e = runEntities(g_mode);
    QString text = QStringLiteral("|%1|%2|%3|%4").arg(d.first.toString(Qt::ISODate), d.last.toString(Qt::ISODate), e.unit)
                       .arg(g_otherKind ? 1 : 0);
    for (const int entity : e.entities)
        text += QStringLiteral("|%1").arg(entity);
    return text;
}

// The source total of a file (its first column, NULL as nothing), in
// cents, bound as bindSource says, for the run mode's entities.
qint64 sourceCents(ShapeRun& run, const MoneyFile& file)
{
    const Days d = daysOf(file.period, run.year());
    const QString sql = throughCopies(run.host(), forEntities(QString::fromLatin1(file.source)), sourceTables(run.host()));
    return remembered<qint64>(run, sql + boundText(d), [&](QStringList& statements) -> qint64 {
        statements << sql;
        Query q(run.host(), sql);
        bindSource(q, d);
        q.open();
        if (q.eof() || q.value(0).isNull())
            return 0;
        return q.value(0).asDecimal().rescaled(2).units();
    });
}

// The rows of a source total, each the movement the total counts: its
// table, its primary key (as the verification of undated movements gives
// it), the numbers an error row names it by and the amount the total
// counts for it. `now` is a condition on the movement's row as it stands
// now (alias ZZ_NOW), on top of the source's own (read through the
// copies); `entity` replaces entity 1 of the source (another entity's run
// reads the same classification for its own entity). None when the source
// is not the sum of one movement table's rows.
std::vector<SourceRow> rowsOf(ShapeRun& run, const QString& source, Period period, const QString& now,
                              bool otherEntities = false)
{
    static const QRegularExpression sum(QStringLiteral("^SELECT SUM\\((.*?)\\) FROM (\\w+) (\\w+) "));
    static const QRegularExpression despes(QStringLiteral("\\bJOIN DESPES (\\w+) "));
    if (otherEntities && !entitiesOfTheRun().match(source).hasMatch())
        return {};
    const QString text = forEntities(source, otherEntities);
    const QRegularExpressionMatch s = sum.match(text);
    if (!s.hasMatch())
        return {};
    const QString table = s.captured(2);
    const QString alias = s.captured(3);
    const QStringList keyColumns = primaryKeyOf(run.host(), table);
    if (keyColumns.isEmpty() || !sourceTables(run.host()).contains(table))
        return {};
    QStringList key;
    for (const QString& k : keyColumns)
        key << QStringLiteral("CAST(ZZ_NOW.%1 AS VARCHAR(40))").arg(k);
    // The numbers a writer names the movement by: its commitment's number
    // and key (the commitment joined, or the movement's own), its line, its
    // account, its own key (an extra-budget payment is numbered by it) and,
    // for a movement that names neither commitment number nor key, what
    // the share itself holds: its liquidation's number and its order (a
    // refusal of such a share can name nothing else).
    QStringList numbers;
    const QRegularExpressionMatch d = despes.match(text);
    if (d.hasMatch())
        numbers << QStringLiteral("CAST(%1.NEMPG AS VARCHAR(40))").arg(d.captured(1));
    for (const StoredColumn& col : cachedColumnsOf(run.host(), table))
        if (QStringList{QStringLiteral("NEMPG"), QStringLiteral("PKEMP"), QStringLiteral("FICHA"), QStringLiteral("CONTA"),
                        QStringLiteral("NUMSUB"), QStringLiteral("ORDPG")}
                .contains(col.name))
            numbers << QStringLiteral("CAST(%1.%2 AS VARCHAR(40))").arg(alias, col.name);
    numbers += key;
    QString sql = throughCopies(run.host(), text, sourceTables(run.host()));
    // The amount as the whole statement reads it: a part's (PART_AS_SENT)
    // reads its commitment's earlier parts through the copies too. Another
    // amount that reads a table of its own is no one movement's: the
    // statement below does not start with it, and no rows are told.
    const QString amount = s.captured(1).contains(QLatin1String(" P_ "))
                               ? throughCopies(run.host(), s.captured(1), sourceTables(run.host()))
                               : s.captured(1);
    const QString head = QStringLiteral("SELECT SUM(%1)").arg(amount);
    // The statement's own WHERE, not one of a table read through its copy.
    const qsizetype where = outermost(sql, QLatin1String(" WHERE "));
    if (!sql.startsWith(head) || where < 0)
        return {};
    sql = QStringLiteral("SELECT %1, %2, %3").arg(key.join(QStringLiteral(" || '|' || ")), amount, numbers.join(QStringLiteral(", ")))
          + sql.mid(head.size(), where - head.size())
          + QStringLiteral(" JOIN %1 ZZ_NOW ON ZZ_NOW.RDB$DB_KEY = %2.ZZ_ROW WHERE (%3) AND (").arg(table, alias, now)
          + sql.mid(where + 7) + u')';
    const Days days = daysOf(period, run.year());
    return remembered<std::vector<SourceRow>>(run, sql + boundText(days), [&](QStringList& statements) {
        statements << sql;
        Query q(run.host(), sql);
        bindSource(q, days);
        std::vector<SourceRow> found;
        for (q.open(); !q.eof(); q.next()) {
            SourceRow r{table, q.value(0).asString().trimmed(), {},
                        q.value(1).isNull() ? 0 : q.value(1).asDecimal().rescaled(2).units()};
            for (int i = 2; i < q.columnCount(); ++i)
                if (!q.value(i).isNull() && !q.value(i).asString().trimmed().isEmpty())
                    r.numbers << q.value(i).asString().trimmed();
            found.push_back(r);
        }
        return found;
    });
}

QString valueText(const DbValue& v);

// A source that reads a host procedure's rows, one a commitment still to
// pay ("FROM (SELECT DISTINCT * FROM CALCULA_APAGAR(:ATE)) Z JOIN DESPES A
// ON A.PKEMP = Z.PKEMP"): the procedure's name and the amount it adds
// (Z.APAGAR, Z.VADEM). None for any other source.
struct ProcedureSource {
    QString procedure;
    QString amount;
    QString day; // the parameter the procedure is called with
};
std::optional<ProcedureSource> procedureSourceOf(const QString& source)
{
    static const QRegularExpression form(QStringLiteral(
        "^SELECT SUM\\((Z\\.\\w+)\\) FROM \\(SELECT DISTINCT \\* FROM (\\w+)\\((:\\w+)\\)\\) Z (?:LEFT )?JOIN DESPES (\\w+)"
        " ON \\4\\.PKEMP = Z\\.PKEMP "));
    const QRegularExpressionMatch m = form.match(source);
    if (!m.hasMatch())
        return std::nullopt;
    return ProcedureSource{m.captured(2), m.captured(1), m.captured(3)};
}

// The rows of such a source's procedure, each as the commitment it is of
// (the procedure's PKEMP, a DESPES key: the host's procedure computes one
// row per commitment from it and its movements; its table the procedure's
// name), numbered by the commitment's number and key, with the amount the
// source adds, and the whole row the procedure gives (every column, as one
// text); read on `on` (the case's host, or the prepared demo beside it).
// Every row the procedure gives on the source's day, whatever the source's
// conditions: its file refuses the rows it cannot place (a row without its
// appropriation), which the source leaves to the classification.
using ProcedureRows = std::vector<std::pair<SourceRow, QString>>;
ProcedureRows procedureRowsOf(ShapeRun& run, Connection& on, const MoneyFile& file)
{
    const std::optional<ProcedureSource> p = procedureSourceOf(QString::fromLatin1(file.source));
    if (!p)
        return {};
    const QString sql = QStringLiteral("SELECT CAST(Z.PKEMP AS VARCHAR(40)), %1, CAST(A.NEMPG AS VARCHAR(40)), Z.* FROM"
                                       " (SELECT DISTINCT * FROM %2(%3)) Z LEFT JOIN DESPES A ON A.PKEMP = Z.PKEMP")
                            .arg(p->amount, p->procedure, p->day);
    const Days days = daysOf(file.period, run.year());
    const auto ask = [&](Connection& c) {
        Query q(c, sql);
        bindSource(q, days);
        ProcedureRows found;
        for (q.open(); !q.eof(); q.next()) {
            SourceRow r{p->procedure, q.value(0).asString().trimmed(), {},
                        q.value(1).isNull() ? 0 : q.value(1).asDecimal().rescaled(2).units()};
            for (int i : {0, 2})
                if (!q.value(i).isNull() && !q.value(i).asString().trimmed().isEmpty())
                    r.numbers << q.value(i).asString().trimmed();
            QStringList whole;
            for (int i = 3; i < q.columnCount(); ++i)
                whole << valueText(q.value(i));
            found.push_back({r, whole.join(u'\x1f')});
        }
        return found;
    };
    if (&on != &run.host()) {
        // The prepared demo's rows do not change: asked once per program.
        static std::mutex lock;
        static std::map<std::pair<int, QString>, ProcedureRows> prepared;
        const std::pair<int, QString> key{run.year(), sql + boundText(days)};
        {
            const std::lock_guard<std::mutex> guard(lock);
            if (const auto it = prepared.find(key); it != prepared.end())
                return it->second;
        }
        ProcedureRows rows = ask(on);
        const std::lock_guard<std::mutex> guard(lock);
        return prepared.emplace(key, std::move(rows)).first->second;
    }
    return remembered<ProcedureRows>(run, sql + boundText(days), [&](QStringList& statements) {
        statements << sql;
        return ask(run.host());
    });
}

// The movements of the source total whose own date (the column the source
// reads the period from, of its movement table) meets `condition` now (the
// column as %1). None when the source reads its period from another table
// or has none.
std::vector<SourceRow> movementsWhoseDate(ShapeRun& run, const MoneyFile& file, const QString& condition)
{
    static const QRegularExpression sum(QStringLiteral("^SELECT SUM\\((.*?)\\) FROM (\\w+) (\\w+) "));
    static const QRegularExpression inPeriod(QStringLiteral("\\b(\\w+)\\.(\\w+) >= :DE AND \\1\\.\\2 < :APOS"));
    const QString source = QString::fromLatin1(file.source);
    const QRegularExpressionMatch s = sum.match(source);
    const QRegularExpressionMatch p = inPeriod.match(source);
    if (!s.hasMatch() || !p.hasMatch() || p.captured(1) != s.captured(3))
        return {};
    return rowsOf(run, source, file.period, condition.arg(QStringLiteral("ZZ_NOW.") + p.captured(2)));
}

// The condition (on the movement's row as it stands, ZZ_NOW, its date as
// %1) under which a movement of the file's source is the history of a
// commitment of an earlier exercise: dated before the exercise, and its
// commitment (the row a commitment row points at, else the row itself; a
// liquidation's, payment's or retention's PKEMP) of an earlier exercise by
// its date as it stands (a date not recorded: by whether its
// appropriation is registered). A row that points at a commitment missing
// from its register is the exercise's. Empty for a source of no
// commitment's movements.
QString historyOf(const MoneyFile& file, int year)
{
    static const QRegularExpression sum(QStringLiteral("^SELECT SUM\\((.*?)\\) FROM (\\w+) (\\w+) "));
    const QString table = sum.match(QString::fromLatin1(file.source)).captured(2);
    const QString earlier = QStringLiteral("EXISTS (SELECT 1 FROM DESPES H LEFT JOIN DESDIS HB ON HB.FICHA = H.FICHA"
                                           " WHERE H.PKEMP = ZZ_NOW.%1 AND COALESCE(EXTRACT(YEAR FROM H.DATAE),"
                                           " IIF(HB.FICHA IS NULL, 0, 9999)) < %2)");
    // The date stays %1, for movementsWhoseDate.
    const QString before = QStringLiteral("%1 < '") + QString::number(year) + QStringLiteral("-01-01' AND ");
    if (table == QLatin1String("DESPES"))
        return before + QStringLiteral("(ZZ_NOW.PKEMPA IS NULL OR %1)").arg(earlier.arg(QStringLiteral("PKEMPA")).arg(year));
    if (table == QLatin1String("DESSUB") || table == QLatin1String("RATEIO_PAGAMENTO") || table == QLatin1String("RECEIT"))
        return before + earlier.arg(QStringLiteral("PKEMP")).arg(year);
    return QString();
}

// The movements of the period that the source places in another file of
// the year's set, or in another entity's run of any of them: those a
// refusal may name beside its own when the register that tells the files
// (or the entities) apart is gone.
std::vector<SourceRow> othersMovements(ShapeRun& run, const MoneyFile& file)
{
    std::vector<SourceRow> rows;
    QSet<QString> seen;
    const auto add = [&](const MoneyFile& f, bool otherEntities) {
        const QString source = QString::fromLatin1(f.source);
        if (f.period != file.period || seen.contains(source + QString::number(otherEntities)))
            return;
        seen.insert(source + QString::number(otherEntities));
        for (SourceRow& r : rowsOf(run, source, f.period, QStringLiteral("1 = 1"), otherEntities))
            rows.push_back(std::move(r));
    };
    for (const MoneyFile* f : moneyFilesOf(run.year())) {
        if (QLatin1String(f->writer) != QLatin1String(file.writer))
            add(*f, false);
        add(*f, true);
    }
    return rows;
}

qint64 cents(const QString& text)
{
    QString t = text.trimmed();
    t.replace(u',', u'.');
    const std::optional<Decimal> d = Decimal::parse(t);
    return d ? d->rescaled(2).units() : 0;
}

} // namespace

std::map<QString, QStringList> rowsReadBy(ShapeRun& run, const MoneyFile& file, RunMode mode)
{
    static const QRegularExpression sum(QStringLiteral("^SELECT SUM\\((.*?)\\) FROM (\\w+) (\\w+) "));
    static const QRegularExpression ref(
        QStringLiteral("\\b(FROM|JOIN)\\s+(\\w+)\\s+(?!ON\\b|WHERE\\b|JOIN\\b|LEFT\\b)(\\w+)"));
    static const QRegularExpression copies(QStringLiteral("\\bZZ_(DESDIS|RECDIS|RECTAB|DESCON|TABEMPRESA)\\b"));
    std::map<QString, QStringList> places;
    const RunMode current = g_mode;
    g_mode = mode;
    // The registers themselves where the source reads their copies (the
    // same rows on the prepared exercise).
    QString sql = forEntities(QString::fromLatin1(file.source));
    sql.replace(copies, QStringLiteral("\\1"));
    const QRegularExpressionMatch s = sum.match(sql);
    if (s.hasMatch()) {
        const QString body = sql.mid(s.capturedStart(2) - 5); // from its FROM
        for (auto it = ref.globalMatch(body); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const QString table = m.captured(2);
            if (table.startsWith(QLatin1String("ZZ_")) || !primaryKeyOf(run.host(), table).size())
                continue;
            try {
                Query q(run.host(), QStringLiteral("SELECT P.N FROM (SELECT ROW_NUMBER() OVER (ORDER BY RDB$DB_KEY) AS N,"
                                                   " RDB$DB_KEY AS K FROM %1) P WHERE P.K IN (SELECT %2.RDB$DB_KEY %3)"
                                                   " ORDER BY P.N")
                                        .arg(table, m.captured(3), body));
                bindSource(q, daysOf(file.period, run.year()));
                QStringList& mine = places[table];
                for (q.open(); !q.eof(); q.next())
                    mine << QStringLiteral("#%1").arg(q.value(0).asInt());
                mine.removeDuplicates();
            } catch (const std::exception&) {
                // A table of a query nested in the source: not one whose
                // rows the sum counts.
            }
        }
    }
    g_mode = current;
    return places;
}

const std::vector<MoneyFile>& moneyFiles()
{
    return kFiles;
}

std::vector<const MoneyFile*> moneyFilesOf(int year)
{
    std::vector<const MoneyFile*> files;
    for (const MoneyFile& f : kFiles)
        if (year >= f.from && year <= f.to && WriterRegistry::instance().contains(year, QString::fromLatin1(f.writer)))
            files.push_back(&f);
    return files;
}

QStringList sourceTables(Connection& c)
{
    static std::mutex lock;
    static QStringList known;
    static bool done = false;
    const std::lock_guard<std::mutex> guard(lock);
    if (done)
        return known;
    QSet<QString> words;
    static const QRegularExpression word(QStringLiteral("[A-Z_][A-Z0-9_$]*"));
    for (const MoneyFile& f : kFiles) {
        auto it = word.globalMatch(QString::fromLatin1(f.source));
        while (it.hasNext())
            words.insert(it.next().captured());
    }
    Query q(c, QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"
                              " AND RDB$VIEW_BLR IS NULL ORDER BY 1"));
    for (q.open(); !q.eof(); q.next()) {
        const QString t = q.value(0).asString();
        if (words.contains(t) && !t.startsWith(QLatin1String("ZZ_")))
            known << t;
    }
    done = true;
    return known;
}

void snapshotSourceTables(Connection& c)
{
    for (const QString& table : sourceTables(c)) {
        QStringList defs{QStringLiteral("ZZ_K CHAR(8) CHARACTER SET OCTETS")};
        QStringList names;
        for (const StoredColumn& col : cachedColumnsOf(c, table)) {
            defs << col.name + u' ' + col.type;
            names << col.name;
        }
        c.executeRaw(QStringLiteral("CREATE TABLE %1 (%2)").arg(copyOf(table), defs.join(QStringLiteral(", "))));
        c.executeRaw(QStringLiteral("INSERT INTO %1 (ZZ_K, %2) SELECT RDB$DB_KEY, %2 FROM %3")
                         .arg(copyOf(table), names.join(QStringLiteral(", ")), table));
    }
}

QByteArray sourceVersion()
{
    QByteArray v("copies by row key, v1\n");
    for (const MoneyFile& f : kFiles)
        v += QByteArray(f.source) + '\n';
    return v;
}

QSet<QString> tablesReadBy(Connection& c, const QStringList& statements)
{
    return tablesOf(catalogueOf(c), wordsOf(statements));
}

void setCaseChanges(std::optional<CaseChanges> changes)
{
    g_changes = std::move(changes);
}

QSet<QString> columnsNamedBy(const QStringList& statements)
{
    static const QRegularExpression copies(QStringLiteral("/\\*ZZ_COPY\\{\\*/.*?/\\*\\}ZZ_COPY\\*/"),
                                           QRegularExpression::DotMatchesEverythingOption);
    QStringList outside;
    for (const QString& statement : statements) {
        QString text = statement;
        text.replace(copies, QStringLiteral(" "));
        outside << text;
    }
    return wordsOf(outside);
}

QSet<QString> tablesReadWhole(Connection& c, const QStringList& statements)
{
    return readWhole(catalogueOf(c), statements);
}

QHash<QString, QString> tableWrites(Connection& c)
{
    // A table only read has no writes: it reads as one never touched.
    QHash<QString, QString> counts;
    Query q(c, QStringLiteral("SELECT TRIM(T.MON$TABLE_NAME), R.MON$RECORD_INSERTS, R.MON$RECORD_UPDATES,"
                              " R.MON$RECORD_DELETES FROM MON$TABLE_STATS T JOIN MON$RECORD_STATS R"
                              " ON R.MON$STAT_ID = T.MON$RECORD_STAT_ID WHERE T.MON$STAT_GROUP = 0"));
    for (q.open(); !q.eof(); q.next())
        counts[q.value(0).asString()] =
            QStringLiteral("%1/%2/%3").arg(q.value(1).asString(), q.value(2).asString(), q.value(3).asString());
    // A column's type changed with no row written still changes what is
    // read: the layout's version counts too.
    QHash<QString, QString> writes;
    Query f(c, QStringLiteral("SELECT TRIM(RDB$RELATION_NAME), RDB$FORMAT FROM RDB$RELATIONS"
                              " WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"));
    for (f.open(); !f.eof(); f.next())
        writes[f.value(0).asString()] = counts.value(f.value(0).asString(), QStringLiteral("0/0/0"))
                                        + QStringLiteral(" format ") + f.value(1).asString();
    return writes;
}

QSet<QString> changedTables(const QHash<QString, QString>& before, const QHash<QString, QString>& after)
{
    QSet<QString> changed;
    for (auto it = after.begin(); it != after.end(); ++it)
        if (!it.key().startsWith(QLatin1String("RDB$")) && !it.key().startsWith(QLatin1String("MON$"))
            && before.value(it.key()) != it.value())
            changed.insert(it.key());
    for (auto it = before.begin(); it != before.end(); ++it)
        if (!after.contains(it.key()))
            changed.insert(it.key());
    return changed;
}

QString recordSourceText(ShapeRun& run, const MoneyFile& file)
{
    const InPeriod period(run, file.period);
    try {
        return WriterRegistry::instance().make(run.dm(), QString::fromLatin1(file.writer))->recordSource().sql;
    } catch (const std::exception&) {
        return QString();
    }
}

QStringList statementsOf(ShapeRun& run, const MoneyFile& file)
{
    QStringList statements;
    const auto earlier = statement_log::setObserver([&statements](const QString& sql) { statements << sql; });
    {
        const InPeriod period(run, file.period);
        run.dm().resetErrorLog();
        for (const char* w : {file.first, file.writer}) {
            if (!w)
                continue;
            try {
                run.run(QString::fromLatin1(w));
            } catch (const std::exception&) {
                // What it prepared up to there is what it reads.
            }
        }
    }
    statement_log::setObserver(earlier);
    return statements;
}

namespace {

// What the writer's record source returns now, as one digest (the run in
// the file's period already).
QByteArray digestOfSource(ShapeRun& run, const MoneyFile& file)
{
    SqlText source;
    try {
        const auto w = WriterRegistry::instance().make(run.dm(), QString::fromLatin1(file.writer));
        source = w->recordSource();
    } catch (const std::exception& e) {
        return QCryptographicHash::hash(QByteArray("stopped: ") + e.what(), QCryptographicHash::Sha1);
    }
    QString key = source.sql;
    for (const auto& [name, value] : source.params)
        key += QStringLiteral("|%1=%2").arg(name, value.isNull() ? QStringLiteral("<NULL>") : value.asString());
    return remembered<QByteArray>(run, key, [&](QStringList& statements) {
        statements << source.sql;
        QCryptographicHash h(QCryptographicHash::Sha1);
        try {
            Query q(run.host(), source.sql);
            q.setParams(source.params);
            for (q.open(); !q.eof(); q.next()) {
                for (int i = 0; i < q.columnCount(); ++i)
                    h.addData((q.value(i).isNull() ? QStringLiteral("<NULL>") : q.value(i).asString()).toUtf8() + '|');
                h.addData("\n");
            }
        } catch (const std::exception& e) {
            // Not an answer of the prepared demo's to keep.
            statements.clear();
            h.addData(QByteArray("stopped: ") + e.what());
        }
        return h.result();
    });
}

} // namespace

QByteArray readDigest(ShapeRun& run, const MoneyFile& file)
{
    const InPeriod period(run, file.period);
    if (file.first) {
        try {
            run.run(QString::fromLatin1(file.first));
        } catch (const std::exception& e) {
            return QByteArray("first stopped: ") + e.what();
        }
    }
    return digestOfSource(run, file);
}

QString money(qint64 cents)
{
    const Decimal d(cents, 2);
    QString digits = Decimal(cents < 0 ? -cents : cents, 2).toString(2, u',');
    const qsizetype comma = digits.indexOf(u',');
    for (qsizetype i = comma - 3; i > 0; i -= 3)
        digits.insert(i, u'.');
    return (cents < 0 ? QStringLiteral("-R$ ") : QStringLiteral("R$ ")) + digits;
}

namespace {

// The numbers of a text (an error row's id, a movement's number), without
// leading zeros.
QSet<QString> numbersIn(const QString& text)
{
    static const QRegularExpression digits(QStringLiteral("\\d+"));
    QSet<QString> found;
    for (auto it = digits.globalMatch(text); it.hasNext();) {
        QString n = it.next().captured();
        while (n.size() > 1 && n.startsWith(u'0'))
            n.remove(0, 1);
        found.insert(n);
    }
    return found;
}

// The first unused row of `rows` the error row names: the same amount
// (without sign) and a number of the row among the id's. Else several
// unused rows of one table it names by a number of three digits or more
// (its commitment), each movement once, that add up to its amount: a row
// of the log names together the movements its id cannot tell apart (a
// commitment's retentions of one type), with the sum of their amounts.
int matching(const NamedAmount& n, const std::vector<SourceRow>& rows, std::vector<bool>& used)
{
    const QSet<QString> id = numbersIn(n.id);
    const qint64 amount = n.cents < 0 ? -n.cents : n.cents;
    const auto names = [&id](const SourceRow& r, qsizetype shortest) {
        for (const QString& number : r.numbers)
            for (const QString& n : numbersIn(number))
                // A record's number may hold the commitment's followed by
                // its own ("80011": commitment 8001, payment 1).
                if (n.size() >= shortest && std::any_of(id.begin(), id.end(), [&n](const QString& t) {
                        return t == n || (n.size() >= 3 && t.startsWith(n));
                    }))
                    return true;
        return false;
    };
    const auto abs = [](qint64 c) { return c < 0 ? -c : c; };
    // A movement read by two files is two rows: both are used at once.
    const auto use = [&rows, &used](std::size_t i) {
        for (std::size_t j = 0; j < rows.size(); ++j)
            if (rows[j].table == rows[i].table && rows[j].key == rows[i].key)
                used[j] = true;
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!used[i] && abs(rows[i].cents) == amount && names(rows[i], 1)) {
            use(i);
            return static_cast<int>(i);
        }
    }
    // The movements of one table (a commitment's payments are no retentions
    // of it).
    std::map<QString, std::vector<std::size_t>> groups;
    QSet<QString> movements;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const SourceRow& r = rows[i];
        if (used[i] || movements.contains(r.table + u'|' + r.key) || !names(r, 3))
            continue;
        movements.insert(r.table + u'|' + r.key);
        groups[r.table].push_back(i);
    }
    // Some of them: the first set of two or more that adds up (a table's
    // movements of one commitment in a period are few).
    for (const auto& [table, group] : groups) {
        if (group.size() < 2 || group.size() > 16)
            continue;
        for (unsigned set = 1; set < (1u << group.size()); ++set) {
            if ((set & (set - 1)) == 0)
                continue; // one movement alone did not match above
            qint64 sum = 0;
            for (std::size_t k = 0; k < group.size(); ++k)
                if (set & (1u << k))
                    sum += abs(rows[group[k]].cents);
            if (sum != amount)
                continue;
            int first = -1;
            for (std::size_t k = 0; k < group.size(); ++k) {
                if (!(set & (1u << k)))
                    continue;
                use(group[k]);
                if (first < 0)
                    first = static_cast<int>(group[k]);
            }
            return first;
        }
    }
    return -1;
}

} // namespace

Tracing traceNamed(bool refused, qint64 fileCents, qint64 sourceCents, const std::vector<NamedAmount>& named,
                   const std::function<std::vector<SourceRow>()>& ownRows,
                   const std::function<std::vector<SourceRow>()>& otherRows)
{
    Tracing t;
    for (const NamedAmount& n : named)
        t.own += n.cents;
    t.holds = fileCents + t.own == sourceCents;
    if (t.holds || !refused || named.empty())
        return t;
    std::vector<SourceRow> own = ownRows();
    const std::vector<SourceRow> others = otherRows();
    // A movement row of the file's own may be another file's too (a
    // retention is an extra-budget entry as well), where it is read with
    // more of the numbers a writer names it by: its own matches by them.
    for (SourceRow& o : own)
        for (const SourceRow& r : others)
            if (r.table == o.table && r.key == o.key)
                o.numbers += r.numbers;
    std::vector<bool> ownUsed(own.size(), false);
    std::vector<bool> otherUsed(others.size(), false);
    Tracing split;
    for (const NamedAmount& n : named) {
        // One of the file's own movements first: a refusal of its own is
        // never taken for another file's.
        if (matching(n, own, ownUsed) >= 0) {
            split.own += n.cents;
        } else if (const int j = matching(n, others, otherUsed); j >= 0) {
            // Never the same row as one of the file's own.
            const SourceRow& r = others[static_cast<std::size_t>(j)];
            const bool mine = std::any_of(own.begin(), own.end(), [&r](const SourceRow& o) {
                return o.table == r.table && o.key == r.key;
            });
            (mine ? split.own : split.beyond) += n.cents;
        } else {
            split.own += n.cents;
            split.untraced << QStringLiteral("%1 %2").arg(n.id.left(40).trimmed(), money(n.cents));
        }
    }
    split.holds = split.beyond != 0 && fileCents + split.own == sourceCents;
    if (!split.holds)
        t.untraced = split.untraced;
    return split.holds ? split : t;
}

QString FileCheck::seen() const
{
    QString s = QStringLiteral("\"%1\": %2 written, %3 named, movements %4")
                    .arg(status, money(fileCents), money(namedCents), money(sourceCents));
    if (pointedCents != 0)
        s += QStringLiteral(", %1 pointed to another file's row").arg(money(pointedCents));
    if (!kind.isEmpty() && kind != QLatin1String("sum"))
        s += QStringLiteral("; ") + kind;
    return s;
}

namespace {
void judge(FileCheck& c);
} // namespace

// Runs a writer and tells whether it prepared any statement that is not a
// query (it may have written to the host: what the run read before is read
// again).
bool runWriter(ShapeRun& run, const QString& writer, QStringList* lines = nullptr)
{
    bool writes = false;
    std::function<void(const QString&)> earlier;
    earlier = statement_log::setObserver([&writes, &earlier](const QString& sql) {
        static const QRegularExpression query(QStringLiteral("^\\s*(SELECT|WITH)\\b"),
                                              QRegularExpression::CaseInsensitiveOption);
        if (!query.match(sql).hasMatch())
            writes = true;
        if (earlier)
            earlier(sql);
    });
    try {
        QStringList written = run.run(writer);
        if (lines)
            *lines = std::move(written);
    } catch (...) {
        statement_log::setObserver(earlier);
        throw;
    }
    statement_log::setObserver(earlier);
    // What the writer wrote is no change the runner told of.
    if (writes)
        g_changes.reset();
    return writes;
}

FileCheck checkFile(ShapeRun& run, const MoneyFile& file, RunRows* rows)
{
    const clock::Phase checking("check: the rest");
    FileCheck c;
    c.writer = QString::fromLatin1(file.writer);
    if (file.onlyField)
        c.only = QStringLiteral("%1 %2").arg(QString::fromLatin1(file.onlyField), QString::fromLatin1(file.onlyValue));
    if (file.period == Period::January)
        c.period = QStringLiteral("January");
    else if (file.period == Period::December)
        c.period = QStringLiteral("December");
    else if (file.period == Period::Budget)
        c.period = QStringLiteral("budget");
    const InPeriod period(run, file.period);
    QStringList lines;
    c.fileName = run.fileName(c.writer);
    // The log keeps one row of a kind: a writer run again on the same run
    // (a file checked one side at a time) logs nothing new unless the log
    // starts empty. A file that continues a run (the files of a case, in
    // their order) keeps the rows of the files before it, as the user's run
    // does: the amount of a movement they refused too is named there, and
    // its row here points to them.
    const bool continues = rows && !rows->writers.contains(c.writer) && !file.first
                           && rows->period == static_cast<int>(file.period);
    if (!continues) {
        run.dm().resetErrorLog();
        if (rows) {
            ++rows->log;
            rows->writers.clear();
            rows->period = static_cast<int>(file.period);
        }
    }
    if (rows) {
        rows->writers.insert(c.writer);
        c.log = rows->log;
    }
    if (file.first) {
        const clock::Phase writing(file.first);
        try {
            if (runWriter(run, QString::fromLatin1(file.first)) && rows) {
                rows->undated.reset();
                rows->outside.reset();
            }
        } catch (const std::exception& e) {
            c.kind = QStringLiteral("stopped");
            c.error = QStringLiteral("%1, run first, stopped: %2").arg(QString::fromLatin1(file.first), QString::fromUtf8(e.what()));
            return c;
        }
    }
    // What the writer reads, as it reads it (after the writer run first).
    {
        const clock::Phase reading("check: record source digest");
        c.digest = digestOfSource(run, file);
    }
    const std::size_t errorsBefore = run.errors().size();
    QDir(run.refusedFolder()).removeRecursively();
    QDir().mkpath(run.refusedFolder());
    try {
        const clock::Phase writing(file.writer);
        if (runWriter(run, c.writer, &lines) && rows) {
            rows->undated.reset();
            rows->outside.reset();
        }
    } catch (const std::exception& e) {
        c.kind = QStringLiteral("stopped");
        c.error = QStringLiteral("the writer stopped: ") + QString::fromUtf8(e.what());
        return c;
    }
    const StatusRow* status = run.statusRow(c.writer);
    if (!status) {
        c.kind = c.error = QStringLiteral("no status row");
        return c;
    }
    c.status = statusCaption(status->state);
    std::optional<clock::Phase> totals;
    totals.emplace("check: source total and dates");
    c.sourceCents = sourceCents(run, file);
    // The source reads a movement's date as the exercise held it before the
    // shape. One the shape moved to another day of the exercise (the last
    // second of its month, from the day a day run checks) is in that day's
    // run, as the user sees it, not in this one.
    for (const SourceRow& r :
         movementsWhoseDate(run, file, QStringLiteral("NOT (%1 >= :DE AND %1 < :APOS) AND EXTRACT(YEAR FROM %1) = ")
                                           + QString::number(run.year())))
        c.sourceCents -= r.cents;
    // One the shape dated before the exercise, of a commitment of an
    // earlier exercise (as the commitment stands), is that commitment's
    // history: a movement of the exercise it is dated in, which this
    // exercise keeps to carry the commitment over and sends in no run of
    // its own (the verification of dates outside the exercise leaves it
    // out, by the same rule).
    if (const QString history = historyOf(file, run.year()); !history.isEmpty())
        for (const SourceRow& r : movementsWhoseDate(run, file, history))
            c.sourceCents -= r.cents;
    // What the error rows of this writer keep out of the file, as the user
    // gets them: LOG_ERROS.XML as the run saves it, read back, each row's
    // amount read from its text (ErrorLog::amountIn), never from memory.
    totals.reset();
    std::optional<clock::Phase> logging;
    logging.emplace("check: error log saved and read");
    run.dm().errorLog().save();
    ErrorLog written;
    written.setFilePath(run.dm().errorLog().filePath());
    try {
        written.load();
    } catch (const std::exception& e) {
        c.kind = QStringLiteral("log");
        c.error = QStringLiteral("LOG_ERROS.XML cannot be read back: ") + QString::fromUtf8(e.what());
        return c;
    }
    if (written.rows().size() != run.errors().size()) {
        c.kind = QStringLiteral("log");
        c.error = QStringLiteral("LOG_ERROS.XML holds %1 rows, the run logged %2")
                      .arg(written.rows().size())
                      .arg(run.errors().size());
        return c;
    }
    logging.reset();
    std::vector<NamedAmount> named;
    struct Pointing {
        QString id;
        QString erro;
        QString to;
    };
    std::vector<Pointing> pointing;
    for (std::size_t i = errorsBefore; i < written.rows().size(); ++i) {
        const ErrorLogRow& e = written.rows()[i];
        ++c.errorRows;
        if (c.errorSample.size() < 2)
            c.errorSample << QStringLiteral("%1: %2").arg(e.id, e.erro.left(140));
        // A row that points to another file's for a movement it refuses
        // names no amount for it: the file it points to does.
        for (const QString& to : ErrorLog::pointersIn(e.erro))
            pointing.push_back({e.id, e.erro, to});
        if (!e.valor) {
            if (ErrorLog::pointersIn(e.erro).isEmpty())
                ++c.unnamedRows;
            else
                ++c.pointingRows;
            continue;
        }
        if (rows)
            rows->named.push_back({c.fileName, causesOf(e.erro), e.valor->rescaled(2).units(), c.log});
        {
            const qint64 whole = e.valor->rescaled(2).units();
            c.refusals.push_back({e.id + u' ' + e.erro, whole < 0 ? -whole : whole});
        }
        // The amount kept out is said once, by the log's form: the
        // writer's own words before it never name it again.
        {
            const Decimal whole = e.valor->isNegative() ? -*e.valor : *e.valor;
            const QString own = e.erro.left(e.erro.lastIndexOf(QStringLiteral("; VALOR FORA DO ARQUIVO: ")));
            if (own.contains(funcoes_tce::ValorEmReais(whole)))
                c.amountTwice << QStringLiteral("%1: %2").arg(e.id, e.erro);
        }
        const qint64 v = e.valor->rescaled(2).units();
        if (file.namedSide != 0 && (v < 0 ? -1 : 1) != file.namedSide)
            continue;
        c.namedCents += file.signedAmounts ? v : (v < 0 ? -v : v);
        // The row names its movement in its id, or in its text where the
        // id cannot (a liquidation whose commitment is missing).
        named.push_back({e.id + u' ' + e.erro, file.signedAmounts ? v : (v < 0 ? -v : v)});
    }
    // A movement whose date is NULL is in no period and so in no file: the
    // run's verification names it with its amount (V007); one dated outside
    // the exercise is in no run of it, and the verification names it too
    // (V008). It counts as named only when the verification truly names that
    // row with that amount.
    {
        const auto countNamed = [&](const std::vector<SourceRow>& rows, const std::vector<MovementInNoRun>& named) {
            for (const SourceRow& u : rows) {
                const auto it = std::find_if(named.begin(), named.end(), [&u](const MovementInNoRun& m) {
                    const qint64 v = m.valor.rescaled(2).units();
                    return QLatin1String(m.table) == u.table && m.key == u.key
                           && (u.cents == 0 || v == u.cents || v == -u.cents);
                });
                if (it == named.end())
                    continue;
                ++c.undatedNamed;
                c.namedCents += u.cents;
            }
        };
        // The verifications of the entity typed (the run's first), or of
        // every entity in the consolidated export, which sends them all.
        // They read every movement table, but count here only for the
        // file's own movements, which its source reads: they are no table
        // the file reads to whoever watches the statements (a case runs a
        // file only when the shape wrote a table the file reads).
        const RunEntities e = runEntities(g_mode);
        const std::optional<int> entity = e.consolidated ? std::nullopt : std::optional<int>(e.entities.front());
        const clock::Phase verifying("check: undated and outside verifications");
        const auto watching = statement_log::setObserver(nullptr);
        std::optional<std::vector<MovementInNoRun>> ofThisFile[2];
        std::optional<std::vector<MovementInNoRun>>& undatedRead = rows ? rows->undated : ofThisFile[0];
        std::optional<std::vector<MovementInNoRun>>& outsideRead = rows ? rows->outside : ofThisFile[1];
        // Asked of the engine again only where the case changed what they
        // read (remembered): their statements, watched here alone.
        const auto verification = [&](const QString& name, const std::function<std::vector<MovementInNoRun>()>& read) {
            return remembered<std::vector<MovementInNoRun>>(
                run, QStringLiteral("%1|%2|%3").arg(name).arg(entity ? *entity : -1).arg(static_cast<int>(g_mode)),
                [&](QStringList& statements) {
                    statement_log::setObserver([&statements](const QString& sql) { statements << sql; });
                    std::vector<MovementInNoRun> rows;
                    try {
                        rows = read();
                    } catch (...) {
                        statement_log::setObserver(nullptr);
                        throw;
                    }
                    statement_log::setObserver(nullptr);
                    return rows;
                });
        };
        if (!undatedRead)
            undatedRead = verification(QStringLiteral("V007"), [&] { return movementsWithoutDate(run.host(), entity); });
        if (!outsideRead)
            outsideRead = verification(QStringLiteral("V008"),
                                       [&] { return movementsOutsideExercise(run.host(), entity, run.year()); });
        const std::vector<MovementInNoRun>& undated = *undatedRead;
        const std::vector<MovementInNoRun>& outside = *outsideRead;
        statement_log::setObserver(watching);
        countNamed(movementsWhoseDate(run, file, QStringLiteral("%1 IS NULL")), undated);
        countNamed(movementsWhoseDate(run, file, QStringLiteral("EXTRACT(YEAR FROM %1) <> ") + QString::number(run.year())),
                   outside);
    }
    const bool refused = status->state == TStatusArquivo::stDadosIncorretos;
    if (refused) {
        if (c.errorRows == 0) {
            c.kind = c.error = QStringLiteral("refused without an error row");
            return c;
        }
        // Refused: added up as the run wrote it before deleting it.
        const QString kept = run.refusedFolder() + QFileInfo(run.path(c.writer)).fileName();
        if (!QFile::exists(kept)) {
            c.kind = c.error = QStringLiteral("refused, and the file it wrote was not kept for the check");
            return c;
        }
        lines = gentest::crlfRecordsOf(gentest::fileBytes(kept));
    } else if (status->state != TStatusArquivo::stGeradoComSucesso && status->state != TStatusArquivo::stNenhumaInformacao) {
        c.kind = c.error = QStringLiteral("ends \"%1\"").arg(c.status);
        return c;
    }
    c.records = static_cast<int>(lines.size());
    const auto w = WriterRegistry::instance().make(run.dm(), c.writer);
    const RecordLayout& layout = w->record();
    const Span amount = spanOf(layout, [&](const RecordField& f) {
        return file.amount ? f.name == QString::fromUtf8(file.amount) : (f.marks & SumField) != 0;
    });
    if (amount.offset < 0) {
        c.kind = QStringLiteral("layout");
        c.error = QStringLiteral("the record has no amount field %1").arg(QString::fromLatin1(file.amount ? file.amount : "(sum)"));
        return c;
    }
    const Span sign = file.sign ? spanOf(layout, [&](const RecordField& f) { return f.name == QString::fromUtf8(file.sign); })
                                : Span{};
    const Span only = file.onlyField
                          ? spanOf(layout, [&](const RecordField& f) { return f.name == QString::fromUtf8(file.onlyField); })
                          : Span{};
    if (file.onlyField && only.offset < 0) {
        c.kind = QStringLiteral("layout");
        c.error = QStringLiteral("the record has no field %1").arg(QString::fromLatin1(file.onlyField));
        return c;
    }
    struct Key {
        QString name;
        Span span;
    };
    std::vector<Key> keys;
    {
        int offset = 0;
        for (const RecordField& f : layout.fields()) {
            if (f.marks & KeyField)
                keys.push_back({f.name, {offset, f.width}});
            offset += f.width;
        }
    }
    QHash<QString, int> seen;
    QStringList emptyKeys;
    for (const QString& l : lines) {
        if (only.offset >= 0 && l.mid(only.offset, only.width).trimmed() != QLatin1String(file.onlyValue))
            continue;
        qint64 v = cents(l.mid(amount.offset, amount.width));
        if (sign.offset >= 0 && l.mid(sign.offset, sign.width).trimmed() == QLatin1String("2"))
            v = -v;
        c.fileCents += v;
        if (refused || keys.empty())
            continue;
        QString key;
        for (const Key& k : keys) {
            const QString text = l.mid(k.span.offset, k.span.width);
            key += text + u'|';
            if (isEmptyKey(text) && namesAMovement(k.name) && emptyKeys.size() < 3)
                emptyKeys << QStringLiteral("%1 \"%2\"").arg(k.name, text);
        }
        if (++seen[key] == 2)
            c.repeatedKeys << key;
    }
    // A row that points to another file: the movements it refuses (the
    // file's own, by the numbers its id names: a row may keep several out,
    // a retention summed of two entries, a payment of two shares) count as
    // named, when the file it points to named an amount in this run for
    // the same cause.
    if (!pointing.empty()) {
        const std::vector<SourceRow> own =
            rowsOf(run, QString::fromLatin1(file.source), file.period, QStringLiteral("1 = 1"));
        std::vector<bool> used(own.size(), false);
        // A pointing row accounts for a movement the file lacks: never for
        // more than the file's records and amounts named leave out of its
        // movements (a number of its id may name a movement the file
        // wrote, of another commitment of the same appropriation).
        qint64 lacking = c.sourceCents - c.fileCents - c.namedCents;
        for (const Pointing& p : pointing) {
            const QStringList causes = causesOf(p.erro);
            const bool namedThere = rows && std::any_of(rows->named.begin(), rows->named.end(), [&](const RunRows::Named& n) {
                return n.log == c.log && n.file == p.to
                       && std::any_of(causes.begin(), causes.end(), [&n](const QString& k) { return n.causes.contains(k); });
            });
            if (!namedThere) {
                c.untraced << QStringLiteral("%1 points to %2, which names no amount for it in this run")
                                  .arg(p.id.left(40).trimmed(), p.to);
                continue;
            }
            // The movement the row names is the one that shares the most of
            // its numbers (its commitment and liquidation, "101/1", before a
            // movement of another commitment that shares only the "1"); a
            // number of three digits or more among them when any movement
            // has one. A payment refused whole is named by one row for all
            // its shares: the other unused movements that share the same
            // numbers of the id are its shares, accounted for with it.
            const QSet<QString> id = numbersIn(p.id);
            const auto shared = [&id](const SourceRow& r) {
                QSet<QString> in;
                for (const QString& n : r.numbers)
                    for (const QString& k : numbersIn(n))
                        if (id.contains(k))
                            in.insert(k);
                return in;
            };
            const auto hasLong = [](const QSet<QString>& in) {
                return std::any_of(in.begin(), in.end(), [](const QString& k) { return k.size() >= 3; });
            };
            const auto amountOf = [&file](const SourceRow& r) {
                return file.signedAmounts ? r.cents : (r.cents < 0 ? -r.cents : r.cents);
            };
            std::vector<QSet<QString>> common(own.size());
            bool anyLong = false;
            for (std::size_t i = 0; i < own.size(); ++i) {
                if (used[i])
                    continue;
                common[i] = shared(own[i]);
                anyLong = anyLong || hasLong(common[i]);
            }
            std::optional<std::size_t> best;
            for (std::size_t i = 0; i < own.size(); ++i) {
                if (used[i] || common[i].isEmpty() || (anyLong && !hasLong(common[i])))
                    continue;
                const qint64 v = amountOf(own[i]);
                if (v > 0 && v > lacking)
                    continue;
                if (!best || common[i].size() > common[*best].size())
                    best = i;
            }
            if (!best)
                continue;
            qint64 claimed = 0;
            for (std::size_t i = *best; i < own.size(); ++i) {
                if (used[i] || (i != *best && common[i] != common[*best]))
                    continue;
                const qint64 v = amountOf(own[i]);
                if (v > 0 && v > lacking)
                    continue;
                if (v > 0)
                    lacking -= v;
                for (std::size_t j = 0; j < own.size(); ++j)
                    if (own[j].table == own[i].table && own[j].key == own[i].key)
                        used[j] = true;
                claimed += v;
            }
            c.pointedCents += claimed;
            rows->pointers.push_back({c.fileName, p.to, claimed, c.log});
        }
    }
    // The commitments a written file of commitments names.
    if (!refused && isCommitmentFile(c.writer)) {
        Span unit, year, budgetUnit, number;
        int offset = 0;
        for (const RecordField& f : layout.fields()) {
            if (unit.offset < 0 && f.name == QLatin1String("unidade gestora"))
                unit = {offset, f.width};
            else if (unit.offset >= 0 && year.offset < 0 && (f.marks & KeyField))
                year = {offset, f.width};
            else if (budgetUnit.offset < 0 && f.name == QString::fromUtf8("unidade orçamentária"))
                budgetUnit = {offset, f.width};
            // The commitment's number; an annulment of the exercise's
            // (Estorno) is written under its own, after the annulled one.
            else if (number.offset < 0
                     && (f.name == QString::fromUtf8("número do empenho")
                         || (c.writer == QLatin1String("GerarEstorno") && f.name == QString::fromUtf8("número do estorno"))))
                number = {offset, f.width};
            offset += f.width;
        }
        if (unit.offset < 0 || year.offset < 0 || budgetUnit.offset < 0 || number.offset < 0) {
            c.kind = QStringLiteral("layout");
            c.error = QStringLiteral("the record names no commitment (unit, year, budget unit and number)");
            return c;
        }
        static const QRegularExpression leading(QStringLiteral("^[0 ]+"));
        for (const QString& l : lines) {
            if (only.offset >= 0 && l.mid(only.offset, only.width).trimmed() != QLatin1String(file.onlyValue))
                continue;
            const QString key = QStringLiteral("%1|%2|%3|%4")
                                    .arg(l.mid(unit.offset, unit.width).trimmed(), l.mid(year.offset, year.width).trimmed(),
                                         l.mid(budgetUnit.offset, budgetUnit.width).trimmed(),
                                         l.mid(number.offset, number.width).remove(leading).trimmed());
            c.commitments << key;
            const qint64 v = cents(l.mid(amount.offset, amount.width));
            c.commitmentCents[key] += v < 0 ? -v : v;
        }
        c.commitments.removeDuplicates();
    }
    // A refusal that names more than the file's movements: what it names
    // beyond them must be other files' or entities' movements, each once.
    {
        qint64 errorCents = 0;
        for (const NamedAmount& n : named)
            errorCents += n.cents;
        const Tracing t = traceNamed(
            refused, c.fileCents + c.namedCents + c.pointedCents - errorCents, c.sourceCents, named,
            [&] { return rowsOf(run, QString::fromLatin1(file.source), file.period, QStringLiteral("1 = 1")); },
            [&] { return othersMovements(run, file); });
        c.beyondCents = t.beyond;
        c.namedCents -= t.beyond;
        c.untraced += t.untraced;
    }
    c.emptyKeys = emptyKeys;
    judge(c);
    // Two host rows are never one record: a file that writes a record under
    // a court key two commitments of the host share, each with movements of
    // the file's table, sent two movements as one, whatever its sum says.
    if (c.holds() && !c.commitmentCents.empty()) {
        static const QRegularExpression sum(QStringLiteral("^SELECT SUM\\((.*?)\\) FROM (\\w+) (\\w+) "));
        const QString source = QString::fromLatin1(file.source);
        const QString table = sum.match(source).captured(2);
        QString movements;
        if (table == QLatin1String("DESPES"))
            movements = source.contains(QLatin1String("A.VADEM < 0"))
                            ? QStringLiteral("EXISTS(SELECT 1 FROM DESPES M WHERE M.PKEMPA = D.PKEMP)")
                            : QStringLiteral("D.VADEM > 0");
        else if (table == QLatin1String("DESSUB") || table == QLatin1String("RATEIO_PAGAMENTO")
                 || table == QLatin1String("RECEIT"))
            movements = QStringLiteral("EXISTS(SELECT 1 FROM %1 M WHERE M.PKEMP = D.PKEMP)").arg(table);
        // A register of the commitments carried over writes the rows of the
        // host's procedure, one a commitment: a commitment it does not give
        // (a copy of a commitment's row, which the fixtures' procedure does
        // not answer for) is in no record.
        else if (source.contains(QLatin1String("CALCULA_APAGAR(")))
            movements = QStringLiteral("EXISTS(SELECT 1 FROM STUB_CALCULA_APAGAR M WHERE M.PKEMP = D.PKEMP)");
        const std::map<QString, QStringList> shared = commitmentsSharingACourtKey(run.host(), movements);
        QStringList merged;
        for (const auto& [written, cents] : c.commitmentCents)
            if (const auto it = shared.find(courtKeyOf(written)); it != shared.end())
                merged << QStringLiteral("%1 (host rows %2): %3").arg(written, it->second.join(u','), money(cents));
        if (!merged.isEmpty()) {
            c.kind = QStringLiteral("two host rows as one record");
            c.error = QStringLiteral("writes under one court key the movements of two commitments: %1")
                          .arg(merged.join(QStringLiteral("; ")));
        }
    }
    if (!c.error.isEmpty() && file.onlyField)
        c.error = QStringLiteral("%1: %2").arg(c.only, c.error);
    return c;
}

namespace {

// The file's verdict, from what it came to.
void judge(FileCheck& c)
{
    c.error.clear();
    c.kind.clear();
    const QString namedText = c.namedCents != 0 || c.errorRows > 0
                              ? QStringLiteral(" and its %1 error rows and %2 movements without a date or outside"
                                               " the exercise the verification names name %3 (%4 without an amount)")
                                    .arg(c.errorRows)
                                    .arg(c.undatedNamed)
                                    .arg(money(c.namedCents))
                                    .arg(c.unnamedRows)
                              : QString();
    if (c.fileCents + c.namedCents + c.pointedCents != c.sourceCents) {
        c.kind = QStringLiteral("sum");
        c.error = QStringLiteral("\"%1\" with %2 in its records%3, the movements of the period come to %4%5")
                      .arg(c.status, money(c.fileCents), namedText, money(c.sourceCents),
                           (c.errorSample.isEmpty() ? QString()
                                                    : QStringLiteral(" [%1]").arg(c.errorSample.join(QStringLiteral("; "))))
                               + (c.untraced.isEmpty() ? QString()
                                                       : QStringLiteral("; named, no movement of its own nor of another"
                                                                        " file: %1")
                                                             .arg(c.untraced.join(QStringLiteral(", ")))));
    } else if (!c.emptyKeys.isEmpty()) {
        c.kind = QStringLiteral("a key zero-filled or blank");
        c.error = QStringLiteral("key field written zero-filled or blank: %1").arg(c.emptyKeys.join(QStringLiteral("; ")));
    } else if (!c.repeatedKeys.isEmpty()) {
        c.kind = QStringLiteral("a key twice");
        c.error = QStringLiteral("court key written twice: %1").arg(c.repeatedKeys.join(QStringLiteral("; ")));
    } else if (!c.amountTwice.isEmpty()) {
        c.kind = QStringLiteral("an amount named twice");
        c.error = QStringLiteral("error rows name the amount they keep out twice: %1")
                      .arg(c.amountTwice.join(QStringLiteral("; ")));
    }
}

} // namespace

void settlePointers(std::vector<FileCheck>& checks, const RunRows& rows)
{
    for (FileCheck& c : checks) {
        if (c.kind != QLatin1String("sum"))
            continue;
        std::vector<qint64> claims;
        for (const RunRows::Pointer& p : rows.pointers)
            if (p.log == c.log && p.to == c.fileName)
                claims.push_back(p.cents < 0 ? -p.cents : p.cents);
        if (claims.empty())
            continue;
        // What the file names beyond its movements is what the others point
        // to it for: their sum, or (a file that names a code's net, up to
        // 2021 the budget revenue: incomes less their reversals) a net of
        // them, each movement once with its sign.
        const qint64 beyond = c.fileCents + c.namedCents + c.pointedCents - c.sourceCents;
        const qint64 named = beyond < 0 ? -beyond : beyond;
        std::optional<qint64> claimed;
        const std::size_t n = std::min<std::size_t>(claims.size(), 12);
        for (unsigned negative = 0; negative < (1u << n) && !claimed; ++negative) {
            qint64 sum = 0;
            for (std::size_t k = 0; k < claims.size(); ++k)
                sum += (k < n && (negative & (1u << k))) ? -claims[k] : claims[k];
            if (sum == named || -sum == named)
                claimed = beyond;
        }
        if (!claimed || *claimed == 0)
            continue;
        c.claimedCents = *claimed;
        c.namedCents -= *claimed;
        c.beyondCents += *claimed;
        c.untraced.clear();
        const QString only = c.only;
        judge(c);
        if (!c.error.isEmpty() && !only.isEmpty())
            c.error = QStringLiteral("%1: %2").arg(only, c.error);
    }
}

QStringList causesOf(const QString& erro)
{
    // The log's forms first (the pointer before the amount).
    QString text = erro;
    for (const char* form : {"; VALOR INFORMADO NO ERRO DE ", "; VALOR FORA DO ARQUIVO: "}) {
        const qsizetype at = text.indexOf(QLatin1String(form));
        if (at >= 0)
            text.truncate(at);
    }
    const qsizetype colon = text.indexOf(QStringLiteral(": "));
    qsizetype end = text.indexOf(QStringLiteral("; O REGISTRO NÃO FOI GRAVADO"));
    if (end < 0)
        end = text.size();
    const QString causes = colon >= 0 && colon < end ? text.mid(colon + 2, end - colon - 2) : text.left(end);
    QStringList list;
    for (const QString& k : causes.split(QStringLiteral(", "), Qt::SkipEmptyParts))
        list << k.trimmed();
    return list;
}

bool isCommitmentFile(const QString& writer)
{
    static const QStringList files{QStringLiteral("GerarEmpenhos"),         QStringLiteral("GerarLiquidacao"),
                                   QStringLiteral("GerarPagamentos"),       QStringLiteral("GerarEstorno"),
                                   QStringLiteral("GerarEstornoLiquidacao"), QStringLiteral("GerarEstornoPagamento"),
                                   QStringLiteral("GerarRestosInscritos")};
    return files.contains(writer);
}

namespace {

bool isCarriedOverRegister(const QString& file)
{
    return file.section(u' ', 0, 0) == QLatin1String("GerarRestosInscritos");
}

// The 2022 layout's register outside January lists every budget commitment
// still to pay at the period's end, the exercise's own among them: a
// register beside the commitments file, not a second file of movements.
bool listsTheExercisesCommitments(const QString& registerFile, int year)
{
    return year == 2022 && !registerFile.endsWith(QLatin1String("January"));
}

} // namespace

std::vector<CommitmentInBoth> commitmentsInBoth(const std::map<QString, QStringList>& written, int year)
{
    std::vector<CommitmentInBoth> faults;
    for (const auto& [registerFile, carried] : written) {
        if (!isCarriedOverRegister(registerFile) || listsTheExercisesCommitments(registerFile, year))
            continue;
        QStringList own;
        for (const QString& k : carried)
            if (k.section(u'|', 1, 1).toInt() >= year)
                own << k;
        if (!own.isEmpty())
            faults.push_back({registerFile, QString(),
                              QStringLiteral("carries over commitments of the exercise: %1").arg(own.join(QStringLiteral(", ")))});
        const QSet<QString> set(carried.begin(), carried.end());
        for (const auto& [file, keys] : written) {
            if (isCarriedOverRegister(file))
                continue;
            QStringList both;
            for (const QString& k : keys)
                if (set.contains(k))
                    both << k;
            if (!both.isEmpty())
                faults.push_back({registerFile, file,
                                  QStringLiteral("names commitments %1 also names: %2")
                                      .arg(file.section(u' ', 0, 0), both.join(QStringLiteral(", ")))});
        }
    }
    return faults;
}

} // namespace shapes

namespace shapes {

std::map<QString, QStringList> commitmentsSharingACourtKey(Connection& c, const QString& movements)
{
    // Read as the host holds the rows now: the shape's own rows among them.
    Query q(c, QStringLiteral(
                   "SELECT COALESCE(CAST(T.CODAUDESP AS VARCHAR(20)), '') || '|' || COALESCE(CAST(EXTRACT(YEAR FROM"
                   " D.DATAE) AS VARCHAR(4)), '') || '|' || TRIM(LEADING '0' FROM TRIM(D.NEMPG)),"
                   " COALESCE(TRIM(B.CODLO), ''), CAST(D.PKEMP AS VARCHAR(20))"
                   " FROM DESPES D LEFT JOIN DESDIS B ON B.FICHA = D.FICHA LEFT JOIN TABEMPRESA T ON T.EMPRESA = B.EMPRESA"
                   " WHERE D.PKEMPA IS NULL AND TRIM(LEADING '0' FROM TRIM(D.NEMPG)) <> ''%1"
                   " ORDER BY 1, 2, D.PKEMP").arg(movements.isEmpty() ? QString() : QStringLiteral(" AND ") + movements));
    std::map<QString, QStringList> rows;
    for (q.open(); !q.eof(); q.next())
        rows[q.value(0).asString().trimmed() + u'#' + q.value(1).asString().trimmed()] << q.value(2).asString().trimmed();
    std::map<QString, QStringList> shared;
    for (const auto& [key, pkemps] : rows)
        if (pkemps.size() > 1)
            shared[key.section(u'#', 0, 0)] += pkemps;
    return shared;
}

QString refusalKey(const NamedAmount& refusal)
{
    const QByteArray text = (refusal.id + u'\x1f' + QString::number(refusal.cents)).toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Sha1).toHex().left(24));
}

namespace {

QString valueText(const DbValue& v)
{
    return v.isNull() ? QStringLiteral("\x01") : v.asString().trimmed();
}

// The movement table of a file's source when the source is the sum of its
// rows, which rowsOf can tell one by one: its outer FROM (the first outside
// every parenthesis) names a table of the source totals, not a procedure's
// rows. Empty otherwise.
QString movementTableOf(ShapeRun& run, const MoneyFile& file)
{
    const QString sql = forEntities(QString::fromLatin1(file.source));
    if (!sql.startsWith(QLatin1String("SELECT SUM(")))
        return QString();
    const qsizetype from = outermost(sql, QLatin1String(" FROM "));
    if (from < 0)
        return QString();
    static const QRegularExpression table(QStringLiteral("^ FROM (\\w+) (\\w+) "));
    const QRegularExpressionMatch m = table.match(sql.mid(from));
    return m.hasMatch() && !primaryKeyOf(run.host(), m.captured(1)).isEmpty()
                   && sourceTables(run.host()).contains(m.captured(1))
               ? m.captured(1)
               : QString();
}

// The registers a case's refusals are judged for when its shape wrote
// them: the appropriations, the creditors, the decrees, the entities, the
// bank accounts and the clients' register. Not yet a revenue line nor a
// revenue code (the revenue file names a code's level, the net of its
// lines' entries and returns, which no sum of movements without sign
// gives, and a deduction by a code no equality joins) nor the court's
// chart of accounts (the journal does not join it by equal columns): a
// case whose shape wrote them is not judged.
const QStringList kJudgedRegisters{QStringLiteral("DESDIS"),     QStringLiteral("DESFOR"), QStringLiteral("CADDECRETO"),
                                   QStringLiteral("TABEMPRESA"), QStringLiteral("DESCON"), QStringLiteral("CADCLI")};

// A column of a host table that names a row of a register (as a statement
// joins them: "ON O.EMPRESA = T.ENTIDADEORIGEM", "ON DO.CONTA =
// T.CONTAORIGEM", "ON K.DB = A.DB"): the rows of `table` whose `column`
// holds what a reached row of `registerTable` holds in `registerColumn` are
// under that row, whatever the two columns are called.
struct ColumnLink {
    QString registerTable;
    QString registerColumn; // columns joined together: "PKEMP|NUMSUB"
    QString table;
    QString column;
    // Neither column is its table's key: the two rows name one thing
    // (a database, a commitment) rather than one the other.
    bool lateral = false;
    bool operator<(const ColumnLink& o) const
    {
        return std::tie(registerTable, registerColumn, table, column, lateral)
               < std::tie(o.registerTable, o.registerColumn, o.table, o.column, o.lateral);
    }
};

// The links a statement tells by the equalities between two tables'
// columns (its joins and conditions). A column that is its table's whole
// key is the register's side (a commitment named by a liquidation's PKEMP,
// an entity by a transfer's ENTIDADEORIGEM); where neither side is (a law's
// DB and the client's, a payment's and a liquidation's PKEMP) each names
// the other, a lateral link. A table read under several aliases, or an alias given to
// several tables, gives every pair whose columns exist. False when a
// table's key could not be read (a shape that dropped it): the links are
// not to be kept for later cases.
bool linksIn(Connection& c, const QString& sql, std::set<ColumnLink>& links)
{
    static const QRegularExpression named(QStringLiteral("\\b(?:FROM|JOIN)\\s+(\\w+)\\s+(\\w+)"));
    // A register read once per key ({REGISTRO:...}) under its alias.
    static const QRegularExpression once(QStringLiteral(
        "\\(SELECT \\* FROM (\\w+) R0_ WHERE NOT EXISTS \\(SELECT 1 FROM \\w+ R1_ WHERE [^()]*\\)\\)\\s+(\\w+)"));
    static const QRegularExpression equal(QStringLiteral("\\b(\\w+)\\.(\\w+)\\s*=\\s*(\\w+)\\.(\\w+)\\b"));
    const QString text = sql.toUpper();
    std::map<QString, QSet<QString>> tablesOf;
    const auto note = [&c, &tablesOf](QString table, const QString& alias) {
        // The check's copies of a register stand for it.
        if (table.startsWith(QLatin1String("ZZ_M_")))
            table = table.mid(5);
        else if (table.startsWith(QLatin1String("ZZ_")))
            table = table.mid(3);
        if (cachedColumnsOf(c, table).empty())
            return;
        tablesOf[alias].insert(table);
        tablesOf[table].insert(table);
    };
    for (auto it = named.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        note(m.captured(1), m.captured(2));
    }
    for (auto it = once.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        note(m.captured(1), m.captured(2));
    }
    std::map<QString, QStringList> keys;
    bool complete = true;
    const auto wholeKey = [&](const QString& table, const QStringList& columns) {
        auto it = keys.find(table);
        if (it == keys.end())
            it = keys.emplace(table, primaryKeyOf(c, table)).first;
        complete = complete && !it->second.isEmpty();
        return !it->second.isEmpty() && QSet<QString>(it->second.begin(), it->second.end())
                                            == QSet<QString>(columns.begin(), columns.end());
    };
    const auto has = [&c](const QString& table, const QString& column) {
        const std::vector<StoredColumn>& cols = cachedColumnsOf(c, table);
        return std::any_of(cols.begin(), cols.end(), [&column](const StoredColumn& s) { return s.name == column; });
    };
    // The equalities between two aliases in one clause (a join's ON, a
    // WHERE), together: a join on a key of two columns (a liquidation by its
    // commitment and number) names one row, either column alone many.
    static const QRegularExpression clause(QStringLiteral("\\b(?:JOIN|WHERE|FROM|SELECT|GROUP|ORDER|UNION|HAVING)\\b"));
    std::vector<qsizetype> starts{0};
    for (auto it = clause.globalMatch(text); it.hasNext();)
        starts.push_back(it.next().capturedStart());
    std::map<std::tuple<qsizetype, QString, QString>, std::vector<std::pair<QString, QString>>> pairs;
    for (auto it = equal.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (!tablesOf.count(m.captured(1)) || !tablesOf.count(m.captured(3)) || m.captured(1) == m.captured(3))
            continue;
        const qsizetype in = std::upper_bound(starts.begin(), starts.end(), m.capturedStart()) - starts.begin();
        if (m.captured(1) < m.captured(3))
            pairs[{in, m.captured(1), m.captured(3)}].push_back({m.captured(2), m.captured(4)});
        else
            pairs[{in, m.captured(3), m.captured(1)}].push_back({m.captured(4), m.captured(2)});
    }
    for (const auto& [where, columns] : pairs)
        for (const QString& ta : tablesOf[std::get<1>(where)])
            for (const QString& tb : tablesOf[std::get<2>(where)]) {
                QStringList ca, cb;
                for (const auto& [x, y] : columns)
                    if (has(ta, x) && has(tb, y) && !ca.contains(x) && !cb.contains(y)) {
                        ca << x;
                        cb << y;
                    }
                if (ca.isEmpty() || (ta == tb && ca == cb))
                    continue;
                const bool keyA = wholeKey(ta, ca);
                const bool keyB = wholeKey(tb, cb);
                const bool lateral = !keyA && !keyB;
                if (keyA || lateral)
                    links.insert({ta, ca.join(u'|'), tb, cb.join(u'|'), lateral});
                if (keyB || lateral)
                    links.insert({tb, cb.join(u'|'), ta, ca.join(u'|'), lateral});
            }
    return complete;
}

// The links of a year: those the check's source totals and the writers'
// record sources tell (kept per year once every table's key was read).
std::vector<ColumnLink> linksOf(ShapeRun& run)
{
    static std::mutex lock;
    static std::map<int, std::vector<ColumnLink>> known;
    {
        const std::lock_guard<std::mutex> guard(lock);
        if (const auto it = known.find(run.year()); it != known.end())
            return it->second;
    }
    std::set<ColumnLink> links;
    bool complete = true;
    for (const MoneyFile* f : moneyFilesOf(run.year())) {
        complete = linksIn(run.host(), QString::fromLatin1(f->source), links) && complete;
        complete = linksIn(run.host(), recordSourceText(run, *f), links) && complete;
    }
    std::vector<ColumnLink> out(links.begin(), links.end());
    if (complete) {
        const std::lock_guard<std::mutex> guard(lock);
        known.emplace(run.year(), out);
    }
    return out;
}

// The registers' columns a table's rows are named by, as the links give
// them, and the commitment columns every reached row tells (a commitment's
// own key, or the one an annulment or a movement names): the register of
// commitments still to pay is judged by them.
QStringList heldColumnsOf(Connection& c, const QString& table, const std::vector<ColumnLink>& links)
{
    QStringList cols;
    for (const ColumnLink& l : links)
        if (l.registerTable == table)
            for (const QString& col : l.registerColumn.split(u'|'))
                if (!cols.contains(col))
                    cols << col;
    for (const StoredColumn& col : cachedColumnsOf(c, table))
        if ((col.name == QLatin1String("PKEMP") || col.name == QLatin1String("PKEMPA")) && !cols.contains(col.name))
            cols << col.name;
    return cols;
}

// What reached rows hold in some columns: the columns ("A|B"), what they
// hold together ("1|2"; a row with one of them NULL holds nothing there).
using Held = std::map<QString, QSet<QString>>;

// Notes what one row holds (`values`, as valueText gives them, of
// `columns`) in every set of columns a link of `table` reads, and in each
// column alone.
void noteHeld(Held& held, const QString& table, const std::vector<ColumnLink>& links, const QStringList& columns,
              const QStringList& values)
{
    QStringList sets = columns;
    for (const ColumnLink& l : links)
        if (l.registerTable == table && !sets.contains(l.registerColumn))
            sets << l.registerColumn;
    for (const QString& set : sets) {
        QStringList tuple;
        for (const QString& col : set.split(u'|')) {
            const qsizetype at = columns.indexOf(col);
            if (at < 0 || values.value(at) == QStringLiteral("\x01"))
                break;
            tuple << values.value(at);
        }
        if (tuple.size() == set.count(u'|') + 1)
            held[set].insert(tuple.join(u'|'));
    }
}

// The columns a movement is numbered by (its commitment, liquidation,
// order, appropriation, account), as rowsOf names them.
const QStringList& numberingColumns()
{
    static const QStringList columns{QStringLiteral("NEMPG"), QStringLiteral("PKEMP"), QStringLiteral("FICHA"),
                                     QStringLiteral("CONTA"), QStringLiteral("NUMSUB"), QStringLiteral("ORDPG")};
    return columns;
}

// What a row of a table holds that a refusal may name it by: its columns
// but its dates, amounts and blobs, as texts.
bool tellsTheRow(const StoredColumn& col)
{
    return col.name != QLatin1String("ZZ_K") && !col.amount && !col.type.startsWith(QLatin1String("BLOB"))
           && col.type != QLatin1String("DATE") && col.type != QLatin1String("TIMESTAMP")
           && col.type != QLatin1String("TIME") && col.type != QLatin1String("FLOAT")
           && col.type != QLatin1String("DOUBLE PRECISION");
}

// The rows of `table` the shape added, changed or took away, each by its
// key's values ("a|b"), as it stands and as it stood, with the numbers its
// other columns hold (`numbers`) and what they hold in `heldColumns`
// (`held`), both sides. Against the copy the prepared exercise kept of a
// table the source totals read; else against `before` (the prepared demo
// as another attachment reads it while the case's transaction is open);
// else they cannot be told (false).
bool changedRowsOf(Connection& c, Connection* before, const QString& table, const QStringList& key,
                   const std::vector<ColumnLink>& links, QSet<QString>& keys, QSet<QString>& numbers, Held& held)
{
    const QStringList heldColumns = heldColumnsOf(c, table, links);
    const std::vector<StoredColumn>& columns = cachedColumnsOf(c, table);
    const auto keyOf = [&key](const Query& q, int at) {
        QStringList values;
        bool given = false;
        for (int i = 0; i < static_cast<int>(key.size()); ++i) {
            values << valueText(q.value(at + i));
            given = given || !q.value(at + i).isNull();
        }
        return given ? values.join(u'|') : QString();
    };
    QStringList told;
    for (const StoredColumn& col : columns)
        if (tellsTheRow(col) && numberingColumns().contains(col.name))
            told << col.name;
    const auto noteNumbers = [&numbers](const Query& q, int from, int count) {
        for (int i = 0; i < count; ++i)
            if (!q.value(from + i).isNull())
                for (const QString& n : numbersIn(q.value(from + i).asString()))
                    if (n.size() >= 3)
                        numbers.insert(n);
    };
    const auto noteHeldOf = [&](const Query& q, int from) {
        QStringList values;
        for (int i = 0; i < static_cast<int>(heldColumns.size()); ++i)
            values << valueText(q.value(from + i));
        noteHeld(held, table, links, heldColumns, values);
    };
    const QStringList read = key + told + heldColumns;
    const int width = static_cast<int>(read.size());
    const int heldAt = static_cast<int>(key.size() + told.size());
    if (sourceTables(c).contains(table)) {
        QStringList differs, now, then;
        for (const StoredColumn& col : cachedColumnsOf(c, copyOf(table)))
            if (col.name != QLatin1String("ZZ_K") && !col.type.startsWith(QLatin1String("BLOB")))
                differs << QStringLiteral("L.%1 IS DISTINCT FROM Z.%1").arg(col.name);
        for (const QString& k : read) {
            now << QStringLiteral("L.") + k;
            then << QStringLiteral("Z.") + k;
        }
        Query q(c, QStringLiteral("SELECT %1, %2 FROM %3 L LEFT JOIN %4 Z ON Z.ZZ_K = L.RDB$DB_KEY WHERE Z.ZZ_K IS NULL%5"
                                  " UNION ALL SELECT %2, %2 FROM %4 Z WHERE NOT EXISTS (SELECT 1 FROM %3 L WHERE"
                                  " L.RDB$DB_KEY = Z.ZZ_K)")
                       .arg(now.join(QStringLiteral(", ")), then.join(QStringLiteral(", ")), table, copyOf(table),
                            differs.isEmpty() ? QString() : QStringLiteral(" OR ") + differs.join(QStringLiteral(" OR "))));
        for (q.open(); !q.eof(); q.next())
            for (int half = 0; half < 2; ++half) {
                const QString k = keyOf(q, half * width);
                if (k.isEmpty())
                    continue;
                keys.insert(k);
                noteNumbers(q, half * width + static_cast<int>(key.size()), static_cast<int>(told.size()));
                noteHeldOf(q, half * width + heldAt);
            }
        return true;
    }
    if (!before)
        return false;
    // Every row of the table, on both sides, by its key, with every column
    // (a row whose court unit alone changed is a changed row).
    QStringList compared = read;
    for (const StoredColumn& col : columns)
        if (!col.type.startsWith(QLatin1String("BLOB")) && !compared.contains(col.name))
            compared << col.name;
    const QString sql = QStringLiteral("SELECT %1 FROM %2").arg(compared.join(QStringLiteral(", ")), table);
    std::map<QString, QStringList> stood;
    const auto all = [&compared](const Query& q) {
        QStringList values;
        for (int i = 0; i < static_cast<int>(compared.size()); ++i)
            values << valueText(q.value(i));
        return values;
    };
    const auto noteStood = [&](const QStringList& values) {
        for (const QString& v : values.mid(key.size(), told.size()))
            for (const QString& n : numbersIn(v))
                if (n.size() >= 3)
                    numbers.insert(n);
        noteHeld(held, table, links, heldColumns, values.mid(heldAt, heldColumns.size()));
    };
    {
        Query q(*before, sql);
        for (q.open(); !q.eof(); q.next())
            stood[keyOf(q, 0)] = all(q);
    }
    std::set<QString> seen;
    Query q(c, sql);
    for (q.open(); !q.eof(); q.next()) {
        const QString k = keyOf(q, 0);
        seen.insert(k);
        const auto it = stood.find(k);
        if (it != stood.end() && it->second == all(q))
            continue;
        keys.insert(k);
        noteNumbers(q, static_cast<int>(key.size()), static_cast<int>(told.size()));
        noteHeldOf(q, heldAt);
        if (it != stood.end())
            noteStood(it->second);
    }
    for (const auto& [k, values] : stood)
        if (!seen.count(k)) {
            keys.insert(k);
            noteStood(values);
        }
    return true;
}

// The rows the shape reached, by table: those it added, changed or took
// away, and those that name such a row through a column a link gives
// (three steps down: an entity's appropriations, their commitments, the
// commitments' liquidations and payments; an entity's transfers by their
// origin or destination; an account's transfers; a row reached through a
// lateral link, a law by the client's database, a payment by its
// liquidation's commitment, leads no further: every entity of a database
// is not under one of them); the numbers the changed
// rows hold; and the commitments they hold or name (`commitments`: a
// commitment's key, an annulment's, a movement's PKEMP). False when a
// table the shape wrote cannot be told row by row (`keyless`: such tables
// not counted so, their rows told otherwise by the caller).
bool rowsTheShapeReached(Connection& c, Connection* before, const QSet<QString>& changedTables,
                         const std::vector<ColumnLink>& links, const QSet<QString>& keyless,
                         std::map<QString, QSet<QString>>& reached, QSet<QString>& numbers, QSet<QString>& commitments)
{
    std::map<QString, Held> frontier;
    const auto noteCommitments = [&commitments](const Held& held) {
        for (const char* column : {"PKEMP", "PKEMPA"})
            if (const auto it = held.find(QString::fromLatin1(column)); it != held.end())
                commitments += it->second;
    };
    bool told = true;
    for (const QString& t : changedTables) {
        if (t.startsWith(QLatin1String("ZZ_")) || t.startsWith(QLatin1String("RDB$")) || keyless.contains(t))
            continue;
        const QStringList key = primaryKeyOf(c, t);
        QSet<QString> keys;
        Held held;
        if (key.isEmpty() || !changedRowsOf(c, before, t, key, links, keys, numbers, held)) {
            told = false;
            continue;
        }
        if (keys.isEmpty())
            continue;
        reached[t] += keys;
        if (t == QLatin1String("DESPES"))
            commitments += keys;
        noteCommitments(held);
        frontier[t] = std::move(held);
    }
    for (int step = 0; step < 3 && !frontier.empty(); ++step) {
        // Per table, the columns it names registers by and what the
        // reached rows of those registers hold there.
        struct Asked {
            QString column;
            const QSet<QString>* values;
            bool lateral;
        };
        std::map<QString, std::vector<Asked>> asked;
        for (const ColumnLink& l : links) {
            const auto f = frontier.find(l.registerTable);
            if (f == frontier.end())
                continue;
            const auto v = f->second.find(l.registerColumn);
            if (v != f->second.end() && !v->second.isEmpty())
                asked[l.table].push_back({l.column, &v->second, l.lateral});
        }
        std::map<QString, Held> next;
        for (const auto& [t, wants] : asked) {
            const QStringList key = primaryKeyOf(c, t);
            if (key.isEmpty())
                continue;
            QStringList naming;
            for (const Asked& w : wants)
                for (const QString& col : w.column.split(u'|'))
                    if (!naming.contains(col))
                        naming << col;
            const QStringList heldColumns = heldColumnsOf(c, t, links);
            Query q(c, QStringLiteral("SELECT %1, %2, %3 FROM %4")
                           .arg(key.join(QStringLiteral(", ")), naming.join(QStringLiteral(", ")),
                                heldColumns.isEmpty() ? QStringLiteral("NULL") : heldColumns.join(QStringLiteral(", ")), t));
            const int n = static_cast<int>(key.size());
            const int h = n + static_cast<int>(naming.size());
            for (q.open(); !q.eof(); q.next()) {
                bool under = false;
                bool leads = false;
                for (const Asked& w : wants) {
                    QStringList tuple;
                    for (const QString& col : w.column.split(u'|')) {
                        const DbValue v = q.value(n + static_cast<int>(naming.indexOf(col)));
                        if (v.isNull())
                            break;
                        tuple << valueText(v);
                    }
                    if (tuple.size() == w.column.count(u'|') + 1 && w.values->contains(tuple.join(u'|'))) {
                        under = true;
                        leads = leads || !w.lateral;
                    }
                }
                if (!under)
                    continue;
                QStringList own;
                for (int i = 0; i < n; ++i)
                    own << valueText(q.value(i));
                const QString k = own.join(u'|');
                if (reached[t].contains(k))
                    continue;
                reached[t].insert(k);
                if (t == QLatin1String("DESPES"))
                    commitments.insert(k);
                if (!leads) {
                    for (int i = 0; i < static_cast<int>(heldColumns.size()); ++i)
                        if (!q.value(h + i).isNull() && heldColumns[i].startsWith(QLatin1String("PKEMP")))
                            commitments.insert(valueText(q.value(h + i)));
                    continue;
                }
                QStringList values;
                for (int i = 0; i < static_cast<int>(heldColumns.size()); ++i)
                    values << valueText(q.value(h + i));
                noteHeld(next[t], t, links, heldColumns, values);
            }
        }
        for (const auto& [t, held] : next)
            noteCommitments(held);
        frontier = std::move(next);
    }
    return told;
}

// Whether some movements of one table among `rows` (one, or up to sixteen
// together: a refusal names the movements of one record with their sum)
// add up to `cents`, without sign.
bool sumOfSome(const std::vector<SourceRow>& rows, qint64 cents)
{
    const auto abs = [](qint64 c) { return c < 0 ? -c : c; };
    std::map<QString, std::vector<qint64>> byTable;
    for (const SourceRow& r : rows)
        byTable[r.table].push_back(abs(r.cents));
    for (const auto& [table, amounts] : byTable) {
        if (std::find(amounts.begin(), amounts.end(), abs(cents)) != amounts.end())
            return true;
        if (amounts.size() > 16)
            continue;
        for (unsigned set = 1; set < (1u << amounts.size()); ++set) {
            qint64 sum = 0;
            for (std::size_t k = 0; k < amounts.size(); ++k)
                if (set & (1u << k))
                    sum += amounts[k];
            if (sum == abs(cents))
                return true;
        }
    }
    return false;
}

} // namespace

UnshapedRefusals refusalsOfUnshapedMovements(ShapeRun& run, Connection* before, const QSet<QString>& changedTables,
                                             const std::vector<std::pair<const MoneyFile*, NamedAmount>>& refusals)
{
    UnshapedRefusals out;
    if (refusals.empty())
        return out;
    const auto watching = statement_log::setObserver(nullptr);
    const std::vector<ColumnLink> links = linksOf(run);
    // The tables a source of a procedure's rows reads through its
    // procedure: one without a key (the rows the procedure answers from)
    // is told by the procedure's rows themselves, against the prepared
    // demo's (a kept run's).
    QSet<QString> throughProcedures;
    for (const MoneyFile* f : moneyFilesOf(run.year()))
        if (const std::optional<ProcedureSource> p = procedureSourceOf(QString::fromLatin1(f->source)))
            throughProcedures += tablesReadBy(run.host(), {p->procedure});
    QSet<QString> keyless;
    for (const QString& t : changedTables)
        if (throughProcedures.contains(t) && primaryKeyOf(run.host(), t).isEmpty())
            keyless.insert(t);
    std::map<QString, QSet<QString>> reached;
    QSet<QString> numbers;
    QSet<QString> commitments;
    out.told = rowsTheShapeReached(run.host(), before, changedTables, links, keyless, reached, numbers, commitments)
               && (keyless.isEmpty() || before);
    {
        // A table the shape wrote is told when a source sums its rows, or
        // it is a register whose refusals the links place (kJudgedRegisters),
        // or (without a key) the procedure's rows tell it.
        QSet<QString> told = keyless;
        for (const MoneyFile* f : moneyFilesOf(run.year()))
            told.insert(movementTableOf(run, *f));
        for (const ColumnLink& l : links)
            if (kJudgedRegisters.contains(l.registerTable))
                told.insert(l.registerTable);
        for (const QString& t : changedTables)
            if (!t.startsWith(QLatin1String("ZZ_")) && !t.startsWith(QLatin1String("RDB$")) && !told.contains(t))
                out.told = false;
    }
    // The movements of every file's source, of the run's entities and of
    // the others' (a register shared by the entities): those the shape
    // reached, and those that hold a number a changed row or a reached
    // movement holds (the other of two commitments alike). A source of a
    // procedure's rows gives its rows as their commitments: reached when
    // the shape reached the commitment or a row that names it (its
    // movements), or when the procedure gives the row otherwise than on
    // the prepared demo.
    std::vector<std::vector<SourceRow>> all;
    std::vector<std::vector<bool>> otherwise; // a procedure's rows it gives otherwise than on the prepared demo
    std::vector<bool> ofProcedure;
    QSet<QString> read;
    for (const MoneyFile* f : moneyFilesOf(run.year())) {
        for (const bool others : {false, true}) {
            const QString source = QString::fromLatin1(f->source);
            if (read.contains(source + QString::number(others)))
                continue;
            read.insert(source + QString::number(others));
            const bool procedure = procedureSourceOf(source).has_value();
            ofProcedure.push_back(procedure);
            otherwise.emplace_back();
            if (!procedure) {
                all.push_back(rowsOf(run, source, f->period, QStringLiteral("1 = 1"), others));
                continue;
            }
            // The procedure's rows are every entity's: read once a source.
            std::set<QString> stood;
            if (before && !others)
                for (const auto& [r, whole] : procedureRowsOf(run, *before, *f))
                    stood.insert(whole);
            std::vector<SourceRow> rows;
            for (const auto& [r, whole] : others ? ProcedureRows{} : procedureRowsOf(run, run.host(), *f)) {
                rows.push_back(r);
                otherwise.back().push_back(before && !stood.count(whole));
            }
            all.push_back(std::move(rows));
        }
    }
    const auto numbersOf = [](const QStringList& texts) {
        QSet<QString> found;
        for (const QString& number : texts)
            for (const QString& n : numbersIn(number))
                if (n.size() >= 3)
                    found.insert(n);
        return found;
    };
    const auto isReached = [&](std::size_t source, std::size_t at) {
        const SourceRow& r = all[source][at];
        if (ofProcedure[source])
            return commitments.contains(r.key) || otherwise[source][at];
        const auto it = reached.find(r.table);
        return it != reached.end() && it->second.contains(r.key);
    };
    for (std::size_t s = 0; s < all.size(); ++s)
        for (std::size_t k = 0; k < all[s].size(); ++k)
            if (isReached(s, k))
                numbers += numbersOf(all[s][k].numbers);
    // Per source: a movement is read with the amount its file counts.
    std::vector<std::vector<SourceRow>> shaped; // each of one table
    for (std::size_t s = 0; s < all.size(); ++s) {
        std::vector<SourceRow> mine;
        for (std::size_t k = 0; k < all[s].size(); ++k)
            if (isReached(s, k) || numbersOf(all[s][k].numbers).intersects(numbers))
                mine.push_back(all[s][k]);
        if (!mine.empty())
            shaped.push_back(std::move(mine));
    }
    statement_log::setObserver(watching);
    if (!out.told)
        return out;
    for (std::size_t i = 0; i < refusals.size(); ++i) {
        const std::optional<ProcedureSource> procedure = procedureSourceOf(QString::fromLatin1(refusals[i].first->source));
        const QString table = procedure ? procedure->procedure : movementTableOf(run, *refusals[i].first);
        if (table.isEmpty())
            continue;
        ++out.judged;
        // The amount of one of those movements, or of several of one table
        // together (a record of several, a row that names them with their
        // sum): by the numbers it names, or by its amount alone (a refusal
        // that names its movement by what the shape's register gave it: an
        // appropriation's classification). Never more than they hold.
        const NamedAmount& r = refusals[i].second;
        const QSet<QString> named = numbersOf({r.id});
        const bool explained = std::any_of(shaped.begin(), shaped.end(), [&](const std::vector<SourceRow>& rows) {
            std::vector<bool> used(rows.size(), false);
            std::vector<SourceRow> naming;
            for (const SourceRow& m : rows)
                if (numbersOf(m.numbers).intersects(named))
                    naming.push_back(m);
            return matching(r, rows, used) >= 0 || sumOfSome(naming, r.cents) || sumOfSome(rows, r.cents);
        });
        if (!explained)
            out.unshaped.push_back(i);
    }
    return out;
}

QSet<QString> writersOfTheRun(ShapeRun& run)
{
    QSet<QString> out;
    const LayoutTable& layout = run.dm().layout();
    for (const QString& w : WriterRegistry::instance().writers(run.year()))
        if (layout.box(layout.boxOfWriter(w)))
            out.insert(w);
    return out;
}

RunAccount settleRunAccount(ShapeRun& run, const QSet<QString>& ran)
{
    RunAccount a;
    RunLedger& ledger = run.dm().ledger();
    ledger.settle(run.dm(), ran, writersOfTheRun(run));
    a.notAccounted = ledger.familiesNotAccounted();
    // As the user gets them: LOG_ERROS.XML saved and read back.
    run.dm().errorLog().save();
    ErrorLog written;
    written.setFilePath(run.dm().errorLog().filePath());
    written.load();
    for (const ErrorLogRow& e : written.rows()) {
        if (!e.erro.startsWith(QStringLiteral("MOVIMENTO LIDO E NÃO ENVIADO"))
            && !e.erro.startsWith(QStringLiteral("MOVIMENTO ENVIADO MAIS DE UMA VEZ")))
            continue;
        const qint64 v = e.valor ? e.valor->rescaled(2).units() : 0;
        a.rows.push_back({e.id, e.erro, e.solucao, v < 0 ? -v : v});
    }
    return a;
}

void runUnchecked(ShapeRun& run, const QString& writer)
{
    runWriter(run, writer);
}

QString courtKeyOf(const QString& writtenCommitment)
{
    static const QRegularExpression leading(QStringLiteral("^0+"));
    const QStringList p = writtenCommitment.split(u'|');
    return QStringLiteral("%1|%2|%3").arg(QString(p.value(0)).remove(leading), p.value(1), p.value(3));
}

} // namespace shapes
