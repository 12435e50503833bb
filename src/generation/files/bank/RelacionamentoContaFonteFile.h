#pragma once

#include "generation/files/bank/BankWriter.h"

namespace bank {

// "RelacionamentoCCorrenteFontePagadora.txt": each account's sources, after
// a fixed record of account zero.
class RelacionamentoContaFonteFile : public CourtFileWriter {
public:
    explicit RelacionamentoContaFonteFile(GeneratorDataModule& dm);
    static std::vector<int> years();
    SqlText recordSource() const override;
    const RecordLayout& record() const override;
    void prepare() override;
    void checkRow(const Query& row, RowOutcome& out) override;
    struct Settings;

private:
    const Settings& m_s;
    bool m_first = false;
};

} // namespace bank
