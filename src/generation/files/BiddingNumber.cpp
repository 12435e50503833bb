#include "generation/files/BiddingNumber.h"

#include "shell/LayoutYears.h"

#include <QStringList>

QString biddingNumberWithYear(int year)
{
    QStringList years;
    for (int y = kFirstLayoutYear; y <= year; ++y)
        years << QStringLiteral("'%1'").arg(y % 100, 2, 10, QLatin1Char('0'));
    return QStringLiteral("COALESCE(W.MASCMOD, L.MASCMOD, L.LICITACAO || RIGHT(L.PROCLIC, 2))\n"
                          "       || CASE WHEN RIGHT(COALESCE(W.MASCMOD, L.MASCMOD, %1), 2) IN (%2) THEN ''\n"
                          "               ELSE RIGHT(COALESCE(W.PROCESSO_ANO, L.PROCESSO_ANO), 2) END")
        .arg(years.last(), years.join(QStringLiteral(", ")));
}
