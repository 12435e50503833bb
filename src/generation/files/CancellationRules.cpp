#include "generation/files/CancellationRules.h"

#include "generation/Formatters.h"
#include "platform/db/DbValue.h"

using namespace funcoes_tce;

namespace CancellationRules {

QString reason(const QString& produ)
{
    return produ.isEmpty() ? QStringLiteral("NAO INFORMADO") : produ;
}

QString liquidatedMark(const DbValue& dtliq)
{
    return ValidaData(dtliq.asDate()) ? QStringLiteral("S") : QStringLiteral("N");
}

bool nothingAtTheCent(const DbValue& valor)
{
    return !valor.isNull() && Arredonda(valor.asDecimal(), 2).isZero();
}

} // namespace CancellationRules
