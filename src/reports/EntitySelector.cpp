/*
 * Builds the texts of the entity and month choices, reading the entities from the database on each
 * call.
 */
#include "reports/EntitySelector.h"

#include "platform/db/Query.h"

std::vector<EntidadeItem> listaEntidades(Connection& host)
{
    std::vector<EntidadeItem> out{{std::nullopt, QStringLiteral("00 - CONSOLIDADO"), QStringLiteral("CONSOLIDADO")}};
    Query q(host, QStringLiteral("select EMPRESA, NOME from TABEMPRESA order by EMPRESA ascending"));
    for (q.open(); !q.eof(); q.next()) {
        const int codigo = static_cast<int>(q.value(0).asInt());
        const QString nome = q.value(1).asString().trimmed();
        // Code 7 becomes "07 - " and 123 stays "123 - ". The name is put in last, so a "%1" inside
        // it is not taken for a placeholder.
        out.push_back({codigo, QStringLiteral("%1 - %2").arg(codigo, 2, 10, QLatin1Char('0')).arg(nome), nome});
    }
    return out;
}

// Position 0 is month 1, so a month's number is its position plus one.
QStringList mesesDoAno()
{
    return {QStringLiteral("01 - Janeiro"),  QStringLiteral("02 - Fevereiro"), QStringLiteral("03 - Março"),
            QStringLiteral("04 - Abril"),    QStringLiteral("05 - Maio"),      QStringLiteral("06 - Junho"),
            QStringLiteral("07 - Julho"),    QStringLiteral("08 - Agosto"),    QStringLiteral("09 - Setembro"),
            QStringLiteral("10 - Outubro"),  QStringLiteral("11 - Novembro"),  QStringLiteral("12 - Dezembro")};
}

