#pragma once

#include "generation/files/budget/BudgetWriter.h"

#include <memory>

namespace budget {

// File 04: the initial appropriations, summed by entity and classification.
class DotacaoFile : public CourtFileWriter {
public:
    explicit DotacaoFile(GeneratorDataModule& dm);
    // The layout years the writer has an edition for.
    static std::vector<int> years();
    ~DotacaoFile() override;

    SqlText recordSource() const override;
    const RecordLayout& record() const override;
    void prepare() override;
    void checkRow(const Query& row, RowOutcome& out) override;

    struct Settings;

private:
    const Settings& m_s;
    std::unique_ptr<Query> m_entityType;
};

} // namespace budget
