#pragma once

#include "generation/files/budget/BudgetWriter.h"

#include <memory>

namespace budget {

// File 01: the budget units that hold appropriations, with their secretary.
class UnidadeOrcamentariaFile : public CourtFileWriter {
public:
    explicit UnidadeOrcamentariaFile(GeneratorDataModule& dm);
    // The layout years the writer has an edition for.
    static std::vector<int> years();
    ~UnidadeOrcamentariaFile() override;

    SqlText recordSource() const override;
    const RecordLayout& record() const override;
    void prepare() override;
    void checkRow(const Query& row, RowOutcome& out) override;

    struct Settings;

private:
    const Settings& m_s;
    std::unique_ptr<Query> m_unit;
};

} // namespace budget
