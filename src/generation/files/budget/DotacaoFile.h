#pragma once

#include "generation/files/budget/BudgetWriter.h"

#include <memory>

namespace budget {

// File 04: the initial appropriations, summed by entity and classification.
class DotacaoFile : public BudgetWriter {
public:
    explicit DotacaoFile(int layoutYear);
    ~DotacaoFile() override;

    QString writerName() const override { return QStringLiteral("GerarDotacao"); }
    QString progressLabel() const override;
    SqlText recordSource(const RunVariables& run) const override;
    const RecordLayout& record() const override;
    void prepare(Connection& connection) override;
    void checkRow(const Query& row, const RunVariables& run, RowOutcome& out) override;
    void finish() override;

    struct Settings;

private:
    const Settings& m_s;
    std::unique_ptr<Query> m_entityType;
};

} // namespace budget
