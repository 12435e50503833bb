#include "generation/WriterRegistry.h"
#include "generation/files/WriterFamilies.h"
#include "generation/files/carryover/CarryOverFile.h"

// The carried-over commitment file writers, by layout year.
void registerCarryOverWriters(WriterRegistry& registry)
{
    registerCarryOverFiles(registry);
}
