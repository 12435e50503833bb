#pragma once

#include "generation/FileWriter.h"
#include "generation/RecordLayout.h"
#include "generation/SqlText.h"
#include "generation/WriterRegistry.h"
#include "generation/YearTable.h"
#include "platform/db/DbValue.h"
#include "platform/text/Decimal.h"

#include <QString>
#include <memory>
#include <optional>
#include <vector>

class Connection;
class GeneratorDataModule;
class Query;
struct RunVariables;

// The one shape of a court-file writer (docs/generation-writer-frame.md).
//
// A writer is a class derived from CourtFileWriter, made for one run of one
// layout year. What differs between layout years is in one table of its
// own, a YearTable of "editions", one row per group of years: the progress
// label, the error rows' sequence and type, the record table, the query
// text and whatever the writer's rules need to know of the year. The frame
// runs it (runCourtFile):
//
//   1. begin(): before anything is read (a writer that gives its file up
//      returns false);
//   2. recordSource(): the query, opened in a read transaction of its own;
//   3. no row: the file is "Nenhuma Informação";
//   4. first row: prepare() (per-row lookups prepared once, code tables);
//   5. each row: checkRow() works out the row's derived values and checks
//      into a RowOutcome; the failed checks become error rows (the first
//      naming the amount of a record of money, which they keep out), then
//      the record is made from the record table (unless the rules skipped
//      the row or a check kept it out) and checked by the frame (widths,
//      keys);
//   6. end(): after the last row (records built by hand);
//   7. the transaction ends and the file is finished.

// A record the court would reject: an error row of the log.
struct RowError {
    int seq = 0;        // 0 with an empty tipo: the file's own sequence and type
    QString tipo;
    QString id;
    QString erro;
    QString solucao;
    // The amount of the movement the row keeps out of the file (a record
    // refused and not written), as the movement holds it: what the file
    // lacks because of this row. Empty when the row keeps nothing out (the
    // record is written all the same) or names no one amount.
    std::optional<Decimal> valor{};
    // The movement as every file that may refuse it tells it (a revenue
    // line and the sign of its entries, a payment share by its keys), when
    // more than one file may refuse it: the error log then names its amount
    // once in the run, and the other files' rows point there
    // (ErrorLog::addShared). Empty: the refusal is this file's alone.
    QStringList movimentos{};
};

// What a writer's rules work out for one row: values the record table reads
// like columns of the row ("derived values"), the checks that failed, and
// whether the row makes a record at all. A failed check refuses the file;
// the frame keeps a record of money behind it out of the file and names its
// amount with the row's first error (a record without amount, a register's,
// is still written).
class RowOutcome {
public:
    // A derived value: a field whose source is Src::col(name) reads it in
    // place of the row's column of that name (names compare without case).
    void set(const QString& name, const DbValue& value);
    // The derived value, or nullptr when the rules set none for this row.
    const DbValue* find(const QString& name) const;
    // A failed check logged with the file's own sequence and type.
    void fail(const QString& id, const QString& erro, const QString& solucao);
    // A failed check logged with a sequence and type of its own.
    void fail(int seq, const QString& tipo, const QString& id, const QString& erro, const QString& solucao);
    // A failed check that keeps the movement's amount `valor` out of the
    // file (the row makes no record: skip() it), logged with the file's own
    // sequence and type and the amount kept apart for whoever adds the
    // file up against its movements.
    void fail(const QString& id, const QString& erro, const QString& solucao, const Decimal& valor);
    // The same with a sequence and type of its own.
    void fail(int seq, const QString& tipo, const QString& id, const QString& erro, const QString& solucao,
              const Decimal& valor);
    // The last failed check (one that names its amount) refuses a movement
    // that other files of the run may refuse too, told by `movimentos` the
    // same way in each of them (RowError::movimentos).
    void share(const QStringList& movimentos);
    // The row makes no record (its checks are still logged).
    void skip() { m_skipped = true; }
    // The row's movements net to nothing at the cent (a payment and its
    // whole reversal of one day and order): a record of 0,00 tells the
    // court nothing and none is made, but its host rows are what the court
    // is told of them, and the run's ledger notes them as sent.
    void sendAsNothing()
    {
        m_skipped = true;
        m_nothing = true;
    }

    bool skipped() const { return m_skipped; }
    bool sentAsNothing() const { return m_nothing; }
    const std::vector<RowError>& errors() const { return m_errors; }
    // Ready for the next row: no derived value, no error, not skipped.
    void clear();

private:
    std::vector<std::pair<QString, DbValue>> m_values;
    std::vector<RowError> m_errors;
    bool m_skipped = false;
    bool m_nothing = false;
};

// The row a record is made from: the rules' derived values, then the
// record source's columns.
class OutcomeRow : public RowAccess {
public:
    OutcomeRow(const Query& row, const RowOutcome& outcome) : m_row(row), m_outcome(outcome) {}
    DbValue value(const QString& column) const override;
    bool hasColumn(const QString& column) const override;
    QStringList columnNames() const override;

private:
    const Query& m_row;
    const RowOutcome& m_outcome;
};

// A query a writer runs for each row (a register looked up by the row's
// code), prepared once when it is made.
//
//   m_unit = std::make_unique<RowLookup>(host, "SELECT NOME FROM TABUNIDADE WHERE CODLO = :CODLO");
//   if (m_unit->find({{"CODLO", row.value("UNIDADE")}})) ... m_unit->value("NOME") ...
class RowLookup {
public:
    RowLookup(Connection& connection, const QString& sql);
    ~RowLookup();
    RowLookup(const RowLookup&) = delete;
    RowLookup& operator=(const RowLookup&) = delete;

    // Runs it with these values; true when it returned a row, whose values
    // value() then gives (the first row only).
    bool find(const SqlParams& values);
    DbValue value(const QString& column) const;

private:
    std::unique_ptr<Query> m_query;
    std::vector<QString> m_columns;
    std::vector<DbValue> m_row;
};

// What the frame reads of every writer's editions: the parts of a file that
// the writer frame itself shows or logs.
struct FileEdition {
    // The status label while the file is written ("4. DOTACAO").
    const char* label = "";
    // Sequence and type of the file's error rows; 0 and "": the number of
    // the file's box and its file name in capitals, without extension.
    int seq = 0;
    const char* tipo = "";
    // The status-list caption's file name when it differs from the file's
    // (rare: a name shown with ".TXT"); empty: the file's own name.
    const char* caption = "";
};

// The base of every writer. A writer sets its edition of the run's layout
// year in its constructor (from its YearTable) and gives its record table
// and its query; the hooks are optional.
class CourtFileWriter {
public:
    virtual ~CourtFileWriter();
    CourtFileWriter(const CourtFileWriter&) = delete;
    CourtFileWriter& operator=(const CourtFileWriter&) = delete;

    // The frame's description of the file (label, error rows), from the
    // edition; the writer id is the one the writer was registered under.
    virtual WriterFile frame() const;
    // The record table of the run.
    virtual const RecordLayout& record() const = 0;
    // The record source of the run: the year's query text, its slots
    // filled and its values bound.
    virtual SqlText recordSource() const = 0;

    // Before the record source is read. False gives the file up: nothing is
    // read or written (the writer has said why).
    virtual bool begin() { return true; }
    // Once, when the record source returned its first row.
    virtual void prepare() {}
    // For each row: derived values, checks, skip.
    virtual void checkRow(const Query& row, RowOutcome& out);
    // After the last row, before the file is finished.
    virtual void end() {}
    // A record refused because an earlier one has its key and differs from
    // it (FileWriter.h, RepeatedKey): the writer may put the error row in
    // its own words, naming the entries to change; the frame's otherwise.
    virtual void explainRepeatedKey(RepeatedKey&) {}
    // The host rows the record source reads (HostRows, RecordLayout.h): the
    // movement each of its rows stands for and, for a row that is a share
    // of one, the share's key, as columns of the row. Every record source
    // names them: the frame tells two records of one court key apart by
    // them (the same row read twice, shares of one movement, or two
    // movements), and refuses a source whose rows do not hold them.
    virtual HostRows hostRows() const = 0;

protected:
    CourtFileWriter(GeneratorDataModule& dm, const FileEdition& edition);

    GeneratorDataModule& dm() const { return m_dm; }
    const RunVariables& run() const;
    int year() const;
    Connection& host() const;
    // The file being written, while the frame runs the writer: records
    // built by hand (writeRecord(QString)), rows logged outside checkRow.
    FileWriter& output() const;

private:
    friend void runCourtFile(GeneratorDataModule&, const QString&, CourtFileWriter&);

    GeneratorDataModule& m_dm;
    const FileEdition& m_edition;
    FileWriter* m_output = nullptr;
};

// Writes the writer's file through the writer frame (see above).
void runCourtFile(GeneratorDataModule& dm, const QString& writerId, CourtFileWriter& writer);

// Registers a writer class under its writer id for every layout year of its
// editions (Writer::years()); `args` follow the data module into its
// constructor (two files of one writer class tell themselves apart so).
//
//   registerCourtFile<DotacaoFile>(registry, "GerarDotacao");
template <class Writer, class... Args>
void registerCourtFile(WriterRegistry& registry, const QString& writerId, Args... args)
{
    WriterRegistry::Entry entry;
    entry.run = [writerId, args...](GeneratorDataModule& dm) {
        Writer w(dm, args...);
        runCourtFile(dm, writerId, w);
    };
    entry.make = [args...](GeneratorDataModule& dm) -> std::unique_ptr<CourtFileWriter> {
        return std::make_unique<Writer>(dm, args...);
    };
    for (int year : Writer::years())
        registry.add(year, writerId, entry);
}
