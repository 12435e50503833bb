/*
 * Supplies SQL text and LIKE patterns that select groups of fund sources by the FONTE_STN column.
 * The pattern lists are made to be passed to fontes, which joins them into one bracketed
 * condition.
 */
#include "pcasp/GrupoFonteTextos.h"

namespace GrupoFonteTextos {

QString fontes(const QString& alias, const QStringList& padroes)
{
    QStringList termos;
    for (const QString& p : padroes)
        termos << u'(' + alias + QStringLiteral(".FONTE_STN LIKE '") + p + QStringLiteral("')");
    // The outer brackets keep the ORs together when the caller adds AND. An empty padroes gives
    // "()", which is no condition, so pass at least one pattern.
    return u'(' + termos.join(QStringLiteral(" OR ")) + u')';
}

QStringList fundeb(bool magisterio, int ano)
{
    QStringList l = magisterio ? QStringList{QStringLiteral("_.112%"), QStringLiteral("_.114%"),
                                             QStringLiteral("_.116.0060%"), QStringLiteral("_.117.0060%")}
                               : QStringList{QStringLiteral("_.113%"), QStringLiteral("_.115%"),
                                             QStringLiteral("_.116.0040%"), QStringLiteral("_.117.0040%")};
    // Exercise 2021 alone adds two more patterns to either list, six instead of four.
    if (ano == 2021)
        l << (magisterio ? QStringList{QStringLiteral("_.118%"), QStringLiteral("_.129.0060%")}
                         : QStringList{QStringLiteral("_.119%"), QStringLiteral("_.129.0040%")});
    return l;
}

QStringList saudeVinculada()
{
    return {QStringLiteral("_.212%"), QStringLiteral("_.213%"), QStringLiteral("_.214%"),
            QStringLiteral("_.215%"), QStringLiteral("_.220%"), QStringLiteral("_.230%"),
            QStringLiteral("_.240%"), QStringLiteral("_.250%"), QStringLiteral("_.290%")};
}

} // namespace GrupoFonteTextos
