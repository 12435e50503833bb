#pragma once

#include "generation/files/bank/BankWriter.h"

namespace bank {

// "ConciliacaoBancaria.txt": the pending items of each open account's
// reconciliation on the period's last day, and its statement balance line.
class ConciliacaoBancariaFile : public CourtFileWriter {
public:
    explicit ConciliacaoBancariaFile(GeneratorDataModule& dm);
    static std::vector<int> years();
    SqlText recordSource() const override;
    const RecordLayout& record() const override;
    void prepare() override;
    void checkRow(const Query& row, RowOutcome& out) override;
    struct Settings;

private:
    const Settings& m_s;
    int m_sequence = 0;
    std::map<QString, QString> m_twoTypes;
    std::set<QString> m_logged;
};

} // namespace bank
