/*
 * Registers factories that build the report windows on the open database's connection. The
 * connection is looked up inside each factory, so registering needs no open database; opening a
 * window without one throws an AppError.
 */
#include "reports/gui/ReportScreens.h"

#include "platform/services/Errors.h"
#include "reports/gui/TFrmRelatoriosAdicionais.h"
#include "reports/gui/TfrmAnexosTCE.h"
#include "shell/BaseDados.h"
#include "shell/gui/ScreenRegistry.h"

namespace {

Connection& conexao()
{
    if (!dm)
        throw AppError(QStringLiteral("A base de dados do sistema não está aberta."));
    return dm->Conexao;
}

} // namespace

void registerReportScreens()
{
    ScreenRegistry::add(QStringLiteral("TfrmAnexosTCE"),
                        [](QWidget* owner, int) -> QWidget* { return new TfrmAnexosTCE(conexao(), owner); });
    ScreenRegistry::add(QStringLiteral("TFrmRelatoriosAdicionais"),
                        [](QWidget* owner, int) -> QWidget* { return new TFrmRelatoriosAdicionais(conexao(), owner); });
}
