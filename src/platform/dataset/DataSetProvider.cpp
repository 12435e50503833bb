/*
 * Turns a query's result columns into field definitions, loads a client dataset from that query,
 * and writes the dataset's changes back as INSERT, UPDATE and DELETE statements on one table.
 * Fetching prepares what applying relies on: it remembers the table behind the result and, unless
 * the dataset has persistent fields, marks which fields are written, compared or part of the key.
 * Applying builds its statements from those marks, so without an explicit table name a fetch must
 * come first. Primary keys come from the RDB$ system tables and are cached for the provider's
 * lifetime.
 */
#include "platform/dataset/DataSetProvider.h"

#include "platform/dataset/DesignMode.h"
#include "platform/dataset/ValueCompare.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

namespace {

// Numeric becomes Bcd so that its decimal places stay exact, while Float and Double share the
// double-based Float type. A column of kind Null has no type to go by and is held as text.
FieldType fieldTypeOf(const DbColumn& c)
{
    switch (c.kind) {
    case DbColumn::Kind::Text: return FieldType::String;
    case DbColumn::Kind::FixedText: return FieldType::FixedString;
    case DbColumn::Kind::SmallInt: return FieldType::SmallInt;
    case DbColumn::Kind::Integer: return FieldType::Integer;
    case DbColumn::Kind::BigInt: return FieldType::LargeInt;
    case DbColumn::Kind::Numeric: return FieldType::Bcd;
    case DbColumn::Kind::Float:
    case DbColumn::Kind::Double: return FieldType::Float;
    case DbColumn::Kind::Date: return FieldType::Date;
    case DbColumn::Kind::Time: return FieldType::Time;
    case DbColumn::Kind::Timestamp: return FieldType::DateTime;
    case DbColumn::Kind::TextBlob: return FieldType::Memo;
    case DbColumn::Kind::Blob: return FieldType::Blob;
    case DbColumn::Kind::Boolean: return FieldType::Boolean;
    case DbColumn::Kind::Null: return FieldType::String;
    }
    return FieldType::String;
}

// A name as a quoted SQL identifier. Names the database reported are used
// as they are; names written in code are upper-cased first, as the engine
// stores unquoted identifiers.
QString quoted(const QString& name, bool fromDatabase)
{
    QString n = fromDatabase ? name : name.toUpper();
    // A quote inside the name is doubled so that it does not end the identifier early: a"b is
    // written as "a""b".
    n.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + n + QLatin1Char('"');
}

} // namespace

std::vector<FieldDef> fieldDefsFromColumns(const std::vector<DbColumn>& columns)
{
    const bool relaxed = DesignMode::relaxedKeys();
    std::vector<FieldDef> defs;
    defs.reserve(columns.size());
    for (const DbColumn& c : columns) {
        FieldDef d;
        d.name = c.name;
        d.type = fieldTypeOf(c);
        if (d.type == FieldType::String || d.type == FieldType::FixedString)
            d.size = c.size;
        if (d.type == FieldType::Bcd) {
            d.precision = c.precision;
            d.scale = c.scale;
        }
        // Statements name the column by its origin when there is one and fall back on the field
        // name, so a renamed result column still writes to the table column behind it.
        d.origin = c.field;
        d.originTable = c.relation;
        const bool surrogate = DesignMode::isSurrogateKeyName(c.name, true) || DesignMode::isClientDbName(c.name);
        // With relaxed marks, a NOT NULL column PK_X gives true && !(true && true), so it is not
        // required; a NOT NULL column NOME stays required either way.
        d.required = !c.nullable && !(relaxed && surrogate);
        // Expressions and columns of joined tables are not written back.
        if (c.field.isEmpty()) {
            d.providerFlags.inUpdate = false;
            d.providerFlags.inWhere = false;
        }
        // A blob is still written by INSERT and UPDATE; it is only kept out of the comparison that
        // finds the row.
        if (isBlobType(d.type))
            d.providerFlags.inWhere = false;
        defs.push_back(d);
    }
    return defs;
}

DataSetProvider::DataSetProvider(Connection& connection, const QString& sql) : m_conn(connection), m_sql(sql) {}

// Looks the table up in the cache by its upper-cased name and queries the system tables only on a
// miss. A key altered in the database later is not noticed by this provider.
QStringList DataSetProvider::keyColumnsOf(const QString& table)
{
    const QString key = table.toUpper();
    auto it = m_keyCache.constFind(key);
    if (it != m_keyCache.constEnd())
        return *it;
    QStringList cols;
    Query q(m_conn, QStringLiteral(
                        "SELECT TRIM(S.RDB$FIELD_NAME) AS COLUNA FROM RDB$RELATION_CONSTRAINTS C "
                        "JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = C.RDB$INDEX_NAME "
                        "WHERE C.RDB$RELATION_NAME = :TABELA AND C.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' "
                        "ORDER BY S.RDB$FIELD_POSITION"));
    q.setParam(QStringLiteral("TABELA"), table);
    for (q.open(); !q.eof(); q.next())
        cols << q.value(0).asString().trimmed();
    q.close();
    // An empty list is stored too, so a table without a primary key is also looked up only once.
    m_keyCache.insert(key, cols);
    return cols;
}

void DataSetProvider::fetch(ClientDataSet& ds)
{
    // The dataset's command text wins only when it is allowed and not blank; otherwise the
    // provider's own SQL runs.
    const QString sql = m_allowCommandText && !ds.commandText().trimmed().isEmpty() ? ds.commandText() : m_sql;
    if (sql.trimmed().isEmpty())
        throw DataSetError(QStringLiteral("%1: Missing SQL property").arg(ds.name()));
    Query q(m_conn, sql);
    for (const QString& p : q.paramNames()) {
        if (p == QStringLiteral("DB") && !ds.isPlain()) {
            // A query that filters on DB always sees the current client database.
            q.setParam(p, DbValue(static_cast<long long>(ClientDataSet::clientDbNumber())));
            // Skips the dataset's own parameters, so a DB value set there cannot override the
            // client database number. A plain dataset does not come this way and supplies DB
            // itself.
            continue;
        }
        bool set = false;
        for (const auto& [name, value] : ds.params())
            if (name.compare(p, Qt::CaseInsensitive) == 0) {
                q.setParam(p, value);
                set = true;
            }
        // A parameter the dataset does not supply is bound as null instead of stopping the fetch.
        if (!set)
            q.setParam(p, DbValue());
    }
    q.open();
    // Cleared first so that a query with no table behind it does not leave the previous query's
    // table as the target of a later apply.
    m_fetchedTable.clear();
    for (const DbColumn& c : q.columns())
        if (!c.relation.isEmpty()) {
            m_fetchedTable = c.relation;
            break;
        }
    const QString table = m_table.isEmpty() ? m_fetchedTable : m_table;
    ds.loadFromQuery(q);
    // Persistent fields keep the marks they were defined with. The fetched table is already
    // remembered by now, so applying still works for them.
    if (ds.hasPersistentFields() || table.isEmpty())
        return;
    // Key marks from the table's primary key, then the surrogate-key rule.
    const QStringList keys = keyColumnsOf(table);
    const bool relaxed = DesignMode::relaxedKeys();
    for (FieldDef& d : ds.m_fields) {
        // Expressions have an empty origin table and fail this test as well, so only columns of
        // the target table are written or compared.
        if (d.originTable.compare(table, Qt::CaseInsensitive) != 0) {
            d.providerFlags.inUpdate = false;
            d.providerFlags.inWhere = false;
            continue;
        }
        if (keys.contains(d.origin, Qt::CaseInsensitive)) {
            d.providerFlags.inKey = true;
            // In a key of two columns neither is unique alone: both get the key mark, but unique
            // stays false.
            d.unique = keys.size() == 1;
        }
        // Runs after the primary key marks because it takes them back. Applying then finds no
        // marked key, unless another column has one, and turns to the dataset's key field.
        if (relaxed && DesignMode::isSurrogateKeyName(d.name, true)) {
            d.providerFlags.inKey = false;
            d.unique = false;
        }
    }
}

// Builds and runs one statement per change log entry, in log order. A statement the database
// refuses is recorded and the loop goes on, whereas a failure while building a statement, such as
// a missing key, ends the whole apply with an exception.
ApplyResult DataSetProvider::apply(ClientDataSet& ds, int maxErrors)
{
    ApplyResult result;
    if (m_readOnly)
        throw DataSetError(QStringLiteral("%1: Cannot modify a read-only dataset").arg(ds.name()));
    const std::vector<ChangeEntry> log = ds.changes();
    if (log.empty()) {
        // With nothing to write, the result counts as committed only if the caller has no
        // transaction still open.
        result.committed = !m_conn.inTransaction();
        result.merged = true;
        return result;
    }
    const QString table = m_table.isEmpty() ? m_fetchedTable : m_table;
    if (table.isEmpty())
        throw DataSetError(QStringLiteral("Não foi possível identificar a tabela onde gravar as alterações de %1.")
                               .arg(ds.name()));
    const bool tableFromDb = m_table.isEmpty();
    const auto& fields = ds.fieldDefs();
    auto columnName = [&](const FieldDef& d) {
        return d.origin.isEmpty() ? quoted(d.name, false) : quoted(d.origin, true);
    };

    std::vector<int> keyFields;
    for (size_t i = 0; i < fields.size(); ++i)
        if (fields[i].providerFlags.inKey)
            keyFields.push_back(static_cast<int>(i));
    if (keyFields.empty()) {
        // The surrogate key serves when no column is marked as key.
        const int pk = ds.findField(ds.keyField());
        if (pk >= 0)
            keyFields.push_back(pk);
    }

    const bool ownTransaction = !m_conn.inTransaction();
    if (ownTransaction)
        m_conn.startTransaction();
    try {
        for (const ChangeEntry& c : log) {
            QString sql;
            SqlParams params;
            int n = 0;
            // Stores the value and returns its placeholder. Numbering restarts for each entry, so
            // an UPDATE of two columns uses :P0 and :P1 in SET and continues with :P2 in WHERE.
            auto bind = [&](const DbValue& v) {
                const QString name = QStringLiteral("P%1").arg(n++);
                params.emplace_back(name, v);
                return QLatin1Char(':') + name;
            };
            // Compares with the values as they were read, so a row that someone else has altered
            // in a compared column no longer matches. A deletion passes an empty second list,
            // which in WhereChanged mode leaves just the key columns.
            auto whereClause = [&](const std::vector<DbValue>& orig, const std::vector<DbValue>& now) {
                std::vector<int> cols;
                if (m_mode == UpdateMode::WhereKeyOnly) {
                    if (keyFields.empty())
                        throw DataSetError::noKey();
                    cols = keyFields;
                } else {
                    for (size_t i = 0; i < fields.size(); ++i) {
                        const FieldDef& d = fields[i];
                        if (isBlobType(d.type) || (!d.providerFlags.inWhere && !d.providerFlags.inKey))
                            continue;
                        const bool isKey = std::find(keyFields.begin(), keyFields.end(), static_cast<int>(i))
                            != keyFields.end();
                        if (m_mode == UpdateMode::WhereAll || isKey
                            || (!now.empty() && compareValues(orig[i], now[i], false) != 0))
                            cols.push_back(static_cast<int>(i));
                    }
                    if (cols.empty())
                        throw DataSetError::noKey();
                }
                QStringList parts;
                for (int i : cols) {
                    const DbValue& v = orig[static_cast<size_t>(i)];
                    const QString col = columnName(fields[static_cast<size_t>(i)]);
                    // In SQL, "= NULL" is never true, so a null original value needs IS NULL to
                    // find its row.
                    parts << (v.isNull() ? col + QStringLiteral(" IS NULL") : col + QStringLiteral(" = ") + bind(v));
                }
                return parts.join(QStringLiteral(" AND "));
            };

            const QString target = quoted(table, tableFromDb);
            bool expectRow = true;
            if (c.status == UpdateStatus::Inserted) {
                QStringList cols, vals;
                for (size_t i = 0; i < fields.size(); ++i) {
                    // Null values are left out of the INSERT so that the column's default in the
                    // database can apply.
                    if (!fields[i].providerFlags.inUpdate || c.values[i].isNull())
                        continue;
                    cols << columnName(fields[i]);
                    vals << bind(c.values[i]);
                }
                sql = cols.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(target)
                                     : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                           .arg(target, cols.join(QStringLiteral(", ")), vals.join(QStringLiteral(", ")));
                expectRow = false;
            } else if (c.status == UpdateStatus::Modified) {
                QStringList sets;
                for (size_t i = 0; i < fields.size(); ++i) {
                    if (!fields[i].providerFlags.inUpdate)
                        continue;
                    // The null test is separate so that a change between null and a value that
                    // compares as equal to it is still written.
                    if (compareValues(c.original[i], c.values[i], false) == 0
                        && c.original[i].isNull() == c.values[i].isNull())
                        continue;
                    sets << columnName(fields[i]) + QStringLiteral(" = ") + bind(c.values[i]);
                }
                if (sets.isEmpty())
                    continue; // nothing written changes the row
                const QString where = whereClause(c.original, c.values);
                sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(target, sets.join(QStringLiteral(", ")), where);
            } else if (c.status == UpdateStatus::Deleted) {
                sql = QStringLiteral("DELETE FROM %1 WHERE %2").arg(target, whereClause(c.original, {}));
            } else {
                continue;
            }

            try {
                const std::int64_t affected = m_conn.execute(sql, params);
                // No affected row means that no row matches the original values any more, which is
                // reported as a changed record. An INSERT has no such check.
                if (expectRow && affected == 0)
                    throw DataSetError::recordChanged();
            } catch (const DbError& e) {
                result.errors.push_back({c.status, c.status == UpdateStatus::Deleted ? c.original : c.values,
                                         e.message(), e.codes(), c.rowId});
            } catch (const AppError& e) {
                result.errors.push_back({c.status, c.status == UpdateStatus::Deleted ? c.original : c.values,
                                         e.message(), {}, c.rowId});
            }
            result.errorCount = static_cast<int>(result.errors.size());
            // A negative limit never stops the loop; 0 stops at the first refused row and 2 at the
            // third.
            if (maxErrors >= 0 && result.errorCount > maxErrors)
                break;
        }
    } catch (...) {
        // A transaction started by the caller is left open here, since ending it is up to the
        // caller.
        if (ownTransaction && m_conn.inTransaction())
            m_conn.rollback();
        throw;
    }
    if (ownTransaction) {
        if (result.errorCount == 0) {
            try {
                m_conn.commit();
            } catch (...) {
                // A failed commit may leave the transaction open or already ended, so it is rolled
                // back only if still open.
                if (m_conn.inTransaction())
                    m_conn.rollback();
                throw;
            }
            result.committed = true;
            // Merging discards the record of pending changes, so it waits until the commit has
            // succeeded.
            ds.mergeChangeLog();
            result.merged = true;
        } else {
            // One refused row undoes the accepted ones too. The log still holds all the entries,
            // so the whole set can be applied again.
            m_conn.rollback();
        }
    }
    return result;
}
