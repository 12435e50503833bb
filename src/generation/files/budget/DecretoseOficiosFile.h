#pragma once

#include "generation/files/budget/BudgetWriter.h"

namespace budget {

// File 06 (11 before 2024): the decrees entered in the period.
class DecretoseOficiosFile : public BudgetWriter {
public:
    explicit DecretoseOficiosFile(int layoutYear);

    QString writerName() const override { return QStringLiteral("GerarDecretoseOficios"); }
    QString fileName(const BudgetRun&) const override { return QStringLiteral("DecretoseOficios.txt"); }
    QString progressLabel() const override;
    SqlText recordSource(const BudgetRun& run) const override;
    const RecordTable& record() const override;
    void checkRow(const Query& row, const BudgetRun& run, RowOutcome& out) override;

    struct Settings;

private:
    const Settings& m_s;
};

} // namespace budget
