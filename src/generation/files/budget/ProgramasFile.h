#pragma once

#include "generation/files/budget/BudgetWriter.h"

namespace budget {

// File 02: the programmes of the multi-year plan that the entities use.
class ProgramasFile : public BudgetWriter {
public:
    explicit ProgramasFile(int layoutYear);

    QString writerName() const override { return QStringLiteral("GerarProgramas"); }
    QString progressLabel() const override { return QStringLiteral("2. PROGRAMAS"); }
    SqlText recordSource(const RunVariables& run) const override;
    const RecordLayout& record() const override;
    void checkRow(const Query& row, const RunVariables& run, RowOutcome& out) override;

    struct Settings;

private:
    const Settings& m_s;
};

} // namespace budget
