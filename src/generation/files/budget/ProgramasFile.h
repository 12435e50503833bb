#pragma once

#include "generation/files/budget/BudgetWriter.h"

namespace budget {

// File 02: the programmes of the multi-year plan that the entities use.
class ProgramasFile : public BudgetWriter {
public:
    explicit ProgramasFile(int layoutYear);

    QString writerName() const override { return QStringLiteral("GerarProgramas"); }
    QString fileName(const BudgetRun& run) const override;
    QString progressLabel() const override { return QStringLiteral("2. PROGRAMAS"); }
    SqlText recordSource(const BudgetRun& run) const override;
    const RecordTable& record() const override;
    void checkRow(const Query& row, const BudgetRun& run, RowOutcome& out) override;

    struct Settings;

private:
    const Settings& m_s;
};

} // namespace budget
