#include "platform/db/FbApi.h"

#include <QDir>
#include <QString>
#include <cstdlib>
#include <firebird/Interface.h>
#include <ibase.h>
#include <unistd.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZOBE_SANITIZED_BUILD
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ZOBE_SANITIZED_BUILD
#endif

#if defined(__linux__) && defined(__GLIBC__) && !defined(ZOBE_SANITIZED_BUILD)
#include <cstring>
#include <dlfcn.h>
#include <link.h>
#include <string>
#include <string_view>

// The engine, and the client library beside it, each look for the ICU
// libraries at their first use by asking the dynamic loader for every
// version they know of, newest first (libicuuc.so.79_9, .799, .79_8, ...):
// some 460 names, nearly all missing, before the one installed. Each miss
// costs a search of the loader's cache, which the loader maps and unmaps
// again for every name, and on a virtual machine whose page tables the host
// keeps, unmapping is slow: about a second of system time in every process
// that opens a database (a test program, the program itself), more than
// the rest of its start. Qt has already loaded the installed ICU by then,
// so a name of that family is answered from the folder that ICU came from:
// a version that is not there fails at once, by its full path, with the
// loader's usual error; one that is there is loaded as asked. A name of
// another kind, or any name in a process without ICU, goes to the loader
// unchanged. (Builds with the address sanitizer keep the loader's own
// search: the sanitizer runtime wraps dlopen too.)
namespace {

using DlopenFunction = void* (*)(const char*, int);

DlopenFunction loaderDlopen()
{
    static const auto function = reinterpret_cast<DlopenFunction>(dlsym(RTLD_NEXT, "dlopen"));
    return function;
}

struct LoadedFamily {
    std::string_view prefix; // "libicuuc.so."
    std::string folder;      // where the loaded one is, ending with '/'
};

int findFamily(dl_phdr_info* info, size_t, void* data)
{
    auto* family = static_cast<LoadedFamily*>(data);
    const std::string_view path = info->dlpi_name ? info->dlpi_name : "";
    const size_t slash = path.rfind('/');
    if (slash == std::string_view::npos || !path.substr(slash + 1).starts_with(family->prefix))
        return 0;
    family->folder = std::string(path.substr(0, slash + 1));
    return 1;
}

} // namespace

extern "C" void* dlopen(const char* file, int mode) noexcept
{
    const DlopenFunction loader = loaderDlopen();
    if (!loader)
        return nullptr;
    if (file && !std::strchr(file, '/')) {
        const std::string_view name(file);
        for (const std::string_view prefix : {std::string_view("libicuuc.so."), std::string_view("libicui18n.so.")}) {
            if (!name.starts_with(prefix))
                continue;
            LoadedFamily family{prefix, {}};
            if (!dl_iterate_phdr(findFamily, &family))
                break;
            const std::string fullPath = family.folder + file;
            if (access(fullPath.c_str(), F_OK) == 0)
                break;
            return loader(fullPath.c_str(), mode);
        }
    }
    return loader(file, mode);
}
#endif

using namespace Firebird;

namespace FbApi {

IMaster* master()
{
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

DbError toDbError(IStatus* status)
{
    char text[4096];
    util()->formatStatus(text, sizeof text, status);
    const ISC_STATUS* v = status->getErrors();
    std::vector<long> codes;
    int osError = 0;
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
    return DbError(QString::fromUtf8(text).trimmed(), std::move(codes), sqlcode,
                   QString::fromLatin1(sqlstate), osError);
}

ITransaction* startTransaction(IAttachment* att)
{
    static const unsigned char tpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed,
                                        isc_tpb_rec_version, isc_tpb_wait};
    return call([&](ThrowStatusWrapper* st) { return att->startTransaction(st, sizeof tpb, tpb); });
}

} // namespace FbApi
