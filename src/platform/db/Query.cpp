/*
 * Runs SQL statements through the Firebird client and turns their rows into DbValues. The text
 * passes through parseSqlParams(), which swaps names for placeholders, ensurePrepared(), which
 * describes the columns, and bindInput(), which fills the input message. Then open() stands on a
 * first row that next() moves on from, while execute() runs to the end and gives a count. Rows
 * come from the cursor or from a RowSpool filled by openReadAhead(), and both ways share the same
 * decoding. Without an explicit transaction on the connection a query starts its own, which has to
 * last as long as its cursor.
 */
#include "platform/db/Query.h"

#include "platform/db/ConnectionText.h"
#include "platform/db/FbApi.h"
#include "platform/db/StatementLog.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryFile>
#include <QRegularExpression>
#include <cstring>
#include <ibase.h>

using namespace Firebird;

namespace {

using ConnectionText::kOctets;

// Dataset-style text for a column that does not exist, so that the global
// handler recognises it like any other "field not found".
[[noreturn]] void fieldNotFound(const QString& name)
{
    throw AppError(QStringLiteral("Field '%1' not found").arg(name));
}

// Where one column sits in the output message and how to read it, copied from the metadata at
// preparation so that decoding a row asks the engine nothing about the layout. The type is kept
// without its nullable bit, the length is in bytes, and a negative scale means decimal places.
struct OutColumn {
    unsigned type = 0;
    int subType = 0;
    unsigned length = 0;
    unsigned charset = 0;
    unsigned offset = 0;
    unsigned nullOffset = 0;
    int scale = 0;
};

// Exact decimals arrive as integers with a negative scale: SQL_LONG with scale -2 is Numeric, with
// scale 0 Integer. A type not listed gives Kind::Null, and scalarValue() reads such a column as
// NULL, so support for another type has to be added in both.
DbColumn::Kind kindOf(unsigned type, int scale, int subType)
{
    switch (type) {
    case SQL_TEXT: return DbColumn::Kind::FixedText;
    case SQL_VARYING: return DbColumn::Kind::Text;
    case SQL_SHORT: return scale < 0 ? DbColumn::Kind::Numeric : DbColumn::Kind::SmallInt;
    case SQL_LONG: return scale < 0 ? DbColumn::Kind::Numeric : DbColumn::Kind::Integer;
    case SQL_INT64: return scale < 0 ? DbColumn::Kind::Numeric : DbColumn::Kind::BigInt;
    case SQL_FLOAT: return DbColumn::Kind::Float;
    case SQL_DOUBLE:
    case SQL_D_FLOAT: return DbColumn::Kind::Double;
    case SQL_TYPE_DATE: return DbColumn::Kind::Date;
    case SQL_TYPE_TIME: return DbColumn::Kind::Time;
    case SQL_TIMESTAMP: return DbColumn::Kind::Timestamp;
    case SQL_BLOB: return subType == 1 ? DbColumn::Kind::TextBlob : DbColumn::Kind::Blob;
    case SQL_BOOLEAN: return DbColumn::Kind::Boolean;
    default: return DbColumn::Kind::Null;
    }
}

QDate decodeDate(ISC_DATE d)
{
    unsigned y = 0, m = 0, day = 0;
    FbApi::util()->decodeDate(d, &y, &m, &day);
    return QDate(static_cast<int>(y), static_cast<int>(m), static_cast<int>(day));
}

QTime decodeTime(ISC_TIME t)
{
    unsigned h = 0, mi = 0, s = 0, frac = 0;
    FbApi::util()->decodeTime(t, &h, &mi, &s, &frac);
    // The engine counts fractions in ten-thousandths of a second and QTime in milliseconds: 1,239
    // becomes 123, the last digit dropped.
    return QTime(static_cast<int>(h), static_cast<int>(mi), static_cast<int>(s),
                 static_cast<int>(frac / 10));
}

// Copies the bytes instead of casting the pointer, because a number inside a packed row need not
// be aligned. Any type but SHORT and LONG is read as 8 bytes, so only integer types may be passed.
std::int64_t readInt(const unsigned char* p, unsigned type)
{
    switch (type) {
    case SQL_SHORT: { ISC_SHORT v; std::memcpy(&v, p, sizeof v); return v; }
    case SQL_LONG: { ISC_LONG v; std::memcpy(&v, p, sizeof v); return v; }
    default: { ISC_INT64 v; std::memcpy(&v, p, sizeof v); return v; }
    }
}

// A text column's value from its bytes: CHAR keeps the column's own width,
// blanks included, as the engine gives it (its buffer is padded for the
// most bytes a character of its set takes); OCTETS stay bytes.
DbValue textValue(const OutColumn& c, int chars, const unsigned char* p, unsigned len)
{
    const char* b = reinterpret_cast<const char*>(p);
    // Decoding would alter plain bytes. The QByteArray takes a copy, since the buffer behind p is
    // used again for the next row.
    if (c.charset == kOctets)
        return QByteArray(b, static_cast<qsizetype>(len));
    QString s = ConnectionText::decode(c.charset, b, static_cast<qsizetype>(len));
    if (c.type == SQL_TEXT) {
        // With four bytes per character a CHAR(3) arrives 12 bytes wide, so "AB" decodes to 12
        // characters and is cut back to "AB" and one blank. Only blanks are cut, never text.
        while (s.size() > chars && s.endsWith(u' '))
            s.chop(1);
        // A packed row carries CHAR without its padding; the blanks are put back here, so a held
        // row reads the same as one from the cursor.
        if (s.size() < chars)
            s += QString(chars - s.size(), u' ');
    }
    return s;
}

DbValue blobValue(const OutColumn& c, const QByteArray& data)
{
    // Sub-type 1 is text, as in kindOf(); any other blob keeps its bytes.
    if (c.subType == 1)
        return ConnectionText::decode(c.charset, data.constData(), data.size());
    return data;
}

// Every other column, from its place in the output message.
DbValue scalarValue(const OutColumn& c, const unsigned char* p)
{
    switch (c.type) {
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64: {
        const std::int64_t x = readInt(p, c.type);
        // An integer 1234 with scale -2 becomes Decimal(1234, 2), which is 12.34, without passing
        // through a double that could change its digits.
        if (c.scale < 0)
            return Decimal(x, -c.scale);
        return x;
    }
    case SQL_FLOAT: { float x; std::memcpy(&x, p, 4); return static_cast<double>(x); }
    case SQL_DOUBLE:
    case SQL_D_FLOAT: { double x; std::memcpy(&x, p, 8); return x; }
    case SQL_TYPE_DATE: { ISC_DATE x; std::memcpy(&x, p, 4); return decodeDate(x); }
    case SQL_TYPE_TIME: { ISC_TIME x; std::memcpy(&x, p, 4); return decodeTime(x); }
    case SQL_TIMESTAMP: {
        ISC_TIMESTAMP x;
        std::memcpy(&x, p, 8);
        return QDateTime(decodeDate(x.timestamp_date), decodeTime(x.timestamp_time));
    }
    case SQL_BOOLEAN: return *p != 0;
    default: return DbValue();
    }
}

} // namespace

// ---- parameter parsing -----------------------------------------------------

std::pair<QString, QStringList> parseSqlParams(const QString& sql)
{
    // Copies the text, putting ? for each :NAME and listing the names in capitals in the order
    // met: "B = :Id OR C = :id" gives "B = ? OR C = ?" with ID, ID. A repeated name is listed
    // again because each placeholder takes a value of its own.
    QString out;
    out.reserve(sql.size());
    QStringList names;
    const qsizetype n = sql.size();
    // In a block of statements the parameters are the block's inputs, in
    // its header; past the header's AS a ":NAME" is one of the block's own
    // variables and goes to the engine as it stands.
    static const QRegularExpression blockStart(QStringLiteral("^\\s*EXECUTE\\s+BLOCK\\b"),
                                               QRegularExpression::CaseInsensitiveOption);
    const bool block = blockStart.match(sql).hasMatch();
    auto identifierChar = [](QChar ch) { return ch.isLetterOrNumber() || ch == u'_' || ch == u'$'; };
    int depth = 0;
    for (qsizetype i = 0; i < n;) {
        const QChar c = sql[i];
        // The header's AS counts only outside parentheses and as a whole word: the neighbouring
        // characters rule out BASE and AS_OF. From there the rest of the text is copied untouched
        // and the scan ends.
        if (block && depth == 0 && (c == u'A' || c == u'a') && i + 1 < n && (sql[i + 1] == u'S' || sql[i + 1] == u's')
            && (i == 0 || !identifierChar(sql[i - 1])) && (i + 2 >= n || !identifierChar(sql[i + 2]))) {
            out += sql.mid(i);
            break;
        }
        if (c == u'(')
            ++depth;
        else if (c == u')')
            --depth;
        if (c == u'\'' || c == u'"') {
            // Quoted text or identifier; a doubled quote stays inside.
            qsizetype j = i + 1;
            while (j < n) {
                if (sql[j] == c) {
                    if (j + 1 < n && sql[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            // When the closing quote is missing, j stops at n, and the limit keeps the end inside
            // the text. The engine then gets the text as written and can report it.
            const qsizetype end = std::min(j + 1, n);
            out += sql.mid(i, end - i);
            i = end;
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            // Comments are copied whole, so that a colon, quote or parenthesis in them is not
            // taken for SQL. The line break is left for the next turn; a comment on the last line
            // runs to the end.
            qsizetype j = sql.indexOf(u'\n', i);
            if (j < 0)
                j = n;
            out += sql.mid(i, j - i);
            i = j;
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            qsizetype j = sql.indexOf(QStringLiteral("*/"), i + 2);
            j = j < 0 ? n : j + 2;
            out += sql.mid(i, j - i);
            i = j;
        } else if (c == u':' && i + 1 < n && (sql[i + 1].isLetter() || sql[i + 1] == u'_')) {
            // A colon counts only before a letter or an underscore, so an array range such as 1:5
            // goes through unchanged.
            qsizetype j = i + 1;
            while (j < n && (sql[j].isLetterOrNumber() || sql[j] == u'_' || sql[j] == u'$'))
                ++j;
            names << sql.mid(i + 1, j - i - 1).toUpper();
            out += u'?';
            i = j;
        } else {
            out += c;
            ++i;
        }
    }
    return {out, names};
}

// ---- statement state -------------------------------------------------------

// Rows read ahead, packed (Query::packRow): the first in memory up to a
// budget, the rest in a temporary file written in chunks, so that reading
// a whole result ahead takes about the budget in memory whatever its size.
// A chunk the file refused stays in memory as the last one.
class RowSpool {
public:
    // 1,048,576 bytes. Rows past the budget gather in m_last until it reaches this size and then
    // go out in one write, so a chunk holds whole rows and may be somewhat longer.
    static constexpr qsizetype kChunkBytes = 1 << 20;

    // Assigning a fresh object also drops the temporary file, which QTemporaryFile deletes, and
    // lets the spool be filled again from the start.
    void clear() { *this = RowSpool(); }
    // The rows still to be taken: add() counts up and take() counts down.
    std::int64_t rows() const { return m_rows; }

    // Keeps one packed row. False when the row could not be kept past the
    // memory budget (no temporary file, or the file refused a chunk): it is
    // kept in memory all the same and nothing more must be added.
    bool add(const QByteArray& row, std::size_t memoryBytes)
    {
        // All rows have to be added before the first take(): loadNext() moves m_first away, and a
        // row put there afterwards would not be read.
        ++m_rows;
        if (!m_past && static_cast<std::size_t>(m_first.size() + row.size()) <= memoryBytes) {
            appendRow(m_first, row);
            return true;
        }
        // Once one row is past the budget, every later one is too: the order stays.
        m_past = true;
        // The row joins m_last before any write is tried, so a refused chunk loses nothing;
        // loadNext() hands m_last out after the chunks of the file.
        appendRow(m_last, row);
        if (m_last.size() < kChunkBytes)
            return true;
        return writeChunk();
    }

    // The next row, in the order added; false after the last.
    bool take(QByteArray& row)
    {
        // A loop and not a single test, because a part can be empty: with a budget of 0 nothing
        // goes into m_first, and the next part has to be loaded at once.
        while (m_pos >= m_current.size()) {
            if (!loadNext())
                return false;
        }
        quint32 n;
        std::memcpy(&n, m_current.constData() + m_pos, sizeof n);
        m_pos += static_cast<qsizetype>(sizeof n);
        // The row points into m_current and owns no bytes. It holds only until the next take() or
        // clear(), so callers unpack it at once.
        row = QByteArray::fromRawData(m_current.constData() + m_pos, static_cast<qsizetype>(n));
        m_pos += static_cast<qsizetype>(n);
        --m_rows;
        return true;
    }

private:
    static void appendRow(QByteArray& to, const QByteArray& row)
    {
        // A row is stored as a 4-byte length and its bytes, so one of 10 bytes takes 14. The
        // length is in the machine's own byte order, which is enough because the same object reads
        // it back.
        const auto n = static_cast<quint32>(row.size());
        to.append(reinterpret_cast<const char*>(&n), sizeof n);
        to.append(row);
    }

    bool writeChunk()
    {
        if (!m_file) {
            // A temporary folder that is not there reads as an empty path,
            // which would put the file at the root.
            const QString folder = QDir::tempPath();
            if (folder.isEmpty() || !QFileInfo(folder).isDir())
                return false;
            m_file = std::make_unique<QTemporaryFile>(folder + QStringLiteral("/zobe-linhas-XXXXXX"));
            if (!m_file->open()) {
                m_file.reset();
                return false;
            }
        }
        // write() may only fill Qt's buffer; flush() brings a full disk to light while m_last
        // still has the rows.
        if (m_file->write(m_last) != m_last.size() || !m_file->flush()) {
            // What went in part stays unread: the chunk is kept here.
            return false;
        }
        // The size is noted only after a complete write, because loadNext() finds the chunks in
        // the file by these sizes alone.
        m_chunks.push_back(m_last.size());
        m_last.resize(0);
        return true;
    }

    bool loadNext()
    {
        // Hands out the parts in the order they were filled: m_first, the chunks of the file one
        // at a time, then m_last. Assigning to m_current lets go of the part read before it.
        m_pos = 0;
        switch (m_stage) {
        case 0:
            m_current = std::move(m_first);
            m_first = QByteArray();
            m_stage = 1;
            // Writing left the file at its end, so it is wound back once, before the first chunk
            // is read. The chunks then follow one another without further seeking.
            if (m_file && !m_file->seek(0))
                throw AppError(QStringLiteral("Não foi possível reler as linhas guardadas em %1: %2")
                                   .arg(m_file->fileName(), m_file->errorString()));
            return true;
        case 1:
            if (m_chunk < m_chunks.size()) {
                m_current = m_file->read(m_chunks[m_chunk]);
                // A short read would cut a row in the middle and make take() read lengths from the
                // wrong places, so it ends in an error.
                if (m_current.size() != m_chunks[m_chunk])
                    throw AppError(QStringLiteral("Não foi possível reler as linhas guardadas em %1: %2")
                                       .arg(m_file->fileName(), m_file->errorString()));
                ++m_chunk;
                return true;
            }
            m_current = std::move(m_last);
            m_last = QByteArray();
            m_stage = 2;
            return true;
        default:
            m_current.clear();
            return false;
        }
    }

    QByteArray m_first;
    QByteArray m_last;
    std::unique_ptr<QTemporaryFile> m_file;
    std::vector<qint64> m_chunks;
    std::int64_t m_rows = 0;
    bool m_past = false;
    // reading
    int m_stage = 0;
    std::size_t m_chunk = 0;
    QByteArray m_current;
    qsizetype m_pos = 0;
};

// The engine's side of a query. The statement and its metadata last from ensurePrepared() to
// releaseStatement() and serve many runs; the cursor, the automatic transaction and the held rows
// belong to a single run.
struct Query::Impl {
    IStatement* stmt = nullptr;
    QByteArray text; // the statement's text as prepared, to keep it by
    IResultSet* cursor = nullptr;
    ITransaction* ownTransaction = nullptr; // automatic transaction of this statement
    ITransaction* runTransaction = nullptr; // the one the cursor runs in
    // The connection's generation() when the statement was prepared, -1 while none is. The
    // statement is used again only while the two numbers are equal.
    int generation = -1;
    unsigned statementType = 0;
    // input
    IMessageMetadata* inMeta = nullptr;    // as prepared
    IMessageMetadata* boundMeta = nullptr; // coerced to the bound values
    // The types and sizes boundMeta was built for, as signatureOf() writes them. While they stay
    // the same, the layout and inBuffer are used again.
    QByteArray boundSignature;
    std::vector<unsigned char> inBuffer;
    // output
    IMessageMetadata* outMeta = nullptr;
    std::vector<OutColumn> out;
    std::vector<unsigned char> outBuffer;
    QHash<QString, int> columnIndex;
    // Rows read ahead by openReadAhead(), still to be visited.
    RowSpool held;
    bool holding = false;

    void releaseMeta()
    {
        if (boundMeta) boundMeta->release();
        if (inMeta) inMeta->release();
        if (outMeta) outMeta->release();
        boundMeta = inMeta = outMeta = nullptr;
        boundSignature.clear();
    }
};

Query::Query(Connection& connection, const QString& sql) : m_conn(connection), d(std::make_unique<Impl>())
{
    // The connection knows the query by its address until the destructor runs, so the connection
    // has to outlive its queries.
    m_conn.registerQuery(this);
    if (!sql.isEmpty())
        setSql(sql);
}

Query::~Query()
{
    // Releasing commits an automatic transaction that is still open, and that commit can throw. An
    // exception leaving a destructor would end the program, so it stops here.
    try {
        releaseStatement();
    } catch (...) {
    }
    m_conn.unregisterQuery(this);
}

// Only the parameters are worked out here; the engine first sees the text in ensurePrepared(), so
// a syntax error shows at prepare(), open() or execute(). The values start as NULL, one per
// placeholder, and a parameter that is not set is sent as NULL.
void Query::setSql(const QString& sql)
{
    releaseStatement();
    m_sql = sql;
    auto parsed = parseSqlParams(sql);
    m_paramNames = parsed.second;
    m_values.assign(static_cast<size_t>(m_paramNames.size()), DbValue());
    m_columns.clear();
    m_row.clear();
}

// Fills every placeholder of that name, in whatever letter case it is given: with the names ID,
// DATA, ID, setting "id" fills positions 0 and 2. An unknown name raises AppError, so a misspelt
// one cannot leave a NULL bound unnoticed.
void Query::setParam(const QString& name, const DbValue& value)
{
    const QString key = name.toUpper();
    bool found = false;
    for (qsizetype i = 0; i < m_paramNames.size(); ++i) {
        if (m_paramNames[i] == key) {
            m_values[static_cast<size_t>(i)] = value;
            found = true;
        }
    }
    if (!found)
        throw AppError(QStringLiteral("Parameter '%1' not found").arg(name));
}

void Query::setParams(const SqlParams& params)
{
    for (const auto& [name, value] : params)
        setParam(name, value);
}

void Query::clearParams()
{
    // The values go back to NULL while the statement stays prepared for the next ones.
    for (auto& v : m_values)
        v = DbValue();
}

// Works from the inside out: the cursor, the transaction it runs in, then the statement and its
// metadata. While the attachment it was prepared on is still open, the statement goes back to the
// connection for another query with the same text; otherwise it is freed.
void Query::releaseStatement()
{
    if (d->cursor) {
        try {
            FbApi::call([&](ThrowStatusWrapper* st) { d->cursor->close(st); });
        } catch (...) {
            // A close that succeeds gives up the interface itself; only after a failed one is
            // release() still due. The same holds for free(), commit() and rollback() below.
            d->cursor->release();
        }
        d->cursor = nullptr;
    }
    finishAutoTransaction(true);
    if (d->stmt) {
        if (d->generation == m_conn.generation() && m_conn.isOpen()) {
            // The statement is handed over, so the pointer is only cleared afterwards and not
            // released.
            m_conn.keepStatement(d->text, d->stmt);
        } else {
            try {
                FbApi::call([&](ThrowStatusWrapper* st) { d->stmt->free(st); });
            } catch (...) {
                d->stmt->release();
            }
        }
        d->stmt = nullptr;
    }
    d->releaseMeta();
    d->generation = -1;
    m_active = false;
    m_eof = true;
}

// Ends the statement's own transaction, if it has one; an explicit one on the connection is not
// touched. The pointers are cleared before the engine is called, so a second call after a failure
// does nothing. A failed commit is reported, as its work may be lost, while a failed rollback
// stays silent so as not to hide the error that led to it.
void Query::finishAutoTransaction(bool commit)
{
    ITransaction* t = d->ownTransaction;
    if (!t)
        return;
    d->ownTransaction = nullptr;
    d->runTransaction = nullptr;
    try {
        FbApi::call([&](ThrowStatusWrapper* st) {
            if (commit)
                t->commit(st);
            else
                t->rollback(st);
        });
    } catch (...) {
        t->release();
        if (commit)
            throw;
    }
}

namespace {

std::function<void(const QString&)>& statementObserver()
{
    // A static inside a function is created at its first use, so an observer can be set during
    // program start, whatever the order of the other statics.
    static std::function<void(const QString&)> observer;
    return observer;
}

} // namespace

std::function<void(const QString&)> statement_log::setObserver(std::function<void(const QString&)> observer)
{
    // After the swap the parameter holds the previous observer; returning it lets the caller put
    // it back later.
    std::swap(statementObserver(), observer);
    return observer;
}

void Query::prepare()
{
    ensurePrepared();
}

// Makes the statement ready on the current attachment and returns at once when it already is. A
// kept statement with the same text is preferred to preparing a new one, but the column
// descriptions are read in both cases, because they belong to this query and not to the statement.
void Query::ensurePrepared()
{
    m_conn.ensureOpen();
    if (d->stmt && d->generation == m_conn.generation())
        return;
    if (d->stmt)
        releaseStatement();
    IAttachment* att = m_conn.attachment();
    // The log hears of every statement a query asks for, a kept one as a
    // newly prepared one: whoever watches what a run reads counts on it.
    if (const auto& observer = statementObserver())
        observer(m_sql);
    // This text, with ? for the names, is also the key of the kept statements, so queries that
    // differ only in their parameters' names can share one.
    d->text = ConnectionText::encode(parseSqlParams(m_sql).first);
    IStatement* kept = m_conn.takeKeptStatement(d->text);
    // Preparing needs a transaction; use the explicit one or a short one.
    ITransaction* tra = m_conn.transaction();
    ITransaction* temp = nullptr;
    // A kept statement is already prepared, and reading its metadata takes no transaction, so none
    // is started for it.
    if (!tra && !kept)
        tra = temp = FbApi::startTransaction(att);
    try {
        FbApi::call([&](ThrowStatusWrapper* st) {
            // The length 0 makes the engine read the text up to its NUL, which QByteArray keeps
            // after the last byte; 3 is the SQL dialect.
            d->stmt = kept ? kept : att->prepare(st, tra, 0, d->text.constData(), 3, IStatement::PREPARE_PREFETCH_METADATA);
            d->statementType = d->stmt->getType(st);
            d->inMeta = d->stmt->getInputMetadata(st);
            d->outMeta = d->stmt->getOutputMetadata(st);
            const unsigned count = d->outMeta->getCount(st);
            d->out.assign(count, {});
            m_columns.assign(count, {});
            d->columnIndex.clear();
            for (unsigned i = 0; i < count; ++i) {
                OutColumn& oc = d->out[i];
                // The lowest bit of an SQL type only says that the column may be null: a nullable
                // SQL_LONG is 497 instead of 496. Without clearing it, the switches on the type
                // would miss.
                oc.type = d->outMeta->getType(st, i) & ~1u;
                oc.subType = d->outMeta->getSubType(st, i);
                oc.length = d->outMeta->getLength(st, i);
                oc.charset = d->outMeta->getCharSet(st, i);
                oc.offset = d->outMeta->getOffset(st, i);
                oc.nullOffset = d->outMeta->getNullOffset(st, i);
                oc.scale = d->outMeta->getScale(st, i);
                DbColumn& c = m_columns[i];
                c.name = ConnectionText::name(d->outMeta->getAlias(st, i));
                c.field = ConnectionText::name(d->outMeta->getField(st, i));
                c.relation = ConnectionText::name(d->outMeta->getRelation(st, i));
                c.kind = kindOf(oc.type, oc.scale, oc.subType);
                c.scale = -oc.scale;
                c.nullable = d->outMeta->isNullable(st, i);
                const bool text = oc.type == SQL_TEXT || oc.type == SQL_VARYING;
                const auto bytesPerChar = static_cast<unsigned>(text ? ConnectionText::bytesPerChar(oc.charset) : 1);
                // The length is in bytes and the size in characters: 40 bytes in a set of four
                // bytes per character make a size of 10. textValue() pads and cuts CHAR by this
                // size.
                c.size = static_cast<int>(oc.length / bytesPerChar);
                // Not the declared precision: each Numeric column reports 18, whatever integer
                // type carries it.
                c.precision = c.kind == DbColumn::Kind::Numeric ? 18 : 0;
                const QString key = c.name.toUpper();
                // With repeated names, as in SELECT A.ID, B.ID, the name leads to the first
                // column; the second can be reached by its index only.
                if (!d->columnIndex.contains(key))
                    d->columnIndex.insert(key, static_cast<int>(i));
            }
            d->outBuffer.assign(d->outMeta->getMessageLength(st), 0);
        });
    } catch (...) {
        // The short transaction is ended first, then whatever part of the statement was set up,
        // and the first error goes on to the caller.
        if (temp) {
            try { FbApi::call([&](ThrowStatusWrapper* st) { temp->rollback(st); }); } catch (...) { temp->release(); }
        }
        releaseStatement();
        throw;
    }
    // A prepared statement outlives the transaction it was prepared in, so the short one can end
    // here.
    if (temp)
        FbApi::call([&](ThrowStatusWrapper* st) { temp->commit(st); });
    // Set last, so that the statement counts as ready only once everything about it has been read.
    d->generation = m_conn.generation();
}

namespace {

// Describes what a bound value needs in the input message, for caching the
// coerced metadata between executions; `encoded` holds a text's bytes.
void signatureOf(const DbValue& v, const QByteArray& encoded, unsigned preparedType, QByteArray& sig,
                 unsigned& textLength)
{
    textLength = 0;
    sig.append(static_cast<char>(v.type()));
    if (v.type() == DbValue::Type::Text && preparedType == SQL_BLOB) {
        // A blob's place in the message holds only its id, so the size of the text does not change
        // the layout.
        sig.append('b');
    } else if (v.type() == DbValue::Type::Text) {
        const qsizetype bytes = encoded.size();
        // The room doubles from 64, so that texts of different sizes share a layout: 70 bytes and
        // 100 bytes both give 128. With exact lengths the metadata would be rebuilt at nearly
        // every execution.
        unsigned len = 64;
        while (len < bytes)
            len *= 2;
        textLength = len;
        sig.append(QByteArray::number(len)).append(',');
    } else if (v.type() == DbValue::Type::Decimal) {
        // The scale is part of the layout, so going from two decimals to one needs another.
        sig.append(QByteArray::number(v.asDecimal().scale())).append(',');
    } else if (v.type() == DbValue::Type::Bytes) {
        const qsizetype bytes = v.asBytes().size();
        unsigned len = 64;
        while (len < bytes)
            len *= 2;
        textLength = len;
        sig.append(QByteArray::number(len)).append(preparedType == SQL_BLOB ? 'b' : 'v');
    }
}

// A new blob holding the bytes, in segments the wire protocol carries.
ISC_QUAD writeBlob(ThrowStatusWrapper* st, IAttachment* att, ITransaction* tra, const QByteArray& bytes)
{
    ISC_QUAD id;
    IBlob* blob = att->createBlob(st, tra, &id, 0, nullptr);
    // 70,000 bytes go as 32,768, 32,768 and 4,464. Empty data writes no segment but still makes a
    // blob, which is empty and not NULL.
    for (qsizetype off = 0; off < bytes.size(); off += 32768) {
        const auto chunk = static_cast<unsigned>(std::min<qsizetype>(32768, bytes.size() - off));
        blob->putSegment(st, chunk, bytes.constData() + off);
    }
    blob->close(st);
    return id;
}

} // namespace

// Binds the current values into the input buffer, rebuilding the coerced
// message layout only when the values' types or sizes change.
static void bindInput(Query::Impl& d, IAttachment* att, ITransaction* tra, const std::vector<DbValue>& values);

static void bindInput(Query::Impl& d, IAttachment* att, ITransaction* tra, const std::vector<DbValue>& values)
{
    // Works in two passes: the first settles types and lengths for the layout, the second writes
    // each value at its offset. Blobs are created in tra, which has to be the transaction the
    // statement then runs in, because their ids are only good there.
    FbApi::call([&](ThrowStatusWrapper* st) {
        const unsigned count = d.inMeta->getCount(st);
        // The engine counts the placeholders and parseSqlParams() the names, so the two differ
        // when the text has a bare ?. Going on could then read past the end of the values.
        if (count != values.size())
            throw AppError(QStringLiteral("Parameter count mismatch"));
        if (count == 0)
            return;
        // Every text is encoded before anything goes to the engine: one
        // that WIN1252 cannot hold stops the statement with nothing written.
        std::vector<QByteArray> encoded(count);
        for (unsigned i = 0; i < count; ++i)
            if (values[i].type() == DbValue::Type::Text)
                encoded[i] = ConnectionText::encode(values[i].asString());
        QByteArray sig;
        std::vector<unsigned> textLen(count, 0);
        std::vector<unsigned> prepared(count, 0);
        for (unsigned i = 0; i < count; ++i) {
            prepared[i] = d.inMeta->getType(st, i) & ~1u;
            signatureOf(values[i], encoded[i], prepared[i], sig, textLen[i]);
        }
        if (!d.boundMeta || sig != d.boundSignature) {
            // Building starts from the prepared layout and not from the last bound one, so a value
            // that is now NULL gets its prepared type back instead of the type bound the time
            // before.
            IMetadataBuilder* b = d.inMeta->getBuilder(st);
            try {
                for (unsigned i = 0; i < count; ++i) {
                    const DbValue& v = values[i];
                    auto set = [&](unsigned type, unsigned length, int scale, int subType, unsigned cs) {
                        b->setType(st, i, type);
                        b->setSubType(st, i, subType);
                        b->setLength(st, i, length);
                        b->setScale(st, i, scale);
                        b->setCharSet(st, i, cs);
                    };
                    switch (v.type()) {
                    case DbValue::Type::Null: break; // keep the prepared type; only the flag matters
                    case DbValue::Type::Text:
                        // A memo goes as a text blob, whatever its size (a
                        // VARCHAR parameter holds 32,765 bytes at most); the
                        // engine converts it to the column's character set
                        // when that is another.
                        if (prepared[i] == SQL_BLOB)
                            set(SQL_BLOB, 8, 0, 1, ConnectionText::kWin1252);
                        else
                            set(SQL_VARYING, textLen[i], 0, 0, ConnectionText::kWin1252);
                        break;
                    case DbValue::Type::Integer: set(SQL_INT64, 8, 0, 0, 0); break;
                    // Decimals travel as whole units with a negative scale: 12.34 with two
                    // decimals is bound as 1234 with scale -2, and the engine converts it to the
                    // column's own scale.
                    case DbValue::Type::Decimal: set(SQL_INT64, 8, -v.asDecimal().scale(), 0, 0); break;
                    case DbValue::Type::Double: set(SQL_DOUBLE, 8, 0, 0, 0); break;
                    case DbValue::Type::Date: set(SQL_TYPE_DATE, 4, 0, 0, 0); break;
                    case DbValue::Type::Time: set(SQL_TYPE_TIME, 4, 0, 0, 0); break;
                    case DbValue::Type::Timestamp: set(SQL_TIMESTAMP, 8, 0, 0, 0); break;
                    case DbValue::Type::Boolean: set(SQL_BOOLEAN, 1, 0, 0, 0); break;
                    case DbValue::Type::Bytes:
                        if (prepared[i] == SQL_BLOB)
                            set(SQL_BLOB, 8, 0, 0, 0);
                        else
                            set(SQL_VARYING, textLen[i], 0, 0, kOctets);
                        break;
                    }
                }
                if (d.boundMeta)
                    d.boundMeta->release();
                d.boundMeta = b->getMetadata(st);
            } catch (...) {
                b->release();
                throw;
            }
            b->release();
            d.boundSignature = sig;
            // The buffer changes together with the layout, since the offsets used below come from
            // boundMeta.
            d.inBuffer.assign(d.boundMeta->getMessageLength(st), 0);
        }
        unsigned char* buf = d.inBuffer.data();
        for (unsigned i = 0; i < count; ++i) {
            const DbValue& v = values[i];
            unsigned char* p = buf + d.boundMeta->getOffset(st, i);
            auto* nullFlag = reinterpret_cast<short*>(buf + d.boundMeta->getNullOffset(st, i));
            *nullFlag = v.isNull() ? -1 : 0;
            switch (v.type()) {
            // The flag is enough: the engine does not read the bytes under it, so a value left
            // from the execution before may stay there.
            case DbValue::Type::Null: break;
            case DbValue::Type::Text: {
                const QByteArray& bytes = encoded[i];
                if (prepared[i] == SQL_BLOB) {
                    // The message carries only the blob's 8-byte id; the bytes themselves are with
                    // the engine before the statement runs.
                    const ISC_QUAD id = writeBlob(st, att, tra, bytes);
                    std::memcpy(p, &id, sizeof id);
                    break;
                }
                // A VARCHAR in the message is a 2-byte length followed by its bytes, so "ABC"
                // fills 5 bytes of its place.
                const auto len = static_cast<ISC_USHORT>(bytes.size());
                std::memcpy(p, &len, 2);
                std::memcpy(p + 2, bytes.constData(), len);
                break;
            }
            case DbValue::Type::Integer:
            case DbValue::Type::Decimal: {
                const ISC_INT64 u = v.type() == DbValue::Type::Integer ? v.asInt() : v.asDecimal().units();
                std::memcpy(p, &u, 8);
                break;
            }
            case DbValue::Type::Double: {
                const double x = v.asDouble();
                std::memcpy(p, &x, 8);
                break;
            }
            case DbValue::Type::Date: {
                const QDate dt = v.asDate();
                const ISC_DATE x = FbApi::util()->encodeDate(static_cast<unsigned>(dt.year()),
                    static_cast<unsigned>(dt.month()), static_cast<unsigned>(dt.day()));
                std::memcpy(p, &x, 4);
                break;
            }
            case DbValue::Type::Time: {
                const QTime t = v.asTime();
                // Milliseconds times 10 are the engine's ten-thousandths, the reverse of
                // decodeTime(): 123 ms goes as 1,230.
                const ISC_TIME x = FbApi::util()->encodeTime(static_cast<unsigned>(t.hour()),
                    static_cast<unsigned>(t.minute()), static_cast<unsigned>(t.second()),
                    static_cast<unsigned>(t.msec() * 10));
                std::memcpy(p, &x, 4);
                break;
            }
            case DbValue::Type::Timestamp: {
                const QDateTime dt = v.asDateTime();
                ISC_TIMESTAMP x;
                x.timestamp_date = FbApi::util()->encodeDate(static_cast<unsigned>(dt.date().year()),
                    static_cast<unsigned>(dt.date().month()), static_cast<unsigned>(dt.date().day()));
                x.timestamp_time = FbApi::util()->encodeTime(static_cast<unsigned>(dt.time().hour()),
                    static_cast<unsigned>(dt.time().minute()), static_cast<unsigned>(dt.time().second()),
                    static_cast<unsigned>(dt.time().msec() * 10));
                std::memcpy(p, &x, 8);
                break;
            }
            case DbValue::Type::Boolean: *p = v.asBool() ? 1 : 0; break;
            case DbValue::Type::Bytes: {
                const QByteArray bytes = v.asBytes();
                if (prepared[i] == SQL_BLOB) {
                    const ISC_QUAD id = writeBlob(st, att, tra, bytes);
                    std::memcpy(p, &id, sizeof id);
                } else {
                    const auto len = static_cast<ISC_USHORT>(bytes.size());
                    std::memcpy(p, &len, 2);
                    std::memcpy(p + 2, bytes.constData(), len);
                }
                break;
            }
            }
        }
    });
}

// Runs the statement and stands on its first row, so the caller tests eof() and reads before
// calling next(). A SELECT keeps its cursor, and an automatic transaction with it, until the last
// row has been passed or close() is called; other statements run to their end here.
void Query::open()
{
    close();
    ensurePrepared();
    IAttachment* att = m_conn.attachment();
    ITransaction* tra = m_conn.transaction();
    if (!tra)
        tra = d->ownTransaction = FbApi::startTransaction(att);
    d->runTransaction = tra;
    try {
        bindInput(*d, att, tra, m_values);
        // Without parameters bindInput() builds no layout of its own, and the prepared one, which
        // describes no values, is passed.
        IMessageMetadata* in = d->boundMeta ? d->boundMeta : d->inMeta;
        void* inBuf = d->inBuffer.empty() ? nullptr : d->inBuffer.data();
        const bool selectLike = d->statementType == isc_info_sql_stmt_select
                             || d->statementType == isc_info_sql_stmt_select_for_upd;
        if (selectLike) {
            d->cursor = FbApi::call([&](ThrowStatusWrapper* st) {
                return d->stmt->openCursor(st, tra, in, inBuf, d->outMeta, 0);
            });
            m_active = true;
            // Set before fetch(), which turns it back to true when the result is empty.
            m_eof = false;
            fetch();
        } else {
            // EXECUTE PROCEDURE or INSERT ... RETURNING: one row at most,
            // already in the output buffer.
            FbApi::call([&](ThrowStatusWrapper* st) {
                d->stmt->execute(st, tra, in, inBuf, d->outMeta, d->outBuffer.data());
            });
            m_active = true;
            // A statement without output columns, such as a plain UPDATE, has no row to show and
            // is at its end at once.
            m_eof = d->out.empty();
            if (!m_eof)
                fetch();
            // Committed only after fetch(), because reading a blob column still needs the
            // transaction the statement ran in.
            finishAutoTransaction(true);
        }
    } catch (const DbError& e) {
        close();
        finishAutoTransaction(false);
        m_conn.noteFailure(e);
        throw;
    } catch (...) {
        close();
        finishAutoTransaction(false);
        throw;
    }
}

// Brings the next row into outBuffer without decoding it, so that openReadAhead() can pack it as
// it is. Without a cursor it answers true, since the row of an executed statement is already
// there. At the end it sets m_eof, fills m_row with NULLs and closes the cursor before committing
// the automatic transaction.
bool Query::fetchRaw()
{
    if (!d->cursor)
        return true;
    const int r = FbApi::call([&](ThrowStatusWrapper* st) { return d->cursor->fetchNext(st, d->outBuffer.data()); });
    if (r == IStatus::RESULT_OK)
        return true;
    m_eof = true;
    m_row.assign(d->out.size(), DbValue());
    FbApi::call([&](ThrowStatusWrapper* st) { d->cursor->close(st); });
    d->cursor = nullptr;
    finishAutoTransaction(true);
    return false;
}

// Decodes the row in outBuffer into m_row. The row starts as all NULLs, so a null column is simply
// passed over; its bytes in the message mean nothing.
void Query::fetch()
{
    if (!fetchRaw())
        return;
    m_row.assign(d->out.size(), DbValue());
    const unsigned char* buf = d->outBuffer.data();
    for (size_t i = 0; i < d->out.size(); ++i) {
        const OutColumn& c = d->out[i];
        short nullFlag;
        std::memcpy(&nullFlag, buf + c.nullOffset, sizeof nullFlag);
        if (nullFlag)
            continue;
        const unsigned char* p = buf + c.offset;
        switch (c.type) {
        case SQL_TEXT:
            m_row[i] = textValue(c, m_columns[i].size, p, c.length);
            break;
        case SQL_VARYING: {
            ISC_USHORT len;
            std::memcpy(&len, p, 2);
            m_row[i] = textValue(c, m_columns[i].size, p + 2, len);
            break;
        }
        case SQL_BLOB:
            m_row[i] = blobValue(c, readBlob(p));
            break;
        default:
            m_row[i] = scalarValue(c, p);
            break;
        }
    }
}

// A blob column's place in the message holds only an id. The contents take further calls to the
// engine, in pieces of up to 32,768 bytes, and a transaction that is still alive.
QByteArray Query::readBlob(const unsigned char* idBytes)
{
    ISC_QUAD id;
    std::memcpy(&id, idBytes, sizeof id);
    QByteArray data;
    FbApi::call([&](ThrowStatusWrapper* st) {
        IBlob* blob = m_conn.attachment()->openBlob(st, d->runTransaction ? d->runTransaction : m_conn.transaction(), &id, 0, nullptr);
        char chunk[32768];
        for (;;) {
            unsigned got = 0;
            const int r = blob->getSegment(st, sizeof chunk, chunk, &got);
            // RESULT_SEGMENT means that the segment is longer than the chunk and more of it
            // follows; its bytes count as much as those of RESULT_OK. Any other result ends the
            // blob.
            if (r == IStatus::RESULT_OK || r == IStatus::RESULT_SEGMENT)
                data.append(chunk, got);
            else
                break;
        }
        blob->close(st);
    });
    return data;
}

// A row as the engine gave it, in few bytes: per column a byte that says
// whether it is null, then texts and blobs as their length and bytes (CHAR
// without its padding, blobs read now, while their transaction lives) and
// anything else as its bytes in the output message.
void Query::packRow(QByteArray& out)
{
    out.resize(0);   // the capacity stays for the next row
    const unsigned char* buf = d->outBuffer.data();
    const auto appendBytes = [&out](const void* p, qsizetype n) {
        const auto len = static_cast<quint32>(n);
        out.append(reinterpret_cast<const char*>(&len), sizeof len);
        out.append(static_cast<const char*>(p), n);
    };
    for (const OutColumn& c : d->out) {
        short nullFlag;
        std::memcpy(&nullFlag, buf + c.nullOffset, sizeof nullFlag);
        out.append(nullFlag ? '\0' : '\1');
        if (nullFlag)
            continue;
        const unsigned char* p = buf + c.offset;
        switch (c.type) {
        case SQL_TEXT: {
            qsizetype n = static_cast<qsizetype>(c.length);
            // textValue() puts the blanks back, so nothing is lost: "ABC" in a single-byte
            // CHAR(40) packs into a 4-byte length and 3 bytes. OCTETS keeps them, as there a byte
            // of that value may be data.
            if (c.charset != kOctets)
                while (n > 0 && p[n - 1] == ' ')
                    --n;
            appendBytes(p, n);
            break;
        }
        case SQL_VARYING: {
            ISC_USHORT len;
            std::memcpy(&len, p, 2);
            appendBytes(p + 2, len);
            break;
        }
        case SQL_BLOB: {
            const QByteArray data = readBlob(p);
            appendBytes(data.constData(), data.size());
            break;
        }
        default:
            // No length is written, because unpackRow() takes it from the same OutColumn; both
            // sides have to step by c.length.
            out.append(reinterpret_cast<const char*>(p), static_cast<qsizetype>(c.length));
            break;
        }
    }
}

// Undoes packRow() column by column, in the same order and with the decoding fetch() uses, so a
// caller cannot tell a held row from one of the cursor. The values copy their bytes, which matters
// because the packed row may only point into the spool.
void Query::unpackRow(const QByteArray& packed)
{
    m_row.assign(d->out.size(), DbValue());
    const auto* p = reinterpret_cast<const unsigned char*>(packed.constData());
    for (size_t i = 0; i < d->out.size(); ++i) {
        const OutColumn& c = d->out[i];
        if (*p++ == 0)
            continue;
        switch (c.type) {
        case SQL_TEXT:
        case SQL_VARYING:
        case SQL_BLOB: {
            quint32 n;
            std::memcpy(&n, p, sizeof n);
            p += sizeof n;
            if (c.type == SQL_BLOB)
                m_row[i] = blobValue(c, QByteArray(reinterpret_cast<const char*>(p), static_cast<qsizetype>(n)));
            else
                m_row[i] = textValue(c, m_columns[i].size, p, n);
            p += n;
            break;
        }
        default:
            m_row[i] = scalarValue(c, p);
            p += c.length;
            break;
        }
    }
}

// Opens the statement and reads on until its end or until the spool refuses, then stands on the
// first row as open() does. Gives the number of rows, 0 for none, or -1 when the cursor still has
// to be read and the total is unknown. Three rows, all kept, give 3, and two of them stay held for
// next().
std::int64_t Query::openReadAhead(std::size_t memoryBytes)
{
    open();
    if (m_eof)
        return 0;
    // The first row was read by open(); its bytes are still in the output
    // message, and packing it again keeps the order.
    QByteArray packed;
    bool whole = true;
    for (;;) {
        packRow(packed);
        // A refused row is in the spool all the same, so the cursor goes on with the one after it.
        // An open cursor makes the result -1 even if that row was the last, because only another
        // fetch could show it.
        if (!d->held.add(packed, memoryBytes)) {
            // No room past the memory budget: the rest come from the cursor.
            whole = !d->cursor;
            break;
        }
        // At the end of the rows fetchRaw() closes the cursor and commits an automatic
        // transaction, so a caller that is slow to visit the held rows keeps none open.
        if (!d->cursor || !fetchRaw())
            break;
    }
    // Counted before take(), which lowers rows().
    const std::int64_t count = d->held.rows();
    d->holding = true;
    QByteArray first;
    d->held.take(first);
    unpackRow(first);
    // fetchRaw() may have set this at the end of the cursor, but the caller still has the held
    // rows to visit.
    m_eof = false;
    return whole ? count : -1;
}

// Held rows come first, then what is left in the cursor. At the end m_row turns to NULLs, and
// further calls go on answering false.
bool Query::next()
{
    if (m_eof)
        return false;
    if (d->holding) {
        QByteArray packed;
        if (d->held.take(packed)) {
            unpackRow(packed);
            return true;
        }
        d->holding = false;
        // Gives back the spool's memory and temporary file before the cursor goes on.
        d->held.clear();
        if (!d->cursor) {
            // Every row was read ahead.
            m_eof = true;
            m_row.assign(d->out.size(), DbValue());
            return false;
        }
        // The rest come from the cursor.
    }
    if (!d->cursor) {
        // The single row of an executed statement.
        m_eof = true;
        m_row.assign(d->out.size(), DbValue());
        finishAutoTransaction(true);
        return false;
    }
    fetch();
    return !m_eof;
}

// Ends the run but keeps the statement prepared, so the next open() or execute() can use it again;
// releaseStatement() is what gives it up. The cursor is closed before the transaction it reads in
// is committed. It may be called on a query that is not open, as open() and execute() do first.
void Query::close()
{
    d->held.clear();
    d->holding = false;
    if (d->cursor) {
        try {
            FbApi::call([&](ThrowStatusWrapper* st) { d->cursor->close(st); });
        } catch (...) {
            d->cursor->release();
        }
        d->cursor = nullptr;
    }
    if (d->ownTransaction)
        finishAutoTransaction(true);
    m_active = false;
    m_eof = true;
}

// Runs the statement to its end and gives the number of records affected, or for a SELECT the
// number of rows, which are fetched and dropped without touching m_row. Its own transaction is
// committed here, or rolled back on failure; an explicit one is left to whoever started it.
std::int64_t Query::execute()
{
    close();
    ensurePrepared();
    IAttachment* att = m_conn.attachment();
    ITransaction* tra = m_conn.transaction();
    ITransaction* own = nullptr;
    if (!tra)
        tra = own = FbApi::startTransaction(att);
    std::int64_t affected = 0;
    try {
        bindInput(*d, att, tra, m_values);
        IMessageMetadata* in = d->boundMeta ? d->boundMeta : d->inMeta;
        void* inBuf = d->inBuffer.empty() ? nullptr : d->inBuffer.data();
        const bool selectLike = d->statementType == isc_info_sql_stmt_select
                             || d->statementType == isc_info_sql_stmt_select_for_upd;
        FbApi::call([&](ThrowStatusWrapper* st) {
            if (selectLike) {
                IResultSet* rs = d->stmt->openCursor(st, tra, in, inBuf, d->outMeta, 0);
                while (rs->fetchNext(st, d->outBuffer.data()) == IStatus::RESULT_OK)
                    ++affected;
                rs->close(st);
            } else {
                // Values of a RETURNING clause land in outBuffer but are not decoded; open() is
                // the way to read them.
                d->stmt->execute(st, tra, in, inBuf, d->outMeta, d->outBuffer.empty() ? nullptr : d->outBuffer.data());
                affected = static_cast<std::int64_t>(d->stmt->getAffectedRecords(st));
            }
        });
    } catch (...) {
        if (own) {
            // If the rollback fails too, the transaction is only released, and the first error is
            // the one that goes on.
            try { FbApi::call([&](ThrowStatusWrapper* st) { own->rollback(st); }); } catch (...) { own->release(); }
        }
        // Thrown again to sort it by type: the connection hears of engine failures, while a plain
        // AppError, such as a wrong parameter count, passes by.
        try {
            throw;
        } catch (const DbError& e) {
            m_conn.noteFailure(e);
            throw;
        }
    }
    if (own)
        FbApi::call([&](ThrowStatusWrapper* st) { own->commit(st); });
    return affected;
}

// Lets the engine count, without fetching the rows: for two columns it runs SELECT COUNT(*) FROM
// (the statement) ZOBE_CONTAGEM (C1,C2). The statement is prepared first to learn how many columns
// need a name. The count is a query of its own, and in an explicit transaction it also sees that
// transaction's uncommitted changes.
std::int64_t Query::countRows()
{
    ensurePrepared();
    // Every column of a derived table needs a name of its own: expressions
    // without an alias and repeated names are renamed by the column list.
    QStringList nomes;
    for (int i = 1; i <= columnCount(); ++i)
        nomes << QStringLiteral("C%1").arg(i);
    // The text ends with a line break so that a closing comment cannot swallow it.
    Query contagem(m_conn, QStringLiteral("SELECT COUNT(*) FROM (") + m_sql + QStringLiteral("\n) ZOBE_CONTAGEM (")
                                + nomes.join(u',') + u')');
    // The wrapper adds no placeholder: they are the same, in the same order.
    contagem.m_values = m_values;
    contagem.open();
    return contagem.eof() ? 0 : contagem.value(0).asInt();
}

int Query::columnIndex(const QString& name) const
{
    // Names are nearly always asked as they are kept, in capitals: no
    // copy of the name for every field of every row then.
    const auto it = d->columnIndex.constFind(name);
    if (it != d->columnIndex.constEnd())
        return *it;
    // Any other letter case is tried in capitals, as the keys are: "Nome" finds NOME. The answer
    // is -1 when there is no such column.
    return d->columnIndex.value(name.toUpper(), -1);
}

// The reference is into m_row, which the next row overwrites, so a value needed longer has to be
// copied. An index outside the row raises AppError with the index in place of a name.
const DbValue& Query::value(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= m_row.size())
        fieldNotFound(QString::number(index));
    return m_row[static_cast<size_t>(index)];
}

const DbValue& Query::value(const QString& name) const
{
    const int i = columnIndex(name);
    // A name can be known while m_row is still empty, as after prepare() without open(); the
    // second test turns that into the same error instead of a read outside the vector.
    if (i < 0 || static_cast<size_t>(i) >= m_row.size())
        fieldNotFound(name);
    return m_row[static_cast<size_t>(i)];
}
