#include "generation/WriterRegistry.h"
#include "generation/files/WriterFamilies.h"
#include "generation/files/expenditure/ExpenditureWriters.h"

// The expenditure-execution file writers, by layout year: the same eight
// writers serve every year from 2020 to 2026, each reading its year's
// query, record table and rules.
void registerExpenditureWriters(WriterRegistry& registry)
{
    registry.addRange(2020, 2026, QStringLiteral("GerarEmpenhos"), GerarEmpenhos);
    registry.addRange(2020, 2026, QStringLiteral("GerarEstorno"), GerarEstorno);
    registry.addRange(2020, 2026, QStringLiteral("GerarLiquidacao"), GerarLiquidacao);
    registry.addRange(2020, 2026, QStringLiteral("GerarEstornoLiquidacao"), GerarEstornoLiquidacao);
    registry.addRange(2020, 2026, QStringLiteral("GerarPagamentos"), GerarPagamentos);
    registry.addRange(2020, 2026, QStringLiteral("GerarEstornoPagamento"), GerarEstornoPagamento);
    registry.addRange(2020, 2026, QStringLiteral("GerarRetencao"), GerarRetencao);
    registry.addRange(2020, 2026, QStringLiteral("GerarEstornoRetencao"), GerarEstornoRetencao);
}
