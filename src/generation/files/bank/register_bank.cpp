#include "generation/WriterRegistry.h"
#include "generation/files/WriterFamilies.h"

// The bank-account and balance file writers, by layout year.
void registerBankWriters(WriterRegistry& registry)
{
    (void)registry;
}
