#pragma once

// The writers of the register, relationship, fleet, pharmacy and payroll
// files, registered by area (register_registers.cpp calls each).

#include <QString>
#include <vector>

class WriterRegistry;

namespace registers {

// The family's writer ids in the order of the 2026 boxes, the files of older
// layouts beside the boxes they stood by.
const std::vector<QString>& registerWriterIds();

// Suppliers, orderers and the SIAFIC responsible.
void registerSupplierFiles(WriterRegistry& registry);
// Budget-law amendments (2024) and budget norms (2025 on).
void registerBudgetLawFiles(WriterRegistry& registry);
// Commitment relations: contracting nature, bidding, works, goal type,
// liquidation to payment.
void registerCommitmentRelationFiles(WriterRegistry& registry);
// Vehicles, machines, owners, lessors, situation and fuelling.
void registerFleetFiles(WriterRegistry& registry);
// Pharmacies and their stock.
void registerPharmacyFiles(WriterRegistry& registry);
// Liquidation to payroll grouping code, and the payroll grouping codes.
void registerPayrollFiles(WriterRegistry& registry);

} // namespace registers
