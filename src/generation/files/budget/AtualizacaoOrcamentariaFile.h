#pragma once

#include "generation/files/budget/BudgetWriter.h"

namespace budget {

// File 05 (10 before 2024): the changes of the appropriations in the
// period, summed by classification, decree and kind of update.
class AtualizacaoOrcamentariaFile : public BudgetWriter {
public:
    explicit AtualizacaoOrcamentariaFile(int layoutYear);

    QString writerName() const override { return QStringLiteral("GerarAtualizacaoOrcamentaria"); }
    QString progressLabel() const override;
    SqlText recordSource(const RunVariables& run) const override;
    const RecordLayout& record() const override;
    void checkRow(const Query& row, const RunVariables& run, RowOutcome& out) override;

    // The court's code of the kind of update of one group, "" when the
    // host's kind has none.
    static QString kindCode(int layoutYear, const Decimal& dotac, const QString& credito, int ie,
                            const Decimal& valor);

    struct Settings;

private:
    const Settings& m_s;
};

} // namespace budget
