#include "generation/WriterRegistry.h"
#include "generation/files/WriterFamilies.h"

// Every family of court-file writers this build has. A new family adds its
// registration function (generation/files/WriterFamilies.h) and one line
// here; the generation frame itself never names a family.
void registerAllWriters()
{
    static const bool done = [] {
        WriterRegistry& r = WriterRegistry::instance();
        registerBudgetWriters(r);
        registerExpenditureWriters(r);
        registerRevenueWriters(r);
        registerBankWriters(r);
        registerCarryOverWriters(r);
        registerRegisterWriters(r);
        registerJournalWriters(r);
        return true;
    }();
    (void)done;
}
