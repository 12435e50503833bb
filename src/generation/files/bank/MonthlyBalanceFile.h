#pragma once

#include "generation/files/bank/BankWriter.h"

namespace bank {

// "SaldoMensal.txt" and "SaldoMensalCoConciliado.txt": the reconciled
// statement balances of the bank accounts on the period's last day, then
// the cash accounts' balance (one record per key of the cash record, the
// rows sharing it summed).
class MonthlyBalanceFile : public CourtFileWriter {
public:
    SqlText recordSource() const override;
    const RecordLayout& record() const override;
    bool begin() override;
    void prepare() override;
    void checkRow(const Query& row, RowOutcome& out) override;
    void end() override;
    struct Settings;

protected:
    MonthlyBalanceFile(GeneratorDataModule& dm, const Settings& s);

private:
    const Settings& m_s;
    // A bank account's balance line came (the cash follows only then), and
    // whether the run had generated anything before this file.
    bool m_hadRows = false;
    bool m_gerouDados = false;
    // The cash lines summed per key of the cash record.
    std::map<std::pair<QString, QString>, Decimal> m_cash;
    // Accounts whose details carry two type codes (their balance cannot be
    // given to one type), as the query writes them, with the account as
    // stored; and those already logged.
    std::map<QString, QString> m_twoTypes;
    std::set<QString> m_logged;
};

class SaldoMensalFile : public MonthlyBalanceFile {
public:
    explicit SaldoMensalFile(GeneratorDataModule& dm);
    static std::vector<int> years();
};

// 2022 to 2024: by source and complementary code.
class SaldoMensalCoConciliadoFile : public MonthlyBalanceFile {
public:
    explicit SaldoMensalCoConciliadoFile(GeneratorDataModule& dm);
    static std::vector<int> years();
};

} // namespace bank
