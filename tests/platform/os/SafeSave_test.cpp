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
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <vector>
#include <sys/resource.h>
#include <sys/xattr.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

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
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QLatin1String(s.file)});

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
// new contents, and the link stays. The replaced file, the saver's own,
// keeps its permissions (a group-shared 0660 file stays readable to the
// group) and its group.
TEST(SafeSave, WritesThroughALinkAndKeepsTheFilesPermissionsAndGroup)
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
            ASSERT_EQ(::chown(QFile::encodeName(real).constData(), ::geteuid(), 4322), 0);
        }
        const QString attributes = modeAndOwner(real);
        ASSERT_TRUE(QFile::link(QStringLiteral("../real/") + QLatin1String(s.file), link));

        EXPECT_EQ(failureOf([&] { s.save(link, true); }), QString());
        EXPECT_TRUE(isLink(link));
        EXPECT_GT(bytesOf(real).size(), before.size());
        EXPECT_EQ(modeAndOwner(real), attributes);
        if (admin) {
            EXPECT_EQ(attributes, QStringLiteral("0660 0:4322"));
        }
        // Nothing is left beside either.
        EXPECT_EQ(QDir(dir.filePath("real")).entryList(QDir::Files | QDir::Hidden), QStringList{QLatin1String(s.file)});
        EXPECT_EQ(QDir(dir.filePath("program")).entryList(QDir::Files | QDir::Hidden | QDir::System),
                  QStringList{QLatin1String(s.file)});
    }
}

// A link is followed only when it is the saver's own or the owner's of
// the folder it is in, in every folder: in a group-shared output folder
// another member's link under a court file's name would have the run
// overwrite a private file elsewhere, or create one wherever a dangling
// link points. The save is refused naming the link, and nothing moves.
TEST(SafeSave, OnlyTheSaversOrTheFolderOwnersLinksAreFollowed)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the administrator can make another user's link";
    const uid_t me = ::geteuid();
    const QByteArray kPrivate("[PRIVADO]\r\nCHAVE=intacto\r\n");
    const uid_t member = 4321;   // another member of the shared folder
    const uid_t owner = 4322;    // the folder's owner
    struct Case {
        const char* name;
        mode_t folderMode;
        uid_t folderOwner;
        uid_t linkOwner;
        bool dangling;
        bool followed;
    };
    const Case cases[] = {
        {"saver's own link, group-shared folder", 02770, owner, me, false, true},
        {"folder owner's link, group-shared folder", 02770, owner, owner, false, true},
        {"member's link, group-shared folder", 02770, owner, member, false, false},
        {"member's dangling link, group-shared folder", 02770, owner, member, true, false},
        {"saver's own dangling link", 02770, owner, me, true, true},
        {"member's link, folder everyone may write", 01777, owner, member, false, false},
        {"member's link, folder of the saver", 0755, me, member, false, false},
        {"folder owner's link, folder of another", 0755, owner, owner, false, true},
    };
    for (const Saver& s : kSavers) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(s.name) + ": " + c.name);
            QTemporaryDir dir;
            const QString shared = dir.filePath(QStringLiteral("compartilhada"));
            ASSERT_TRUE(QDir().mkpath(shared));
            ASSERT_EQ(::chown(QFile::encodeName(shared).constData(), c.folderOwner, 0), 0);
            setMode(shared, c.folderMode);
            // The private file the link leads to, outside the folder (what
            // an INI file may hold, for the INI file's reader).
            const QString victim = dir.filePath(QStringLiteral("privado.txt"));
            if (!c.dangling) {
                writeFile(victim, kPrivate);
                setMode(victim, 0600);
            }
            const QString link = shared + QLatin1Char('/') + QLatin1String(s.file);
            ASSERT_TRUE(QFile::link(victim, link));
            ASSERT_EQ(::lchown(QFile::encodeName(link).constData(), c.linkOwner, 0), 0);

            const QString failure = failureOf([&] { s.save(link, false); });
            EXPECT_TRUE(isLink(link));
            if (c.followed) {
                EXPECT_EQ(failure, QString()) << failure.toStdString();
                EXPECT_NE(bytesOf(victim), kPrivate);
                EXPECT_FALSE(bytesOf(victim).isEmpty());
            } else {
                EXPECT_EQ(failure.toStdString(),
                          QStringLiteral("Não foi possível gravar o arquivo \"%1\": o atalho (link) \"%2\" é de outro "
                                         "usuário (uid 4321) e não é seguido.")
                              .arg(QLatin1String(s.file), link)
                              .toStdString());
                if (c.dangling) {
                    EXPECT_FALSE(QFile::exists(victim));
                } else {
                    EXPECT_EQ(bytesOf(victim), kPrivate);
                    EXPECT_EQ(modeAndOwner(victim).left(4), QStringLiteral("0600"));
                }
            }
            EXPECT_EQ(QDir(shared).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{QLatin1String(s.file)});
        }
    }
}

// A chain is followed link by link: the saver's own link leading to another
// user's link in another folder stops at the second, which the message
// names. The check before a run (refusal()) and the file the court's files
// are written through (Temporary) say the same.
TEST(SafeSave, EachLinkOfAChainIsCheckedAndTheRefusalIsSaidBeforeAnythingIsWritten)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the administrator can make another user's link";
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("saida") && QDir(dir.path()).mkpath("outra"));
    const QString victim = dir.filePath(QStringLiteral("privado.txt"));
    writeFile(victim, "intacto");
    const QString second = dir.filePath(QStringLiteral("outra/Empenhos.txt"));
    ASSERT_TRUE(QFile::link(victim, second));
    ASSERT_EQ(::lchown(QFile::encodeName(second).constData(), 4321, 0), 0);
    const QString first = dir.filePath(QStringLiteral("saida/Empenhos.txt"));
    ASSERT_TRUE(QFile::link(QStringLiteral("../outra/Empenhos.txt"), first));
    const QString expected = QStringLiteral("Não foi possível gravar o arquivo \"Empenhos.txt\": o atalho (link) \"%1\" é "
                                            "de outro usuário (uid 4321) e não é seguido.")
                                 .arg(dir.filePath(QStringLiteral("saida/../outra/Empenhos.txt")));
    EXPECT_EQ(SafeSave::refusal(first), expected);
    EXPECT_EQ(SafeSave::write(first, "registro"), expected);
    SafeSave::Temporary temp(first);
    EXPECT_FALSE(temp.create());
    EXPECT_TRUE(temp.refused());
    EXPECT_EQ(temp.problem(), expected.section(QStringLiteral(": "), 1).chopped(1));
    EXPECT_EQ(bytesOf(victim), QByteArray("intacto"));
    EXPECT_EQ(QDir(dir.filePath("saida")).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList{QStringLiteral("Empenhos.txt")});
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

namespace {

// What a child process says: `body` runs in a forked child (which a hang
// ends after 30 s rather than stopping the test) and its text comes back
// through a pipe, with how the child ended.
struct ChildSaid {
    QString text;
    int status = -1;
};

ChildSaid childSays(const std::function<QByteArray()>& body)
{
    ChildSaid out;
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return out;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        ::alarm(30);
        const QByteArray said = body();
        (void)!::write(pipeFds[1], said.constData(), static_cast<size_t>(said.size()));
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    QByteArray said;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, static_cast<int>(n));
    ::close(pipeFds[0]);
    ::waitpid(child, &out.status, 0);
    out.text = QString::fromUtf8(said);
    return out;
}

// What a save killed in the middle leaves: a child process starts the save
// of `path`, writes part of it and ends at once, as kill -9 would end it.
// Returns the name of the file it left.
QString killedSaveOf(const QString& path)
{
    const QStringList before = QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden);
    const pid_t child = ::fork();
    if (child == 0) {
        SafeSave::Temporary temp(path);
        if (!temp.create())
            ::_exit(1);
        temp.write("meio arquivo");
        temp.flush();
        ::_exit(0);
    }
    int status = -1;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return QString();
    QStringList after = QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden);
    for (const QString& b : before)
        after.removeAll(b);
    return after.size() == 1 ? QFileInfo(path).path() + QLatin1Char('/') + after.first() : QString();
}

} // namespace

// A save cut short (a crash, kill -9) leaves its temporary file beside the
// file: the next save of that file removes it. Only a temporary file of
// that file's save, of this user, a minute old and held by no save that is
// still running; anything else stays, the user's own copies above all
// ("ZOBE.INI~2025", "LOG_ERROS.XML~2026": a common backup name), and a
// name made to look like a temporary file's without being one.
TEST(SafeSave, TheNextSaveRemovesWhatAKilledSaveLeftAndNothingElse)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ZOBE.INI"));
    ASSERT_EQ(SafeSave::write(path, "[ZOBE]\r\n"), QString());
    const QString log = dir.filePath(QStringLiteral("LOG_ERROS.XML"));
    ASSERT_EQ(SafeSave::write(log, "<DATAPACKET/>"), QString());

    // Killed saves of ZOBE.INI (each save clears what is old enough, so all
    // are made before any is aged): an hour ago, a minute ago, and just now
    // (its save may not have locked it yet when another looks).
    const QString killedLong = killedSaveOf(path);
    const QString killedMinute = killedSaveOf(path);
    const QString killedNow = killedSaveOf(path);
    const QString killedLog = killedSaveOf(log);
    // Another user's file of that name stays (only the administrator can
    // make one here).
    const bool admin = ::geteuid() == 0;
    const QString others = killedSaveOf(path);
    // A link of that name is not followed nor removed.
    const QString linkTarget = killedSaveOf(path);
    // Another file's leftover, renamed to look like this file's.
    const QString otherFile = killedSaveOf(dir.filePath(QStringLiteral("OUTRO.INI")));
    for (const QString& k : {killedLong, killedMinute, killedNow, killedLog, others, linkTarget, otherFile}) {
        ASSERT_FALSE(k.isEmpty());
        EXPECT_TRUE(QFileInfo(k).fileName().startsWith(QLatin1Char('.'))) << k.toStdString();
    }
    if (admin) {
        ASSERT_EQ(::chown(QFile::encodeName(others).constData(), 4321, 4321), 0);
    }
    const QString linked = linkTarget + QStringLiteral(".alvo");
    ASSERT_TRUE(QFile::rename(linkTarget, linked));
    ASSERT_TRUE(QFile::link(linked, linkTarget));
    const QString forged = dir.filePath(QStringLiteral(".ZOBE.INI~zobetcepb-") + otherFile.right(8));
    ASSERT_TRUE(QFile::rename(otherFile, forged));
    // A save still running (here a slow one, its file an hour old) holds
    // its file: it is not taken for abandoned, and still goes in place.
    SafeSave::Temporary running(path);
    ASSERT_TRUE(running.create());
    running.write("[ZOBE]\r\nano=2026\r\n");
    running.flush();

    const char* const kept[] = {
        "ZOBE.INI~2025", "ZOBE.INI~orig", "ZOBE.INI~Ab12", "ZOBE.INI~", "ZOBE.INI.bak1", "LOG_ERROS.XML~2026",
        // The program's form, without its check letters.
        ".ZOBE.INI~zobetcepb-Ab12Cd34", ".ZOBE.INI~zobetcepb-AAAAAAAA", ".ZOBE.INI~zobetcepb-Ab12",
        "ZOBE.INI~zobetcepb-Ab12Cd34", ".zobe.ini~zobetcepb-Ab12Cd34",
    };
    for (const char* k : kept) {
        writeFile(dir.filePath(QLatin1String(k)), "cópia do usuário");
        age(dir.filePath(QLatin1String(k)), 3600);
    }
    for (const QString& k : {killedLong, killedLog, others, linked, forged, running.fileName()})
        age(k, 3600);
    age(killedMinute, 61);
    age(killedNow, 5);

    ASSERT_EQ(SafeSave::write(path, "[ZOBE]\r\nano=2025\r\n"), QString());
    EXPECT_EQ(bytesOf(path), QByteArray("[ZOBE]\r\nano=2025\r\n"));
    EXPECT_FALSE(QFile::exists(killedLong));
    EXPECT_FALSE(QFile::exists(killedMinute));
    EXPECT_TRUE(QFile::exists(killedNow));
    EXPECT_TRUE(QFile::exists(killedLog)); // another file's, until that file is saved
    for (const char* k : kept)
        EXPECT_EQ(bytesOf(dir.filePath(QLatin1String(k))), QByteArray("cópia do usuário")) << k;
    EXPECT_TRUE(QFile::exists(forged));
    EXPECT_TRUE(QFile::exists(running.fileName()));
    EXPECT_TRUE(isLink(linkTarget));
    EXPECT_EQ(bytesOf(linked), QByteArray("meio arquivo"));
    EXPECT_EQ(QFile::exists(others), admin);

    ASSERT_TRUE(running.putInPlace());
    EXPECT_EQ(bytesOf(path), QByteArray("[ZOBE]\r\nano=2026\r\n"));
    ASSERT_EQ(SafeSave::write(log, "<DATAPACKET/>"), QString());
    EXPECT_FALSE(QFile::exists(killedLog));
    EXPECT_EQ(bytesOf(dir.filePath(QStringLiteral("LOG_ERROS.XML~2026"))), QByteArray("cópia do usuário"));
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
        const QString leftover = killedSaveOf(path);
        ASSERT_FALSE(leftover.isEmpty());
        EXPECT_EQ(QFileInfo(leftover).fileName().size(), 255);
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

namespace {

// A POSIX ACL as the system keeps it in the attributes
// "system.posix_acl_access" and "system.posix_acl_default": a version,
// then (tag, permissions, id) entries in tag and id order.
struct AclEntry {
    quint16 tag;
    quint16 perm;
    quint32 id;
};
constexpr quint16 kUserObj = 0x01, kUser = 0x02, kGroupObj = 0x04, kMask = 0x10, kOther = 0x20;

QByteArray aclBytes(std::initializer_list<AclEntry> entries)
{
    QByteArray out;
    auto put = [&out](const void* p, int n) { out.append(static_cast<const char*>(p), n); };
    const quint32 version = 2;
    put(&version, 4);
    for (const AclEntry& e : entries) {
        put(&e.tag, 2);
        put(&e.perm, 2);
        put(&e.id, 4);
    }
    return out;
}

QByteArray attribute(const QString& path, const char* name)
{
    QByteArray value(4096, '\0');
    const ssize_t n = ::getxattr(QFile::encodeName(path).constData(), name, value.data(), value.size());
    return n < 0 ? QByteArray("<none>") : value.left(n);
}

bool setAttribute(const QString& path, const char* name, const QByteArray& value)
{
    return ::setxattr(QFile::encodeName(path).constData(), name, value.constData(), value.size(), 0) == 0;
}

} // namespace

// A save keeps what the user set on the file through its extended
// attributes: an ACL entry that gives another user write access, and a tag
// of the user's own. A new file gets what any program's new file gets in
// its folder (the folder's default ACL, in place of the process's mask).
TEST(SafeSave, KeepsTheFilesAclEntriesAndAttributes)
{
    QTemporaryDir probeDir;
    const QString probe = probeDir.filePath(QStringLiteral("probe"));
    writeFile(probe, "x");
    const QByteArray acl = aclBytes({{kUserObj, 6, 0xFFFFFFFF},
                                     {kUser, 6, 4321},
                                     {kGroupObj, 4, 0xFFFFFFFF},
                                     {kMask, 6, 0xFFFFFFFF},
                                     {kOther, 0, 0xFFFFFFFF}});
    if (!setAttribute(probe, "user.zobe", "1") || !setAttribute(probe, "system.posix_acl_access", acl))
        GTEST_SKIP() << "the file system here keeps no extended attributes or ACLs: " << std::strerror(errno);

    for (const Saver& s : kSavers) {
        SCOPED_TRACE(s.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QLatin1String(s.file));
        s.save(path, false);
        ASSERT_TRUE(setAttribute(path, "system.posix_acl_access", acl));
        ASSERT_TRUE(setAttribute(path, "user.origem", "contabilidade"));
        const QString before = modeAndOwner(path);
        EXPECT_EQ(before.left(4), QStringLiteral("0660"));   // the mask is the group's bits

        EXPECT_EQ(failureOf([&] { s.save(path, true); }), QString());
        EXPECT_EQ(attribute(path, "system.posix_acl_access"), acl);
        EXPECT_EQ(attribute(path, "user.origem"), QByteArray("contabilidade"));
        EXPECT_EQ(modeAndOwner(path), before);

        // Taken away from the file, they are not brought back.
        ASSERT_EQ(::removexattr(QFile::encodeName(path).constData(), "user.origem"), 0);
        ASSERT_EQ(::removexattr(QFile::encodeName(path).constData(), "system.posix_acl_access"), 0);
        EXPECT_EQ(failureOf([&] { s.save(path, false); }), QString());
        EXPECT_EQ(attribute(path, "user.origem"), QByteArray("<none>"));
        EXPECT_EQ(attribute(path, "system.posix_acl_access"), QByteArray("<none>"));
    }

    // A folder with a default ACL: a new file saved there gets the same
    // ACL and permissions as a file any program creates there, and a file
    // that had none gets none from the folder.
    QTemporaryDir dir;
    const QByteArray inherited = aclBytes({{kUserObj, 7, 0xFFFFFFFF},
                                           {kUser, 6, 4321},
                                           {kGroupObj, 5, 0xFFFFFFFF},
                                           {kMask, 7, 0xFFFFFFFF},
                                           {kOther, 4, 0xFFFFFFFF}});
    ASSERT_TRUE(setAttribute(dir.path(), "system.posix_acl_default", inherited));
    const QString plain = dir.filePath(QStringLiteral("comum.txt"));
    const int fd = ::open(QFile::encodeName(plain).constData(), O_CREAT | O_WRONLY, 0666);
    ASSERT_GE(fd, 0);
    ::close(fd);
    const QString saved = dir.filePath(QStringLiteral("DADOS.BIN"));
    ASSERT_EQ(SafeSave::write(saved, "novo"), QString());
    EXPECT_EQ(attribute(saved, "system.posix_acl_access"), attribute(plain, "system.posix_acl_access"));
    EXPECT_NE(attribute(saved, "system.posix_acl_access"), QByteArray("<none>"));
    EXPECT_EQ(modeAndOwner(saved), modeAndOwner(plain));
    ASSERT_EQ(::removexattr(QFile::encodeName(saved).constData(), "system.posix_acl_access"), 0);
    setMode(saved, 0640);
    ASSERT_EQ(SafeSave::write(saved, "de novo"), QString());
    EXPECT_EQ(attribute(saved, "system.posix_acl_access"), QByteArray("<none>"));
    EXPECT_EQ(modeAndOwner(saved).left(4), QStringLiteral("0640"));
}

// Under a file-size limit (ulimit -f) the system ends a process that writes
// past it, unless the process ignores the signal it sends: each saver says
// "excede o tamanho permitido" instead, and the process goes on. Tried in a
// child process whose signal is as a program starts with it.
TEST(SafeSave, AFileSizeLimitIsSaidNotFatal)
{
    for (const Saver& s : kSavers) {
        SCOPED_TRACE(s.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QLatin1String(s.file));
        s.save(path, false);
        const QByteArray good = bytesOf(path);
        const ChildSaid child = childSays([&] {
            std::signal(SIGXFSZ, SIG_DFL);
            rlimit lower {};
            getrlimit(RLIMIT_FSIZE, &lower);
            lower.rlim_cur = static_cast<rlim_t>(good.size()) + 1000;
            setrlimit(RLIMIT_FSIZE, &lower);
            return failureOf([&] { s.save(path, true); }).toUtf8();
        });
        const int status = child.status;
        const QString said = child.text;
        EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
        EXPECT_EQ(said,
                  QStringLiteral("Não foi possível gravar o arquivo \"%1\": o arquivo excede o tamanho permitido. O "
                                 "arquivo anterior foi mantido.")
                      .arg(QLatin1String(s.file)));
        EXPECT_EQ(bytesOf(path), good);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QLatin1String(s.file)});
    }
}

// A file is replaced by renaming a new one over it: its folder must take a
// new name, whether or not the file itself may be written. A writable file
// in a folder marked read-only (or one the user may not write) is refused
// before anything is written, by the check before a run as by the save,
// and the message names the folder.
TEST(SafeSave, AWritableFileInAFolderThatCannotBeWrittenIsRefusedNamingTheFolder)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("dados"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/TCEPBPARAM.INI");
    writeFile(path, "[PCEPB]\r\n");
    setMode(path, 0666);
    const QString fresh = folder + QStringLiteral("/NOVO.INI");
    setMode(folder, 0555);
    const QString why = QStringLiteral("a pasta \"%1\" está marcada como somente leitura (retire essa marca para gravar nela)")
                            .arg(folder);
    EXPECT_EQ(SafeSave::refusal(path),
              QStringLiteral("Não foi possível gravar o arquivo \"TCEPBPARAM.INI\": %1. O arquivo anterior foi mantido.").arg(why));
    EXPECT_EQ(SafeSave::refusal(fresh), QStringLiteral("Não foi possível gravar o arquivo \"NOVO.INI\": %1.").arg(why));
    for (const Saver& s : kSavers) {
        SCOPED_TRACE(s.name);
        const QString failure = failureOf([&] { s.save(folder + QLatin1Char('/') + QLatin1String(s.file), false); });
        EXPECT_TRUE(failure.contains(why)) << failure.toStdString();
    }
    SafeSave::Temporary temp(path);
    EXPECT_FALSE(temp.create());
    EXPECT_TRUE(temp.refused());
    EXPECT_TRUE(temp.replacesAFile());
    EXPECT_EQ(temp.problem(), why);
    EXPECT_EQ(bytesOf(path), QByteArray("[PCEPB]\r\n"));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("TCEPBPARAM.INI")});

    // A folder with write permission, but not for this user: the
    // administrator may write anything, so a user without it is tried in a
    // child process that becomes one.
    setMode(folder, 0755);
    setMode(dir.path(), 0755);
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the administrator can become another user";
    const ChildSaid child = childSays([&] {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(1);
        return (SafeSave::refusal(path) + QLatin1Char('|') + SafeSave::write(fresh, "x")).toUtf8();
    });
    const int status = child.status;
    const QString said = child.text;
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const QString denied = QStringLiteral("sem permissão de gravação na pasta \"%1\"").arg(folder);
    EXPECT_EQ(said,
              QStringLiteral("Não foi possível gravar o arquivo \"TCEPBPARAM.INI\": %1. O arquivo anterior foi mantido.|"
                             "Não foi possível gravar o arquivo \"NOVO.INI\": %1.")
                  .arg(denied));
    EXPECT_EQ(bytesOf(path), QByteArray("[PCEPB]\r\n"));
}

namespace {

// A user of the system that is not the administrator: a forked child
// becomes it, with the extra groups given, and says what `body` returns.
ChildSaid asUser(uid_t uid, std::initializer_list<gid_t> groups, const std::function<QByteArray()>& body)
{
    return childSays([&] {
        const std::vector<gid_t> list(groups);
        if (::setgroups(list.size(), list.data()) != 0 || ::setgid(uid) != 0 || ::setuid(uid) != 0)
            ::_exit(1);
        return body();
    });
}

// Sets the process's mask for as long as it lives.
class Umask {
public:
    explicit Umask(mode_t mask) : m_old(::umask(mask)) {}
    ~Umask() { ::umask(m_old); }
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;

private:
    mode_t m_old;
};

} // namespace

// Every folder on the way is held to the rule of the name's own link: a
// link there is followed only when it is the saver's own, the
// administrator's or the owner's of the folder it is in. Another member's
// link in a shared folder, leading to a folder that is not the saver's to
// fill, is refused naming it, by the check before a run, by each saver and
// by the file the court's files are written through, and nothing is made
// where it leads. Tried by a user who is not the administrator (a child
// process becomes one), so that each owner is another.
TEST(SafeSave, EveryLinkOnTheWayIsHeldToTheSameRule)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the administrator can make another user's link and become another user";
    const uid_t saver = 4323, member = 4321, owner = 4322;
    const gid_t group = 4320;
    struct Case {
        const char* name;
        uid_t linkOwner;
        bool absolute;
        bool followed;
    };
    const Case cases[] = {
        {"saver's own link", saver, false, true},
        {"administrator's link", 0, true, true},
        {"shared folder owner's link", owner, false, true},
        {"another member's link", member, false, false},
        {"another member's absolute link", member, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        setMode(dir.path(), 0755);
        const QString shared = dir.filePath(QStringLiteral("compartilhada"));
        const QString target = dir.filePath(QStringLiteral("alvo"));
        ASSERT_TRUE(QDir().mkpath(shared) && QDir().mkpath(target));
        ASSERT_EQ(::chown(QFile::encodeName(shared).constData(), owner, group), 0);
        setMode(shared, 02770);
        // A folder the saver could write: only the rule keeps the files out.
        ASSERT_EQ(::chown(QFile::encodeName(target).constData(), member, member), 0);
        setMode(target, 0777);
        const QString link = shared + QStringLiteral("/saida");
        ASSERT_TRUE(QFile::link(c.absolute ? target : QStringLiteral("../alvo"), link));
        ASSERT_EQ(::lchown(QFile::encodeName(link).constData(), c.linkOwner, group), 0);

        const ChildSaid child = asUser(saver, {group}, [&] {
            QStringList said;
            said << SafeSave::refusal(link + QStringLiteral("/Empenhos.txt"));
            for (const Saver& s : kSavers)
                said << failureOf([&] { s.save(link + QLatin1Char('/') + QLatin1String(s.file), false); });
            SafeSave::Temporary temp(link + QStringLiteral("/Pagamentos.txt"));
            said << (temp.create() ? QString() : temp.problem());
            return said.join(QLatin1Char('|')).toUtf8();
        });
        ASSERT_TRUE(WIFEXITED(child.status) && WEXITSTATUS(child.status) == 0);
        const QStringList said = child.text.split(QLatin1Char('|'));
        ASSERT_EQ(said.size(), 2 + static_cast<qsizetype>(std::size(kSavers)));
        const QString why = QStringLiteral("o atalho (link) \"%1\" é de outro usuário (uid 4321) e não é seguido").arg(link);
        if (c.followed) {
            EXPECT_EQ(said, QStringList(said.size(), QString()));
            for (const Saver& s : kSavers)
                EXPECT_FALSE(bytesOf(target + QLatin1Char('/') + QLatin1String(s.file)).isEmpty()) << s.name;
        } else {
            EXPECT_EQ(said.first(), QStringLiteral("Não foi possível gravar o arquivo \"Empenhos.txt\": %1.").arg(why));
            for (int i = 0; i < static_cast<int>(std::size(kSavers)); ++i)
                EXPECT_TRUE(said.at(i + 1).contains(why)) << kSavers[i].name << ": " << said.at(i + 1).toStdString();
            EXPECT_EQ(said.last(), why);
            EXPECT_EQ(QDir(target).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                      QStringList());
        }
        EXPECT_TRUE(isLink(link));
    }
}

// A link or a file put under the name while the save runs (by a member of
// the shared folder, between the check and the rename) is replaced, and
// gives the new file nothing: it gets the permissions any new file gets,
// never the 0666 of the file the link leads to nor another user's set-id
// bits, and that user cannot write into it. The saver's own file keeps its
// permissions and group, its set-id bits aside.
TEST(SafeSave, WhatIsPutUnderTheNameDuringASaveGivesTheNewFileNothing)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the administrator can make another user's file and become another user";
    const Umask mask(022);
    const uid_t member = 4321;
    const gid_t group = 4320;
    struct Case {
        const char* name;
        std::function<void(const QString& path, const QString& elsewhere)> put;
        QString attributes;  // the new file's
    };
    const Case cases[] = {
        {"another user's link to a file anyone may write",
         [&](const QString& path, const QString& elsewhere) {
             ASSERT_TRUE(QFile::link(elsewhere, path));
             ASSERT_EQ(::lchown(QFile::encodeName(path).constData(), member, member), 0);
         },
         QStringLiteral("0644 0:4320")},
        {"another user's file, set-id and open to all",
         [&](const QString& path, const QString&) {
             writeFile(path, "do outro");
             ASSERT_EQ(::chown(QFile::encodeName(path).constData(), member, member), 0);
             setMode(path, 06777);
         },
         QStringLiteral("0644 0:4320")},
        {"the saver's own set-id file of another group",
         [&](const QString& path, const QString&) {
             writeFile(path, "meu");
             ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 0, 4322), 0);
             setMode(path, 06770);
         },
         QStringLiteral("0770 0:4322")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        setMode(dir.path(), 0755);
        const QString shared = dir.filePath(QStringLiteral("compartilhada"));
        ASSERT_TRUE(QDir().mkpath(shared));
        ASSERT_EQ(::chown(QFile::encodeName(shared).constData(), 4322, group), 0);
        setMode(shared, 02770);
        const QString elsewhere = dir.filePath(QStringLiteral("aberto.txt"));
        writeFile(elsewhere, "do outro");
        ASSERT_EQ(::chown(QFile::encodeName(elsewhere).constData(), member, member), 0);
        setMode(elsewhere, 0666);
        const QString path = shared + QStringLiteral("/Empenhos.txt");
        writeFile(path, "anterior");
        setMode(path, 0640);

        SafeSave::Temporary temp(path);
        ASSERT_TRUE(temp.create());
        temp.write("novo");
        ASSERT_TRUE(QFile::remove(path));
        c.put(path, elsewhere);
        ASSERT_TRUE(temp.putInPlace()) << temp.problem().toStdString();

        EXPECT_FALSE(isLink(path));
        EXPECT_EQ(bytesOf(path), QByteArray("novo"));
        EXPECT_EQ(modeAndOwner(path), c.attributes);
        EXPECT_EQ(bytesOf(elsewhere), QByteArray("do outro"));
        EXPECT_EQ(modeAndOwner(elsewhere), QStringLiteral("0666 4321:4321"));
        const ChildSaid child = asUser(member, {group}, [&] {
            const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY);
            return QByteArray(fd >= 0 ? "escreveu" : std::strerror(errno));
        });
        ASSERT_TRUE(WIFEXITED(child.status) && WEXITSTATUS(child.status) == 0);
        EXPECT_EQ(child.text, QString::fromLatin1(std::strerror(EACCES)));
        EXPECT_EQ(QDir(shared).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"Empenhos.txt"});
    }
}
