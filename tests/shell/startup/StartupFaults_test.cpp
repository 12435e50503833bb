#include "shell/ProgramFolderExercise.h"
#include "platform/ini/IniFile.h"
#include "platform/os/AppPaths.h"
#include "platform/services/MessageService.h"
#include "shell/BaseDados.h"
#include "shell/gui/ProgramStart.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

const QString kFim = QStringLiteral("\r\rO Sistema será finalizado.");

// The program started on a fresh exercise.
class StartupFaults : public ProgramFolderExercise {
protected:
    void setIni(const char* key, const QString& value) { ProgramFolderExercise::setIni(QString::fromLatin1(key), value); }
    // Starts; the start must fail with one message, which is returned.
    MessageRequest startFails()
    {
        ScopedScriptedMessages msgs;
        auto module = ProgramStart::criaModuloDeDados();
        EXPECT_FALSE(module);
        EXPECT_EQ(dm, nullptr);
        EXPECT_EQ(msgs->shown().size(), 1u) << msgs->texts().join(u'|').toStdString();
        return msgs->shown().empty() ? MessageRequest{} : msgs->shown().front();
    }
};

TEST_F(StartupFaults, ConfigurationFileFaultsNameTheFileAndTheKey)
{
    const QString ini = QDir::toNativeSeparators(ex->iniPath());
    const QByteArray original = [&] {
        QFile f(ex->iniPath());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    // The user's settings file of this test alone.
    QTemporaryDir home;
    const QString settings = home.filePath(QStringLiteral("zobetcepb.ini"));
    const QByteArray previous = qgetenv("ZOBE_SETTINGS");
    qputenv("ZOBE_SETTINGS", QFile::encodeName(settings));
    struct Restore {
        QByteArray previous;
        ~Restore() { qputenv("ZOBE_SETTINGS", previous); }
    } restore{previous};
    struct Case {
        std::function<void()> fault;
        QString message;
    };
    const QString notAFile =
        QStringLiteral("O arquivo de configuração %1 não é um arquivo comum (é uma pasta, um dispositivo ou um canal "
                       "de comunicação) e não pode ser lido.\rColoque no lugar dele o arquivo de configuração do "
                       "sistema.")
            .arg(ini)
        + kFim;
    const Case cases[] = {
        {[&] { QFile::remove(ex->iniPath()); },
         QStringLiteral("O arquivo de configuração do sistema não foi encontrado:\r") + ini + kFim},
        {[&] { IniFile(ex->iniPath()).deleteKey("ZOBE", "ano"); },
         QStringLiteral("O arquivo de configuração %1 não informa o exercício (chave \"ano\" da seção [ZOBE]).").arg(ini)
             + kFim},
        {[&] { setIni("ano", QString()); },
         QStringLiteral("O arquivo de configuração %1 não informa o exercício (chave \"ano\" da seção [ZOBE]).").arg(ini)
             + kFim},
        {[&] { setIni("ano", QStringLiteral("dois mil e vinte e seis")); },
         QStringLiteral("O exercício \"dois mil e vinte e seis\" do arquivo de configuração %1 (chave \"ano\" da seção "
                        "[ZOBE]) não é um ano válido.")
                 .arg(ini)
             + kFim},
        {[&] { setIni("ano", QStringLiteral("26")); },
         QStringLiteral("O exercício \"26\" do arquivo de configuração %1 (chave \"ano\" da seção [ZOBE]) não é um "
                        "ano válido.")
                 .arg(ini)
             + kFim},
        {[&] { IniFile(ex->iniPath()).deleteKey("ZOBE", "Caminho_Base_Dados"); },
         QStringLiteral("O arquivo de configuração %1 não informa a pasta das bases de dados (chave "
                        "\"Caminho_Base_Dados\" da seção [ZOBE]).")
                 .arg(ini)
             + kFim},
        // A NUL byte ends what can be read of the file: it is damaged, and
        // its keys after the byte are not missing.
        {[&] {
             QFile f(ex->iniPath());
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             QByteArray bytes = f.readAll();
             const qsizetype second = bytes.indexOf('\n') + 1;
             ASSERT_GT(second, 0);
             bytes.insert(second, QByteArray(1, '\0'));
             f.seek(0);
             f.write(bytes);
         },
         QStringLiteral("O arquivo de configuração %1 está danificado: a linha %2 traz um caractere nulo, e o que vem "
                        "depois dele não pode ser lido.\rRestaure uma cópia do arquivo ou corrija-o num editor de "
                        "texto.")
                 .arg(ini)
                 .arg(2)
             + kFim},
        // A section left open: the reader skips its line, and its keys
        // would be read as the section's before it.
        {[&] {
             QFile f(ex->iniPath());
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             QByteArray bytes = f.readAll();
             ASSERT_TRUE(bytes.contains("[ZOBE]"));
             bytes.replace("[ZOBE]", "[ZOBE");
             f.seek(0);
             f.write(bytes);
         },
         QStringLiteral("O arquivo de configuração %1 está danificado: a linha %2 abre uma seção com \"[\" e não a "
                        "fecha com \"]\", e as chaves que vêm depois dela seriam lidas como de outra seção.\rRestaure "
                        "uma cópia do arquivo ou corrija-o num editor de texto.")
                 .arg(ini)
                 .arg(original.left(original.indexOf("[ZOBE]")).count('\n') + 1)
             + kFim},
        // Something other than a file under the name: it is never read (a
        // pipe would wait for a writer, a device would never end).
        {[&] {
             QFile::remove(ex->iniPath());
             ASSERT_EQ(::mkfifo(QFile::encodeName(ex->iniPath()).constData(), 0600), 0);
         },
         notAFile},
        {[&] {
             QFile::remove(ex->iniPath());
             ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), ex->iniPath()));
         },
         notAFile},
        {[&] {
             QFile::remove(ex->iniPath());
             ASSERT_TRUE(QDir().mkpath(ex->iniPath()));
         },
         notAFile},
        // Far larger than any configuration file (here all blanks after
        // its keys): not read.
        {[&] {
             QFile f(ex->iniPath());
             ASSERT_TRUE(f.open(QIODevice::Append));
             f.write(QByteArray(IniFile::kMaxBytes, ' '));
         },
         QStringLiteral("O arquivo de configuração %1 tem mais de %2 KB, muito mais do que um arquivo de configuração "
                        "tem, e não foi lido: ele está danificado.\rRestaure uma cópia do arquivo ou corrija-o num "
                        "editor de texto.")
                 .arg(ini)
                 .arg(IniFile::kMaxBytes / 1024)
             + kFim},
        // A path no system opens is the key's fault, not the database's.
        {[&] { setIni("Servidor", QString(8 * 1024 * 1024, u'S')); },
         QStringLiteral("A chave \"Servidor\" da seção [ZOBE] do arquivo de configuração %1 tem %2 caracteres, mais "
                        "do que um caminho pode ter (4096): ela está danificada.\rCorrija-a num editor de texto.")
                 .arg(ini)
                 .arg(8 * 1024 * 1024)
             + kFim},
        // The user's own settings file, damaged the same way, is named too.
        {[&] {
             QFile f(settings);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             static const char damaged[] = "[Database]\r\nUser=conta\r\nRole=pa\0pel\r\n";
             f.write(damaged, sizeof damaged - 1);
         },
         QStringLiteral("O arquivo de configuração %1 está danificado: a linha %2 traz um caractere nulo, e o que vem "
                        "depois dele não pode ser lido.\rRestaure uma cópia do arquivo ou corrija-o num editor de "
                        "texto.")
                 .arg(QDir::toNativeSeparators(settings))
                 .arg(3)
             + kFim},
        // What the file holds is quoted short, however long it is.
        {[&] { setIni("ano", QString(8 * 1024 * 1024, u'9')); },
         QStringLiteral("O exercício \"%1\" do arquivo de configuração %2 (chave \"ano\" da seção [ZOBE]) não é um "
                        "ano válido.")
                 .arg(QString(25, u'9') + QStringLiteral(" \u2026 ") + QString(12, u'9'), ini)
             + kFim},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        QFile::remove(settings);
        QDir(ex->iniPath()).removeRecursively();
        QFile::remove(ex->iniPath());
        {
            QFile f(ex->iniPath());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(original);
        }
        c.fault();
        const MessageRequest m = startFails();
        EXPECT_EQ(m.text, c.message);
        EXPECT_EQ(m.title, QStringLiteral("Erro na Base de Dados"));
        EXPECT_EQ(m.icon, MsgIcon::Error);
    }
}

// The database that is not there keeps its long-standing message; every
// other fault of the file says what is wrong with which file.
TEST_F(StartupFaults, DatabaseFaultsSayWhatIsWrongWithWhichFile)
{
    const QString db = ex->hostDatabasePath();
    const QString nativo = QDir::toNativeSeparators(db);
    QFile::copy(db, db + ".bom");
    auto restore = [&] {
        QFile::remove(db);
        QFile::copy(db + ".bom", db);
    };
    struct Case {
        const char* name;
        std::function<void()> fault;
        QString message;
    };
    int held = -1;
    const Case cases[] = {
        {"missing", [&] { QFile::remove(db); },
         QStringLiteral("Base de Dados do sistema não encontrada %1 !!! O Sistema será finalizado.").arg(nativo)},
        {"other year", [&] { setIni("ano", QStringLiteral("1999")); },
         QStringLiteral("Base de Dados do sistema não encontrada %1 !!! O Sistema será finalizado.")
             .arg(QDir::toNativeSeparators(ex->baseFolder() + QStringLiteral("ARQ1999/ZOBE1999.FDB")))},
        {"truncated",
         [&] {
             QFile f(db);
             f.resize(f.size() / 2);
         },
         QStringLiteral("A Base de Dados %1 está danificada: o arquivo está incompleto ou corrompido.\rRestaure uma "
                        "cópia de segurança ou procure o suporte do sistema.")
                 .arg(nativo)
             + kFim},
        {"not a database",
         [&] {
             QFile f(db);
             f.open(QIODevice::WriteOnly);
             f.write(QByteArray(65536, '\0'));
         },
         QStringLiteral("A Base de Dados %1 está danificada: o arquivo não é uma base de dados do Firebird.\rRestaure "
                        "uma cópia de segurança ou procure o suporte do sistema.")
                 .arg(nativo)
             + kFim},
        {"held by another process",
         [&] {
             // Another program's engine holds the file as its own.
             held = ::open(QFile::encodeName(db).constData(), O_RDWR);
             ::flock(held, LOCK_EX | LOCK_NB);
         },
         QStringLiteral("A Base de Dados %1 está aberta por outro programa (outra cópia do sistema ou um programa do "
                        "sistema de contabilidade).\rFeche-o e abra o sistema novamente.")
                 .arg(nativo)
             + kFim},
        {"a folder", [&] { QFile::remove(db); QDir().mkpath(db); },
         QStringLiteral("%1 é uma pasta, e não a Base de Dados do sistema.\rVerifique o arquivo de configuração "
                        "ZOBE.INI.")
                 .arg(nativo)
             + kFim},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.fault();
        const MessageRequest m = startFails();
        EXPECT_EQ(m.text, c.message);
        EXPECT_EQ(m.icon, MsgIcon::Error);
        if (held >= 0) {
            ::close(held);
            held = -1;
        }
        QDir(db).removeRecursively();
        restore();
        setIni("ano", QStringLiteral("2026"));
    }
    // A read-only file: the superuser may write any file, so only an
    // ordinary user can see this one.
    if (::geteuid() != 0) {
        QFile::setPermissions(db, QFile::ReadOwner | QFile::ReadGroup);
        const MessageRequest m = startFails();
        EXPECT_EQ(m.text, QStringLiteral("A Base de Dados %1 está protegida contra gravação (somente leitura).\rO "
                                         "sistema precisa gravar nela: verifique as permissões do arquivo.")
                                  .arg(nativo)
                              + kFim);
        QFile::setPermissions(db, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup);
    }
    QFile::remove(db + ".bom");
}

// A server name of megabytes (a damaged file) is not echoed whole, and it
// is the key's fault that is told, not a damaged database.
TEST_F(StartupFaults, AHugeServerNameIsQuotedShort)
{
    setIni("Servidor", QString(8 * 1024 * 1024, u'x'));
    const MessageRequest m = startFails();
    EXPECT_LT(m.text.size(), 1000) << m.text.left(300).toStdString();
    EXPECT_TRUE(m.text.startsWith(QStringLiteral("A chave \"Servidor\" da seção [ZOBE]"))) << m.text.left(300).toStdString();
    EXPECT_FALSE(m.text.contains(QStringLiteral("Base de Dados"))) << m.text.left(300).toStdString();
}

// An account that may not read the exercise's database: said in
// Portuguese, without naming the account.
TEST_F(StartupFaults, AnAccountWithoutRightsIsToldWithoutNamingIt)
{
    qputenv("ZOBE_DB_USER", "CONTA_SEM_DIREITO");
    const MessageRequest m = startFails();
    qunsetenv("ZOBE_DB_USER");
    EXPECT_TRUE(m.text.startsWith(QStringLiteral("A conta de acesso às bases de dados configurada para o sistema não "
                                                 "tem permissão sobre a Base de Dados %1.")
                                      .arg(QDir::toNativeSeparators(ex->hostDatabasePath()))))
        << m.text.toStdString();
    EXPECT_TRUE(m.text.endsWith(kFim));
    EXPECT_FALSE(m.text.contains(QStringLiteral("CONTA_SEM_DIREITO")));
    EXPECT_FALSE(m.text.contains(QStringLiteral("SYSDBA")));
    EXPECT_FALSE(m.text.contains(QStringLiteral("permission"), Qt::CaseInsensitive));
}

// Any other failure while the shared data module is built goes through
// the global error handler: a column missing from a database is a
// structure error, not the engine's English text.
TEST_F(StartupFaults, OtherFailuresGoThroughTheGlobalHandler)
{
    ex->pcasp().executeRaw("ALTER TABLE ESTADOS_PCASP DROP UTILIZA_PLANO_PADRAO");
    ex->closeConnections();
    const MessageRequest m = startFails();
    EXPECT_EQ(m.title, QStringLiteral("ERRO DE ESTRUTURA"));
    EXPECT_TRUE(m.text.startsWith(QStringLiteral("O Campo \"UTILIZA_PLANO_PADRAO\" não foi encontrado na tabela !!")))
        << m.text.toStdString();
}

} // namespace
