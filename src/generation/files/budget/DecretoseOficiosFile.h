#pragma once

#include "generation/files/budget/BudgetWriter.h"

namespace budget {

// File 06 (11 before 2024): the decrees entered in the period.
class DecretoseOficiosFile : public CourtFileWriter {
public:
    explicit DecretoseOficiosFile(GeneratorDataModule& dm);
    // The layout years the writer has an edition for.
    static std::vector<int> years();

    SqlText recordSource() const override;
    const RecordLayout& record() const override;
    void checkRow(const Query& row, RowOutcome& out) override;

    struct Settings;

private:
    const Settings& m_s;
};

} // namespace budget
