#pragma once

#include "generation/files/budget/BudgetWriter.h"

namespace budget {

// File 05 (10 before 2024): the changes of the appropriations in the
// period, summed by classification, decree and kind of update.
class AtualizacaoOrcamentariaFile : public CourtFileWriter {
public:
    explicit AtualizacaoOrcamentariaFile(GeneratorDataModule& dm);
    // The layout years the writer has an edition for.
    static std::vector<int> years();

    SqlText recordSource() const override;
    const RecordLayout& record() const override;
    void checkRow(const Query& row, RowOutcome& out) override;

    // The court's code of the kind of update of one group, "" when the
    // host's kind has none.
    static QString kindCode(int layoutYear, const Decimal& dotac, const QString& credito, int ie,
                            const Decimal& valor);

    struct Settings;

private:
    const Settings& m_s;
};

} // namespace budget
