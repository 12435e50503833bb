#include "generation/WriterRegistry.h"
#include "generation/files/WriterFamilies.h"
#include "generation/files/budget/BudgetWriter.h"

// The budget-planning file writers, by layout year: each one the year's
// record table, statement and hook run through the writer frame.
void registerBudgetWriters(WriterRegistry& registry)
{
    for (int year = 2020; year <= 2026; ++year) {
        for (const auto& writer : budget::makeBudgetWriters(year)) {
            const QString id = writer->writerName();
            registry.add(year, id, [year, id](GeneratorDataModule& dm) {
                const auto w = budget::makeBudgetWriter(id, year);
                budget::runBudgetWriter(dm, *w);
            });
        }
    }
}
