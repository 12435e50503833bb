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
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>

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
