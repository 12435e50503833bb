#pragma once

#include "generation/files/budget/BudgetWriter.h"

namespace budget {

// File 03: the budget actions (projects, activities) that the entities use.
class AcaoFile : public BudgetWriter {
public:
    explicit AcaoFile(int layoutYear);

    QString writerName() const override { return QStringLiteral("GerarAcao"); }
    QString fileName(const BudgetRun& run) const override;
    QString progressLabel() const override;
    SqlText recordSource(const BudgetRun& run) const override;
    const RecordTable& record() const override;
    void checkRow(const Query& row, const BudgetRun& run, RowOutcome& out) override;

    struct Settings;

private:
    const Settings& m_s;
};

} // namespace budget
