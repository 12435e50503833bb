#include "generation/WriterRegistry.h"
#include "generation/files/WriterFamilies.h"

// The carried-over commitment file writers, by layout year.
void registerCarryOverWriters(WriterRegistry& registry)
{
    (void)registry;
}
