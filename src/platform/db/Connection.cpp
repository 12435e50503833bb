/*
 * Connects to a Firebird database, runs statements on it and tears everything down again in
 * dependency order. Work that needs the engine goes through ensureOpen, so a connection that was
 * closed or lost attaches again on demand, and the generation count tells older prepared
 * statements from current ones. Explicit transactions are held in one pointer, which executeRaw
 * joins when it is set. Statements let go by queries can wait in a small list, keyed by their
 * encoded text, until they are taken again or freed. Creating a database and changing its file
 * settings use a short attachment of their own, apart from any Connection object.
 */
#include "platform/db/Connection.h"

#include "platform/db/ConnectionText.h"
#include "platform/db/FbApi.h"
#include "platform/db/Query.h"

#include <QRegularExpression>

#include <optional>

using namespace Firebird;

namespace {

// "host:path" or "host/port:path" names a server; a plain path (or a
// Windows drive letter) is a local file for the embedded engine.
bool isRemote(const QString& database)
{
    // Two characters or more are required before the colon, so "C:\data\x.fdb" stays local while
    // "srv:/x.fdb" and "srv/3050:/x.fdb" are remote.
    static const QRegularExpression re(QStringLiteral("^[^:/\\\\]{2,}(/\\d+)?:"));
    return re.match(database).hasMatch();
}

// The caller owns the builder returned and must dispose of it. The page size is read only when
// creating, so an attach may pass 0.
IXpbBuilder* makeDpb(ThrowStatusWrapper* st, const ConnectionParams& p, bool create, int pageSize)
{
    IXpbBuilder* dpb = FbApi::util()->getXpbBuilder(st, IXpbBuilder::DPB, nullptr, 0);
    if (!p.user.isEmpty())
        dpb->insertString(st, isc_dpb_user_name, p.user.toUtf8().constData());
    if (!p.password.isEmpty())
        dpb->insertString(st, isc_dpb_password, p.password.toUtf8().constData());
    if (!p.role.isEmpty())
        dpb->insertString(st, isc_dpb_sql_role_name, p.role.toUtf8().constData());
    // The databases' own character set: the engine hands texts over as
    // stored, and the program decodes them (ConnectionText).
    dpb->insertString(st, isc_dpb_lc_ctype, ConnectionText::kConnectionCharset);
    // Limits a local path to the embedded engine, so that the client library tries no other
    // provider for it.
    if (!isRemote(p.database))
        dpb->insertString(st, isc_dpb_config, "Providers=Engine12");
    if (create) {
        dpb->insertInt(st, isc_dpb_page_size, pageSize);
        dpb->insertInt(st, isc_dpb_sql_dialect, 3);
        dpb->insertString(st, isc_dpb_set_db_charset, "WIN1252");
    }
    return dpb;
}

} // namespace

Connection::Connection(ConnectionParams params) : m_params(std::move(params)) {}

Connection::~Connection()
{
    try {
        close();
    } catch (...) {
        // Nothing sensible to do with a failure while going away.
    }
}

void Connection::open()
{
    if (m_attachment)
        return;
    // Reached when the before-connect step runs a statement on this same connection: ensureOpen
    // would call open again and recurse without end.
    if (m_connecting)
        throw AppError(QStringLiteral("A conexão foi usada durante a sua própria abertura."));
    m_connecting = true;
    try {
        if (m_beforeConnect)
            m_beforeConnect(*this);
    } catch (...) {
        m_connecting = false;
        throw;
    }
    m_connecting = false;
    // Read only after the before-connect step, which may have changed the database.
    const QByteArray path = m_params.database.toUtf8();
    try {
        attach(path);
    } catch (const DbError& e) {
        if (m_onConnectFailure)
            m_onConnectFailure(*this, e);
        throw;
    }
    // Counted only once attached, so a failed attempt does not make statements look outdated.
    ++m_generation;
}

void Connection::attach(const QByteArray& path)
{
    m_attachment = FbApi::call([&](ThrowStatusWrapper* st) {
        IXpbBuilder* dpb = makeDpb(st, m_params, false, 0);
        IAttachment* att = nullptr;
        try {
            att = FbApi::master()->getDispatcher()->attachDatabase(
                st, path.constData(), dpb->getBufferLength(st), dpb->getBuffer(st));
        } catch (...) {
            dpb->dispose();
            throw;
        }
        dpb->dispose();
        return att;
    });
}

// The order matters: statements go first, then the transaction, then the attachment they all
// depend on. On a connection already closed the later steps find null pointers and do nothing.
void Connection::close()
{
    // Walks a copy, so that a query changing m_queries meanwhile cannot upset the loop.
    for (Query* q : std::set<Query*>(m_queries))
        q->releaseStatement();
    // Comes after the queries, because one letting go of its statement may have just added it to
    // the kept ones.
    releaseKeptStatements();
    if (m_transaction) {
        try {
            FbApi::call([&](ThrowStatusWrapper* st) { m_transaction->rollback(st); });
        } catch (const DbError&) {
            m_transaction->release();
        }
        m_transaction = nullptr;
    }
    if (m_attachment) {
        IAttachment* att = m_attachment;
        // Cleared before detaching, so the connection counts as closed even if the detach fails.
        m_attachment = nullptr;
        try {
            FbApi::call([&](ThrowStatusWrapper* st) { att->detach(st); });
        } catch (const DbError&) {
            // A connection that is already lost cannot detach cleanly.
            att->release();
        }
    }
}

void Connection::noteFailure(const DbError& error)
{
    // After a lost connection nothing more can be done on the attachment;
    // drop it so that the next statement connects again.
    if (error.isConnectionLost())
        close();
}

void Connection::ensureOpen()
{
    if (!m_attachment)
        open();
}

bool Connection::cancelOperation()
{
    IAttachment* att = m_attachment;
    if (!att)
        return false;
    try {
        FbApi::call([&](ThrowStatusWrapper* st) { att->cancelOperation(st, fb_cancel_raise); });
        return true;
    } catch (const DbError&) {
        return false; // nothing was running, or the engine cannot cancel it
    }
}

IAttachment* Connection::attachment()
{
    ensureOpen();
    return m_attachment;
}

void Connection::startTransaction()
{
    ensureOpen();
    if (m_transaction)
        return;
    // A second call while one is active returns above: transactions do not nest, and the first
    // commit ends the only one.
    m_transaction = FbApi::startTransaction(m_attachment);
}

void Connection::commit()
{
    if (!m_transaction)
        return;
    FbApi::call([&](ThrowStatusWrapper* st) { m_transaction->commit(st); });
    // Reached only when the commit succeeded; after a failure the transaction is still there for
    // rollback to end.
    m_transaction = nullptr;
}

void Connection::rollback()
{
    if (!m_transaction)
        return;
    ITransaction* t = m_transaction;
    // Cleared first, the opposite of commit: whatever the engine answers, the connection is out of
    // the transaction.
    m_transaction = nullptr;
    try {
        FbApi::call([&](ThrowStatusWrapper* st) { t->rollback(st); });
    } catch (...) {
        t->release();
        throw;
    }
}

std::int64_t Connection::execute(const QString& sql, const SqlParams& params)
{
    Query q(*this, sql);
    q.setParams(params);
    return q.execute();
}

DbValue Connection::scalar(const QString& sql, const SqlParams& params)
{
    Query q(*this, sql);
    q.setParams(params);
    q.open();
    DbValue v = q.eof() || q.columnCount() == 0 ? DbValue() : q.value(0);
    q.close();
    return v;
}

void Connection::executeRaw(const QString& sql)
{
    // Encoded before anything else, so a character WIN1252 lacks is refused before connecting or
    // starting a transaction.
    const QByteArray text = ConnectionText::encode(sql);
    ensureOpen();
    // A change of the schema must not find its tables held by our own
    // statements kept prepared.
    releaseKeptStatements();
    // Inside an explicit transaction the statement joins it, and neither commit nor rollback
    // happens here; that stays with the caller.
    const bool own = !m_transaction;
    ITransaction* tra = own ? FbApi::startTransaction(m_attachment) : m_transaction;
    try {
        FbApi::call([&](ThrowStatusWrapper* st) {
            // Length 0 tells the engine that the text ends at its null byte.
            m_attachment->execute(st, tra, 0, text.constData(), 3, nullptr, nullptr, nullptr, nullptr);
        });
    } catch (...) {
        if (own) {
            try {
                FbApi::call([&](ThrowStatusWrapper* st) { tra->rollback(st); });
            } catch (...) {
                tra->release();
            }
        }
        throw;
    }
    if (own)
        FbApi::call([&](ThrowStatusWrapper* st) { tra->commit(st); });
}

namespace {

void freeStatement(IStatement* statement)
{
    try {
        FbApi::call([&](ThrowStatusWrapper* st) { statement->free(st); });
    } catch (...) {
        // A successful free also gives up the interface; after a failed one it must be released by
        // hand.
        statement->release();
    }
}

} // namespace

void Connection::setKeepsStatements(bool keep)
{
    // With a limit of 0, keepStatement frees what it is handed at once.
    m_keepLimit = keep ? 256 : 0;
    if (!keep)
        releaseKeptStatements();
}

void Connection::releaseKeptStatements()
{
    std::vector<std::pair<QByteArray, IStatement*>> kept;
    // Emptied before freeing, so the list never holds a statement already freed.
    kept.swap(m_kept);
    for (auto& k : kept)
        freeStatement(k.second);
}

// Hands ownership to the caller and drops the entry, so two queries never share one statement. The
// same text may be kept more than once; the newest is taken.
IStatement* Connection::takeKeptStatement(const QByteArray& text)
{
    for (auto it = m_kept.rbegin(); it != m_kept.rend(); ++it) {
        if (it->first == text) {
            IStatement* s = it->second;
            // A reverse iterator's base is one place further on: for the last of three entries,
            // base() is 3 and next(it).base() is 2, the entry itself.
            m_kept.erase(std::next(it).base());
            return s;
        }
    }
    return nullptr;
}

// Takes ownership of the statement in either case.
void Connection::keepStatement(const QByteArray& text, IStatement* statement)
{
    if (m_keepLimit == 0 || !m_attachment) {
        freeStatement(statement);
        return;
    }
    m_kept.emplace_back(text, statement);
    // With a limit of 256, the 257th statement pushes out the one at the front.
    if (m_kept.size() > m_keepLimit) {
        IStatement* oldest = m_kept.front().second;
        m_kept.erase(m_kept.begin());
        freeStatement(oldest);
    }
}

namespace {

// Creates the database, or attaches it, with its DPB (and the settings that
// stay with the file, each when given), and lets it go.
void attachOnce(const ConnectionParams& params, bool create, int pageSize, const Connection::FileSettings& settings)
{
    const QByteArray path = params.database.toUtf8();
    FbApi::call([&](ThrowStatusWrapper* st) {
        IXpbBuilder* dpb = makeDpb(st, params, create, pageSize);
        IAttachment* att = nullptr;
        try {
            // Tests whether a value was given, not what it is: false is still written, as 0.
            if (settings.forcedWrites)
                dpb->insertInt(st, isc_dpb_force_write, *settings.forcedWrites ? 1 : 0);
            if (settings.pageBuffers)
                dpb->insertInt(st, isc_dpb_set_page_buffers, *settings.pageBuffers);
            IProvider* dispatcher = FbApi::master()->getDispatcher();
            att = create ? dispatcher->createDatabase(st, path.constData(), dpb->getBufferLength(st), dpb->getBuffer(st))
                         : dispatcher->attachDatabase(st, path.constData(), dpb->getBufferLength(st), dpb->getBuffer(st));
        } catch (...) {
            dpb->dispose();
            throw;
        }
        dpb->dispose();
        att->detach(st);
    });
}

} // namespace

void Connection::createDatabase(const ConnectionParams& params, int pageSize)
{
    attachOnce(params, true, pageSize, {});
}

void Connection::setFileSettings(const ConnectionParams& params, const FileSettings& settings)
{
    attachOnce(params, false, 0, settings);
}

// Uses a fresh connection with no hooks, so the parameters are tried exactly as given.
bool Connection::test(const ConnectionParams& params)
{
    try {
        Connection c(params);
        c.open();
        c.close();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}
