#pragma once

#include "generation/SqlText.h"
#include "platform/text/Decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>

class DbValue;
class Query;
class RowOutcome;

// The register rows a movement points at (its supplier, its nature of
// expense, its bank account…) that the record source found missing. A
// record source looks such a register up with a left join instead of
// requiring it with an inner join, which would drop the movement and its
// money in silence, and names what is missing in one column per register
// (the table in MissingRegisters.cpp: SEM_FORNECEDOR, SEM_NATUREZA,
// SEM_VINCULO, SEM_CONTA, SEM_CONTA_ORIGEM and SEM_CONTA_DESTINO (the two
// accounts of a transfer), SEM_RECEITA, SEM_FICHA_RECEITA (the revenue
// line), SEM_DOTACAO, SEM_ENTIDADE (the
// entity of an account), SEM_ENTIDADE_ORIGEM and
// SEM_ENTIDADE_DESTINO (the two entities of a transfer between entities),
// SEM_CLIENTE (the database of a law, whose client row tells the law's
// entity, not given),
// SEM_UNIDADE (the appropriation's budget unit), SEM_EMPENHO (the commitment
// a share, retention or liquidation belongs to), SEM_EMPENHO_ESTORNADO (the
// commitment a reversal annuls), SEM_LIQUIDACAO (the liquidation a payment
// or retention belongs to), SEM_LIQUIDACAO_PAGA (the liquidation a
// payment entry says it settles, by its internal key),
// SEM_LIQUIDACAO_ESTORNADA (the liquidation a
// reversal reverses), SEM_ORDEM (the payment order of a reversal),
// SEM_FICHA_DEDUZIDA (the deduction row of the revenue line a deduction
// entry deducts from), SEM_ITEM_EXTRA (the extra-budget register row of a
// revenue line), SEM_ITEM_EXTRA_DOTACAO (that of an extra-budget
// allocation), SEM_LICITACAO and SEM_OBRA (the bidding and the works a
// commitment names): the code
// the movement names, an empty text when it names none, NULL when the
// register has the row. A key field of a record is never written from a
// NULL or a missing row (0000000): the row names it in one of these columns.
//
// A register row that is there but leaves empty (NULL or blank) a column no
// default can stand in for (which file the movement belongs to, a key the
// court matches it by) is named the same way, one column per rule: the
// row's code, NULL when the column is filled. A mark among them (a column
// of letters: EXTRA, EXP_TCE, RPROC, TIPO, VALIDO) that holds none of its
// letters, read as every text reads a mark ({MARCA} in SqlText.h: 's' is
// 'S'), comes as "<code>|<value>" and is named with the value
// (DOTACAO_TIPO_INVALIDO: an appropriation whose EXTRA is neither S nor N,
// which every file of either kind keeps and refuses). FICHA_SEM_TIPO (a revenue line
// that does not say whether it is budget or extra-budget revenue),
// FICHA_SEM_CONTA_CONTABIL (a revenue line without its ledger account,
// which tells the deposits the extra-budget files leave out),
// RECEITA_SEM_TIPO and RECEITA_SEM_VALIDADE (a revenue code that does not
// say whether it is analytic, or valid, which tells the forecast lines a
// file sums),
// DOTACAO_SEM_ENVIO (an extra-budget allocation that does not say whether
// its payments are sent to the court, EXP_TCE),
// ORIGEM_SEM_UNIDADE_GESTORA and DESTINO_SEM_UNIDADE_GESTORA (an entity of
// a transfer without its court unit), DOTACAO_SEM_ENTIDADE (an
// appropriation that names no entity, which no run would otherwise hold),
// FICHA_SEM_ENTIDADE (a revenue line that names no entity: its entries and its
// forecast),
// DEDUCAO_SEM_FICHA and DEDUCAO_SEM_REFERENCIA (a deduction from revenue
// that names no line it deducts from, or no reference revenue, which tells
// the deductions a file sends), DEDUCAO_SEM_CODIGO_TCE (a deduction without
// the court's code, the revenue code its entries are sent under),
// FICHA_COM_DEDUCOES (a revenue line with deductions of different codes:
// an entry deducting from it cannot say which), CAIXA_SEM_MARCA (a payment
// share from a cash account whose cheque field is empty: a discount, which
// the retentions send, cannot be told from a payment in cash),
// CONTA_SEM_CONTA_CONTABIL (a payment share from a bank account that
// names no ledger account, which tells cash from a bank),
// CLIENTE_DUPLICADO (a database whose client rows name different entities:
// a law of its budget cannot say whose it is),
// ENTIDADE_SEM_UNIDADE_GESTORA (an entity without its court unit, where a
// record source reads the unit from the register instead of through the
// frame, which refuses such a record by itself),
// DOTACAO_SEM_CONTA_CONTABIL (an extra-budget appropriation without the
// ledger account that tells a carried-over one),
// DOTACAO_DE_RESTOS_ORCAMENTARIA (a commitment of the period on an
// appropriation of the 3211 accounts not marked extra-budget, which the
// one rule reads as carried over, {EMPENHO_ANTERIOR}: no commitment of the
// exercise either), DOTACAO_SEM_PROCESSAMENTO
// (a carried-over appropriation that does not say whether its commitments
// are processed, RPROC, which tells the liquidations sent from 2025),
// DOTACAO_FORA_DA_FAIXA (a carried-over appropriation numbered below the
// 8000 to 8999 the 2022 to 2024 layouts send the carried-over
// liquidations of),
// EMPENHO_SEM_NUMERO (a commitment
// without its number, the court's key of its movements),
// EMPENHO_SEM_DATA (a commitment carried over without its date, of which
// the court's key of its movements takes the year),
// EMPENHO_SEM_ANO_RESTO (a commitment carried over that says neither the
// year it was inscribed in nor its date, which tell the register it
// belongs to), ESTORNO_SEM_SEQUENCIA
// (a payment reversal without its sequence in its order, the number of the
// reversal), OBRA_SEM_NUMERO_TCE (a works without the number the court
// gave it, NULL, blank or zeros: the key its relations are matched by).
// The record source keeps the movement (the condition that reads such a
// column lets NULL through) and names the row, so that the movement is
// refused rather than lost.
namespace MissingRegisters {

// When the row names a missing register row or an empty column: one error row (with the
// file's sequence and type) that names the movement and every register row
// missing, and the row makes no record; true. Otherwise false. `id`: the
// error row's Id, which names the movement ("EMPENHO: 123"); `movimento`:
// the movement as the text names it ("O EMPENHO 123"); `valor`: its
// amount as the movement holds it, kept with the error row (RowError::valor:
// the amount the file lacks), which the log names in its one form.
//
// `numero`: the column of the movement's own number (NEMPG, NUMSUBA), a key
// the court matches its record by: when the row has it NULL or blank (and not
// because the commitment itself is missing), the row is refused the same
// way, the number named as not informed, and the id tells the movement by
// its line and dates instead (movements the id cannot tell apart share
// one row of the log, which keeps each one's amount).
bool refuse(const Query& row, RowOutcome& out, const QString& id, const QString& movimento, const Decimal& valor,
            const char* numero = nullptr);

// The same for a record that carries no amount (a relation of a commitment
// with a register of the court): the error row names the movement and what
// is missing, and the row makes no record, never dropped in silence.
bool refuseRelation(const Query& row, RowOutcome& out, const QString& id, const QString& movimento,
                    const char* numero = nullptr);

// The entries of a revenue line that says neither budget nor extra-budget
// (FICHA_SEM_TIPO) or that is gone from its register (SEM_FICHA_RECEITA)
// are refused by every revenue file that may hold them: the budget file (all
// of the line's entries), the extra-budget revenue (its incomes) and their
// reversals. The movements such a row refuses, told the same way in each of
// those files (RowError::movimentos: the line, and whether its incomes or its
// reversals), so that the run names their amount once; none when the row
// names no such line.
enum class Entries { Incomes, Reversals, Both };
QStringList revenueLineEntries(const Query& row, Entries which);

// A payment whose commitment, or its commitment's appropriation, is gone
// from its register, or whose appropriation says neither budget nor
// extra-budget (SEM_EMPENHO, SEM_DOTACAO, DOTACAO_TIPO_INVALIDO), cannot be
// placed in one file: the budget payments, the carried-over payments and
// the extra-budget payments each keep it and refuse it. The movement such a
// refusal keeps out, told the same way in each of them (RowError::movimentos:
// the commitment's key, the liquidation and the day), so that the run names
// its amount once; none when the row is refused for another cause alone.
QStringList unplacedPayment(const Query& row, const DbValue& pkemp, const DbValue& numsub, const QDate& dia);
// The same for the other movements of a commitment that no one file can
// place, each kept and refused by the exercise's file and the carried-over
// one alike (and, for a payment's reversal, the extra-budget reversals):
// a liquidation, its reversal, a payment's reversal, a retention, its
// reversal. `kind` names the movement ("LIQUIDAÇÃO"), `pkemp` and `numsub`
// the commitment's key and the liquidation, `dia` the day where the files
// that refuse it each give the movement's own day (left invalid where one
// of them sums the days). None when the row is refused for another cause
// alone.
QStringList unplacedMovement(const Query& row, const QString& kind, const DbValue& pkemp, const DbValue& numsub,
                             const QDate& dia = {});

// The commitment a refusal names a movement by: its number (`column`), or,
// when the commitment row is missing (SEM_EMPENHO), the key the movement
// points at, so that the error row still tells which movement it keeps out.
QString commitmentOf(const Query& row, const char* column = "NEMPG");

// The payment share (or its reversal) a refusal names: "<commitment>/<its
// liquidation>", the commitment as commitmentOf gives it. A share that names
// neither its commitment's number nor its key is told by what it does name,
// its payment order (ORDPG) and liquidation ("OP 501, LIQ. 3"), never by a
// name built from nothing ("/3").
QString shareOf(const Query& row, const char* column = "NEMPG");

// The liquidation a retention belongs to, as a refusal names it:
// "<commitment>/<liquidation>" (commitmentOf), or, when the movement names
// neither its commitment's number nor its key, "SEM EMPENHO, LIQUIDAÇÃO
// <liquidation>", never a number built from nothing.
QString liquidationOf(const Query& row, const QString& liquidacao);

// A payment record whose split rows name no bank account (a retention
// aside), or an account or sub-account missing from its register, cannot
// say where the money left from. When the row says so (NENHUMA_CONTA,
// CONTA_SEM_CADASTRO: 1; SUBCONTA_SEM_CADASTRO: the sub-account, not
// NULL): one error row naming the payment (NEMPG, NUMSUB, DTLAN, CONTA) and
// what is missing, its amount kept with the row (as in refuse), and the row
// makes no record; true. A record
// source without these columns refuses nothing.
bool refuseAccount(const Query& row, RowOutcome& out, const Decimal& valor);

// The pieces of a record source's statement that carry the rules above,
// written once for every writer that reads such a column. `alias` is the
// alias (or name) of the register's table in the statement.
namespace sql {

// The revenue lines of one kind: revenueLineOfKind (generation/SqlText.h).
using ::revenueLineOfKind;
// The line's code when it says neither kind (FICHA_SEM_TIPO; "<code>|<value>"
// for a letter that is neither), else NULL.
QString revenueLineWithoutKind(const QString& alias);
using ::revenueLineNotOnAccounts;
// The line's code when it gives no ledger account ({CONTA_CONTABIL_NAO_INFORMADA}:
// NULL, blank or zeros; FICHA_SEM_CONTA_CONTABIL), else NULL.
QString revenueLineWithoutLedgerAccount(const QString& alias);
// The extra-budget register row (EXTRA, alias `extra`) an extra-budget
// revenue line (alias `line`) names when the register lacks it
// (SEM_ITEM_EXTRA): its code, an empty text when the line names none, else
// NULL.
QString extraRegisterMissing(const QString& line, const QString& extra);
// The appropriation's line (FICHA) when it names no entity
// (DOTACAO_SEM_ENTIDADE), else NULL.
QString appropriationWithoutEntity(const QString& alias);
// The revenue line's code (RECDIS, RECORC) when it names no entity
// (FICHA_SEM_ENTIDADE), else NULL.
QString revenueLineWithoutEntity(const QString& alias);
// The allocation's code (DESDIS) when it does not say whether its payments
// are sent to the court (EXP_TCE NULL or blank: DOTACAO_SEM_ENVIO), or
// "<code>|<value>" when it says neither S nor N; else NULL.
QString allocationWithoutCourtMark(const QString& alias);
// The same of a revenue line (RECDIS: FICHA_SEM_EXPORTACAO).
QString lineWithoutExportMark(const QString& alias);
// The entity's code when its row (TABEMPRESA) is there without a court
// unit (CODAUDESP), else NULL.
QString entityWithoutCourtUnit(const QString& alias);
// The revenue line (RECDIS, alias `line`, left-joined on `key`, the
// line's code the movement names) when the register lacks it
// (SEM_FICHA_RECEITA): the code, an empty text when the movement names
// none, else NULL.
QString revenueLineMissing(const QString& line, const QString& key);
// The revenue codes (RECTAB, alias `alias`) that are analytic (TIPO 'A'),
// and those that do not say or say neither A nor S (kept and refused:
// revenueCodeWithout TIPO).
QString revenueCodeOfType(const QString& alias);
// The revenue codes that are valid (VALIDO 'S'), and those that do not
// say or say neither S nor N (kept and refused: revenueCodeWithout VALIDO).
QString revenueCodeValid(const QString& alias);
// The code when its row is there with `column` (TIPO: RECEITA_SEM_TIPO;
// VALIDO: RECEITA_SEM_VALIDADE) not given ("<code>|<value>" when it holds
// none of its letters), else NULL.
QString revenueCodeWithout(const QString& alias, const char* column);
// The revenue line's code when the line is there without its revenue
// code (SEM_RECEITA: an empty text), else NULL.
QString revenueLineWithoutCode(const QString& line);

} // namespace sql

} // namespace MissingRegisters
