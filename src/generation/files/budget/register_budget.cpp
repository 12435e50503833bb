#include "generation/WriterRegistry.h"
#include "generation/files/WriterFamilies.h"

// The budget-planning file writers, by layout year.
void registerBudgetWriters(WriterRegistry& registry)
{
    (void)registry;
}
