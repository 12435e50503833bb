#pragma once

#include "generation/files/budget/BudgetWriter.h"

namespace budget {

// File 03: the budget actions (projects, activities) that the entities use.
class AcaoFile : public BudgetWriter {
public:
    explicit AcaoFile(int layoutYear);

    QString writerName() const override { return QStringLiteral("GerarAcao"); }
    QString progressLabel() const override;
    SqlText recordSource(const RunVariables& run) const override;
    const RecordLayout& record() const override;
    void checkRow(const Query& row, const RunVariables& run, RowOutcome& out) override;

    struct Settings;

private:
    const Settings& m_s;
};

} // namespace budget
