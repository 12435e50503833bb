#include "generation/WriterRegistry.h"
#include "generation/files/WriterFamilies.h"
#include "generation/files/expenditure/ExpenditureFiles.h"

// The expenditure-execution file writers, each for the layout years of its
// editions (2020 to 2026).
void registerExpenditureWriters(WriterRegistry& registry)
{
    expenditure::registerCommitmentFiles(registry);
    expenditure::registerLiquidationFiles(registry);
    expenditure::registerPaymentFiles(registry);
    expenditure::registerRetentionFiles(registry);
}
