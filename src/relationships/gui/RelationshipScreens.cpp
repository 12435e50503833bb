#include "relationships/gui/RelationshipScreens.h"

#include "platform/services/Errors.h"
#include "relationships/gui/RegisterWindows.h"
#include "relationships/gui/TDestravarRegistros.h"
#include "relationships/gui/TFSagreEntidade.h"
#include "relationships/gui/TfrmAcerto.h"
#include "relationships/gui/TfrmAlteracaoLOA.h"
#include "relationships/gui/TfrmContaCorrentePI.h"
#include "relationships/gui/TfrmFarmacia.h"
#include "shell/BaseDados.h"
#include "shell/CadCli.h"
#include "shell/gui/ScreenRegistry.h"

namespace {

Tdm& dataModule()
{
    if (!dm)
        throw AppError(QStringLiteral("A base de dados do sistema não está aberta."));
    return *dm;
}

int dbDoCliente()
{
    return dm && dm->CadCli ? dm->CadCli->GetDB() : -1;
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
    ScreenRegistry::add(QStringLiteral("TfrmContaCorrentePI"), [](QWidget* owner, int) -> QWidget* {
        return abreTela<TfrmContaCorrentePI>(dataModule().Conexao, owner);
    });
    ScreenRegistry::add(QStringLiteral("TFrmTipoFolha"), [](QWidget* owner, int) -> QWidget* {
        return abreTela<TFrmTipoFolha>(dataModule().Conexao, dbDoCliente(), owner);
    });
    ScreenRegistry::add(QStringLiteral("TFrmAgPoliticoOrdenador"), [](QWidget* owner, int) -> QWidget* {
        return abreTela<TFrmAgPoliticoOrdenador>(dataModule().Conexao, owner);
    });
    ScreenRegistry::add(QStringLiteral("TfrmResponsavelSiafic"), [](QWidget* owner, int) -> QWidget* {
        return abreTela<TfrmResponsavelSiafic>(dataModule().Conexao, dbDoCliente(), owner);
    });
}
