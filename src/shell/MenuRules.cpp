#include "shell/MenuRules.h"

#include "generation/LayoutYears.h"
#include "platform/services/Errors.h"

namespace MenuRules {

int exerciseNumber(const QString& exercise)
{
    bool ok = false;
    const int value = exercise.trimmed().toInt(&ok);
    if (!ok)
        throw ConversionError(QStringLiteral("'%1' não é um valor inteiro válido").arg(exercise));
    return value;
}

bool generatorAvailable(int exercise)
{
    return isLayoutYear(exercise);
}

QString generatorNotAvailableMessage()
{
    return QStringLiteral("Gerador de arquivos não disponível para esse exercício!");
}

bool offersNewerRegisters(int exercise)
{
    return exercise > 2023;
}

QString responsaveisCaption(int exercise)
{
    return offersNewerRegisters(exercise) ? QStringLiteral("Responsáveis")
                                          : QStringLiteral("Responsáveis SIAFIC");
}

} // namespace MenuRules
