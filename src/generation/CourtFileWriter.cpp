#include "generation/CourtFileWriter.h"

#include "generation/GeneratorDataModule.h"
#include "platform/db/Query.h"
#include "platform/db/ReadTransaction.h"

#include <algorithm>
#include <stdexcept>

// ------------------------------------------------------------- row outcome

namespace {

// Names that differ in length never match without case either: the
// length is compared first, as every field of every row looks its column
// up here.
bool sameName(const QString& a, const QString& b)
{
    return a.size() == b.size() && a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

void RowOutcome::set(const QString& name, const DbValue& value)
{
    for (auto& [n, v] : m_values) {
        if (sameName(n, name)) {
            v = value;
            return;
        }
    }
    m_values.emplace_back(name, value);
}

const DbValue* RowOutcome::find(const QString& name) const
{
    for (const auto& [n, v] : m_values)
        if (sameName(n, name))
            return &v;
    return nullptr;
}

void RowOutcome::fail(const QString& id, const QString& erro, const QString& solucao)
{
    m_errors.push_back({0, QString(), id, erro, solucao});
}

void RowOutcome::fail(int seq, const QString& tipo, const QString& id, const QString& erro,
                      const QString& solucao)
{
    m_errors.push_back({seq, tipo, id, erro, solucao});
}

void RowOutcome::fail(const QString& id, const QString& erro, const QString& solucao, const Decimal& valor)
{
    m_errors.push_back({0, QString(), id, erro, solucao, valor});
}

void RowOutcome::fail(int seq, const QString& tipo, const QString& id, const QString& erro, const QString& solucao,
                      const Decimal& valor)
{
    m_errors.push_back({seq, tipo, id, erro, solucao, valor});
}

void RowOutcome::share(const QStringList& movimentos)
{
    if (!m_errors.empty() && m_errors.back().valor)
        m_errors.back().movimentos = movimentos;
}

void RowOutcome::clear()
{
    m_values.clear();
    m_errors.clear();
    m_skipped = false;
    m_nothing = false;
}

DbValue OutcomeRow::value(const QString& column) const
{
    if (const DbValue* v = m_outcome.find(column))
        return *v;
    return m_row.value(column);
}

bool OutcomeRow::hasColumn(const QString& column) const
{
    return m_outcome.find(column) || m_row.hasColumn(column);
}

QStringList OutcomeRow::columnNames() const
{
    return QueryRow(m_row).columnNames();
}

// -------------------------------------------------------------- row lookup

RowLookup::RowLookup(Connection& connection, const QString& sql)
    : m_query(std::make_unique<Query>(connection, sql))
{
    m_query->prepare();
}

RowLookup::~RowLookup() = default;

bool RowLookup::find(const SqlParams& values)
{
    m_query->close();
    m_query->clearParams();
    m_query->setParams(values);
    m_query->open();
    const bool found = !m_query->eof();
    m_columns.clear();
    m_row.clear();
    if (found) {
        for (const DbColumn& c : m_query->columns())
            m_columns.push_back(c.name.toUpper());
        m_row = m_query->row();
    }
    m_query->close();
    return found;
}

DbValue RowLookup::value(const QString& column) const
{
    const QString key = column.toUpper();
    for (size_t i = 0; i < m_columns.size(); ++i)
        if (m_columns[i] == key)
            return m_row[i];
    throw AppError(QStringLiteral("Field '%1' not found").arg(column));
}

// ------------------------------------------------------------------ writer

CourtFileWriter::CourtFileWriter(GeneratorDataModule& dm, const FileEdition& edition)
    : m_dm(dm), m_edition(edition)
{
}

CourtFileWriter::~CourtFileWriter() = default;

WriterFile CourtFileWriter::frame() const
{
    WriterFile f;
    f.label = QString::fromUtf8(m_edition.label);
    f.seq = m_edition.seq;
    f.tipo = QString::fromUtf8(m_edition.tipo);
    f.caption = QString::fromUtf8(m_edition.caption);
    return f;
}

void CourtFileWriter::checkRow(const Query&, RowOutcome&) {}

const RunVariables& CourtFileWriter::run() const
{
    return m_dm.vars();
}

int CourtFileWriter::year() const
{
    return m_dm.year();
}

Connection& CourtFileWriter::host() const
{
    return m_dm.host();
}

FileWriter& CourtFileWriter::output() const
{
    if (!m_output)
        throw std::logic_error("the writer's file is reached only while the frame runs the writer");
    return *m_output;
}

namespace {

// The amount the row's record would carry (FormattedRecord::recordAmount:
// its AmountField, else its one SumField), none for a record without one (a
// register's). Nothing is written or checked.
std::optional<Decimal> recordAmount(GeneratorDataModule& dm, const RecordLayout& layout, const RowAccess& row)
{
    const FormattedRecord r = layout.build(RecordContext{row, &dm, &dm.vars()});
    // Formatting the court unit notes an entity without one: that is the
    // record's own check, made when it is written.
    dm.takeEntidadeSemUnidadeGestora();
    return r.recordAmount();
}

} // namespace

void runCourtFile(GeneratorDataModule& dm, const QString& writerId, CourtFileWriter& writer)
{
    WriterFile description = writer.frame();
    description.writer = writerId;
    FileWriter file(dm, description);
    file.setRepeatedKeyHook([&writer](RepeatedKey& repeated) { writer.explainRepeatedKey(repeated); });
    const HostRows hostRows = writer.hostRows();
    if (!hostRows.named())
        throw std::logic_error("every record source names the host rows it reads");
    file.setHostRows(hostRows);
    // A file of a family the run accounts for notes each row's fate in the
    // run's ledger, by the host row's key.
    int ledgerFile = -1;
    const RunLedger::Family* family = RunLedger::familyOf(writerId);
    if (family) {
        if (hostRows.key.isEmpty() == hostRows.keyList.isEmpty())
            throw std::logic_error("a file the run's ledger accounts for names its host rows' key, or their list");
        ledgerFile = dm.ledger().openFile(writerId, file, dm.vars().wItemStatus);
    }
    std::vector<DbValue> ledgerKey(static_cast<size_t>(hostRows.key.size()));
    const QString ledgerTable = family ? QString::fromLatin1(family->table) : QString();
    writer.m_output = &file;
    struct Detach {
        CourtFileWriter& w;
        ~Detach() { w.m_output = nullptr; }
    } detach{writer};

    if (!writer.begin()) {
        dm.ledger().gaveUp(ledgerFile);
        file.abandon();
        return;
    }
    // The record source and the per-row lookups read in one transaction of
    // their own (unless the caller has one open): a consistent view of the
    // period, and no commit per lookup.
    ReadTransaction reading(dm.host());
    const SqlText source = writer.recordSource();
    source.checkFilled();
    Query q(dm.host(), source.sql);
    q.setParams(source.params);
    const RecordLayout& record = writer.record();
    file.setRecordTable(record);
    RowOutcome outcome;
    bool prepared = false;
    file.forEachRow(q, [&](const Query& row) {
        if (!prepared) {
            QStringList needed = hostRows.columns() + hostRows.key;
            if (!hostRows.keyList.isEmpty())
                needed << hostRows.keyList;
            for (const QString& column : needed)
                if (!row.hasColumn(column))
                    throw std::logic_error("the record source does not select the host rows' column "
                                           + column.toStdString());
            writer.prepare();
            prepared = true;
        }
        outcome.clear();
        writer.checkRow(row, outcome);
        // A failed check refuses the file, which the court never receives:
        // a record of money behind it is kept out and its first error row
        // names its amount, so that every refusal says how much it holds
        // back (once: the record's other rows name none; a writer that
        // named an amount itself has said it). A record without amount (a
        // register's) is still written.
        const std::vector<RowError>& errors = outcome.errors();
        std::optional<Decimal> refused;
        if (!outcome.skipped() && !errors.empty()
            && std::none_of(errors.begin(), errors.end(), [](const RowError& e) { return e.valor.has_value(); }))
            refused = recordAmount(dm, record, OutcomeRow(row, outcome));
        const bool keptOut = refused.has_value();
        for (const RowError& e : errors) {
            std::optional<Decimal> valor = e.valor;
            if (!valor && refused) {
                valor = refused;
                refused.reset();
            }
            if (valor && !e.movimentos.isEmpty())
                file.logSharedError(e.seq, e.tipo, e.id, e.erro, e.solucao, *valor, e.movimentos);
            else if (valor && e.seq == 0 && e.tipo.isEmpty())
                file.logError(e.id, e.erro, e.solucao, *valor);
            else if (valor)
                file.logError(e.seq, e.tipo, e.id, e.erro, e.solucao, *valor);
            else if (e.seq == 0 && e.tipo.isEmpty())
                file.logError(e.id, e.erro, e.solucao);
            else
                file.logError(e.seq, e.tipo, e.id, e.erro, e.solucao);
        }
        const bool named = keptOut || std::any_of(errors.begin(), errors.end(),
                                                  [](const RowError& e) { return e.valor.has_value(); });
        bool kept = false;
        const bool written = !outcome.skipped() && !keptOut;
        if (written)
            kept = file.writeRecord(record, OutcomeRow(row, outcome), !errors.empty());
        const bool nothing = outcome.sentAsNothing() && errors.empty();
        if (ledgerFile >= 0 && (named || written || nothing)) {
            const RunLedger::Fate fate =
                named || (written && !kept) ? RunLedger::Fate::Refused : RunLedger::Fate::Sent;
            if (hostRows.keyList.isEmpty()) {
                for (qsizetype k = 0; k < hostRows.key.size(); ++k)
                    ledgerKey[static_cast<size_t>(k)] = row.value(hostRows.key[k]);
                dm.ledger().note(ledgerFile, RunLedger::digest(ledgerTable, ledgerKey), fate);
            } else {
                RunLedger::noteEach(dm.ledger(), ledgerFile, ledgerTable, family->keyColumns.size(),
                                    row.value(hostRows.keyList), fate);
            }
        }
    });
    writer.end();
    reading.finish();
    file.finish();
}
