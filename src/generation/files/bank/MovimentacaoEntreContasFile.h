#pragma once

#include "generation/files/bank/BankWriter.h"

namespace bank {

// "MovimentacaoEntreContasBancarias.txt" (2025 on): the period's transfers
// between accounts, from the origin's entity.
class MovimentacaoEntreContasFile : public CourtFileWriter {
public:
    explicit MovimentacaoEntreContasFile(GeneratorDataModule& dm);
    static std::vector<int> years();
    SqlText recordSource() const override;
    const RecordLayout& record() const override;
    void checkRow(const Query& row, RowOutcome& out) override;
    // A transfer the frame keeps out (its entity without a court unit, as
    // the consolidated export meets one; a field that does not fit) names
    // its amount: the record adds up no field of its own.
    void explainRepeatedKey(RepeatedKey& refused) override;
    struct Settings;

private:
    const Settings& m_s;
};

} // namespace bank
