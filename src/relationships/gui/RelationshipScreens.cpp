#include "relationships/gui/RelationshipScreens.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/services/Errors.h"
#include "relationships/gui/CodeRelationshipScreens.h"
#include "relationships/gui/RegisterWindows.h"
#include "relationships/gui/TDestravarRegistros.h"
#include "relationships/gui/TFSagreEntidade.h"
#include "relationships/gui/TfrmAcerto.h"
#include "relationships/gui/TfrmAlteracaoLOA.h"
#include "relationships/gui/TfrmContaCorrentePI.h"
#include "relationships/gui/TfrmFarmacia.h"
#include "relationships/gui/TfrmMaquinas.h"
#include "relationships/gui/TfrmVeiculos.h"
#include "relationships/CourtCodeTables.h"
#include "relationships/gui/TFrmRelacionarCATEC.h"
#include "relationships/gui/TFM9.h"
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

// The client's number that the registers' rows hold in their DB column:
// the one the client register was opened for, else that of the client row
// the program opened (the register's, by its exercise and CNPJ), never
// whichever row a table of several clients gives first.
int dbDoCliente()
{
    if (!dm || !dm->CadCli)
        return -1;
    const TCadCli& cliente = *dm->CadCli;
    if (cliente.GetDB() >= 0)
        return cliente.GetDB();
    try {
        const DbValue db = dm->Conexao.scalar(
            QStringLiteral("SELECT MIN(DB) FROM CADCLI WHERE COALESCE(TRIM(MEXER), '') = :MEXER"
                           " AND COALESCE(TRIM(CGC), '') = :CGC"),
            {{QStringLiteral("MEXER"), DbValue(cliente.Exercicio().trimmed())},
             {QStringLiteral("CGC"), DbValue(cliente.CNPJ().trimmed())}});
        return db.isNull() ? -1 : static_cast<int>(db.asInt());
    } catch (const DbError&) {
        return -1;   // a client row without the column: the rows get none
    }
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
    ScreenRegistry::add(QStringLiteral("TfrmVeiculos"), [](QWidget* owner, int) -> QWidget* {
        return abreTela<TfrmVeiculos>(dataModule().Conexao, owner);
    });
    ScreenRegistry::add(QStringLiteral("TfrmMaquinas"), [](QWidget* owner, int) -> QWidget* {
        return abreTela<TfrmMaquinas>(dataModule().Conexao, owner);
    });

    // Sub-elements of expense (the court's table of the exercise).
    ScreenRegistry::add(QStringLiteral("TFrmRelacionarCATEC"), [](QWidget* owner, int exercise) -> QWidget* {
        return abreTela<TFrmRelacionarCATEC>(dataModule().Conexao, CourtCodeTables::pasta(), exercise, owner);
    });

    // Extra-budget revenue and expense, budget revenue and deductions: the
    // menu entry leaves one tab visible after creating the window, so the
    // window reads that tab's rows when it is shown (TFM9::showEvent).
    ScreenRegistry::add(QStringLiteral("TFM9"), [](QWidget* owner, int exercise) -> QWidget* {
        return new TFM9(dataModule().Conexao, CourtCodeTables::pasta(), exercise, owner);
    });

    // Budget units, application links, programmes.
    registerCodeRelationshipScreens();

    // Registers and SAGRES utilities.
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
