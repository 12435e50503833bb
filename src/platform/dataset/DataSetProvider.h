#pragma once

#include "platform/dataset/ClientDataSet.h"
#include "platform/db/Query.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

class Connection;

// How an UPDATE or DELETE finds its row.
enum class UpdateMode {
    WhereAll,     // every column as it was read
    WhereChanged, // the key and the columns that changed
    WhereKeyOnly, // the key alone
};

// Field definitions for a query's result columns, with the surrogate-key
// rule: a column that does not allow NULL gives a required field, except,
// while the marks are relaxed, a "PK_" column or the "DB" column.
std::vector<FieldDef> fieldDefsFromColumns(const std::vector<DbColumn>& columns);

// Feeds a client dataset from a query on a connection, and applies its
// change log back to one table of that connection.
//
//   DataSetProvider dsp(conn, "select * from tabempresa order by empresa");
//   dsp.setUpdateMode(UpdateMode::WhereKeyOnly);
//   ClientDataSet cds("cdsempresa");
//   cds.setProvider(&dsp);
//   cds.open();
//   ... edit, post ...
//   ApplyResult r = cds.applyUpdates(-1);
//
// Applying runs in one transaction: the connection's own when the caller
// has started one (the caller then commits or rolls back, and merges the
// change log after committing), otherwise a transaction of the apply,
// committed only when no row failed and rolled back otherwise; the change
// log is merged only after that commit. Refused rows come back in the
// result with the database's message, and stay in the change log.
class DataSetProvider {
public:
    explicit DataSetProvider(Connection& connection, const QString& sql = QString());

    Connection& connection() const { return m_conn; }
    void setSql(const QString& sql) { m_sql = sql; }
    const QString& sql() const { return m_sql; }
    // Whether a client dataset's command text replaces the SQL.
    void setAllowCommandText(bool on) { m_allowCommandText = on; }
    void setUpdateMode(UpdateMode mode) { m_mode = mode; }
    UpdateMode updateMode() const { return m_mode; }
    // The table changes are applied to; by default the table behind the
    // query's first column that has one.
    void setTableName(const QString& table) { m_table = table; }
    QString tableName() const { return m_table; }
    // False: the dataset's rows cannot be applied (a read-only provider).
    void setReadOnly(bool on) { m_readOnly = on; }

    // Runs the query and fills the dataset.
    void fetch(ClientDataSet& dataSet);
    ApplyResult apply(ClientDataSet& dataSet, int maxErrors = -1);

private:
    QStringList keyColumnsOf(const QString& table);

    Connection& m_conn;
    QString m_sql;
    QString m_table;
    QString m_fetchedTable;
    UpdateMode m_mode = UpdateMode::WhereAll;
    bool m_allowCommandText = true;
    bool m_readOnly = false;
    QHash<QString, QStringList> m_keyCache;
};
