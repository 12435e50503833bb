/*
 * Registers two screen factories with the registry and gathers the settings a generator window
 * starts from. Both factories read their settings when a screen is asked for, so registration
 * itself needs no open database.
 */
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
    ctx.pcasp = dm->PCASP_OBJ;
    ctx.exercicioEscolhido = LeZobeIni(QStringLiteral("ano")).trimmed();
    // The client row is opened, read and closed again, as the window's
    // opening always did.
    const bool aberto = dm->CdsCliente.isActive();
    // Only a dataset opened by this function is closed again below; one that was already open
    // stays open for its other users.
    if (!aberto)
        dm->CdsCliente.open();
    // With no client row, the exercise keeps the context's default.
    if (!dm->CdsCliente.isEmpty())
        ctx.exercicio = dm->CdsCliente.fieldByName(QStringLiteral("MEXER")).asString().trimmed();
    if (!aberto)
        dm->CdsCliente.close();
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
