#include "generation/WriterRegistry.h"
#include "generation/files/WriterFamilies.h"

// The accounting-journal (2020 and 2021) file writers, by layout year.
void registerJournalWriters(WriterRegistry& registry)
{
    (void)registry;
}
