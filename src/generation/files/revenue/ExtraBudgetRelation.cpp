#include "generation/files/revenue/ExtraBudgetRelation.h"

namespace revenue {

QString receitaExtraARelacionar(const QString& recdis)
{
    return QStringLiteral("((%1.EXTRA='S') AND (SUBSTRING(%1.BALCO FROM 1 FOR 4) NOT IN ('3237', '3211')))").arg(recdis);
}

QString despesaExtraARelacionar(const QString& desdis)
{
    return QStringLiteral("(%1.EXTRA='S')").arg(desdis);
}

} // namespace revenue
