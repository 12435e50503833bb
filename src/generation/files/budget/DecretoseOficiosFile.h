#pragma once

#include "generation/files/budget/BudgetWriter.h"

namespace budget {

// File 06 (11 before 2024): the decrees entered in the period.
class DecretoseOficiosFile : public BudgetWriter {
public:
    explicit DecretoseOficiosFile(int layoutYear);

    QString writerName() const override { return QStringLiteral("GerarDecretoseOficios"); }
    QString progressLabel() const override;
    SqlText recordSource(const RunVariables& run) const override;
    const RecordLayout& record() const override;
    void checkRow(const Query& row, const RunVariables& run, RowOutcome& out) override;

    struct Settings;

private:
    const Settings& m_s;
};

} // namespace budget
