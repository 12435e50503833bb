// The engine finds its ICU libraries and takes its memory through the
// loader and the C library as they are: the database layer defines none of
// their functions for the process (a definition in the core library would
// be the one every library of every program linking it calls, the engine's
// and Qt's included).

#include "fixtures/ExerciseFixture.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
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

// The file of the object that defines `address`, or "".
std::string definingObject(void* address)
{
    Dl_info info{};
    if (!address || !dladdr(address, &info) || !info.dli_fname)
        return {};
    return info.dli_fname;
}

} // namespace

// Each name is looked up the way another library of the process finds it
// (the first definition in the global scope) and must come from the C
// library, not from this program.
TEST(EngineLibraries, TheLoaderAndMappingFunctionsAreTheCLibrarysOwn)
{
#ifdef ZOBE_TEST_SANITIZED_BUILD
    GTEST_SKIP() << "the sanitizer's runtime wraps these functions itself";
#endif
    Dl_info self{};
    ASSERT_NE(dladdr(reinterpret_cast<void*>(&definingObject), &self), 0);
    const std::string program = self.dli_fname ? self.dli_fname : "";
    for (const char* name : {"dlopen", "dlclose", "mmap", "mmap64", "munmap", "mremap", "madvise", "mlock"}) {
        SCOPED_TRACE(name);
        const std::string object = definingObject(dlsym(RTLD_DEFAULT, name));
        ASSERT_FALSE(object.empty()) << "no definition found";
        EXPECT_NE(object, program);
        EXPECT_NE(object.find("libc.so"), std::string::npos) << object;
    }
}

// The engine finds the installed ICU by its own search: a text of the
// database's WIN1252 converted to UTF-8 and back, and upper-cased as UTF-8,
// by the engine itself (the connection talks WIN1252 and converts nothing).
TEST(EngineLibraries, TheEngineConvertsTextWithTheIcuItFinds)
{
    ExerciseFixture fx(2026);
    Connection& db = fx.host();
    db.executeRaw(QStringLiteral("RECREATE TABLE T_ICU (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(40))"));
    const QString text = QStringLiteral("Conceição, São João, órgão");
    db.execute(QStringLiteral("INSERT INTO T_ICU (ID, NOME) VALUES (1, :NOME)"), {{"NOME", text}});
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT NOME FROM T_ICU WHERE ID = 1")).asString(), text);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT UPPER(NOME) FROM T_ICU WHERE ID = 1")).asString(), text.toUpper());
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT CAST(CAST(NOME AS VARCHAR(40) CHARACTER SET UTF8) AS VARCHAR(40)) "
                                       "FROM T_ICU WHERE ID = 1"))
                  .asString(),
              text);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT UPPER(CAST(NOME AS VARCHAR(40) CHARACTER SET UTF8)) "
                                       "FROM T_ICU WHERE ID = 1"))
                  .asString(),
              text.toUpper());
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT OCTET_LENGTH(CAST(NOME AS VARCHAR(40) CHARACTER SET UTF8))"
                                       " FROM T_ICU WHERE ID = 1"))
                  .asInt(),
              text.toUtf8().size())
        << "converted to UTF-8";
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT OCTET_LENGTH(NOME) FROM T_ICU WHERE ID = 1")).asInt(), text.size())
        << "stored a byte a letter, in WIN1252";
}
