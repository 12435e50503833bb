#pragma once

#include "pcasp/RegrasPCASP.h"

#include <QString>
#include <QVariant>

// The per-account-detail ("conta corrente") fragments of an accounting
// entry: for a detail type and a mode, the detail's field names ("A", a list
// of texts), its select list over CONDIA_TCE ("S") or its key expression
// ("G"), as the rules of the plan state F_UF_PLANO give them. Each plan state
// with rules of its own has a builder (ContaCorrenteEstados.h); any other
// gets the entity, the account and the financial-surplus indicator.
//
// The answer is written into `Resultado` only when the rules have one for
// the type and the mode; otherwise `Resultado` keeps what the caller had in
// it. Mode texts are compared whole and case-sensitively. Where a rule
// depends on the year, an exercise that is not a whole number throws
// ConversionError.
//
// The fragments are constant SQL over the host tables CONDIA_TCE and
// CONPLA_TCE (and, where a rule names them, VINCODIGO, DESCON,
// DESCON_DETALHE and a few lookups by sub-select); no value of the caller's
// reaches them, so they carry no parameters. The accounting-entries file
// asks mode "G" for the types 0 to 10 and places each answer, between "("
// and ") AS CONTACORRENTE", in the column list of its query.
void GetContaCorrente(const RegrasPCASP& regras, int Tipo, const QString& Modo, QVariant& Resultado);
