/*
 * Puts the two journal writers in the registry, each under its routine name; the years a writer
 * covers are stated by its own static years().
 */
#include "generation/WriterRegistry.h"
#include "generation/files/WriterFamilies.h"
#include "generation/files/journal/JournalFiles.h"

// The accounting-journal (2020 and 2021) file writers, by layout year.
void registerJournalWriters(WriterRegistry& registry)
{
    registerCourtFile<journal::DiarioFinanceiroFile>(registry, QStringLiteral("GerarDiarioFinanceiro"));
    registerCourtFile<journal::LancamentoContabilFile>(registry, QStringLiteral("GerarLancamentoContabil"));
}
