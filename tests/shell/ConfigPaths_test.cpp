/*
 * Checks how RetornaCaminho turns a short code into a folder or database path, and how
 * RetornaDiretorioINI chooses between the program folder's ZOBE.INI and a copy per user. A test
 * writes its keys through ProgramFolder, which also makes that folder the program folder, and sets
 * environment variables through ScopedEnv. Both change state of the whole process and undo it at
 * the end of their scope, so the order in which these objects are made and destroyed matters. A
 * key rewritten in the middle of a test is seen by the next RetornaCaminho call.
 */
#include "platform/ini/IniFile.h"
#include "platform/os/AppPaths.h"
#include "platform/services/Errors.h"
#include "shell/BaseDados.h"
#include "shell/ConfigPaths.h"
#include "shell/ErrorHandlerInstall.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>

namespace {

// A program folder with its ZOBE.INI, made the program folder of this
// process for the test's life.
class ProgramFolder {
public:
    explicit ProgramFolder(const std::map<QString, QString>& keys, const QString& sub = QString())
    {
        // The final slash is needed, since file names are appended directly. The subfolder may
        // have several levels, as "Suite X/Modulos" does.
        m_folder = m_dir.path() + u'/' + (sub.isEmpty() ? QStringLiteral("prog") : sub) + u'/';
        QDir().mkpath(m_folder);
        IniFile ini(m_folder + QStringLiteral("ZOBE.INI"));
        for (const auto& [k, v] : keys)
            ini.writeString(QStringLiteral("ZOBE"), k, v);
        AppPaths::setProgramFolder(m_folder);
    }
    // Sets an empty folder, not the one that was there before, so two of these objects must not be
    // alive at once.
    ~ProgramFolder() { AppPaths::setProgramFolder(QString()); }
    QString folder() const { return m_folder; }
    QString tmp() const { return m_dir.path(); }
    // The temporary folder written with backslashes, as a Windows INI would.
    QString backslashed(const QString& rest) const
    {
        QString p = m_dir.path() + u'/' + rest;
        return p.replace(u'/', u'\\');
    }

private:
    QTemporaryDir m_dir;
    QString m_folder;
};

// Sets an environment variable for the life of a scope, or removes it when the value is a null
// QString, and then restores the earlier state. Objects for the same variable may be nested,
// because they are destroyed in reverse order.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const QString& value) : m_name(name)
    {
        // Copied before the change, because setenv may invalidate the pointer getenv returned.
        if (const char* v = std::getenv(name))
            m_old = QString::fromLocal8Bit(v), m_had = true;
        if (value.isNull())
            unsetenv(name);
        else
            setenv(name, value.toLocal8Bit().constData(), 1);
    }
    ~ScopedEnv()
    {
        if (m_had)
            setenv(m_name, m_old.toLocal8Bit().constData(), 1);
        else
            unsetenv(m_name);
    }

private:
    // Only the pointer is kept, so the name must outlive the object, as a string literal does.
    const char* m_name;
    QString m_old;
    // Tells a variable that was unset from one that was set to empty text.
    bool m_had = false;
};

struct CodeCase {
    const char* code;
    QString expected; // "<T>" stands for the temporary folder
    // True when the call must also create the folder, which is then looked for on disk.
    bool created = false;
};

} // namespace

TEST(RetornaCaminho, LocalModeEveryCode)
{
    ProgramFolder p({});
    IniFile ini(p.folder() + QStringLiteral("ZOBE.INI"));
    ini.writeString("ZOBE", "ano", "2026");
    // Written the Windows way; built with the local separator.
    ini.writeString("ZOBE", "Caminho_Base_Dados", p.backslashed("zobe_8\\DADOS\\"));
    const QString T = p.tmp();
    // Without a Servidor key the B codes give the same folders as the D codes, with no server name
    // in front. An A code goes back one year, or as many as its digit says: from 2026, "DA" gives
    // 2025, "DA3" 2023 and "B2A" 2024. "B4AX" still counts as four years back, while "B5A" is no
    // longer a year code here and falls to the table folder.
    const CodeCase cases[] = {
        {"D", T + "/ZOBE_8/DADOS/ARQ2026/"},   {"B", T + "/ZOBE_8/DADOS/ARQ2026/"},
        {"BK", T + "/ZOBE_8/DADOS/ARQ2026/"},  {"d", T + "/ZOBE_8/DADOS/ARQ2026/"},
        {"DA", T + "/ZOBE_8/DADOS/ARQ2025/"},  {"DA3", T + "/ZOBE_8/DADOS/ARQ2023/"},
        {"BA", T + "/ZOBE_8/DADOS/ARQ2025/"},  {"BA2", T + "/ZOBE_8/DADOS/ARQ2024/"},
        {"B2A", T + "/ZOBE_8/DADOS/ARQ2024/"}, {"B4AX", T + "/ZOBE_8/DADOS/ARQ2022/"},
        {"AP", T + "/ZOBE_8/DADOS/"},
        {"BKAD", T + "/ZOBE_8/DADOS/ARQ2026/BCK/", true}, {"BKAB", T + "/ZOBE_8/DADOS/ARQ2026/BCK/", true},
        {"TPD", T + "/ZOBE_8/DADOS/ARQ2026/TEMP/", true}, {"TPB", T + "/ZOBE_8/DADOS/ARQ2026/TEMP/", true},
        {"DE", T + "/ZOBE_8/DADOS/ARQ2026/EXPORTA/", true}, {"DI", T + "/ZOBE_8/DADOS/ARQ2026/IMPORTA/", true},
        {"RTM", T + "/ZOBE_8/DADOS/RTM/", true},
        {"EXE", T + "/ZOBE_8/"},
        // Everything else is the table-definition folder, not created.
        {"TD", T + "/ZOBE_8/MORVEX/"}, {"TB", T + "/ZOBE_8/MORVEX/"}, {"DS", T + "/ZOBE_8/MORVEX/"},
        {"DS2", T + "/ZOBE_8/MORVEX/"}, {"BP", T + "/ZOBE_8/MORVEX/"}, {"B5A", T + "/ZOBE_8/MORVEX/"},
        {"BKA", T + "/ZOBE_8/MORVEX/"}, {"XYZ", T + "/ZOBE_8/MORVEX/"},
    };
    // The original text of the base path is kept up to "ZOBE_8", whatever its case.
    for (const auto& c : cases) {
        QString expected = c.expected;
        // Only the paths under DADOS keep the lower-case "zobe_8" of the key; EXE and the MORVEX
        // folder come back with "ZOBE_8" in capitals.
        expected.replace(T + "/ZOBE_8/DADOS", T + "/zobe_8/DADOS");
        EXPECT_EQ(RetornaCaminho(QLatin1String(c.code)), expected) << c.code;
        if (c.created) {
            EXPECT_TRUE(QDir(expected).exists()) << c.code;
        }
    }
    // Checked after all the codes have run, so none of them may have made it; in server mode "TD"
    // does.
    EXPECT_FALSE(QDir(T + "/ZOBE_8/MORVEX/").exists());
}

// With a server there are two base paths: Caminho_Base_Dados as the server sees it and
// Diretorio_Servidor as the workstation does. B codes give the first with "SRV:" in front, D codes
// the second.
TEST(RetornaCaminho, ServerModeEveryCode)
{
    ProgramFolder p({{"ano", "2026"}, {"Servidor", "SRV"}, {"SO_Servidor", "LINUX"},
                     {"Caminho_Base_Dados", "/dados/ZOBE_8/BASE/"}});
    IniFile ini(p.folder() + QStringLiteral("ZOBE.INI"));
    ini.writeString("ZOBE", "Diretorio_Servidor", p.backslashed("s\\Zobe_8\\BASE\\"));
    const QString T = p.tmp();
    const QString W = T + "/s/Zobe_8/BASE/";
    // Year codes differ from local mode. "DS", "BP" and "BS" without a digit go forward to 2027,
    // and "BP3" goes forward three years to 2029, but "DS2" and "BS1" go back, to 2024 and 2025.
    // "B5A" is valid here and gives 2021. Most BK codes give the server's path without "SRV:". An
    // unknown code gives empty text instead of the table folder.
    const CodeCase cases[] = {
        {"B", "SRV:/dados/ZOBE_8/BASE/ARQ2026/"},
        {"D", W + "ARQ2026/"},
        {"TD", T + "/s/ZOBE_8/MORVEX/", true},
        {"TB", "SRV:/dados/ZOBE_8/MORVEX/"},
        {"DF", W + "FOTOS/"},
        {"BF", ":FOTOS/ZOBEFOTOS.FDB"},
        {"DA", W + "ARQ2025/"}, {"DA2", W + "ARQ2024/"},
        {"ds", W + "ARQ2027/"}, {"DS2", W + "ARQ2024/"},
        {"BA", "SRV:/dados/ZOBE_8/BASE/ARQ2025/"}, {"BP", "SRV:/dados/ZOBE_8/BASE/ARQ2027/"},
        {"BP3", "SRV:/dados/ZOBE_8/BASE/ARQ2029/"}, {"BS", "SRV:/dados/ZOBE_8/BASE/ARQ2027/"},
        {"BS1", "SRV:/dados/ZOBE_8/BASE/ARQ2025/"}, {"B5A", "SRV:/dados/ZOBE_8/BASE/ARQ2021/"},
        {"BK", "/dados/ZOBE_8/BASE/ARQ2026/"}, {"BKF", "FOTOS/ZOBEFOTOS.FDB"},
        {"BKA", "/dados/ZOBE_8/BASE/ARQ2025/"}, {"BKT", "/dados/ZOBE_8/BASE/ARQ2026/TEMP/"},
        {"BKAD", W + "ARQ2026/BCK/", true}, {"BKAB", "/dados/ZOBE_8/BASE/ARQ2026/BCK/"},
        {"AP", W}, {"TPD", W + "ARQ2026/TEMP/", true}, {"TPB", "/dados/ZOBE_8/BASE/ARQ2026/TEMP/"},
        {"DE", W + "ARQ2026/EXPORTA/", true}, {"DI", W + "ARQ2026/IMPORTA/", true},
        {"RTM", W + "RTM/", true}, {"EXE", T + "/s/ZOBE_8/"}, {"XYZ", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RetornaCaminho(QLatin1String(c.code)), c.expected) << c.code;
        if (c.created) {
            EXPECT_TRUE(QDir(c.expected).exists()) << c.code;
        }
    }
    // BKAB and TPB create the workstation's folder and return the server's.
    EXPECT_TRUE(QDir(W + "ARQ2026/BCK/").exists());
}

TEST(RetornaCaminho, ServerKeysWithDefaultsAndPhotos)
{
    ProgramFolder p({{"ano", "2026"}, {"Servidor", "SRV"}, {"Caminho_Base_Dados", "D:\\ZOBE_8\\BASE\\"},
                     {"ServidorMORVEX", "TAB"}, {"Caminho_Base_Dados_MORVEX", "E:\\TABELAS"},
                     {"ServidorFOTOS", "FOT"}, {"Caminho_Base_Fotos", "F:\\imagens\\fotos.fdb"}});
    // A Windows server keeps its own separator in the paths it opens.
    EXPECT_EQ(RetornaCaminho("B"), "SRV:D:\\ZOBE_8\\BASE\\ARQ2026\\");
    // The tables have a server and a path of their own here, which take precedence over the main
    // ones. The key has no final backslash, so one is added before MORVEX.
    EXPECT_EQ(RetornaCaminho("TB"), "TAB:E:\\TABELAS\\MORVEX\\");
    // The photo key names the database file itself, so nothing is appended to it.
    EXPECT_EQ(RetornaCaminho("BF"), "FOT:F:\\imagens\\fotos.fdb");
}

TEST(RetornaCaminho, MissingFileGivesDefaults)
{
    ProgramFolder p({});
    QFile::remove(p.folder() + QStringLiteral("ZOBE.INI"));
    // With no base path and no year, only the fixed part of the folder name and the separator are
    // left.
    EXPECT_EQ(RetornaCaminho("D"), "ARQ/");
    EXPECT_EQ(RetornaCaminho("B"), "ARQ/");
    EXPECT_EQ(RetornaCaminho("TD"), "/MORVEX/");
}

TEST(RetornaCaminho, Failures)
{
    ProgramFolder p({{"ano", "20X6"}, {"Caminho_Base_Dados", "/tmp/nada/"}});
    // "DA" and "B2A" subtract from the year, so "20X6" has to be converted to a number and cannot
    // be.
    EXPECT_THROW(RetornaCaminho("DA"), ConversionError);
    EXPECT_THROW(RetornaCaminho("B2A"), ConversionError);
    EXPECT_EQ(RetornaCaminho("D"), "/tmp/nada/ARQ20X6/"); // no arithmetic, no conversion

    IniFile ini(p.folder() + QStringLiteral("ZOBE.INI"));
    ini.writeString("ZOBE", "ano", "2026");
    // The year is valid now; it is the "X", read as the number of years, that fails to convert.
    EXPECT_THROW(RetornaCaminho("DAX"), ConversionError);

    // A folder that cannot be created: its parent is a file.
    QFile blocker(p.tmp() + "/arquivo");
    // Opening for writing creates the file. No folder can be made below a file, whatever rights
    // the test runs with, so the failure does not depend on the account.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ini.writeString("ZOBE", "Caminho_Base_Dados", p.tmp() + "/arquivo/");
    try {
        RetornaCaminho("RTM");
        FAIL() << "no error";
    } catch (const AppError& e) {
        EXPECT_EQ(e.message(), "Não é possível criar o diretório: " + p.tmp() + "/arquivo/RTM/");
    }
}

TEST(RetornaDiretorioINI, ProgramFolderUnlessTerminalServices)
{
    int installs = 0;
    // The installer refers to the local counter, so it is taken out again at the end, before the
    // counter is gone.
    setErrorHandlerInstaller([&] { ++installs; });
    QTemporaryDir appdata;
    ScopedEnv env("APPDATA", appdata.path());
    // Removed so that the domain of the machine running the test cannot add a folder level to the
    // expected path.
    ScopedEnv domain("USERDOMAIN", QString());
    // Blanks around the value are ignored but its case is not: " S " turns the per-user mode on,
    // "s" does not.
    struct Case {
        const char* value;
        bool perUser;
    } cases[] = {{"N", false}, {"s", false}, {"", false}, {" S ", true}, {"S", true}};
    for (const auto& c : cases) {
        ProgramFolder p({{"TERMINAL_SERVICES", QLatin1String(c.value)}, {"ano", "2026"}});
        const QString perUser = appdata.path() + "/Tormalen/ZOBE_8/";
        // A copy left by an earlier case would make the existence check below pass or fail for the
        // wrong reason.
        QFile::remove(perUser + "ZOBE.INI");
        EXPECT_EQ(RetornaDiretorioINI("ZOBE.INI", false), c.perUser ? perUser : p.folder()) << c.value;
        EXPECT_EQ(QFile::exists(perUser + "ZOBE.INI"), c.perUser) << c.value;
        EXPECT_EQ(UsaTerminalServices(), c.perUser) << c.value;
    }
    // Five cases give five runs of the installer, although two functions are called in each case.
    EXPECT_EQ(installs, 5);
    setErrorHandlerInstaller({});
}

TEST(RetornaDiretorioINI, PerUserCopyIsMadeOnceAndReadFromThen)
{
    QTemporaryDir appdata;
    ScopedEnv env("APPDATA", appdata.path());
    ProgramFolder p({{"TERMINAL_SERVICES", "S"}, {"ano", "2025"}});
    const QString perUser = appdata.path() + "/Tormalen/ZOBE_8/";
    // The first call copies the program folder's file, so the year 2025 comes along and LeZobeIni
    // reads it from the copy.
    EXPECT_EQ(RetornaDiretorioINI(), perUser);
    EXPECT_EQ(LeZobeIni("ano"), "2025");

    // The program folder's file changes; the user's copy is not replaced.
    IniFile(p.folder() + "ZOBE.INI").writeString("ZOBE", "ano", "2026");
    EXPECT_EQ(RetornaDiretorioINI(), perUser);
    EXPECT_EQ(LeZobeIni("ano"), "2025");
    // Asking for a fresh copy still never overwrites the user's file.
    EXPECT_EQ(RetornaDiretorioINI("ZOBE.INI", true), perUser);
    EXPECT_EQ(LeZobeIni("ano"), "2025");
    // Terminal-services mode is always read from the program folder's file.
    IniFile(perUser + "ZOBE.INI").writeString("ZOBE", "TERMINAL_SERVICES", "N");
    EXPECT_TRUE(UsaTerminalServices());
}

// The blocks keep the ProgramFolder objects apart: each is gone before the next is made, since its
// end clears the program folder. The outer APPDATA holds wherever a block does not replace it.
TEST(RetornaDiretorioINI, InstallationLevelAndFallbacks)
{
    QTemporaryDir appdata;
    ScopedEnv env("APPDATA", appdata.path());
    {
        // The folder holding the program's folder, blanks made underscores.
        ProgramFolder p({{"TERMINAL_SERVICES", "S"}, {"TERMINAL_SERVICES_INSTALL_TORMALEN_CIDADE_ZOBE_EXES", "S"}},
                        "Suite X/Modulos");
        // The program is in "Suite X/Modulos", so the level added is "Suite_X", between the
        // maker's folder and ZOBE_8.
        EXPECT_EQ(RetornaDiretorioINI(), appdata.path() + "/Tormalen/Suite_X/ZOBE_8/");
    }
    {
        // Inside the maker's own domain (a setting) the level is added too.
        QTemporaryDir settingsDir;
        const QString settings = settingsDir.path() + "/zobetcepb.ini";
        IniFile(settings).writeString("Shell", "MakerDomain", "tormalen");
        ScopedEnv file("ZOBE_SETTINGS", settings);
        // Must match the setting "tormalen" although it has blanks around it and a capital letter.
        ScopedEnv domain("USERDOMAIN", " Tormalen ");
        ProgramFolder p(std::map<QString, QString>{{"TERMINAL_SERVICES", "S"}}, "Suite Y/Modulos");
        EXPECT_EQ(RetornaDiretorioINI(), appdata.path() + "/Tormalen/Suite_Y/ZOBE_8/");
        // Replaces the domain set above for the rest of the block. It is undone first, so the
        // variable ends up as it was before the test.
        ScopedEnv other("USERDOMAIN", "CLIENTE");
        EXPECT_EQ(RetornaDiretorioINI(), appdata.path() + "/Tormalen/ZOBE_8/");
    }
    {
        // Without APPDATA the user's configuration folder holds the copy.
        QTemporaryDir config;
        ScopedEnv noAppdata("APPDATA", QString());
        // On Linux this variable names the user's configuration folder; pointing it to a temporary
        // one keeps the test out of the real home.
        ScopedEnv xdg("XDG_CONFIG_HOME", config.path());
        ProgramFolder p(std::map<QString, QString>{{"TERMINAL_SERVICES", "S"}});
        EXPECT_EQ(RetornaDiretorioINI(), config.path() + "/Tormalen/ZOBE_8/");
    }
    {
        // The per-user folder cannot be made: the program folder is used.
        QTemporaryDir base;
        QFile blocker(base.path() + "/bloqueio");
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // APPDATA names a file here, so no folder can be made below it.
        ScopedEnv blocked("APPDATA", base.path() + "/bloqueio");
        ProgramFolder p(std::map<QString, QString>{{"TERMINAL_SERVICES", "S"}});
        EXPECT_EQ(RetornaDiretorioINI(), p.folder());
    }
}

TEST(ConfigHelpers, EnvironmentModuleNameAndFilterWithoutDataModule)
{
    ScopedEnv env("ZOBE_TESTE_VAR", "valor");
    EXPECT_EQ(LeVariavelAmbiente("ZOBE_TESTE_VAR"), "valor");
    EXPECT_EQ(LeVariavelAmbiente("ZOBE_TESTE_INEXISTENTE"), "");
    EXPECT_EQ(RetornaNomeModulo(), "test_shell");
    // No data module has been created, so there is no client database to filter by and the text is
    // empty even with an alias and a "WHERE".
    EXPECT_EQ(RetornaFiltroDB("A", "WHERE"), "");
}
