/*
 * Registers three relationship screens by name, each with a function that builds it on the open
 * database when the registry calls it.
 */
#include "relationships/gui/CodeRelationshipScreens.h"

#include "platform/services/Errors.h"
#include "relationships/CourtCodeTables.h"
#include "relationships/gui/RelationshipScreens.h"
#include "relationships/gui/TFSagresUnidade.h"
#include "relationships/gui/TFrmRelacionarFonte.h"
#include "relationships/gui/TFrmRelacionarPrograma.h"
#include "shell/BaseDados.h"
#include "shell/gui/ScreenRegistry.h"

namespace {

// Raises an error with a clear message when dm is null, instead of following a null pointer.
Connection& conexao()
{
    if (!dm)
        throw AppError(QStringLiteral("A base de dados do sistema não está aberta."));
    return dm->Conexao;
}

} // namespace

void registerCodeRelationshipScreens()
{
    // The connection is fetched inside the function, so registering the screens needs no open
    // database.
    ScreenRegistry::add(QStringLiteral("TFSagresUnidade"), [](QWidget* owner, int) -> QWidget* {
        return abreTela<TFSagresUnidade>(conexao(), owner);
    });
    ScreenRegistry::add(QStringLiteral("TFrmRelacionarFonte"), [](QWidget* owner, int) -> QWidget* {
        return abreTela<TFrmRelacionarFonte>(conexao(), CourtCodeTables::pasta(), owner);
    });
    ScreenRegistry::add(QStringLiteral("TFrmRelacionarPrograma"), [](QWidget* owner, int) -> QWidget* {
        return abreTela<TFrmRelacionarPrograma>(conexao(), CourtCodeTables::pasta(), owner);
    });
}
