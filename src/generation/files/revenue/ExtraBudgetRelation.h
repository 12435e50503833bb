#pragma once

#include <QString>

// Which extra-budget allocations the extra-budget files need related to the
// court's codes. The writers count those without a code before they write
// ("Existem Registros Sem Relacionamento de ...") and the relationship
// screens ("6 - Relacionamento Receita Extra", "7 - Relacionamento Despesa
// Extra") list every one of them, so the row a warning speaks of is always
// on the screen it names. Both read the allocations joined to their revenue
// (RECTAB) or budget unit (TABUNIDADE) by an inner join; the conditions
// below are the rest.
namespace revenue {

// A condition on the revenue allocation `recdis` (a table name or alias
// of RECDIS): an extra-budget allocation that "ReceitaExtra.txt" needs
// related (deposits, 3237, and returns, 3211, are written by other files).
QString receitaExtraARelacionar(const QString& recdis);

// A condition on the expense allocation `desdis` (a table name or alias of
// DESDIS): an extra-budget allocation that "DespesaExtra.txt" needs related
// (every one: deposits returned, 3211, whatever their processed mark, and
// deposits, 3237, too).
QString despesaExtraARelacionar(const QString& desdis);

} // namespace revenue
