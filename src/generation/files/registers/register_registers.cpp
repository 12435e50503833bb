#include "generation/WriterRegistry.h"
#include "generation/files/WriterFamilies.h"

// The register, relationship, fleet and pharmacy file writers, by layout year.
void registerRegisterWriters(WriterRegistry& registry)
{
    (void)registry;
}
