#pragma once

#include "generation/files/budget/BudgetWriter.h"

namespace budget {

// File 07 (09 before 2024): the revenue forecast by unit, revenue code and
// source of funds, and the deductions from it.
class ReceitaPrevistaFile : public BudgetWriter {
public:
    explicit ReceitaPrevistaFile(int layoutYear);

    QString writerName() const override { return QStringLiteral("GerarReceitaPrevista"); }
    QString fileName(const BudgetRun& run) const override;
    QString progressLabel() const override;
    SqlText recordSource(const BudgetRun& run) const override;
    const RecordTable& record() const override;
    void checkRow(const Query& row, const BudgetRun& run, RowOutcome& out) override;

    struct Settings;

private:
    SqlText newestSource(const BudgetRun& run) const;
    SqlText olderSource(const BudgetRun& run) const;
    const Settings& m_s;
};

} // namespace budget
