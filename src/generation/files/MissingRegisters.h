#pragma once

#include "platform/text/Decimal.h"

#include <QString>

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
// SEM_UNIDADE (the appropriation's budget unit), SEM_EMPENHO (the commitment
// a share, retention or liquidation belongs to), SEM_EMPENHO_ESTORNADO (the
// commitment a reversal annuls), SEM_LIQUIDACAO (the liquidation a payment
// or retention belongs to), SEM_LIQUIDACAO_ESTORNADA (the liquidation a
// reversal reverses), SEM_ORDEM (the payment order of a reversal): the code
// the movement names, an empty text when it names none, NULL when the
// register has the row. A key field of a record is never written from a
// NULL or a missing row (0000000): the row names it in one of these columns.
namespace MissingRegisters {

// The one rule of an appropriation's kind: an appropriation is ordinary (of
// the budget) unless it is marked extra-budget (EXTRA 'S'). EXTRA NULL is an
// ordinary appropriation, as the annexes read it, and the files of the
// extra-budget expenses (EXTRA = 'S') never read it: each movement is in one
// of them. The condition also keeps a movement whose appropriation row is
// missing (every column NULL), for its error row (SEM_DOTACAO). A text
// piece for the record sources: `alias` is the appropriation's alias.
#define ZOBE_ORDINARY_APPROPRIATION(alias) "(" alias ".EXTRA IS DISTINCT FROM 'S')"

// SEM_UNIDADE of an appropriation (its alias) that names no budget unit: the
// unit is a key field of every expenditure record, never written as 00000.
// A unit missing from the unit register is written as the appropriation
// names it.
#define ZOBE_UNIT_MISSING(alias) "IIF(" alias ".FICHA IS NOT NULL AND " alias ".CODLO IS NULL, '', NULL)"

// When the row names a missing register row: one error row (with the
// file's sequence and type) that names the movement, its amount and every
// register row missing, and the row makes no record; true. Otherwise
// false. `id`: the error row's Id, which names the movement ("EMPENHO:
// 123"); `movimento`: the movement as the text names it ("O EMPENHO 123");
// `valor`: its amount, shown without sign and kept with the error row as
// the movement holds it (RowError::valor: the amount the file lacks).
bool refuse(const Query& row, RowOutcome& out, const QString& id, const QString& movimento, const Decimal& valor);

// A payment record whose split rows name no bank account (a retention
// aside), or an account or sub-account missing from its register, cannot
// say where the money left from. When the row says so (NENHUMA_CONTA,
// CONTA_SEM_CADASTRO: 1; SUBCONTA_SEM_CADASTRO: the sub-account, not
// NULL): one error row naming the payment (NEMPG, NUMSUB, DTLAN, CONTA), its
// amount (kept with the row, as in refuse) and what is missing, and the row
// makes no record; true. A record
// source without these columns refuses nothing.
bool refuseAccount(const Query& row, RowOutcome& out, const Decimal& valor);

} // namespace MissingRegisters
