/*
 * Holds the database layer's entry points to the Firebird client. The interfaces come from
 * master(), which settles the lock folder before the library is first called. Engine failures
 * caught by call() become DbErrors in toDbError().
 */
#include "platform/db/FbApi.h"

#include "platform/db/ConnectionText.h"

#include <QDir>
#include <QString>
#include <cstdlib>
#include <firebird/Interface.h>
#include <ibase.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace Firebird;

namespace FbApi {

IMaster* master()
{
    // A static is initialised once even with several threads, and the folder must be in the
    // environment before the client library starts and reads it.
    static IMaster* m = [] {
        prepareEnvironment();
        return fb_get_master_interface();
    }();
    return m;
}

IUtil* util()
{
    return master()->getUtilInterface();
}

void prepareEnvironment()
{
    if (std::getenv("FIREBIRD_LOCK"))
        return;
    // The engine's default lock folder belongs to whoever used it first;
    // a folder of our own per user avoids "Permission denied" for the others.
    const QString dir = QDir::tempPath() + QStringLiteral("/zobetcepb-firebird-%1").arg(getuid());
    QDir().mkpath(dir);
    setenv("FIREBIRD_LOCK", QDir::toNativeSeparators(dir).toLocal8Bit().constData(), 0);
}

QString startRefusal()
{
    // The size of the engine's lock table (its default, which the program
    // does not change) and of its monitoring table (fixed).
    constexpr rlim_t kTableBytes = 1024 * 1024;
    rlimit limit {};
    // The soft limit is the one in force. If it cannot be read, nothing is refused.
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur >= kTableBytes)
        return QString();
    const char* folder = std::getenv("FIREBIRD_LOCK");
    return QStringLiteral("A Base de Dados não pode ser aberta: o limite de tamanho de arquivo deste programa "
                          "(ulimit -f) é de %1 KB, e o gerenciador de banco de dados precisa gravar arquivos de "
                          "controle de %2 KB na pasta %3.\rAumente esse limite, ou retire-o, e abra o programa de "
                          "novo.")
        .arg(limit.rlim_cur / 1024)
        .arg(kTableBytes / 1024)
        .arg(folder ? QString::fromLocal8Bit(folder) : QStringLiteral("/tmp/firebird"));
}

// Copies everything out of the status, since call() disposes of it as the exception leaves.
DbError toDbError(IStatus* status)
{
    char text[4096];
    util()->formatStatus(text, sizeof text, status);
    const ISC_STATUS* v = status->getErrors();
    std::vector<long> codes;
    int osError = 0;
    // The vector is a run of tagged entries, two places each, except a counted string with three
    // (tag, length, pointer); a wrong step would read a pointer as a tag. An entry of 335544344, a
    // string, 335544734 and Unix error 2 give those two codes in order and osError 2.
    for (const ISC_STATUS* p = v; *p != isc_arg_end;) {
        const ISC_STATUS kind = *p;
        if (kind == isc_arg_gds) {
            codes.push_back(static_cast<long>(p[1]));
            p += 2;
        } else if (kind == isc_arg_unix || kind == isc_arg_win32) {
            if (!osError)
                osError = static_cast<int>(p[1]);
            p += 2;
        } else if (kind == isc_arg_cstring) {
            p += 3;
        } else {
            p += 2;
        }
    }
    const long sqlcode = isc_sqlcode(v);
    char sqlstate[6] = {0};
    fb_sqlstate(sqlstate, v);
    return DbError(ConnectionText::engineMessage(QByteArray(text)).trimmed(), std::move(codes), sqlcode,
                   QString::fromLatin1(sqlstate), osError);
}

ITransaction* startTransaction(IAttachment* att)
{
    // Each statement reads the latest committed version of a record, even while another
    // transaction has a newer one pending. The caller must end the transaction.
    static const unsigned char tpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed,
                                        isc_tpb_rec_version, isc_tpb_wait};
    return call([&](ThrowStatusWrapper* st) { return att->startTransaction(st, sizeof tpb, tpb); });
}

} // namespace FbApi
