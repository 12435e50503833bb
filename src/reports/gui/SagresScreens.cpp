/*
 * Registers the factory of the consultation window. Each opening checks that the database is open,
 * then loads the service settings afresh, so changed settings reach the next window.
 */
#include "reports/gui/SagresScreens.h"

#include "platform/services/Errors.h"
#include "reports/SagresServiceSettings.h"
#include "reports/gui/TFrmConsultaSagres.h"
#include "shell/BaseDados.h"
#include "shell/gui/ScreenRegistry.h"

void registerSagresScreens()
{
    ScreenRegistry::add(QStringLiteral("TFrmConsultaSagres"), [](QWidget* owner, int) -> QWidget* {
        if (!dm)
            throw AppError(QStringLiteral("A base de dados do sistema não está aberta."));
        return new TFrmConsultaSagres(&dm->Conexao, SagresServiceSettings::load(), owner);
    });
}
