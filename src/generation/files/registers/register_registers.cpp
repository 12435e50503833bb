#include "generation/WriterRegistry.h"
#include "generation/files/WriterFamilies.h"
#include "generation/files/registers/RegisterFiles.h"

// The register, relationship, fleet, pharmacy and payroll file writers, by
// layout year (each writer registers itself for the years its editions
// cover).
void registerRegisterWriters(WriterRegistry& registry)
{
    registers::registerSupplierFiles(registry);
    registers::registerBudgetLawFiles(registry);
    registers::registerCommitmentRelationFiles(registry);
    registers::registerFleetFiles(registry);
    registers::registerPharmacyFiles(registry);
    registers::registerPayrollFiles(registry);
}
