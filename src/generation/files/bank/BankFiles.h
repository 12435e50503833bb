#pragma once

#include "generation/files/bank/BankWriter.h"

// The writers of the bank-account and balance files, one class a court
// file. Each is written in the source file of its name, its layout years'
// differences in its table of editions; what they share is BankWriter.h.
namespace bank {

// "CadastroContaBancaria.txt": the accounts entered in the period (every
// account in January), with the court's checks of bank and title.
class CadastroContaBancariaFile : public CourtFileWriter {
public:
    // Each row is a bank account (a register: no amount).
    HostRows hostRows() const override { return {"DESCON", {"EMPRESA", "CONTA"}}; }
    explicit CadastroContaBancariaFile(GeneratorDataModule& dm);
    static std::vector<int> years();
    SqlText recordSource() const override;
    const RecordLayout& record() const override;
    void checkRow(const Query& row, RowOutcome& out) override;
    struct Settings;

private:
    const Settings& m_s;
};

// "RelacionamentoCCorrenteFontePagadora.txt": each account's sources, after
// a fixed record of account zero.
class RelacionamentoContaFonteFile : public CourtFileWriter {
public:
    // Each row is a bank account's source of funds (a register: no amount).
    HostRows hostRows() const override { return {"DESCON", {"EMPRESA", "CONTA"}}; }
    explicit RelacionamentoContaFonteFile(GeneratorDataModule& dm);
    static std::vector<int> years();
    SqlText recordSource() const override;
    const RecordLayout& record() const override;
    void prepare() override;
    void checkRow(const Query& row, RowOutcome& out) override;
    struct Settings;

private:
    const Settings& m_s;
    bool m_first = false;
};

// "SaldoInicial.txt": the opening balances of the open accounts, the cash
// accounts summed per entity, branch and bank.
class SaldoInicialFile : public CourtFileWriter {
public:
    // Each row is a balance of an account, made distinct from its lines.
    HostRows hostRows() const override { return {"DESCON", {"ESPECIE", "CONTA"}, {}, true}; }
    explicit SaldoInicialFile(GeneratorDataModule& dm);
    static std::vector<int> years();
    SqlText recordSource() const override;
    const RecordLayout& record() const override;
    void checkRow(const Query& row, RowOutcome& out) override;
    struct Settings;

private:
    const Settings& m_s;
};

// "SaldoMensal.txt" and "SaldoMensalCoConciliado.txt": the reconciled
// statement balances of the bank accounts on the period's last day, then
// the cash accounts' balance (one record per key of the cash record, the
// rows sharing it summed).
class MonthlyBalanceFile : public CourtFileWriter {
public:
    // Each row is a balance of an account and source, made distinct from
    // its lines.
    HostRows hostRows() const override { return {"DESCON", {"ESPECIE", "CONTA"}, {}, true}; }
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

// "ConciliacaoBancaria.txt": the pending items of each open account's
// reconciliation on the period's last day, and its statement balance line.
class ConciliacaoBancariaFile : public CourtFileWriter {
public:
    // Each row is a reconciling item of an account, made distinct from its
    // lines.
    HostRows hostRows() const override { return {"DESCON", {"ESPECIE", "CONTA"}, {}, true}; }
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

// "MovimentacaoEntreContasBancarias.txt" (2025 on): the period's transfers
// between accounts, from the origin's entity.
class MovimentacaoEntreContasFile : public CourtFileWriter {
public:
    // Each row is a transfer between accounts (of a day), by its number.
    HostRows hostRows() const override { return {"TRANSFCONTA", {"EMPRESA", "NTRANSF"}, {}, true, {"NTRANSF"}}; }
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
