#include "platform/db/FbApi.h"

#include <QDir>
#include <QString>
#include <cstdlib>
#include <firebird/Interface.h>
#include <ibase.h>
#include <sys/resource.h>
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
#include <cstdint>
#include <cstring>
#include <map>
#include <mutex>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <vector>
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

// The engine takes the memory of its pools from the system in blocks of
// 64 KB and more, and gives each back as soon as it is free: a statement
// prepared and released, a connection closed, each unmaps a few dozen of
// them. Unmapping makes the kernel flush the page tables of every
// processor the program ran on, which on a virtual machine is a call to
// the host each time: the engine's unmapping was a third of a test
// program's time, more on a busy machine. The blocks it gives back are kept
// here (up to 64 MB) and handed out again, zeroed as a fresh mapping is, to
// the next request of the same size. Only private anonymous read-write
// mappings the system placed, of a whole number of pages up to 1 MB, are
// kept; a block unmapped in part, or any other mapping, goes to the system
// as asked.
namespace {

constexpr std::size_t kPage = 4096;
constexpr std::size_t kLargestKept = std::size_t{1} << 20;
constexpr std::size_t kMostKept = std::size_t{64} << 20;

struct EngineBlocks {
    std::mutex lock;
    std::map<std::uintptr_t, std::size_t> given; // handed out, by start
    std::map<std::size_t, std::vector<void*>> kept; // free, by size
    std::size_t keptBytes = 0;
};

EngineBlocks& engineBlocks()
{
    // Never destroyed: the engine unmaps as the program ends, after
    // every static object is gone.
    static EngineBlocks* blocks = new EngineBlocks;
    return *blocks;
}

void* systemMmap(void* addr, std::size_t length, int prot, int flags, int fd, off64_t offset)
{
    const long r = syscall(SYS_mmap, addr, length, prot, flags, fd, offset);
    return r == -1 ? MAP_FAILED : reinterpret_cast<void*>(r);
}

} // namespace

extern "C" void* mmap64(void* addr, std::size_t length, int prot, int flags, int fd, off64_t offset) noexcept
{
    const bool keepable = addr == nullptr && fd == -1 && offset == 0 && flags == (MAP_PRIVATE | MAP_ANONYMOUS)
                          && prot == (PROT_READ | PROT_WRITE) && length > 0 && length % kPage == 0
                          && length <= kLargestKept;
    if (!keepable)
        return systemMmap(addr, length, prot, flags, fd, offset);
    EngineBlocks& b = engineBlocks();
    void* block = nullptr;
    {
        const std::lock_guard<std::mutex> hold(b.lock);
        const auto free = b.kept.find(length);
        if (free != b.kept.end() && !free->second.empty()) {
            block = free->second.back();
            free->second.pop_back();
            b.keptBytes -= length;
            b.given.emplace(reinterpret_cast<std::uintptr_t>(block), length);
        }
    }
    if (block) {
        // As a fresh mapping is: readable, writable and zeroed, whatever
        // its last user made of it.
        if (mprotect(block, length, PROT_READ | PROT_WRITE) == 0) {
            std::memset(block, 0, length);
            return block;
        }
        syscall(SYS_munmap, block, length);
        const std::lock_guard<std::mutex> hold(b.lock);
        b.given.erase(reinterpret_cast<std::uintptr_t>(block));
    }
    block = systemMmap(nullptr, length, prot, flags, -1, 0);
    if (block != MAP_FAILED) {
        const std::lock_guard<std::mutex> hold(b.lock);
        b.given.emplace(reinterpret_cast<std::uintptr_t>(block), length);
    }
    return block;
}

extern "C" int munmap(void* addr, std::size_t length) noexcept
{
    EngineBlocks& b = engineBlocks();
    {
        const std::lock_guard<std::mutex> hold(b.lock);
        const auto start = reinterpret_cast<std::uintptr_t>(addr);
        auto it = b.given.upper_bound(start);
        if (it != b.given.begin())
            --it;
        const std::uintptr_t end = start + length;
        bool whole = false;
        // Every block the range touches stops being one of ours: kept
        // whole when the range is exactly it, unmapped otherwise.
        while (it != b.given.end() && it->first < end) {
            if (it->first + it->second <= start) {
                ++it;
                continue;
            }
            whole = it->first == start && it->second == length;
            it = b.given.erase(it);
        }
        if (whole && b.keptBytes + length <= kMostKept) {
            try {
                b.kept[length].push_back(addr);
                b.keptBytes += length;
                return 0;
            } catch (...) {
                // No memory to remember it: given back below.
            }
        }
    }
    return static_cast<int>(syscall(SYS_munmap, addr, length));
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

QString startRefusal()
{
    // The size of the engine's lock table (its default, which the program
    // does not change) and of its monitoring table (fixed).
    constexpr rlim_t kTableBytes = 1024 * 1024;
    rlimit limit {};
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
