#pragma once

#include "generation/RecordLayout.h"
#include "generation/StatusList.h"
#include "platform/services/Errors.h"
#include "platform/text/Decimal.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class GeneratorDataModule;
class Query;
struct LayoutTable;
namespace SafeSave {
class Temporary;
}

// A data file that could not be created, written or put in place (folder
// gone or not writable, disk full): its status row says "Não Gerado" and
// the message names the file and the reason in Portuguese.
class FileWriteError : public AppError {
public:
    using AppError::AppError;
};

// What a writer tells the frame about its file.
struct WriterFile {
    // The writer's id in the layout tables ("GerarPagamentos"): the file
    // names of the running layout year are taken from its box.
    QString writer{};
    // The status label shown while the file is written ("12. PAGAMENTOS ").
    QString label{};
    // Error-log sequence and type of the file's error rows; by default the
    // number of the file's box and its file name in capitals, without
    // extension ("ESTORNOPAGAMENTO").
    int seq = 0;
    QString tipo{};
    // Names that override the layout table's (rarely needed).
    QString fileName{};
    QString ploaFileName{};
    // The file name the status list shows, when it differs from the file's
    // own (wPrefixo is put in front of it).
    QString caption{};
};

// A record refused because an earlier record of the file has its key and
// differs from it in more than amounts and details kept once (another
// account, another date): the error row the frame logs for it, which the
// writer's hook may put in its own words (what to change in the host's
// entries), and what the writer needs to know to do so.
struct RepeatedKey {
    QStringList keyNames;     // the key's fields, in capitals
    QStringList keyValues;    // their values, as the record holds them
    QStringList differences;  // the fields that differ: CONTA ("0000000000077" E "0000000000078")
    const RowAccess* row = nullptr; // the refused record's row
    // The error row: the frame's texts unless the hook changes them.
    QString id;
    QString erro;
    QString solucao;
    // The refused record's amount field, when it has one (none when it has
    // several).
    std::optional<Decimal> recordAmount;
    // The amount the error row names as kept out of the file: the refused
    // record's amount (recordAmount) unless the hook changes it (none, where
    // that amount is counted in another record or another row).
    std::optional<Decimal> valor;
    // A record refused for something else than its key (a value that does
    // not fit its field, an entity without its court unit): the hook is
    // asked only for valor (the frame's error row names the field or the
    // entity), and differences is empty.
    bool misfit = false;
    // The two records are of different movements at the host (HostRows),
    // however alike they write: two commitments stored under one number.
    bool otherMovement = false;
};

// The frame every court file writer runs in. The writer creates one
// FileWriter for its file, runs its query, writes its records, logs the
// records the court would reject and calls finish(). Court-file writers do
// not use it directly: runCourtFile (CourtFileWriter.h) drives it for them.
//
//   void gerarPagamentos(GeneratorDataModule& dm)
//   {
//       FileWriter w(dm, {"GerarPagamentos", "12. PAGAMENTOS ", 12, "PAGAMENTOS"});
//       SqlText t(sql);
//       t.fillEntities("ENTIDADES", "A", dm.vars());
//       Query q(dm.host(), t.sql);
//       q.setParams(t.params);
//       w.forEachRow(q, [&](const Query& row) {
//           if (...) w.logError("EMPENHO: " + ..., "ERRO", "SOLUCAO");
//           w.writeRecord(layoutPagamentos, QueryRow(row));
//       });
//       w.finish();
//   }
//
// Construction names the file (the draft-budget name in "01 - PLOA"), adds
// its status row "Sendo Preenchido", opens a temporary file in the output
// folder and shows the label. Records are encoded in Windows-1252 (a
// character outside it becomes its closest letter, else "?") and end with
// CR LF. finish() advances the run bar, closes the file and puts it in
// place: a file with a logged error is deleted ("Dados incorretos"), any
// other replaces the old file of the same name whole; then the status row
// gets its final state, pending messages are handled and a cancel request
// ends the run. A writer left by an exception leaves no file behind and the
// old file of the same name untouched.
//
// A record made from a record table is checked before it is kept (see
// writeRecord): every field its width, and one record per key.
class FileWriter {
public:
    FileWriter(GeneratorDataModule& dm, const WriterFile& file);
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    // The name a writer's file gets in the layout: the draft-budget one in
    // "01 - PLOA" (`orcamentoPreliminar`) when there is one, which
    // `temNomePreliminar` says; empty when the layout names none.
    static QString nomeDoArquivo(const LayoutTable& layout, const WriterFile& file, bool orcamentoPreliminar,
                                 bool* temNomePreliminar = nullptr);

    GeneratorDataModule& dm() { return m_dm; }
    // The name written (the draft-budget name in "01 - PLOA").
    const QString& fileName() const { return m_fileName; }
    // wCaminhoPrefixo + file name.
    const QString& path() const { return m_path; }
    // wPrefixo + file name: the status-list caption.
    const QString& statusName() const { return m_statusName; }
    bool isDraftBudget() const { return m_draftBudget; }
    // The sequence and type of the file's error rows.
    int seq() const { return m_desc.seq; }
    const QString& tipo() const { return m_desc.tipo; }

    // Runs the query and calls `perRow` for each row, then advances the
    // per-file bar; sets wGerouDados when a row comes, the status
    // "Nenhuma Informação" when none. The per-file bar's total is the
    // query's row count unless the writer gives it as `expectedRows`: the
    // rows are read ahead and counted (running the query twice cost as much
    // as the file), about kReadAheadBytes of them in memory and the rest in
    // a temporary file, so a large file takes no more memory than a small
    // one. Only when no temporary file can be had is the count left to the
    // database.
    static constexpr std::size_t kReadAheadBytes = 4u << 20;
    template <class PerRow>
    void forEachRow(Query& q, PerRow&& perRow, int expectedRows = 0);

    // The steps of forEachRow, for writers that loop themselves.
    void beginRows(int expectedRows = 0);   // first row: wGerouDados, bar "INICIAL"
    void rowDone();                          // bar "INCREMENTA"
    void setNoRows();                        // the query returned nothing: status "3"

    // Logs a rejected record (RegistrarErro with the file's seq and type)
    // and marks the file "0". The record may still be written.
    void logError(const QString& id, const QString& erro, const QString& solucao);
    void logError(int seq, const QString& tipo, const QString& id, const QString& erro,
                  const QString& solucao);
    // The same for a record refused and not written: `valor`, the amount of
    // its movement, is kept with the error row (ErrorLogRow::valor).
    void logError(const QString& id, const QString& erro, const QString& solucao, const Decimal& valor);
    void logError(int seq, const QString& tipo, const QString& id, const QString& erro, const QString& solucao,
                  const Decimal& valor);
    // The same for a movement other files of the run may refuse too
    // (RowError::movimentos): named once in the run, the other files' rows
    // pointing to the one that names it (ErrorLog::addShared). `seq` 0 with
    // an empty `tipo`: the file's own.
    void logSharedError(int seq, const QString& tipo, const QString& id, const QString& erro,
                        const QString& solucao, const Decimal& valor, const QStringList& movimentos);
    // Lets the writer say what to change when a record is refused for a
    // repeated key (RepeatedKey); without it the frame's texts stand.
    void setRepeatedKeyHook(std::function<void(RepeatedKey&)> hook) { m_repeatedKeyHook = std::move(hook); }
    // The host rows the file's records are made from (HostRows): two
    // records of one court key are one record, shares of one movement or
    // two movements by what these columns of their rows hold. A file whose
    // records repeat a key with an amount must name them (a writer's fault
    // otherwise, raised as std::logic_error); a row made by hand that does
    // not hold them is a movement of its own.
    void setHostRows(const HostRows& rows);

    // Marks the file as having errors without logging (rare).
    void markError() { m_status = TStatusArquivo::stDadosIncorretos; }

    // Appends one record (its fields joined) and the end of record.
    void writeRecord(const QString& record);
    // Formats the row by the table and appends the record, unless the court
    // would not take it, which is logged and marks the file "0":
    // - a record of an entity whose court unit is not related (the unit code
    //   its fields were given is "000000", from an entity outside the run's
    //   own: one of another unit read by a consolidated export, or by a file
    //   of every entity) is kept out with an error row naming the entity,
    //   the record and its amount;
    // - a field that does not come out its width (a number, code, amount or
    //   date too long for it, or a value written as it stands that is not
    //   exactly as wide) keeps the record out, one error row per field and
    //   value naming the field, the first naming the record's amount;
    // - with KeyField marks, a record whose key fields equal those of an
    //   earlier record of the file is one record with it: when the two
    //   differ only in amounts (SumField) and details kept once
    //   (FirstKeptField) it is merged into the earlier one (the amounts add
    //   up in the first record's place, the first record's details stay, and
    //   a merged record whose amounts all come to zero is left out);
    //   otherwise it is refused with an error row naming the key and the
    //   fields that differ;
    // - a record of money whose key repeats is the same host row read twice
    //   (kept once, its amount not added again), a share of the earlier
    //   record's movement (merged as above) or another movement (both
    //   refused, each named with its amount), by its host rows (setHostRows).
    // Records go to the file as they come: the frame keeps only the key of
    // each record, where it stands in the file and its amounts, and reads
    // the earlier record back when a key repeats.
    // Returns true when the record was kept (written or merged).
    // `checked`: the writer's own checks refused the row already (a
    // register's record, still written in the refused file): a key field
    // from nothing is not named a second time.
    bool writeRecord(const RecordLayout& layout, const RowAccess& row, bool checked = false);
    // The table the file's records are made by, before its first record
    // when a refusal may come first (writeRecord sets it too): an error row
    // that adds up amounts of records written without sign (a budget
    // reduction beside an increase) names each by its size, never their
    // net (RecordLayout::amountsWithoutSign, ErrorLogRow::semSinal).
    void setRecordTable(const RecordLayout& layout);
    qint64 recordsWritten() const { return m_records; }

    // The file's status so far: 1 until an error is logged (0) or the query
    // turns out empty (3).
    TStatusArquivo status() const { return m_status; }

    // Ends the file (see above). Raises CancelledByUser when the user asked
    // to cancel, FileWriteError when the file cannot be written or put in
    // place.
    void finish();
    // Gives the file up without writing it (a writer that stops before its
    // records): the temporary file goes, the old file of the same name and
    // the status row stay as they are, and no cancel check is made.
    void abandon();

    // Why a file could not be written, in Portuguese, from the system's
    // error number and the state of its folder.
    static QString motivoFalha(int errnum, const QString& pasta);

private:
    void closeFile();
    void writePending();
    [[noreturn]] void falhou(const QString& acao, int errnum);
    [[noreturn]] void falhou(const QString& acao, const QString& motivo);
    std::unique_ptr<SafeSave::Temporary> novoTemporario();
    void settleMerged();
    void dropRecords(const std::vector<std::pair<qint64, qint64>>& ranges);
    QByteArray readBack(qint64 pos, qint64 bytes);
    void logMisfit(const FieldMisfit& m, const std::optional<Decimal>& valor = std::nullopt);
    // The amount a record kept out of the file names (a misfit, a key from
    // nothing, an entity without its court unit): the record's own, unless
    // the writer's hook gives another (or none, where it is counted
    // elsewhere).
    std::optional<Decimal> refusedAmount(const FormattedRecord& r, const RowAccess& row);

    // A record with a key, as written: where it stands in the file and
    // where its amounts are kept (added up when records of its key merge
    // into it). A large file keeps one of these per record, so it holds
    // no text: the amounts' fields are described once per shape of record
    // (m_sumShapes) and their values sit in one array (m_sumValues).
    struct KeptRecord {
        qint64 pos = 0;
        // Its host rows (RowIdentity): the movement and the first row's.
        quint64 movement = 0;
        quint64 hostRow = 0;
        quint32 bytes = 0;          // without the end of record
        quint32 sumsAt = 0;         // its first amount in m_sumValues
        quint32 amountAt = kNoAmount; // its AmountField's value in m_sumValues
        quint16 shape = 0;          // its amounts' fields: m_sumShapes
        bool merged = false;
        bool identified = false;    // its row held the host rows' columns
        // Out of the file: another record of its key was refused, and so
        // is this one (and every later one of the key).
        bool refused = false;
    };
    static constexpr quint32 kNoAmount = 0xffffffffu;
    // The kept record's one amount, merged records' added (as recordAmount).
    std::optional<Decimal> amountOf(const KeptRecord& k) const;
    // Takes a kept record out of the file when another record of its key is
    // refused: its error row (the refused one's words) names its amount.
    void refuseKept(KeptRecord& k, const RepeatedKey& repeated);
    // A record whose key fields say nothing (FormattedRecord::blankKeys).
    void refuseBlankKey(const FormattedRecord& r, const RowAccess& row);
    // The key of a record as two independent 64-bit hashes of its text: the
    // frame finds the earlier record of a key by them, and a record whose
    // hashes match is checked against the earlier record's key fields as
    // the file holds them before it is taken for the same key.
    struct KeyDigest {
        quint64 a = 0;
        quint64 b = 0;
        friend bool operator==(const KeyDigest& x, const KeyDigest& y) { return x.a == y.a && x.b == y.b; }
        friend size_t qHash(const KeyDigest& k, size_t seed = 0) noexcept { return static_cast<size_t>(k.a) ^ seed; }
    };
    static KeyDigest digestOf(const QString& key);
    // The host rows of a record's row (HostRows) as two digests: its
    // movement, and the row itself (movement and share). Not known when the
    // row does not hold every column (a record made by hand).
    struct RowIdentity {
        quint64 movement = 0;
        quint64 row = 0;
        bool known = false;
    };
    RowIdentity identityOf(const RowAccess& row) const;
    // Tells apart the rows of a source whose rows are distinct (HostRows::distinctRows).
    mutable quint64 m_distinctRowSerial = 0;
    // What the movement's columns of a row hold, for an error row.
    QString movementText(const RowAccess& row) const;
    quint16 sumShapeOf(const std::vector<FieldSum>& sums);
    KeptRecord* earlierOf(const FormattedRecord& r, const KeyDigest& digest, const QString& later, QString& earlier);
    // Adds a record of an earlier one's key to it (its amounts, if any).
    bool mergeInto(KeptRecord& first, const FormattedRecord& r);

    GeneratorDataModule& m_dm;
    WriterFile m_desc;
    QString m_fileName;
    QString m_path;
    QString m_statusName;
    bool m_draftBudget = false;
    std::unique_ptr<SafeSave::Temporary> m_file;
    TStatusArquivo m_status = TStatusArquivo::stGeradoComSucesso;
    qint64 m_records = 0;
    bool m_finished = false;
    qint64 m_bytes = 0;                 // written so far (the pending bytes included)
    // Records go to the file in chunks of about kWriteChunk bytes.
    static constexpr qsizetype kWriteChunk = 256 << 10;
    QByteArray m_pending;
    // The records with a key, in the order written, and their keys.
    QMultiHash<KeyDigest, quint32> m_keys;
    std::vector<KeptRecord> m_kept;
    // The amounts' fields of each shape of record (values unused), and
    // every kept record's amounts.
    std::vector<std::vector<FieldSum>> m_sumShapes;
    std::vector<Decimal> m_sumValues;
    bool m_anyMerged = false;
    bool m_anyRefused = false;
    // The run's entities without their court unit, which refuse the whole
    // file (an error row each, logged when the file is opened).
    std::vector<int> m_entidadesSemUnidade;
    std::function<void(RepeatedKey&)> m_repeatedKeyHook;
    HostRows m_hostRows;
    // The rows merged into a kept record as shares of its movement, each as
    // a digest of the kept record's place and the row (RowIdentity::row):
    // a share read twice is counted once.
    QSet<quint64> m_sharesTaken;
    // The table of the file's records and whether it writes its amounts
    // without sign (setRecordTable).
    const RecordLayout* m_recordTable = nullptr;
    bool m_amountsWithoutSign = false;
};

#include "platform/db/Query.h"

#include <algorithm>
#include <cstddef>
#include <climits>

template <class PerRow>
void FileWriter::forEachRow(Query& q, PerRow&& perRow, int expectedRows)
{
    if (expectedRows <= 0) {
        std::int64_t rows = q.openReadAhead(kReadAheadBytes);
        if (rows < 0)
            rows = q.countRows();
        expectedRows = static_cast<int>(std::min<std::int64_t>(rows, INT_MAX));
    } else {
        q.open();
    }
    if (q.eof()) {
        setNoRows();
        return;
    }
    beginRows(expectedRows);
    for (; !q.eof(); q.next()) {
        perRow(static_cast<const Query&>(q));
        rowDone();
    }
}
