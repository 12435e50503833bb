#pragma once

#include "generation/files/budget/BudgetWriter.h"

#include <memory>

namespace budget {

// File 01: the budget units that hold appropriations, with their secretary.
class UnidadeOrcamentariaFile : public BudgetWriter {
public:
    explicit UnidadeOrcamentariaFile(int layoutYear);
    ~UnidadeOrcamentariaFile() override;

    QString writerName() const override { return QStringLiteral("GerarUnidadeOrcamentaria"); }
    QString progressLabel() const override;
    SqlText recordSource(const RunVariables& run) const override;
    const RecordLayout& record() const override;
    void prepare(Connection& connection) override;
    void checkRow(const Query& row, const RunVariables& run, RowOutcome& out) override;
    void finish() override;

    struct Settings;

private:
    const Settings& m_s;
    std::unique_ptr<Query> m_unit;
};

} // namespace budget
