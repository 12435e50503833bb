#include "generation/WriterRegistry.h"
#include "generation/files/WriterFamilies.h"
#include "generation/files/budget/AcaoFile.h"
#include "generation/files/budget/AtualizacaoOrcamentariaFile.h"
#include "generation/files/budget/DecretoseOficiosFile.h"
#include "generation/files/budget/DotacaoFile.h"
#include "generation/files/budget/ProgramasFile.h"
#include "generation/files/budget/ReceitaPrevistaFile.h"
#include "generation/files/budget/UnidadeOrcamentariaFile.h"

// The budget-planning file writers, each for the layout years of its
// editions.
void registerBudgetWriters(WriterRegistry& registry)
{
    registerCourtFile<budget::UnidadeOrcamentariaFile>(registry, QStringLiteral("GerarUnidadeOrcamentaria"));
    registerCourtFile<budget::ProgramasFile>(registry, QStringLiteral("GerarProgramas"));
    registerCourtFile<budget::AcaoFile>(registry, QStringLiteral("GerarAcao"));
    registerCourtFile<budget::DotacaoFile>(registry, QStringLiteral("GerarDotacao"));
    registerCourtFile<budget::AtualizacaoOrcamentariaFile>(registry, QStringLiteral("GerarAtualizacaoOrcamentaria"));
    registerCourtFile<budget::DecretoseOficiosFile>(registry, QStringLiteral("GerarDecretoseOficios"));
    registerCourtFile<budget::ReceitaPrevistaFile>(registry, QStringLiteral("GerarReceitaPrevista"));
}
