#pragma once

#include "generation/files/budget/BudgetWriter.h"

namespace budget {

// File 03: the budget actions (projects, activities) that the entities use.
class AcaoFile : public CourtFileWriter {
public:
    explicit AcaoFile(GeneratorDataModule& dm);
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
