#pragma once

#include "generation/files/bank/BankWriter.h"

namespace bank {

// "SaldoInicial.txt": the opening balances of the open accounts, the cash
// accounts summed per entity, branch and bank.
class SaldoInicialFile : public CourtFileWriter {
public:
    explicit SaldoInicialFile(GeneratorDataModule& dm);
    static std::vector<int> years();
    SqlText recordSource() const override;
    const RecordLayout& record() const override;
    void checkRow(const Query& row, RowOutcome& out) override;
    struct Settings;

private:
    const Settings& m_s;
};

} // namespace bank
