#pragma once

#include "platform/services/Errors.h"

#include <QString>
#include <vector>

// A failure reported by the database engine, with its whole error vector:
// every engine code (gdscode), the SQLCODE and SQLSTATE, and the engine's
// own text. Handlers pick their message by code, never by the text.
class DbError : public AppError {
public:
    DbError(const QString& message, std::vector<long> codes, long sqlCode, QString sqlState, int osError = 0);

    const std::vector<long>& codes() const { return m_codes; }
    long primaryCode() const { return m_codes.empty() ? 0 : m_codes.front(); }
    bool hasCode(long code) const;
    long sqlCode() const { return m_sqlCode; }
    const QString& sqlState() const { return m_sqlState; }
    // The operating system's error number the engine reported with a file
    // or network failure (ENOENT, EACCES...), 0 when it gave none.
    int osError() const { return m_osError; }
    // The connection to the database is gone (network, shutdown, lost).
    bool isConnectionLost() const;
    // The engine refused a unique or primary key.
    bool isKeyViolation() const;

private:
    std::vector<long> m_codes;
    long m_sqlCode = 0;
    QString m_sqlState;
    int m_osError = 0;
};

// Engine codes the program tests for. Values are the engine's own.
namespace DbCode {
constexpr long NetworkError = 335544721;      // isc_network_error
constexpr long LostDbConnection = 335544741;  // isc_lost_db_connection
constexpr long ConnectionLost = 335544648;    // isc_conn_lost
constexpr long Shutdown = 335544528;          // isc_shutdown
constexpr long AttachmentShutdown = 335544856;// isc_att_shutdown
constexpr long IoError = 335544344;           // isc_io_error
constexpr long UniqueKeyViolation = 335544665;// isc_unique_key_violation
constexpr long NoDup = 335544349;             // isc_no_dup
constexpr long ForeignKey = 335544466;        // isc_foreign_key
constexpr long DsqlError = 335544569;         // isc_dsql_error
constexpr long RelationUnknown = 335544580;   // isc_dsql_relation_err
constexpr long FieldUnknown = 335544578;      // isc_dsql_field_err
constexpr long NotValid = 335544347;          // isc_not_valid (NOT NULL / CHECK)
constexpr long Deadlock = 335544336;          // isc_deadlock
constexpr long LockConflict = 335544345;      // isc_lock_conflict
constexpr long UpdateConflict = 335544451;    // isc_update_conflict
constexpr long StringTruncation = 335544914;  // isc_string_truncation
constexpr long ArithExcept = 335544321;       // isc_arith_except
constexpr long Transliteration = 335544565;   // isc_transliteration_failed
constexpr long NoPrivileges = 335544352;      // isc_no_priv
constexpr long Corrupt = 335544335;           // isc_db_corrupt
constexpr long BadDbFormat = 335544323;       // isc_bad_db_format (not a database)
constexpr long IoOpen = 335544734;            // isc_io_open_err
constexpr long IoRead = 335544736;            // isc_io_read_err
constexpr long Random = 335544382;            // isc_random (a text of the engine's own)
constexpr long BugCheck = 335544333;          // isc_bug_check
constexpr long AlreadyOpened = 335545107;     // isc_already_opened (another engine instance)
constexpr long Login = 335544472;             // isc_login (user name and password refused)
constexpr long SysRequest = 335544373;        // isc_sys_request (operating system call failed)
constexpr long WrongOds = 335544379;          // isc_wrong_ods (another engine version's file)
} // namespace DbCode
