#pragma once

#include <QString>
#include <vector>

class WriterRegistry;

// The eight expenditure-execution files, each one writer class in the one
// writer shape (generation/TableCourtFile.h): commitments and their
// reversals (ExpenditureCommitments.cpp), liquidations and their reversals
// (ExpenditureLiquidations.cpp), payments and their reversals
// (ExpenditurePayments.cpp), retentions and their reversals
// (ExpenditureRetentions.cpp). The query texts are in ExpenditureSql.cpp,
// the field forms in generation/files/Fields.h.
namespace expenditure {

// The writer ids in check-box order ("GerarEmpenhos" ... "GerarEstornoRetencao").
const std::vector<QString>& expenditureWriterIds();

void registerCommitmentFiles(WriterRegistry& registry);
void registerLiquidationFiles(WriterRegistry& registry);
void registerPaymentFiles(WriterRegistry& registry);
void registerRetentionFiles(WriterRegistry& registry);

} // namespace expenditure
