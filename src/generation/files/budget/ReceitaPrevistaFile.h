#pragma once

#include "generation/files/budget/BudgetWriter.h"

namespace budget {

// File 07 (09 before 2024): the revenue forecast by unit, revenue code and
// source of funds, and the deductions from it.
class ReceitaPrevistaFile : public BudgetWriter {
public:
    explicit ReceitaPrevistaFile(int layoutYear);

    QString writerName() const override { return QStringLiteral("GerarReceitaPrevista"); }
    QString progressLabel() const override;
    SqlText recordSource(const RunVariables& run) const override;
    const RecordLayout& record() const override;
    void checkRow(const Query& row, const RunVariables& run, RowOutcome& out) override;

    struct Settings;

private:
    SqlText newestSource(const RunVariables& run) const;
    SqlText olderSource(const RunVariables& run) const;
    const Settings& m_s;
};

} // namespace budget
