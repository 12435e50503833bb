/*
 * Tests a table alias in trimmed form but returns it with its blanks, or throws AppError.
 */
#include "pcasp/AliasSql.h"

#include "platform/services/Errors.h"
#include "shell/Funcoes.h"

QString aliasVerificado(const QString& alias)
{
    const QString a = alias.trimmed();
    if (!a.isEmpty() && !EhNomeSql(a))
        throw AppError(QStringLiteral("Apelido de tabela inválido no filtro do plano de contas: ") + alias);
    return alias;
}
