#include "generation/UnidadeGestora.h"

#include <QRegularExpression>

namespace unidade_gestora {

bool valida(const QString& codigo)
{
    static const QRegularExpression re(QStringLiteral("^[0-9]{1,6}$"));
    return re.match(codigo).hasMatch();
}

QString mensagemInvalida(const QString& codigo)
{
    return QStringLiteral("Unidade Gestora \"%1\" Inválida!\rInforme o código do SAGRES, somente números,"
                          " com no máximo seis dígitos.")
        .arg(codigo.simplified());
}

} // namespace unidade_gestora
