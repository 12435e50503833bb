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
// SEM_EMPENHO (a share that names no commitment number) and SEM_LIQUIDACAO
// (a share whose liquidation is not named or has no register row):
// the code the movement names, an
// empty text when it names none, NULL when the register has the row.
namespace MissingRegisters {

// When the row names a missing register row: one error row (with the
// file's sequence and type) that names the movement, its amount and every
// register row missing, and the row makes no record; true. Otherwise
// false. `id`: the error row's Id, which names the movement ("EMPENHO:
// 123"); `movimento`: the movement as the text names it ("O EMPENHO 123");
// `valor`: its amount, shown without sign.
bool refuse(const Query& row, RowOutcome& out, const QString& id, const QString& movimento, const Decimal& valor);

// A payment record whose split rows name no bank account (a retention
// aside), or an account or sub-account missing from its register, cannot
// say where the money left from. When the row says so (NENHUMA_CONTA,
// CONTA_SEM_CADASTRO: 1; SUBCONTA_SEM_CADASTRO: the sub-account, not
// NULL): one error row naming the payment (NEMPG, NUMSUB, DTLAN, CONTA), its
// amount and what is missing, and the row makes no record; true. A record
// source without these columns refuses nothing.
bool refuseAccount(const Query& row, RowOutcome& out, const Decimal& valor);

} // namespace MissingRegisters
