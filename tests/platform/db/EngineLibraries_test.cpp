// The engine and its client library look for the ICU libraries by asking
// the dynamic loader for some 460 versions, nearly all missing; the
// database layer answers a name of that family from the folder of the ICU
// the process already has (FbApi.cpp says why). These cases ask through the
// dlopen the engine's libraries see (the first one in the process's global
// scope), not through this program's own call.

#include "fixtures/ExerciseFixture.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <link.h>
#include <string>

namespace {

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZOBE_TEST_SANITIZED_BUILD
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ZOBE_TEST_SANITIZED_BUILD
#endif

// The path of the loaded library whose name starts with `prefix`, or "".
std::string loadedPath(const char* prefix)
{
    struct Search {
        std::string prefix;
        std::string path;
    } search{prefix, {}};
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            auto* s = static_cast<Search*>(data);
            const std::string path = info->dlpi_name ? info->dlpi_name : "";
            const size_t slash = path.rfind('/');
            if (slash == std::string::npos || path.compare(slash + 1, s->prefix.size(), s->prefix) != 0)
                return 0;
            s->path = path;
            return 1;
        },
        &search);
    return search.path;
}

} // namespace

TEST(EngineLibraries, AnIcuVersionNotInstalledFailsAtOnceByItsPathAndTheInstalledOneLoads)
{
#ifdef ZOBE_TEST_SANITIZED_BUILD
    GTEST_SKIP() << "the sanitizer's runtime keeps the loader's own search";
#endif
    const std::string uc = loadedPath("libicuuc.so.");
    if (uc.empty())
        GTEST_SKIP() << "no ICU in this process: the loader searches as usual";
    const std::string folder = uc.substr(0, uc.rfind('/') + 1);
    const std::string loadedName = uc.substr(folder.size());

    using DlopenFunction = void* (*)(const char*, int);
    const auto globalDlopen = reinterpret_cast<DlopenFunction>(dlsym(RTLD_DEFAULT, "dlopen"));
    ASSERT_NE(globalDlopen, nullptr);

    struct Case {
        std::string name;
        bool loads;
        // The loader's error names the file by the full path in ICU's
        // folder (the search was cut short), or by the name alone (the
        // loader searched as usual).
        bool failsByFullPath;
    };
    const Case cases[] = {
        {loadedName, true, false},
        {"libicuuc.so.79_9", false, true},
        {"libicuuc.so.799", false, true},
        {"libicui18n.so.4_2", false, true},
        {"libzobe-nao-existe.so.1", false, false},
        {"libm.so.6", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dlerror();
        void* handle = globalDlopen(c.name.c_str(), RTLD_NOW | RTLD_LOCAL);
        EXPECT_EQ(handle != nullptr, c.loads);
        if (handle) {
            dlclose(handle);
            continue;
        }
        const char* error = dlerror();
        ASSERT_NE(error, nullptr) << "a failed load leaves the loader's error";
        const std::string message = error;
        EXPECT_NE(message.find(c.name), std::string::npos) << message;
        EXPECT_EQ(message.find(folder + c.name) != std::string::npos, c.failsByFullPath) << message;
    }
}

// With the search cut short the engine still finds the ICU it needs: a
// database in WIN1252 opened as UTF-8 converts an accented text both ways.
TEST(EngineLibraries, TheEngineStillConvertsTextWithTheIcuItFinds)
{
    ExerciseFixture fx(2026);
    Connection& db = fx.host();
    db.executeRaw(QStringLiteral("RECREATE TABLE T_ICU (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(40))"));
    const QString text = QStringLiteral("Conceição, São João, órgão");
    db.execute(QStringLiteral("INSERT INTO T_ICU (ID, NOME) VALUES (1, :NOME)"), {{"NOME", text}});
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT NOME FROM T_ICU WHERE ID = 1")).asString(), text);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT OCTET_LENGTH(CAST(NOME AS VARCHAR(40) CHARACTER SET WIN1252))"
                                       " FROM T_ICU WHERE ID = 1"))
                  .asInt(),
              text.size())
        << "stored a byte a letter, in WIN1252";
}
