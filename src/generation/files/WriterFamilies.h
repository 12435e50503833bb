#pragma once

class WriterRegistry;

// Each family of file writers registers its writers, for the layout years
// they serve, in its own function (files/<family>/register_<family>.cpp).
void registerBudgetWriters(WriterRegistry& registry);      // budget/
void registerExpenditureWriters(WriterRegistry& registry); // expenditure/
void registerRevenueWriters(WriterRegistry& registry);     // revenue/
void registerBankWriters(WriterRegistry& registry);        // bank/
void registerCarryOverWriters(WriterRegistry& registry);   // carryover/
void registerRegisterWriters(WriterRegistry& registry);    // registers/
void registerJournalWriters(WriterRegistry& registry);     // journal/
