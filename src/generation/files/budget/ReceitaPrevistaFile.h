#pragma once

#include "generation/files/budget/BudgetWriter.h"

namespace budget {

// File 07 (09 before 2024): the revenue forecast by unit, revenue code and
// source of funds, and the deductions from it.
class ReceitaPrevistaFile : public CourtFileWriter {
public:
    explicit ReceitaPrevistaFile(GeneratorDataModule& dm);
    // The layout years the writer has an edition for.
    static std::vector<int> years();

    SqlText recordSource() const override;
    const RecordLayout& record() const override;
    void checkRow(const Query& row, RowOutcome& out) override;

    struct Settings;

private:
    SqlText newestSource() const;
    SqlText olderSource() const;
    const Settings& m_s;
};

} // namespace budget
