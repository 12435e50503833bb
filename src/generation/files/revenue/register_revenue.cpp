#include "generation/WriterRegistry.h"
#include "generation/files/WriterFamilies.h"

// The revenue, transfer and extra-budget file writers, by layout year.
void registerRevenueWriters(WriterRegistry& registry)
{
    (void)registry;
}
