/*
 * Enters the revenue, transfer and extra-budget writers in the registry with one call, and lists
 * the ids of that same family; registerTransfers covers both transfer ids, so six calls answer for
 * seven ids.
 */
#include "generation/WriterRegistry.h"
#include "generation/files/WriterFamilies.h"
#include "generation/files/revenue/RevenueWriters.h"

// The revenue, transfer and extra-budget file writers, by layout year.
void registerRevenueWriters(WriterRegistry& registry)
{
    revenue::registerReceitaOrcamentaria(registry);
    revenue::registerTransfers(registry);
    revenue::registerReceitaExtra(registry);
    revenue::registerEstornoReceitaExtra(registry);
    revenue::registerDespesaExtra(registry);
    revenue::registerEstornoDespesaExtra(registry);
}

const std::vector<QString>& revenue::revenueWriterIds()
{
    // Built on the first call and kept, so callers may hold the reference.
    static const std::vector<QString> ids{
        QStringLiteral("GerarReceitaOrcamentaria"), QStringLiteral("GerarTransfRecebida"),
        QStringLiteral("GerarTransfConcedida"),     QStringLiteral("GerarReceitaExtra"),
        QStringLiteral("GerarEstornoReceitaExtra"), QStringLiteral("GerarDespesaExtra"),
        QStringLiteral("GerarEstornoDespesaExtra")};
    return ids;
}
