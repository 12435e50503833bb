#pragma once

#include "platform/db/Connection.h"
#include "platform/db/DbValue.h"

#include <QString>
#include <QStringList>
#include <cstddef>
#include <memory>
#include <vector>

// What a result column is.
struct DbColumn {
    enum class Kind { Text, FixedText, SmallInt, Integer, BigInt, Numeric, Float, Double,
                      Date, Time, Timestamp, TextBlob, Blob, Boolean, Null };
    QString name;      // the alias the query gives the column
    QString field;     // the table column behind it, when there is one
    QString relation;  // its table
    Kind kind = Kind::Text;
    int scale = 0;     // decimal places of a Numeric
    int size = 0;      // characters of a text, bytes otherwise
    int precision = 0; // digits of a Numeric (18 when the engine does not say)
    bool nullable = true;
};

// A statement on a connection: SQL text with :NAME parameters (a name may
// repeat), bound by name with typed values. Prepared once and executed as
// often as needed; rows stream from the cursor one at a time.
//
//   Query q(conn, "SELECT NOME FROM TABEMPRESA WHERE EMPRESA = :E");
//   q.setParam("E", 1);
//   for (q.open(); !q.eof(); q.next()) use(q.value("NOME").asString());
class Query {
public:
    explicit Query(Connection& connection, const QString& sql = QString());
    ~Query();
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    void setSql(const QString& sql);
    const QString& sql() const { return m_sql; }
    const QStringList& paramNames() const { return m_paramNames; }

    // Binds a parameter by name (case-insensitive); unknown names throw.
    void setParam(const QString& name, const DbValue& value);
    void setParams(const SqlParams& params);
    void clearParams();

    void prepare();
    // Runs a SELECT (or a statement that returns rows) and stands on the
    // first row; eof() is true when there is none.
    void open();
    bool next();   // moves to the next row; false at the end
    // Runs the SELECT and reads all its rows ahead, standing on the first;
    // next() walks them. About `memoryBytes` of them stay in memory (packed,
    // far smaller than their values), the rest wait in a temporary file, so
    // memory does not grow with the result. Returns the number of rows (the
    // cursor and its own transaction have ended): a count without running
    // the statement twice. When no temporary file can take the rows past the
    // budget, the rest stay in the cursor (next() walks them after those
    // read) and the result is -1.
    std::int64_t openReadAhead(std::size_t memoryBytes);
    bool eof() const { return m_eof; }
    bool isActive() const { return m_active; }
    void close();
    // Runs a statement that returns no cursor; the count of affected rows.
    std::int64_t execute();
    // How many rows the SELECT would return with the parameters bound now:
    // the same text counted by the database (the rows are not fetched).
    // The query itself is prepared but not opened.
    std::int64_t countRows();

    int columnCount() const { return static_cast<int>(m_columns.size()); }
    const std::vector<DbColumn>& columns() const { return m_columns; }
    int columnIndex(const QString& name) const; // -1 when missing
    bool hasColumn(const QString& name) const { return columnIndex(name) >= 0; }
    // Values of the current row; an unknown column throws the dataset
    // layer's "Field 'X' not found" error.
    const DbValue& value(int index) const;
    const DbValue& value(const QString& name) const;
    const DbValue& operator[](const QString& name) const { return value(name); }
    const std::vector<DbValue>& row() const { return m_row; }

    // Called by the connection when it detaches.
    void releaseStatement();

    struct Impl; // statement state held with the client library's types

private:
    void ensurePrepared();
    void fetch();
    bool fetchRaw();   // the next row into the output message; false at the end
    QByteArray readBlob(const unsigned char* idBytes);
    void packRow(QByteArray& out);
    void unpackRow(const QByteArray& packed);
    void finishAutoTransaction(bool commit);

    Connection& m_conn;
    QString m_sql;
    QStringList m_paramNames;      // one per placeholder, in order
    std::vector<DbValue> m_values; // one per placeholder
    std::vector<DbColumn> m_columns;
    std::vector<DbValue> m_row;
    bool m_eof = true;
    bool m_active = false;
    std::unique_ptr<Impl> d;
};

// Splits ":NAME" parameters out of SQL text, outside quotes and comments
// (and, in an EXECUTE BLOCK, outside the body after its header).
// Returns the text with each parameter replaced by "?" and the names in
// order (upper-cased).
std::pair<QString, QStringList> parseSqlParams(const QString& sql);
