#pragma once

#include "platform/db/Connection.h"
#include "platform/db/DbValue.h"

#include <QString>
#include <initializer_list>
#include <utility>

struct RunVariables;

// A statement with its bound values: what a court-file writer reads its
// records from.
//
// A file's text is a shape its layout years share: where the years differ
// (a column a year adds, a join, a condition, the order), the shape holds a
// slot, "{NAME}", and each year's text is the shape with that year's pieces
// put in, by fill or composed once when the writer's table of years is
// made. A file whose years read other tables or columns throughout keeps
// one shape per group of those years. Where the run decides between fixed
// pieces (the draft budget's table or the budget's, the month's condition
// or January's, the entity condition) the slot is filled the same way,
// when the writer takes the text. The rules every text reads alike are
// pieces too, "{RULE:ALIAS}" (below), put in when SqlText takes the text.
// A slot never receives a value: the period, the entities and every other
// value of the run are bound parameters (:NAME).
//
//   SqlText t(R"SQL(
//       SELECT D.EMPRESA, SUM(D.DOTAC) AS DOTAC
//         FROM {DOTACOES} D
//        WHERE (D.DTLAN >= :DATAINICIAL AND D.DTLAN < :DIASEGUINTE) {ENTIDADES}
//        GROUP BY 1)SQL");
//   t.fill("DOTACOES", draft ? "DESORC" : "DESDIS");
//   t.fillEntities("ENTIDADES", "D", run);
//   t.bindPeriod(run);
struct SqlText {
    QString sql;
    SqlParams params;

    SqlText() = default;
    // The text with its rule pieces put in (withRulePieces).
    explicit SqlText(const char* text);
    explicit SqlText(QString text);

    // Puts `piece` in place of every "{slot}"; a text without that slot is a
    // writer's fault (std::logic_error).
    SqlText& fill(const QString& slot, const QString& piece);
    // Each slot filled with its piece, in order: a text composed of one
    // shape and the pieces its layout years differ by.
    SqlText& fill(std::initializer_list<std::pair<const char*, QString>> pieces);
    // Binds a value, replacing one already bound under that name.
    SqlText& bind(const QString& name, const DbValue& value);
    // The period as the text names it (see periodParams): its first day as
    // :DATAINICIAL, the day after its last as :DIASEGUINTE, and the last
    // day itself as :DATAFINAL, for what takes a day (a procedure's
    // argument). A text that compares a date with :DATAFINAL as an
    // inclusive end ("<= :DATAFINAL", "BETWEEN ... AND :DATAFINAL",
    // "= :DATAFINAL") is a writer's fault (std::logic_error).
    SqlText& bindPeriod(const RunVariables& run);
    // The run's court unit as typed, as a number, as :UNIDADE (what
    // {TRANSFERENCIA_DA_UNIDADE} compares with): never part of the text. A
    // unit that is no number is the user's error (AppError), said before
    // anything is read.
    SqlText& bindCourtUnit(const RunVariables& run);
    // The run's entities on <alias>.EMPRESA in place of "{slot}" (see
    // entityCondition).
    SqlText& fillEntities(const QString& slot, const QString& alias, const RunVariables& run);
    // The same, for a text that looks the register holding the entity up
    // with a left join: a movement whose register row is missing (its key
    // column `registerKey` NULL: a column of <alias>, or a qualified column
    // of another table of the query, "DESDIS.FICHA") has no entity of its
    // own and stays in every entity's run, where its error row names it,
    // instead of leaving its money out of every file in silence. An empty
    // key: fillEntities.
    SqlText& fillEntitiesKeepingMissing(const QString& slot, const QString& alias, const QString& registerKey,
                                        const RunVariables& run);
    // The same, for a text that also names the register rows that are there
    // but name no entity (<alias>.EMPRESA NULL: {DOTACAO_SEM_ENTIDADE}): such
    // a movement is of no entity's run either, and stays in every run (and in
    // the consolidated export), where its error row names it and its amount,
    // as the appropriations file names the appropriation itself. Never sent
    // under the court unit of the run that happens to read it.
    // `registerKey`, when given, is tested first (see the texts that keep
    // a missing row by its key: fillEntitiesKeepingMissing).
    SqlText& fillEntitiesKeepingUnplaced(const QString& slot, const QString& alias, const RunVariables& run,
                                         const QString& registerKey = QString());
    // A writer's fault (std::logic_error) when a slot is left unfilled.
    void checkFilled() const;
};

// The rules every record source reads the same way, written once. A text
// names one as "{RULE:ALIAS}", the alias being the table the rule reads in
// that text, and SqlText puts the piece in when it takes the text:
//  - {MARCA:A.COLUMN}: a mark (a column of one or a few letters that says
//    which kind a row is: EXTRA, RPROC, EXP_TCE, a cheque marked
//    'DESCONTO', a commitment's type...) as every text compares it: upper
//    case and without blanks, NULL when it is blank or NULL. So 's' is 'S'
//    and ' ' is not given, as NULL is: a text that tests a mark compares
//    {MARCA:B.EXTRA} = 'S', never the column itself. A value that is
//    neither given as one of the mark's letters nor left blank is a mark
//    the program cannot read: the texts keep such a movement in every file
//    it may belong to and name it (see markRefusal), never leave it out.
//  - {CODIGO:A.COLUMN}: a code (a unit, a commitment number, a retention
//    type) as a text reads it: NULL when blank, so that a blank code is not
//    given as a NULL one is (the same default or the same refusal), never a
//    key written as blanks or zeros. Other values as they stand.
//  - {CODIGO_COMPARADO:A.COLUMN}: a code as two codes are compared (a
//    deduction's court code, a reference revenue): blanks around it and
//    leading zeros are no part of it ("0951711511" and " 951711511" are
//    "951711511"), and one blank or of zeros is not given (NULL). A row is
//    sent under its code or refused with its amount, never left out or
//    sent as another kind because its code was written another way.
//  - {DOTACAO_ORDINARIA:B}: the appropriation B is ordinary (of the budget)
//    unless it is marked extra-budget (EXTRA 'S'). EXTRA not given is
//    ordinary (annexes I to III and V read it by this piece too), and the
//    extra-budget files ({DOTACAO_EXTRA}) never read it, so each movement
//    is in one of them. The condition also keeps a movement whose
//    appropriation row is missing (all NULL), for its error (SEM_DOTACAO).
//  - {DOTACAO_EXTRA:B}: the appropriation B is extra-budget (EXTRA 'S').
//    An appropriation whose EXTRA is neither 'S' nor 'N' (nor blank) is
//    read by both conditions, and every file that reads it names it
//    ({DOTACAO_TIPO_INVALIDO}): it is in no file the court receives, and in
//    the error rows of each.
//  - {DOTACAO_TIPO_INVALIDO:B}: DOTACAO_TIPO_INVALIDO of an appropriation B
//    whose EXTRA is neither 'S' nor 'N' nor blank (its line and the value,
//    markRefusal); NULL otherwise.
//  - {DOTACAO_SEM_ENTIDADE:B}: DOTACAO_SEM_ENTIDADE of an appropriation B
//    that is there but names no entity (EMPRESA NULL): its line (FICHA); NULL
//    otherwise. Its movements are of no entity's run
//    (fillEntitiesKeepingUnplaced) and are refused by their error rows.
//  - {SEM_UNIDADE:B}: SEM_UNIDADE of an appropriation B that names no budget
//    unit, NULL or blank (the unit is a key field of every expenditure
//    record, never written as 00000); NULL otherwise. A unit missing from
//    the unit register is written as the appropriation names it.
//  - {UNIDADE_DO_EMPENHO:P,B}: the budget unit a movement of the
//    commitment P (a DESPES row: the commitment, or a cancellation row,
//    which keeps its own) is sent under, B being the appropriation the text
//    reads beside it: the unit of the exercise the commitment was made in
//    (CODLO_ANT, as {CODIGO}), else the appropriation's (CODLO). One reading
//    for every file that sends it (the register of the commitments carried
//    over, their payments, retentions, liquidations and cancellations, and
//    the retention block of the extra-budget revenue), so that the court
//    finds each movement under the key the register inscribed it by.
//  - {EMPENHO_SEM_UNIDADE:P,B}: SEM_UNIDADE of a movement whose commitment
//    P names no unit of its exercise and whose appropriation B names none
//    either ({SEM_UNIDADE:B}); NULL otherwise. The unit is a key of every
//    record: such a movement is refused with its amount, never sent under
//    unit 00000.
//  - {EMPENHO_ANTERIOR:P,B} and {EMPENHO_DO_EXERCICIO:P,B}: the commitment
//    P (a DESPES row) is of an exercise before the period's, or of the
//    period's; B is the appropriation the text reads beside it (DESDIS).
//    Exact complements, NULLs included, so a movement of a commitment
//    (liquidation, payment, retention, a reversal of one, a cancellation)
//    is in the carried-over files or in the exercise's, never in both nor
//    in neither. On a carried-over appropriation (ledger 3211...) not
//    marked extra-budget ('S') a commitment is of an earlier exercise
//    whatever its date (the appropriation holds the carried-over
//    commitments by its account, whatever its mark). Otherwise the year is
//    that of the commitment's date; a date not
//    recorded is the exercise's when the appropriation is registered (it
//    is this budget's), but an earlier exercise's when the appropriation
//    is one of the carried-over ones (ledger 3211...: every movement on it
//    is carried over but a deposit returned by a dated commitment of the
//    exercise; the carried-over files refuse it, EMPENHO_SEM_DATA, the
//    year being a key of their records) or is not registered (the
//    carried-over files name it, SEM_DOTACAO); a missing commitment row
//    (every column of P NULL) is the exercise's, whose files name it in an
//    error row. The register of the commitments carried over reads it too:
//    a commitment the host says is still to pay is inscribed only when it
//    is of an earlier exercise. The text binds :DATAINICIAL.
//  - {EMPENHO_DO_EXERCICIO_EM_RESTOS:P,B}: the commitment P is dated in
//    the exercise (or later) and is of an earlier exercise all the same by
//    {EMPENHO_ANTERIOR}: it sits on a carried-over appropriation B (ledger
//    3211...) not marked extra-budget. No file sends it: the commitments
//    file refuses it (DOTACAO_DE_RESTOS_ORCAMENTARIA), and no register of
//    the commitments carried over inscribes it. Its liquidations and
//    payments, carried over by the one rule, are refused by the
//    carried-over files with their amounts, and the annexes and the
//    month's check leave it out as those files do. The text binds
//    :DATAINICIAL.
//  - {LINHA_DE_EMPENHO_DO_EXERCICIO:A}: the positive row A of DESPES is
//    sent as a commitment of the exercise: it is not the reinforcement
//    (REFORCO 'S', as UPPER(TRIM())) of a commitment of an earlier exercise
//    ({EMPENHO_ANTERIOR} of the commitment it points to, with that
//    commitment's appropriation). The court's files have no record for such
//    a reinforcement: it adds to what its commitment has still to pay, which
//    the register of the commitments carried over sends (the host's
//    CALCULA_APAGAR counts the reinforcements), as the annexes print it. A
//    reinforcement whose commitment is missing is a commitment of its own.
//    The text binds :DATAINICIAL.
//  - {LINHA_DE_EMPENHO:A}: the row A of DESPES is a commitment (or a
//    reinforcement of one), not the annulment of one: a positive amount,
//    or a commitment stored with 0,00 (a row of no amount that points to
//    no other row). A commitment of 0,00 is a commitment all the same: its
//    liquidations and payments are sent under it, so the commitments file
//    and annex I carry it as the other files do.
//  - {NUMERO_DO_EMPENHO:A,P}: the commitment number a movement A (a
//    payment share, which keeps a copy of it in its own NEMPG) of the
//    commitment P is sent under: the commitment's own (as {CODIGO}), which
//    the commitments file and every other file send, whatever the share's
//    copy says ('0009799' for '9799' would be a key no other file sends);
//    the share's copy only when the commitment row is missing, the share
//    being refused then by its commitment's error row.
//  - {EMPENHO_ANULADO:A}: the key of the commitment the annulment row A
//    of DESPES (a negative row) annuls: the row it points to (PKEMPA),
//    unless that row is a reinforcement of a commitment of an earlier
//    exercise (not {LINHA_DE_EMPENHO_DO_EXERCICIO}), which no file sends on
//    its own: then the commitment it reinforces, under whose number the
//    register of the commitments carried over and annex II carry it. So a
//    cancellation of such a reinforcement is sent on its commitment, in
//    the carried-over cancellations, whatever year the reinforcement is
//    of. NULL when A points to nothing. The text binds :DATAINICIAL.
//  - {LEI_DO_ORCAMENTO:A}: the law A (AUTORCAM) may be a law of the budget:
//    its kind (TIPOLEI, read as a mark) is 'LOA', or it is not given as one
//    of the other kinds a host keeps (LDO, PPA): a kind left blank, NULL or
//    of a value no host uses is not given, and the law is read for what it
//    says of itself ({LEI_SEM_TIPO}), never left out of the budget-law
//    files in silence.
//  - {LEI_SEM_TIPO:A}: LEI_SEM_TIPO of a law A whose kind is not given and
//    that does not show itself a law of the budget either (it is not marked
//    the budget law, LEI_ORCAMENTO 'S', and no decree names it): its number,
//    "<number>|<value>" when the kind is a value no host uses; NULL
//    otherwise. The file refuses such a law with its amount.
//  - {DOTACAO_RESTOS:P,B}: the appropriation B is a carried-over one, the
//    commitment P being of an earlier exercise: its ledger account (BALCO)
//    is of the 3211 accounts, or an extra-budget appropriation
//    ({DOTACAO_EXTRA}) names no ledger account (BALCO NULL, blank or all
//    zeros), which alone tells the carried-over
//    appropriations from the other extra-budget ones: such a movement is
//    kept and refused ({DOTACAO_SEM_CONTA_CONTABIL}), never left out of
//    both kinds of file. A commitment of the exercise on it is an
//    extra-budget expense, not carried over.
//  - {CONTA_CONTABIL_NAO_INFORMADA:X}: the row X (an appropriation, a
//    revenue line, a bank account DESCON, a journal row CONDIA_TCE) names
//    no ledger account: BALCO NULL, blank or all zeros, as hosts keep an
//    account not given. Every text that asks whether a row gives its
//    ledger account asks it so: a blank or zero account read as given
//    placed the row by an account it does not have (a bank account or a
//    journal row of an account '0000000', where it is neither cash nor a
//    bank account, nor of any account of the plan, and is refused as one
//    without its ledger account).
//  - {CONTA_DE_RESTOS:B}: the appropriation B's ledger account (BALCO) is
//    of the 3211 accounts, those of the commitments carried over, read as
//    the host means the account: leading spaces and zeros are no part of
//    it (' 3211001' and '03211001' are the account 3211001). Never NULL:
//    an appropriation without ledger account, or missing (every column
//    NULL), is not of them. Every text that tells a carried-over
//    appropriation by its account asks it so: an account read as it
//    stands put one appropriation in the carried-over files of one text
//    and out of those of another, and its money in none.
//  - {CONTA_CAIXA:D}: the bank account D (DESCON) is the cash: its
//    ledger account (BALCO) is of the 3111 accounts, read as
//    {CONTA_DE_RESTOS} reads an account (' 3111001' and '03111001' are the
//    account 3111001). Never NULL: an account without ledger account, or
//    missing, is not the cash (it is refused by what it lacks). Every text
//    that tells the cash from a bank asks it so: an account read as it
//    stands was cash in one text and a bank in the next, and a cash
//    discount share, which is no payment, went to the court as a bank's
//    payment. isCashLedgerAccount is the same rule for a value read.
//  - {ORDEM_DE_ESTORNO:A}: the payment share A (RATEIO_PAGAMENTO) is of a
//    payment order that annuls another (its ORDPAG row names the order it
//    annuls, ORDPG_ANULA, not NULL nor 0): a reversal. Never NULL: a share
//    of no order, or of one missing, is not. A reversal share is negative;
//    one stored with a positive amount is not a payment, and the payments
//    file refuses it by its amount in every run (a day's run sent it as a
//    payment while the month's refused it).
//  - {CONTA_DE_DEPOSITOS:B}: the appropriation B's ledger account is of the
//    3237 accounts (the deposits), read as {CONTA_DE_RESTOS} reads one.
//  - {DOTACAO_SEM_CONTA_CONTABIL:B}: DOTACAO_SEM_CONTA_CONTABIL of an
//    extra-budget appropriation B without ledger account: its line
//    (FICHA); NULL otherwise.
//  - {REGISTRO:TABLE}: the register TABLE (a code table or a register a
//    movement is joined to: RECDIS, TABEMPRESA, CADLICITACAO...) with one
//    row per key, the first one stored: "JOIN {REGISTRO:RECDIS} R ON
//    R.FICHA = ...". A host without the register's key constraint may hold
//    a row twice under its key; joined as it stands, such a register sends
//    each of its movements twice. The key is the host's primary key of the
//    register (registerOnce); a register not known is a writer's fault.
//  - {DOTACAO_SEM_PROCESSAMENTO:B}: DOTACAO_SEM_PROCESSAMENTO of an
//    extra-budget appropriation B that does not say whether it is processed
//    (RPROC NULL or blank: its line) or says neither S nor N (its line and
//    the value, markRefusal); NULL otherwise.
//  - {EMPENHO_SEM_DATA:P}: EMPENHO_SEM_DATA of a commitment P without its
//    date (DATAE NULL): its number, its key when it has none; NULL
//    otherwise (and when the commitment row is missing).
//  - {PARCELA:A,TABLE}: the amount of the row A of TABLE, a part of a whole
//    (a liquidation or payment share of its commitment), as the court is
//    told it: the whole's running total at the cent after the row less the
//    running total before it (generation/PartsOfWholes.h).
//  - {PARCELA_ESTORNADA:A,TABLE}: the amount of the reversal row A of
//    TABLE (a liquidation reversal, a negative payment share) as the court
//    is told it: what the part it reverses was sent as, taken back at the
//    cent (generation/PartsOfWholes.h); {PARCELA} when it names no part.
//  - {PARCELA_DO_MOVIMENTO:RP,A}: the payment share RP (RATEIO_PAGAMENTO)
//    is one of the movement A the host's procedure gives one row per day of
//    an order: its commitment, liquidation and order alike, NULL-safe, and
//    its day.
//  - {ABERTA_NO_PERIODO:A}: the bank account (DESCON) or account detail
//    (DESCON_DETALHE) A is open at the period's end: it has no closing
//    date, or is closed after the period's last day (DATA_ENCERRA on or
//    after :DIASEGUINTE). An account closed after the period was open in
//    it: its balances and reconciliation are the period's, as those of an
//    account never closed. One closed by the period's last day is not. The
//    text binds :DIASEGUINTE.
//  - {TRANSFERENCIA_DA_UNIDADE:O,D}: a transfer between entities
//    (TRANSFENTIDADE), O being its side that belongs to the run's court
//    unit (the origin of a grant, the destination of a receipt) and D the
//    other (TABEMPRESA rows), is one the run's unit makes on side O with
//    another unit: O is of the unit, or gives none (NULL, not above zero,
//    or missing: the unit it belongs to cannot be told, so the transfer is
//    kept on side O in every run but that of D's unit, where it is D's
//    side's, and refused), and the two sides are not of one unit (either
//    gives none, or they differ). A transfer within one unit is in none of
//    its files. The court unit selects, whatever entities the run groups: a
//    transfer with an entity outside the run's is still its side's. The
//    text binds :UNIDADE (bindCourtUnit).
//  - {RECEITA_ORCAMENTARIA:R}: the revenue line R (RECDIS) is a budget
//    one: it is not marked extra-budget (EXTRA 'S'); a line that says
//    neither kind, or is missing, is kept by the files of both kinds and
//    refused by name (revenueLineOfKind).
//  - {DEDUCAO_DA_RECEITA:L,A}: the revenue entry A (RECEIT) on the line L
//    is a deduction of budget revenue: an entry on the line of the
//    reference code (9510...), or on a line gone from the register when
//    the entry names the line it deducts from (FICHADEDUZ). Every budget
//    entry is revenue or a deduction by this piece, never both nor
//    neither; a deduction belongs to the line it deducts from.
QString mark(const QString& column);
QString givenCode(const QString& column);
QString ordinaryAppropriation(const QString& alias);
QString extraBudgetAppropriation(const QString& alias);
QString appropriationOfUnknownKind(const QString& alias);
QString appropriationWithoutEntity(const QString& alias);
QString appropriationWithoutUnit(const QString& alias);
QString commitmentUnit(const QString& commitment, const QString& appropriation);
QString commitmentWithoutUnit(const QString& commitment, const QString& appropriation);
QString earlierExerciseCommitment(const QString& commitment, const QString& appropriation);
QString exerciseCommitment(const QString& commitment, const QString& appropriation);
QString exerciseCommitmentOnCarriedOver(const QString& commitment, const QString& appropriation);
QString exerciseCommitmentRow(const QString& alias);
QString commitmentRow(const QString& alias);
QString budgetLaw(const QString& alias);
QString lawWithoutKind(const QString& alias);
QString annulledCommitment(const QString& alias);
QString commitmentNumber(const QString& movement, const QString& commitment);
QString carriedOverAppropriation(const QString& commitment, const QString& appropriation);
QString carriedOverLedgerAccount(const QString& alias);
QString cashAccount(const QString& alias);
QString depositsLedgerAccount(const QString& alias);
// {CONTA_CAIXA} for a ledger account already read: whether `balco` is of
// the 3111 accounts, leading spaces and zeros no part of it.
bool isCashLedgerAccount(const DbValue& balco);
QString appropriationWithoutLedgerAccount(const QString& alias);
QString registerOnce(const QString& table);
QString withRulePieces(QString text);

// The revenue lines (RECDIS, alias `alias`) of one kind, budget ('N') or
// extra-budget ('S'), and those that say neither (EXTRA NULL, blank or
// another letter), which the files of both kinds keep and refuse.
QString revenueLineOfKind(const QString& alias, char kind);
// The revenue lines whose ledger account (BALCO) begins with none of
// `prefixes` (four digits each: "'3237','3222'"), and those without a
// ledger account, which are kept and refused.
QString revenueLineNotOnAccounts(const QString& alias, const char* prefixes);
// The ledger accounts (their first four digits, as an SQL list) whose
// extra-budget lines the extra-budget revenue files leave out in the
// layout of `year`: the deposits (3237) and 3222, up to 2021 3211. The
// entries and their reversals leave out the same lines, so that no
// reversal is sent of an entry the court never received.
const char* extraRevenueAccountsLeftOut(int year);
// The condition that picks the movements (alias `entry`, RECEIT) of the
// extra-budget revenue files of `year` through their line (alias `line`,
// left-joined): extra-budget lines (or lines that do not say their kind)
// off the accounts left out; and a movement whose line is missing from
// its register, when it is no budget deduction's (a deduction names the
// line it deducts from): its kind and entity cannot be told, so it is kept
// in every run and refused by name (SEM_FICHA_RECEITA), never left out of
// a file sent as complete. Entries and reversals read this one rule, and
// so does the run's ledger.
QString extraRevenueMovement(const QString& entry, const QString& line, int year);
// {RECEITA_ORCAMENTARIA:R} and {DEDUCAO_DA_RECEITA:L,A} (see the rule
// pieces above).
QString budgetRevenueLine(const QString& alias);
QString revenueDeduction(const QString& line, const QString& entry);

// The period's bounds, one rule for every text that reads a period: a
// movement is in the period when its date is on or after the first day and
// before the day after the last,
//   A.DATAE >= :DATAINICIAL AND A.DATAE < :DIASEGUINTE
// so that a date that holds a time of day (the host keeps the commitments'
// and the ledger's dates as timestamps) is in its day's period to the last
// second: "<= :DATAFINAL" would leave out everything after midnight of the
// last day, a whole day's movements of a daily run. The parameters a text
// names of the three, with their days (`periodParams`; a text with an
// inclusive end is refused, as bindPeriod says); none for a text of none.
SqlParams periodParams(const QString& sql, const QDate& first, const QDate& last);
// The first day after `last`: the exclusive end of a period ending on it.
QDate dayAfter(const QDate& last);
// Whether a text compares a date with the period's last day as an inclusive
// end (see bindPeriod).
bool comparesWithInclusiveEnd(const QString& sql);
// The column of a record source that names a row whose mark (`column`, a
// column of the row's table) the program cannot read: "<code>|<value>"
// when the mark is given as none of `letters` ("SN": each a letter of
// the mark), the row's code alone when
// `notGiven` and the mark is NULL or blank (the rows whose mark has no
// default), NULL otherwise and when the row is missing (`code` NULL).
// MissingRegisters::refuse names it with the value, the movement and its
// amount.
QString markRefusal(const QString& column, const QString& code, const QString& letters, bool notGiven);
// A mark as the program reads a value it was given (the rule of {MARCA}):
// upper case without blanks, empty when NULL or blank.
QString markOf(const DbValue& value);

// The condition that keeps a query to the run's entities:
// " AND (<alias>.EMPRESA IN(:EMP0,:EMP1)) ", each entity code a bound value
// (added to `params`). Empty for a consolidated export; a court unit
// without entities gets " AND (1 = 0) ", which selects nothing.
QString entityCondition(const QString& alias, const RunVariables& run, SqlParams& params);
// The same condition over a list of entities, whatever the export.
QString entityListCondition(const QString& alias, const std::vector<int>& entities, SqlParams& params);
// "<column> IN(:EMP0,:EMP1)", each entity code a bound value (added to
// `params`); "1 = 0" for no entity. For conditions built around it.
QString entityInList(const QString& column, const std::vector<int>& entities, SqlParams& params);
