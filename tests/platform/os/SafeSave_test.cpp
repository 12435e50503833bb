// Every file the program replaces whole (the data packets, the error log,
// INI files, report layouts and documents) is written beside its name and
// renamed over it only once the disk took every byte. A disk that fills in
// the middle, here a file-size limit below the new contents, must leave the
// good file as it was and say so, in Portuguese.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSetError.h"
#include "platform/ini/IniFile.h"
#include "platform/os/SafeSave.h"
#include "platform/report/ReportDocument.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Lowers the largest size a file of this process may reach, and puts the
// limit and the signal the kernel sends back as they were when it goes.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lower = m_old;
        lower.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lower);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_handler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_old {};
    void (*m_handler)(int) = nullptr;
};

// What a save throws, as text (each saver throws its own kind).
QString failureOf(const std::function<void()>& save)
{
    try {
        save();
    } catch (const std::exception& e) {
        return QString::fromStdString(e.what());
    } catch (...) {
        return QStringLiteral("?");
    }
    return QString();
}

struct Saver {
    const char* name;
    const char* file;
    // Writes the file with little (big = false) or much content.
    std::function<void(const QString& path, bool big)> save;
};

const Saver kSavers[] = {
    {"shared routine", "DADOS.BIN",
     [](const QString& path, bool big) {
         const QString failed = SafeSave::write(path, QByteArray(big ? 200000 : 500, 'x'));
         if (!failed.isEmpty())
             throw std::runtime_error(failed.toStdString());
     }},
    {"data packet", "LOG_ERROS.XML",
     [](const QString& path, bool big) {
         ClientDataSet ds(QStringLiteral("LOG"));
         ds.addField(FieldDef::integer("SEQ"));
         ds.addField(FieldDef::text("DESCRICAO", 200));
         ds.createDataSet();
         for (int i = 0; i < (big ? 2000 : 3); ++i)
             ds.appendRecord({i, QStringLiteral("ERRO NÚMERO %1 DA GERAÇÃO").arg(i)});
         ds.saveToFile(path);
     }},
    {"INI file", "ZOBE.INI",
     [](const QString& path, bool big) {
         IniFile ini(path);
         ini.writeString(QStringLiteral("Geral"), QStringLiteral("Servidor"),
                         big ? QString(200000, u'S') : QStringLiteral("localhost"));
     }},
    {"report document", "RELATORIO.PDF",
     [](const QString& path, bool big) {
         ReportDocument doc;
         doc.title = big ? QString(200000, u'T') : QStringLiteral("Relatório");
         doc.writePdf(path);
     }},
};

TEST(SafeSave, AFullDiskLeavesTheGoodFileAndSaysSo)
{
    for (const Saver& s : kSavers) {
        SCOPED_TRACE(s.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath(QLatin1String(s.file));
        s.save(path, false);
        const QByteArray good = bytesOf(path);
        ASSERT_FALSE(good.isEmpty());
        ASSERT_LT(good.size(), 20000);

        QString failure;
        {
            const FileSizeLimit limit(static_cast<rlim_t>(good.size()) + 1000);
            failure = failureOf([&] { s.save(path, true); });
        }
        EXPECT_TRUE(failure.startsWith(QStringLiteral("Não foi possível gravar o arquivo"))) << failure.toStdString();
        EXPECT_TRUE(failure.contains(QLatin1String(s.file))) << failure.toStdString();
        EXPECT_EQ(bytesOf(path), good);
        // Nothing is left beside it.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QLatin1String(s.file)});

        // With room again, the same save goes through.
        EXPECT_EQ(failureOf([&] { s.save(path, true); }), QString());
        EXPECT_GT(bytesOf(path).size(), good.size());
    }
}

TEST(SafeSave, KeepsTheReplacedFilesPermissionsAndRefusesAMissingFolder)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ZOBE.INI"));
    ASSERT_EQ(SafeSave::write(path, "a"), QString());
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);
    ASSERT_EQ(SafeSave::write(path, "bb"), QString());
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(bytesOf(path), QByteArray("bb"));

    const QString failed = SafeSave::write(dir.filePath(QStringLiteral("nao/existe/ZOBE.INI")), "a");
    EXPECT_TRUE(failed.contains(QStringLiteral("a pasta não existe"))) << failed.toStdString();
}

} // namespace

namespace {

QString modeAndOwner(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return QStringLiteral("<missing>");
    return QStringLiteral("%1 %2:%3").arg(st.st_mode & 07777, 4, 8, QLatin1Char('0')).arg(st.st_uid).arg(st.st_gid);
}

bool isLink(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

void setMode(const QString& path, mode_t mode)
{
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

// Sets a file's modification time `seconds` back.
void age(const QString& path, int seconds)
{
    const timespec times[2] = {{::time(nullptr) - seconds, 0}, {::time(nullptr) - seconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

} // namespace

// A name that is a link is written through: the file it leads to gets the
// new contents, and the link stays. The replaced file keeps its
// permissions (a group-shared 0660 file stays readable to the group), and
// its owner and group where the saver may give them.
TEST(SafeSave, WritesThroughALinkAndKeepsTheFilesPermissionsOwnerAndGroup)
{
    const bool admin = ::geteuid() == 0;
    for (const Saver& s : kSavers) {
        SCOPED_TRACE(s.name);
        QTemporaryDir dir;
        ASSERT_TRUE(QDir(dir.path()).mkpath("real") && QDir(dir.path()).mkpath("program"));
        const QString real = dir.filePath(QStringLiteral("real/") + QLatin1String(s.file));
        const QString link = dir.filePath(QStringLiteral("program/") + QLatin1String(s.file));
        s.save(real, false);
        const QByteArray before = bytesOf(real);
        setMode(real, 0660);
        if (admin) {
            ASSERT_EQ(::chown(QFile::encodeName(real).constData(), 4321, 4322), 0);
        }
        const QString attributes = modeAndOwner(real);
        ASSERT_TRUE(QFile::link(QStringLiteral("../real/") + QLatin1String(s.file), link));

        EXPECT_EQ(failureOf([&] { s.save(link, true); }), QString());
        EXPECT_TRUE(isLink(link));
        EXPECT_GT(bytesOf(real).size(), before.size());
        EXPECT_EQ(modeAndOwner(real), attributes);
        if (admin) {
            EXPECT_EQ(attributes, QStringLiteral("0660 4321:4322"));
        }
        // Nothing is left beside either.
        EXPECT_EQ(QDir(dir.filePath("real")).entryList(QDir::Files | QDir::Hidden), QStringList{QLatin1String(s.file)});
        EXPECT_EQ(QDir(dir.filePath("program")).entryList(QDir::Files | QDir::Hidden | QDir::System),
                  QStringList{QLatin1String(s.file)});
    }
}

// In a folder everyone may write (sticky, as /tmp), a link another user
// put at the name is not followed, as the system would not open through
// it: the file it leads to stays as it was.
TEST(SafeSave, ALinkAnotherUserPutInASharedFolderIsNotFollowed)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the administrator can make another user's link";
    QTemporaryDir dir;
    const QString shared = dir.filePath(QStringLiteral("compartilhada"));
    ASSERT_TRUE(QDir().mkpath(shared));
    setMode(shared, 01777);
    const QString victim = dir.filePath(QStringLiteral("alheio.txt"));
    writeFile(victim, "intacto");
    const QString link = shared + QStringLiteral("/LOG_ERROS.XML");
    ASSERT_TRUE(QFile::link(victim, link));
    ASSERT_EQ(::lchown(QFile::encodeName(link).constData(), 4321, 4321), 0);
    EXPECT_EQ(SafeSave::write(link, "<DATAPACKET/>"),
              QStringLiteral("Não foi possível gravar o arquivo \"LOG_ERROS.XML\": o nome é um atalho (link) de outro "
                             "usuário numa pasta compartilhada."));
    EXPECT_EQ(bytesOf(victim), QByteArray("intacto"));
    EXPECT_TRUE(isLink(link));
    // The saver's own link there is followed.
    ASSERT_EQ(::lchown(QFile::encodeName(link).constData(), 0, 0), 0);
    EXPECT_EQ(SafeSave::write(link, "<DATAPACKET/>"), QString());
    EXPECT_EQ(bytesOf(victim), QByteArray("<DATAPACKET/>"));
}

// A file the user made read-only is never replaced, whoever saves (the
// administrator too), and the message says why.
TEST(SafeSave, NeverReplacesAFileMadeReadOnly)
{
    for (const Saver& s : kSavers) {
        SCOPED_TRACE(s.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QLatin1String(s.file));
        s.save(path, false);
        const QByteArray before = bytesOf(path);
        setMode(path, 0444);
        const QString failure = failureOf([&] { s.save(path, true); });
        EXPECT_EQ(failure, QStringLiteral("Não foi possível gravar o arquivo \"%1\": o arquivo está marcado como somente "
                                          "leitura (retire essa marca para gravá-lo). O arquivo anterior foi mantido.")
                               .arg(QLatin1String(s.file)));
        EXPECT_EQ(bytesOf(path), before);
        EXPECT_EQ(modeAndOwner(path).left(4), QStringLiteral("0444"));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QLatin1String(s.file)});
    }
}

// A save cut short (a crash, kill -9) leaves its temporary file beside the
// file: the next save of that file removes it. Only a temporary file of
// that file's save, of this user, a minute old and held by no save that is
// still running; anything else stays.
TEST(SafeSave, TheNextSaveRemovesWhatAKilledSaveLeftAndNothingElse)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ZOBE.INI"));
    ASSERT_EQ(SafeSave::write(path, "[ZOBE]\r\n"), QString());
    struct Leftover {
        const char* name;
        int age;       // seconds
        bool removed;
    };
    const Leftover leftovers[] = {
        {"ZOBE.INI~Ab12", 3600, true},   // a killed save's
        {"ZOBE.INI~zZ09", 61, true},
        {"ZOBE.INI~Cd34", 5, false},     // just made: its save may not have locked it yet
        {"ZOBE.INI~Ef5", 3600, false},   // not the name of one
        {"ZOBE.INI~Ef5_7", 3600, false},
        {"ZOBE.INI~Ef-7", 3600, false},
        {"ZOBE.INI.bak1", 3600, false},
        {"ZOBE.INI.Ab12Cd", 3600, false},
        {"ZOBE.INI~", 3600, false},
        {"OUTRO.INI~Ab12", 3600, false}, // another file's
        {"zobe.ini~Ab12", 3600, false},
    };
    for (const Leftover& l : leftovers) {
        writeFile(dir.filePath(QLatin1String(l.name)), "meio arquivo");
        age(dir.filePath(QLatin1String(l.name)), l.age);
    }
    // A save still running (here a slow one, its file an hour old) holds
    // its file: it is not taken for abandoned, and still goes in place.
    SafeSave::Temporary running(path);
    ASSERT_TRUE(running.create());
    running.write("[ZOBE]\r\nano=2026\r\n");
    running.flush();
    age(running.fileName(), 3600);
    // Another user's file of that name stays (only the administrator can
    // make one here).
    const bool admin = ::geteuid() == 0;
    const QString others = dir.filePath(QStringLiteral("ZOBE.INI~Gh78"));
    if (admin) {
        writeFile(others, "de outro usuário");
        ASSERT_EQ(::chown(QFile::encodeName(others).constData(), 4321, 4321), 0);
        age(others, 3600);
    }
    // A link of that name is not followed nor removed.
    const QString linked = dir.filePath(QStringLiteral("ZOBE.INI~Lk90"));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("OUTRO.INI~Ab12")), linked));

    ASSERT_EQ(SafeSave::write(path, "[ZOBE]\r\nano=2025\r\n"), QString());
    EXPECT_EQ(bytesOf(path), QByteArray("[ZOBE]\r\nano=2025\r\n"));
    for (const Leftover& l : leftovers)
        EXPECT_EQ(QFile::exists(dir.filePath(QLatin1String(l.name))), !l.removed) << l.name;
    EXPECT_TRUE(QFile::exists(running.fileName()));
    EXPECT_TRUE(isLink(linked));
    if (admin) {
        EXPECT_TRUE(QFile::exists(others));
    }

    ASSERT_TRUE(running.putInPlace());
    EXPECT_EQ(bytesOf(path), QByteArray("[ZOBE]\r\nano=2026\r\n"));
}

// A save that stops in the middle (its contents failed to be made) leaves
// the old file and nothing beside it.
TEST(SafeSave, AContentsFailureLeavesTheOldFileAndNothingBeside)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("LOG_ERROS.XML"));
    ASSERT_EQ(SafeSave::write(path, "anterior"), QString());
    EXPECT_THROW(SafeSave::write(path,
                                 [](QIODevice& out) {
                                     out.write(QByteArray(3 << 20, 'x'));
                                     throw std::runtime_error("falhou no meio");
                                 }),
                 std::runtime_error);
    EXPECT_EQ(bytesOf(path), QByteArray("anterior"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("LOG_ERROS.XML")});
}

// Names as long as a folder takes are saved (the temporary file's name is
// cut to fit); every failure is said in Portuguese, and "O arquivo anterior
// foi mantido" only where there was one.
TEST(SafeSave, LongNamesAreSavedAndEveryFailureIsSaidInPortuguese)
{
    QTemporaryDir dir;
    for (const int length : {250, 255}) {
        SCOPED_TRACE(length);
        const QString name = QString(length - 4, u'A') + QStringLiteral(".XML");
        const QString path = dir.filePath(name);
        ASSERT_EQ(SafeSave::write(path, "um"), QString());
        // A leftover of a killed save of the same file is known by its
        // name, cut the same way.
        const QString leftover = dir.filePath(name.left(250) + QStringLiteral("~x1Y2"));
        writeFile(leftover, "meio");
        age(leftover, 3600);
        ASSERT_EQ(SafeSave::write(path, "dois"), QString());
        EXPECT_EQ(bytesOf(path), QByteArray("dois"));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
        QFile::remove(path);
    }

    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("PASTA.XML/dentro")));
    writeFile(dir.filePath(QStringLiteral("EXISTE.XML")), "antes");
    struct Case {
        QString path;
        QString message;
    };
    const Case cases[] = {
        {dir.filePath(QString(256, u'B')),
         QStringLiteral("Não foi possível gravar o arquivo \"%1\": o nome do arquivo é longo demais.").arg(QString(256, u'B'))},
        {dir.filePath(QStringLiteral("PASTA.XML")),
         QStringLiteral("Não foi possível gravar o arquivo \"PASTA.XML\": há uma pasta com esse nome.")},
        {dir.filePath(QStringLiteral("nao/existe/NOVO.XML")),
         QStringLiteral("Não foi possível gravar o arquivo \"NOVO.XML\": a pasta não existe.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(SafeSave::write(c.path, "x"), c.message);
    }
    // A full disk: "kept" only for a file that was there.
    const FileSizeLimit limit(4);
    EXPECT_EQ(SafeSave::write(dir.filePath(QStringLiteral("EXISTE.XML")), "muito maior"),
              QStringLiteral("Não foi possível gravar o arquivo \"EXISTE.XML\": o arquivo excede o tamanho permitido. "
                             "O arquivo anterior foi mantido."));
    EXPECT_EQ(SafeSave::write(dir.filePath(QStringLiteral("NOVO.XML")), "muito maior"),
              QStringLiteral("Não foi possível gravar o arquivo \"NOVO.XML\": o arquivo excede o tamanho permitido."));
    EXPECT_EQ(bytesOf(dir.filePath(QStringLiteral("EXISTE.XML"))), QByteArray("antes"));
}
