#include "relationships/gui/RelationshipScreens.h"

#include "platform/services/Errors.h"
#include "relationships/gui/TDestravarRegistros.h"
#include "relationships/gui/TFSagreEntidade.h"
#include "relationships/gui/TfrmAcerto.h"
#include "relationships/gui/TfrmAlteracaoLOA.h"
#include "relationships/gui/TfrmFarmacia.h"
#include "shell/BaseDados.h"
#include "shell/gui/ScreenRegistry.h"

namespace {

Tdm& dataModule()
{
    if (!dm)
        throw AppError(QStringLiteral("A base de dados do sistema não está aberta."));
    return *dm;
}

} // namespace

void registerRelationshipScreens()
{
    ScreenRegistry::add(QStringLiteral("TFSagreEntidade"), [](QWidget* owner, int) -> QWidget* {
        Tdm& d = dataModule();
        return abreTela<TFSagreEntidade>(d.Conexao, d.cdsempresa, owner);
    });
    ScreenRegistry::add(QStringLiteral("TfrmAlteracaoLOA"), [](QWidget* owner, int) -> QWidget* {
        return abreTela<TfrmAlteracaoLOA>(dataModule().Conexao, owner);
    });
    ScreenRegistry::add(QStringLiteral("TfrmFarmacia"), [](QWidget* owner, int) -> QWidget* {
        return abreTela<TfrmFarmacia>(dataModule().Conexao, owner);
    });
    ScreenRegistry::add(QStringLiteral("TDestravarRegistros"), [](QWidget* owner, int) -> QWidget* {
        return abreTela<TDestravarRegistros>(dataModule().Conexao, owner);
    });
    ScreenRegistry::add(QStringLiteral("TfrmAcerto"), [](QWidget* owner, int exercicio) -> QWidget* {
        return abreTela<TfrmAcerto>(dataModule().Conexao, exercicio, owner);
    });
}
