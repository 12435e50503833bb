#pragma once

#include "generation/CourtFileWriter.h"

#include <QHash>
#include <vector>

// The accounting-journal files of the 2020 and 2021 layouts: the financial
// journal ("DiarioFinanceiro.txt", one record per journal entry) and the
// accounting entries ("LancamentoContabil.txt", one record per entry,
// ledger account and per-account detail). The journal numbers the entries
// of the period in CONDIA_TCE.SEQ_SAGRES; the entries file reads those
// numbers and writes none.
namespace journal {

// The condition that keeps the journal's queries to the run's entities, over
// the entry table's alias (its UG and IE) and TABEMPRESA as E: empty for a
// consolidated export; with the entity-type flag, the court unit's entities
// or the entries of indicator 2 of the entities of type 1 and 2; otherwise
// the court unit's entities. The codes are bound values.
QString journalEntityCondition(const QString& alias, const RunVariables& run, SqlParams& params);

// What numbering a period did.
struct NumberingResult {
    int rows = 0;      // rows that got a number
    int entries = 0;   // entries (numbers drawn)
    // Each entry's history: the first text among its rows, in the
    // numbering order, that is not blank (null when none has one).
    QHash<qint64, QString> histories;
};

// Numbers the journal entries of the run's period and entities: the rows of
// the period that the journal's entity condition selects lose their number,
// those with a ledger account get the number of their entry, drawn from
// GEN_CONPLA_SAGRES_ID. An entry is a run of consecutive rows, in the order
// of entity, journal type, date, event, reversal mark and key, that agree in
// all but the entity. Everything runs in one transaction: a failure rolls it
// back, leaves the old numbers as they were and raises AppError. The pass
// also gives each entry's history, so that the journal reads the period once.
NumberingResult numberJournalEntries(Connection& host, const RunVariables& run);

// File 31: the financial journal.
class DiarioFinanceiroFile : public CourtFileWriter {
public:
    // Each row is an entry of the journal (no amount).
    HostRows hostRows() const override { return {"CONDIA_TCE", {"UG", "SEQ_SAGRES"}}; }
    explicit DiarioFinanceiroFile(GeneratorDataModule& dm);
    static std::vector<int> years();

    const RecordLayout& record() const override;
    SqlText recordSource() const override;
    bool begin() override;
    void checkRow(const Query& row, RowOutcome& out) override;

    struct Settings;

private:
    const Settings& m_s;
    QHash<qint64, QString> m_histories;   // from the numbering of the period
};

// File 32: the accounting entries.
class LancamentoContabilFile : public CourtFileWriter {
public:
    // Each row is an entry of the journal (no amount).
    HostRows hostRows() const override { return {"CONDIA_TCE", {"UG", "SEQ_SAGRES"}}; }
    explicit LancamentoContabilFile(GeneratorDataModule& dm);
    static std::vector<int> years();

    const RecordLayout& record() const override;
    SqlText recordSource() const override;
    bool begin() override;
    void prepare() override;
    void checkRow(const Query& row, RowOutcome& out) override;
    // A record the frame keeps out (an entity without its court unit, a
    // field that does not fit) names the amount it would have netted, its
    // sign the side (below zero a debit), as the file's other refusals do.
    void explainRepeatedKey(RepeatedKey& refused) override;

    struct Settings;

private:
    // A journal row no select of the file reads, or whose side the net of
    // its entry would lose, and why (refuseRowsNotNumbered's reasons).
    struct RowNotNumbered {
        QString sequencia;
        QString ug;
        DbValue balco;
        DbValue debit;
        DbValue credi;
        qint64 motivo = 0;
    };
    // Logs the period's entries no record can hold, all found in one
    // reading of the period's journal: bank entries whose account gives no
    // single type, rows of accounts missing from the court's plan, and
    // (refuseRowsNotNumbered) the journal's rows the numbering could not
    // number (their entity or their indicator missing).
    void logRefusals();
    void refuseRowsNotNumbered(const std::vector<RowNotNumbered>& rows);

    const Settings& m_s;
    QString m_budgetUnit;
    QHash<QString, QString> m_revenueCodes;   // code without full stops -> court's code
};

} // namespace journal
