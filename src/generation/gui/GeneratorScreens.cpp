#include "generation/gui/GeneratorScreens.h"

#include "generation/gui/GeneratorDialogsQt.h"
#include "generation/gui/TfrmGeraArquivoTXT.h"
#include "platform/os/AppPaths.h"
#include "platform/services/Errors.h"
#include "shell/BaseDados.h"
#include "shell/ConfigPaths.h"
#include "shell/gui/ScreenRegistry.h"

namespace {

GeneratorContext contextoDoPrograma()
{
    if (!dm)
        throw AppError(QStringLiteral("A base de dados do sistema não está aberta."));
    GeneratorContext ctx;
    ctx.host = &dm->Conexao;
    ctx.dataFolder = RetornaCaminho(QStringLiteral("D"));
    ctx.tablesFolder = RetornaCaminho(QStringLiteral("TD"));
    ctx.programFolder = AppPaths::programFolder();
    ctx.exeName = RetornaNomeModulo().toUpper();
    if (!dm->CdsCliente.Active())
        dm->CdsCliente.Open(dm->Conexao);
    const DbValue mexer = dm->CdsCliente.FieldByName(QStringLiteral("MEXER"));
    if (!mexer.isNull())
        ctx.exercicio = mexer.asString().trimmed();
    return ctx;
}

} // namespace

void registerGeneratorScreens()
{
    ScreenRegistry::add(QStringLiteral("TDmGeracaoFactory"), [](QWidget* owner, int exercise) -> QWidget* {
        return TDmGeracaoFactory::GetInstanciaFrmGeracao(exercise, owner, contextoDoPrograma());
    });
    ScreenRegistry::add(QStringLiteral("TfrmCaminhoNotas"), [](QWidget* owner, int) -> QWidget* {
        return new TfrmCaminhoNotas(RetornaCaminho(QStringLiteral("D")), owner);
    });
}
