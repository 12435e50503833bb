#pragma once

#include "generation/files/bank/BankWriter.h"

namespace bank {

// "CadastroContaBancaria.txt": the accounts entered in the period (every
// account in January), with the court's checks of bank and title.
class CadastroContaBancariaFile : public CourtFileWriter {
public:
    explicit CadastroContaBancariaFile(GeneratorDataModule& dm);
    static std::vector<int> years();
    SqlText recordSource() const override;
    const RecordLayout& record() const override;
    void checkRow(const Query& row, RowOutcome& out) override;
    struct Settings;

private:
    const Settings& m_s;
};

} // namespace bank
