/*
 * Takes one output file from opening to finish on behalf of a Writer. runFile attaches a
 * FileWriter, calls begin, asks for the record source and then, for each row, lets checkRow fill a
 * RowResult before errors are logged and the record is written. The SqlSource methods build the
 * query behind that loop by replacing text slots and collecting parameters. One RowResult serves
 * the whole run, so it is cleared before each row.
 */
#include "generation/files/revenue/RevenueFrame.h"

#include "generation/GeneratorDataModule.h"
#include "platform/db/Query.h"

#include <stdexcept>

namespace revenue {

SqlSource& SqlSource::fill(const QString& slot, const QString& piece)
{
    const QString mark = u'{' + slot + u'}';
    // An absent slot throws, so a misspelt name stops the run instead of sending a query that
    // lacks a condition.
    if (!sql.contains(mark))
        throw std::logic_error(("no slot " + slot).toStdString());
    // Every occurrence is replaced, so a slot used in several subqueries needs one fill.
    sql.replace(mark, piece);
    return *this;
}

SqlSource& SqlSource::bind(const QString& name, const DbValue& value)
{
    // Binding a name again, in whatever case, overwrites its value and adds no second entry.
    for (auto& [n, v] : params)
        if (n.compare(name, Qt::CaseInsensitive) == 0) {
            v = value;
            return *this;
        }
    params.emplace_back(name, value);
    return *this;
}

SqlSource& SqlSource::bindPeriod(const RunVariables& run)
{
    bind(QStringLiteral("DATAINICIAL"), DbValue(run.dataInicial));
    return bind(QStringLiteral("DATAFINAL"), DbValue(run.dataFinal));
}

SqlSource& SqlSource::fillEntities(const QString& slot, const QString& alias, const RunVariables& run)
{
    QString piece;
    if (!run.wConsolidado) {
        QStringList names;
        for (size_t i = 0; i < run.empresas.size(); ++i) {
            const QString name = QStringLiteral("EMP%1").arg(i);
            names << u':' + name;
            bind(name, DbValue(run.empresas[i]));
        }
        // An empty IN() is not valid SQL, so a run without entities gets a condition that selects
        // nothing. Two entities with alias D give " AND (D.EMPRESA IN(:EMP0,:EMP1)) ".
        piece = names.isEmpty() ? QStringLiteral(" AND (1 = 0) ")
                                : QStringLiteral(" AND (") + alias + QStringLiteral(".EMPRESA IN(")
                                      + names.join(u',') + QStringLiteral(")) ");
    }
    return fill(slot, piece);
}

void RowResult::set(const QString& name, const DbValue& value)
{
    for (auto& [n, v] : m_values)
        if (n.compare(name, Qt::CaseInsensitive) == 0) {
            v = value;
            return;
        }
    m_values.emplace_back(name, value);
}

// The pointer leads into the vector: a later set or clear can invalidate it.
const DbValue* RowResult::find(const QString& name) const
{
    for (const auto& [n, v] : m_values)
        if (n.compare(name, Qt::CaseInsensitive) == 0)
            return &v;
    return nullptr;
}

void RowResult::fail(const QString& id, const QString& erro, const QString& solucao)
{
    m_errors.push_back({id, erro, solucao});
}

void RowResult::clear()
{
    m_values.clear();
    m_errors.clear();
    m_skipped = false;
}

namespace {

class ResultRow : public RowAccess {
public:
    ResultRow(const Query& row, const RowResult& result) : m_row(row), m_result(result) {}
    DbValue value(const QString& column) const override
    {
        // A value set by checkRow hides the query column of the same name, even when that value is
        // null.
        if (const DbValue* v = m_result.find(column))
            return *v;
        return m_row.value(column);
    }

private:
    const Query& m_row;
    const RowResult& m_result;
};

} // namespace

WriterFile Writer::frame() const
{
    WriterFile f;
    f.label = QString::fromUtf8(m_edition.label);
    f.seq = m_edition.seq;
    f.tipo = QString::fromUtf8(m_edition.tipo);
    f.caption = QString::fromUtf8(m_edition.caption);
    return f;
}

const RunVariables& Writer::run() const
{
    return m_dm.vars();
}

int Writer::year() const
{
    return m_dm.year();
}

Connection& Writer::host() const
{
    return m_dm.host();
}

void runFile(GeneratorDataModule& dm, const QString& writerId, Writer& writer)
{
    WriterFile description = writer.frame();
    description.writer = writerId;
    FileWriter file(dm, description);
    writer.m_output = &file;
    // Clears the writer's pointer on every way out, exceptions included, because the FileWriter it
    // points at is local to this function.
    struct Detach {
        Writer& w;
        ~Detach() { w.m_output = nullptr; }
    } detach{writer};
    if (!writer.begin()) {
        file.abandon();
        return;
    }
    const SqlSource source = writer.recordSource();
    Query q(dm.host(), source.sql);
    q.setParams(source.params);
    const RecordLayout& record = writer.record();
    RowResult result;
    bool prepared = false;
    file.forEachRow(q, [&](const Query& row) {
        // Waits for the first row, so a query that returns nothing never triggers prepare.
        if (!prepared) {
            writer.prepare();
            prepared = true;
        }
        result.clear();
        writer.checkRow(row, result);
        // Errors are logged before the skip test, so a skipped row still reports its own.
        for (const RowResult::Error& e : result.errors())
            file.logError(e.id, e.erro, e.solucao);
        if (!result.skipped())
            file.writeRecord(record, ResultRow(row, result));
    });
    writer.end();
    file.finish();
}

} // namespace revenue
