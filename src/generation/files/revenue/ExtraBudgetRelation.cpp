#include "generation/files/revenue/ExtraBudgetRelation.h"

#include "generation/SqlText.h"

namespace revenue {

QString receitaExtraARelacionar(const QString& recdis)
{
    return QStringLiteral("((%1 = 'S') AND (SUBSTRING(%2.BALCO FROM 1 FOR 4) NOT IN ('3237', '3211')))")
        .arg(mark(recdis + QStringLiteral(".EXTRA")), recdis);
}

QString despesaExtraARelacionar(const QString& desdis)
{
    return QStringLiteral("(%1 = 'S')").arg(mark(desdis + QStringLiteral(".EXTRA")));
}

} // namespace revenue
