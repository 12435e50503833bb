#include "generation/WriterRegistry.h"
#include "generation/files/WriterFamilies.h"

// The expenditure-execution file writers, by layout year.
void registerExpenditureWriters(WriterRegistry& registry)
{
    (void)registry;
}
