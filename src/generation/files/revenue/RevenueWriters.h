#pragma once

#include <QString>
#include <vector>

class WriterRegistry;

// The revenue, transfer and extra-budget file writers, each registered for
// the layout years it serves.
namespace revenue {
// Their writer ids ("GerarReceitaOrcamentaria" ... "GerarEstornoDespesaExtra").
const std::vector<QString>& revenueWriterIds();
void registerReceitaOrcamentaria(WriterRegistry& registry);
void registerTransfers(WriterRegistry& registry);
void registerReceitaExtra(WriterRegistry& registry);
void registerEstornoReceitaExtra(WriterRegistry& registry);
void registerDespesaExtra(WriterRegistry& registry);
void registerEstornoDespesaExtra(WriterRegistry& registry);
} // namespace revenue
