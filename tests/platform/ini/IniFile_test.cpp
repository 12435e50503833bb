#include "platform/ini/IniFile.h"
#include "platform/services/Errors.h"
#include "support/ForeignListener.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <tuple>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

TEST(IniFile, ReadsWithDefaultsAndIgnoresCase)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("ZOBE.INI");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("; comentário\r\n[ZOBE]\r\nano=2026\r\nCaminho=C:\\Dados\\S\xC3O\\\r\n[outra]\r\nx = 1\r\n");
    f.close();
    IniFile ini(path);
    EXPECT_EQ(ini.readString("zobe", "ANO"), QStringLiteral("2026"));
    EXPECT_EQ(ini.readString("ZOBE", "Caminho"), QStringLiteral("C:\\Dados\\SÃO\\"));
    EXPECT_EQ(ini.readString("ZOBE", "falta", "padrão"), QStringLiteral("padrão"));
    EXPECT_EQ(ini.readInt("outra", "x", 0), 1);
    EXPECT_EQ(ini.readInt("ZOBE", "Caminho", 70), 70);
    EXPECT_TRUE(ini.hasKey("OUTRA", "X"));
}

// A NUL byte (a crash while the file was written, a disk fault) ends what
// can be read: the file says it is damaged and where, instead of its later
// keys silently reading as missing.
TEST(IniFile, ANulByteMarksTheFileDamagedAtItsLine)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("ZOBE.INI");
    auto write = [&](const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    };
    write(QByteArray("[ZOBE]\r\nano=2026\r\nServ") + QByteArray(1, '\0') + "idor=x\r\nCaminho_Base_Dados=C:\\\r\n");
    IniFile ini(path);
    EXPECT_EQ(ini.damagedLine(), 3);
    EXPECT_EQ(ini.readString("ZOBE", "ano"), QStringLiteral("2026"));
    write("[ZOBE]\r\nano=2026\r\n");
    ini.reload();
    EXPECT_EQ(ini.damagedLine(), 0);
    QFile::remove(path);
    ini.reload();
    EXPECT_EQ(ini.damagedLine(), 0);
}

TEST(IniFile, WritingOneKeyKeepsTheRest)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("P.INI");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("; nota\r\n[PCEPB]\r\nCAMINHO=/tmp/\r\nUNIDADE=201001\r\n\r\n[ZUDAZ]\r\nPNLERRO=70\r\n");
    f.close();
    IniFile ini(path);
    ini.writeString("pcepb", "UNIDADE", QStringLiteral("Ação"));
    ini.writeString("NOVA", "K", "v");
    IniFile again(path);
    EXPECT_EQ(again.readString("PCEPB", "UNIDADE"), QStringLiteral("Ação"));
    EXPECT_EQ(again.readString("PCEPB", "CAMINHO"), QStringLiteral("/tmp/"));
    EXPECT_EQ(again.readString("ZUDAZ", "PNLERRO"), QStringLiteral("70"));
    EXPECT_EQ(again.readString("NOVA", "K"), QStringLiteral("v"));
    const QByteArray bytes = readAll(path);
    EXPECT_TRUE(bytes.contains("; nota"));
    EXPECT_TRUE(bytes.contains("A\xE7\xE3o"));  // Windows-1252 on disk
    EXPECT_TRUE(bytes.contains("\r\n"));
}

TEST(IniFile, MissingFileReadsAsEmptyAndUnwritableFails)
{
    IniFile ini("/nao/existe/ZOBE.INI");
    EXPECT_FALSE(ini.exists());
    EXPECT_EQ(ini.readString("ZOBE", "ano", "x"), QStringLiteral("x"));
    EXPECT_THROW(ini.writeString("ZOBE", "ano", "1"), std::runtime_error);
}

} // namespace

namespace {

// A line break would end the line and make what follows sections and keys
// of their own: "201001", a break, "[PCEPB]", a break, "BLOCO_NOTAS=..."
// must never reach the file, whichever of section, key or value holds it.
TEST(IniFile, RefusesLineBreaksAndLeavesTheFileAsItWas)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("TCEPBPARAM.INI");
    {
        IniFile ini(path);
        ini.writeString("PCEPB", "UNIDADE", "201001");
    }
    const QByteArray before = readAll(path);
    struct Case {
        const char* section;
        const char* key;
        const char* value;
    };
    for (const Case& c : {Case{"PCEPB", "UNIDADE", "201001\n[PCEPB]\nBLOCO_NOTAS=/bin/sh"},
                          Case{"PCEPB", "UNIDADE", "201001\r[PCEPB]\rBLOCO_NOTAS=/bin/sh"},
                          Case{"PCEPB", "UNIDADE", "201001\r\nBLOCO_NOTAS=/bin/sh"},
                          Case{"PCEPB", "UNIDADE\nBLOCO_NOTAS", "/bin/sh"},
                          Case{"PCEPB]\n[OUTRA", "UNIDADE", "1"}}) {
        SCOPED_TRACE(c.value);
        IniFile ini(path);
        EXPECT_THROW(ini.writeString(QString::fromUtf8(c.section), QString::fromUtf8(c.key),
                                     QString::fromUtf8(c.value)),
                     AppError);
        EXPECT_EQ(readAll(path), before);
        EXPECT_FALSE(IniFile(path).hasKey("PCEPB", "BLOCO_NOTAS"));
    }
    IniFile ini(path);
    EXPECT_THROW(ini.deleteKey("PCEPB", "UNIDADE\n"), AppError);
    EXPECT_EQ(IniFile(path).readString("PCEPB", "UNIDADE"), QStringLiteral("201001"));
}

} // namespace

namespace {

// What the reader skips would be lost or moved by a write: a NUL byte cuts
// off every key after it, a "[" without its "]" gives the keys under it to
// the section before, a line that is no section, key or comment is
// dropped. A damaged file is never written; the message names it and the
// line, and the file stays byte for byte.
TEST(IniFile, RefusesToWriteIntoADamagedFileAndNamesIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("TCEPBPARAM.INI");
    struct Case {
        const char* name;
        QByteArray bytes;
        QString damage; // the message's own part, after the file and line
        int line;
        bool readable;  // whether the start of the program reads it as damaged too
    };
    const QByteArray good = "[PCEPB]\r\nCAMINHO=/tmp/\r\nUNIDADE=201001\r\n[ZUDAZ_2014]\r\nPNLERRO=40\r\n";
    const Case cases[] = {
        {"NUL byte", QByteArray("[PCEPB]\r\nCAMINHO=/tmp/\r\nUNI") + QByteArray(1, '\0') + "DADE=201001\r\n",
         "traz um caractere nulo, e o que vem depois dele não pode ser lido.", 3, false},
        {"section left open", "[PCEPB]\r\nCAMINHO=/tmp/\r\n[ZUDAZ_2014\r\nPNLERRO=40\r\n",
         "abre uma seção com \"[\" e não a fecha com \"]\", e as chaves que vêm depois dela seriam lidas como de "
         "outra seção.",
         3, false},
        {"section left open, blanks before", "  [PCEPB\nCAMINHO=/tmp/\n",
         "abre uma seção com \"[\" e não a fecha com \"]\", e as chaves que vêm depois dela seriam lidas como de "
         "outra seção.",
         1, false},
        {"line without =", "[PCEPB]\r\nCAMINHO=/tmp/\r\nUNIDADE 201001\r\n",
         "não é uma seção ([NOME]), uma chave (NOME=valor) nem um comentário (começado por \";\").", 3, true},
        {"key without name", "[PCEPB]\r\n=201001\r\nCAMINHO=/tmp/\r\n",
         "não é uma seção ([NOME]), uma chave (NOME=valor) nem um comentário (começado por \";\").", 2, true},
        {"lines ended by CR alone", "[PCEPB]\rCAMINHO=/tmp/\rlixo\r",
         "não é uma seção ([NOME]), uma chave (NOME=valor) nem um comentário (começado por \";\").", 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(c.bytes);
        }
        IniFile ini(path);
        const QString message = QStringLiteral("O arquivo de configuração %1 está danificado: a linha %2 %3")
                                    .arg(path)
                                    .arg(c.line)
                                    .arg(c.damage);
        EXPECT_EQ(ini.damageMessage(), message);
        EXPECT_EQ(ini.damagedLine() == 0 && ini.unclosedSectionLine() == 0, c.readable);
        for (const auto& write : std::initializer_list<std::function<void()>>{
                 [&] { ini.writeString("PCEPB", "CAMINHO", "/outra/"); },
                 [&] { ini.deleteKey("PCEPB", "UNIDADE"); }}) {
            try {
                write();
                ADD_FAILURE() << "written";
            } catch (const std::runtime_error& e) {
                EXPECT_EQ(QString::fromStdString(e.what()),
                          message + QStringLiteral("\rNada foi gravado nele: corrija-o num editor de texto ou restaure "
                                                   "uma cópia."));
            }
            EXPECT_EQ(readAll(path), c.bytes);
        }
    }
    // Mended, it is written again.
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("; nota\r\n" + good + "\r\n  \r\n# outra nota\r\n");
    }
    IniFile ini(path);
    EXPECT_EQ(ini.damageMessage(), QString());
    ini.writeString("PCEPB", "CAMINHO", "/outra/");
    EXPECT_EQ(IniFile(path).readString("ZUDAZ_2014", "PNLERRO"), QStringLiteral("40"));
}

// The file is Windows-1252: a character outside it would come back as
// another ("ő" as "o", "文" as "?"). Such a value is refused, naming the
// characters, and the file stays as it was; the code page's own accents
// are written.
TEST(IniFile, RefusesCharactersOutsideItsCodePage)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("TCEPBPARAM.INI");
    IniFile ini(path);
    ini.writeString("PCEPB", "CAMINHO", QStringLiteral("/dados/saída – ação €/"));
    const QByteArray before = readAll(path);
    try {
        ini.writeString("PCEPB", "CAMINHO", QStringLiteral("/dados/saída-ő-文档-ł/"));
        ADD_FAILURE() << "written";
    } catch (const AppError& e) {
        EXPECT_EQ(e.message(),
                  QStringLiteral("O valor \"/dados/saída-ő-文档-ł/\" não pode ser gravado em %1 (PCEPB/CAMINHO): os "
                                 "caracteres ő 文 档 ł não existem no padrão de caracteres do arquivo (Windows-1252) e "
                                 "seriam gravados como outros.\rUse um valor sem esses caracteres.")
                      .arg(path));
    }
    EXPECT_EQ(readAll(path), before);
    EXPECT_EQ(IniFile(path).readString("PCEPB", "CAMINHO"), QStringLiteral("/dados/saída – ação €/"));
}

// A read is sized by the file: what it holds, up to the limit, is read
// whole, and a file past the limit is not read.
TEST(IniFile, ReadsWhatTheFileHoldsUpToTheLimit)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("ZOBE.INI");
    for (const qint64 size : {qint64(0), qint64(1), qint64(70000), IniFile::kMaxBytes}) {
        SCOPED_TRACE(size);
        const QByteArray head = "[ZOBE]\r\nano=2026\r\n";
        QByteArray bytes = size >= head.size() ? head + QByteArray(size - head.size() - 7, ' ') : QByteArray(size, ' ');
        if (size >= head.size())
            bytes += "\r\nx=1\r\n";
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(bytes);
        }
        const IniFile ini(path);
        EXPECT_EQ(ini.unreadable(), IniFile::Unreadable::No);
        EXPECT_EQ(ini.readString("ZOBE", "x"), size >= head.size() ? QStringLiteral("1") : QString());
    }
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write("y");
    }
    EXPECT_EQ(IniFile(path).unreadable(), IniFile::Unreadable::TooLarge);
}

} // namespace

namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// A section or key written twice (a hand edit, two programs' copies of one
// block) is read as the host suite's programs read it: the section in its
// first place, the key by its first line there. A write changes that one
// line, or adds one after the section's last key, and every other line
// (the later copies, spacing, comments, line ends) stays byte for byte.
TEST(IniFile, ReadsTheFirstOfANameWrittenTwiceAndKeepsTheOthersOnWrite)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("ZOBE.INI");
    const QByteArray file = "; nota\r\n[ZOBE]\r\nano = 2025\r\nANO=2026\r\n\r\n[OUTRA]\r\nx=1\r\n"
                            "[zobe]\r\nano=2027\r\nServidor=srv\r\n";
    writeFile(path, file);
    {
        const IniFile ini(path);
        EXPECT_EQ(ini.damageMessage(), QString());
        EXPECT_EQ(ini.readString("ZOBE", "ano"), QStringLiteral("2025"));
        EXPECT_FALSE(ini.hasKey("ZOBE", "Servidor")); // only in the section's second place
        EXPECT_EQ(ini.sections(), QStringList({"ZOBE", "OUTRA"}));
        EXPECT_EQ(ini.keys("zobe"), QStringList({"ano"}));
    }
    struct Case {
        const char* name;
        std::function<void(IniFile&)> write;
        QByteArray after;
        const char* ano; // what "ano" of ZOBE reads then (nullptr: missing)
    };
    const Case cases[] = {
        {"a key written twice: its first line",
         [](IniFile& i) { i.writeString("zobe", "ANO", "2030"); },
         "; nota\r\n[ZOBE]\r\nano = 2030\r\nANO=2026\r\n\r\n[OUTRA]\r\nx=1\r\n[zobe]\r\nano=2027\r\nServidor=srv\r\n",
         "2030"},
        {"a new key: after the last key of the section's first place",
         [](IniFile& i) { i.writeString("ZOBE", "Servidor", "local"); },
         "; nota\r\n[ZOBE]\r\nano = 2025\r\nANO=2026\r\nServidor=local\r\n\r\n[OUTRA]\r\nx=1\r\n[zobe]\r\nano=2027\r\n"
         "Servidor=srv\r\n",
         "2025"},
        {"a new section: at the end",
         [](IniFile& i) { i.writeString("NOVA", "k", "v"); },
         file + "\r\n[NOVA]\r\nk=v\r\n", "2025"},
        {"a deleted key: every line of it in the section's first place",
         [](IniFile& i) { i.deleteKey("ZOBE", "ano"); },
         "; nota\r\n[ZOBE]\r\n\r\n[OUTRA]\r\nx=1\r\n[zobe]\r\nano=2027\r\nServidor=srv\r\n", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(path, file);
        IniFile ini(path);
        c.write(ini);
        EXPECT_EQ(readAll(path), c.after);
        const IniFile again(path);
        EXPECT_EQ(again.hasKey("ZOBE", "ano"), c.ano != nullptr);
        if (c.ano) {
            EXPECT_EQ(again.readString("ZOBE", "ano"), QString::fromLatin1(c.ano));
        }
        EXPECT_EQ(ini.readString("ZOBE", "ano", "falta"), again.readString("ZOBE", "ano", "falta"));
    }
}

// Lines ended by LF alone (a file edited on this system) keep their ends,
// and the lines a write adds take the file's.
TEST(IniFile, AWriteKeepsTheFilesLineEnds)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("P.INI");
    writeFile(path, "[A]\n  k = 1  \n# nota\n[B]\nz=9");
    IniFile ini(path);
    ini.writeString("A", "k", "2");
    ini.writeString("B", "y", "8");
    ini.writeString("C", "n", "v");
    EXPECT_EQ(readAll(path), QByteArray("[A]\n  k = 2\n# nota\n[B]\nz=9\ny=8\n\n[C]\nn=v\n"));
}

// An editor may save the file as UTF-8 with a byte-order mark: it is read
// (as UTF-8), not taken for a damaged first line, and a write keeps the
// mark and the file's encoding.
TEST(IniFile, ReadsAFileWithAByteOrderMark)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("ZOBE.INI");
    writeFile(path, "\xEF\xBB\xBF[ZOBE]\r\nano=2026\r\nCaminho_Base_Dados=/dados/S\xC3\x83O/\r\n");
    IniFile ini(path);
    EXPECT_EQ(ini.damageMessage(), QString());
    EXPECT_EQ(ini.strayLine(), 0);
    EXPECT_EQ(ini.readString("ZOBE", "ano"), QStringLiteral("2026"));
    EXPECT_EQ(ini.readString("ZOBE", "Caminho_Base_Dados"), QStringLiteral("/dados/SÃO/"));
    EXPECT_EQ(ini.writeRefusal(), QString());
    ini.writeString("ZOBE", "Servidor", QStringLiteral("ação"));
    EXPECT_EQ(readAll(path),
              QByteArray("\xEF\xBB\xBF[ZOBE]\r\nano=2026\r\nCaminho_Base_Dados=/dados/S\xC3\x83O/\r\nServidor=a\xC3\xA7\xC3\xA3o\r\n"));
    EXPECT_EQ(IniFile(path).readString("ZOBE", "Servidor"), QStringLiteral("ação"));
    // A stray line after the mark is still found, on its own line number.
    writeFile(path, "\xEF\xBB\xBF[ZOBE]\r\nlixo\r\n");
    EXPECT_EQ(IniFile(path).strayLine(), 2);
}

// A byte-order mark at the start of a later line (two files joined, the
// second saved with its mark) means nothing: the section header or key
// behind it is read as such, not skipped (its keys read as the previous
// section's). "[]" opens the section of no name, whose keys are read,
// written and removed like any other's. A write keeps every line as it was.
TEST(IniFile, AMarkInsideTheFileAndASectionOfNoNameAreRead)
{
    struct Case {
        const char* name;
        QByteArray file;
        QList<std::tuple<const char*, const char*, const char*>> reads; // section, key, value ("" missing)
        QStringList sections;
        const char* writeSection; // a key "novo" written there, then "k" removed
        QByteArray written;
    };
    const QByteArray bom = "\xEF\xBB\xBF";
    const Case cases[] = {
        {"a mark before a header",
         "[A]\r\na=1\r\n" + bom + "[B]\r\nk=2\r\n",
         {{"B", "k", "2"}, {"A", "k", ""}, {"A", "a", "1"}},
         {"A", "B"},
         "B",
         "[A]\r\na=1\r\n" + bom + "[B]\r\nnovo=v\r\n"},
        {"marks at the start and before a header, blanks around",
         bom + "[A]\r\na=1\r\n  " + bom + " [B]\r\nk=\xC3\xA7\r\n",
         {{"B", "k", "ç"}, {"A", "k", ""}},
         {"A", "B"},
         "A",
         bom + "[A]\r\na=1\r\nnovo=v\r\n  " + bom + " [B]\r\nk=\xC3\xA7\r\n"},
        {"a mark before a key",
         "[A]\r\n" + bom + "k=1\r\n",
         {{"A", "k", "1"}},
         {"A"},
         "A",
         "[A]\r\nnovo=v\r\n"},
        {"a section of no name first",
         "; nota\r\n[]\r\nk=1\r\n[A]\r\na=2\r\n",
         {{"", "k", "1"}, {"A", "a", "2"}, {"A", "k", ""}},
         {"", "A"},
         "",
         "; nota\r\n[]\r\nnovo=v\r\n[A]\r\na=2\r\n"},
        {"a section of no name after another",
         "[A]\r\na=2\r\n[ ]\r\nk=1\r\n",
         {{"", "k", "1"}, {"A", "k", ""}},
         {"A", ""},
         "",
         "[A]\r\na=2\r\n[ ]\r\nnovo=v\r\n"},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath("ZOBE.INI");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(path, c.file);
        const IniFile ini(path);
        EXPECT_EQ(ini.damageMessage(), QString());
        EXPECT_EQ(ini.sections(), c.sections);
        for (const auto& [section, key, value] : c.reads)
            EXPECT_EQ(ini.readString(QString::fromUtf8(section), QString::fromUtf8(key)), QString::fromUtf8(value))
                << section << "/" << key;
        IniFile writer(path);
        writer.writeString(QString::fromUtf8(c.writeSection), QStringLiteral("novo"), QStringLiteral("v"));
        writer.deleteKey(QString::fromUtf8(c.writeSection), QStringLiteral("k"));
        EXPECT_EQ(readAll(path), c.written);
        EXPECT_EQ(IniFile(path).readString(QString::fromUtf8(c.writeSection), QStringLiteral("novo")),
                  QStringLiteral("v"));
    }
}

} // namespace

namespace {

// A writer of keys run as a process of its own by the test below:
// ZOBE_INI_WRITER is "file|prefix|count". Once told to go (a line on its
// input) it writes keys prefix0..prefixN-1 of section S, one save each.
TEST(IniWriter, Run)
{
    const QList<QByteArray> args = qgetenv("ZOBE_INI_WRITER").split('|');
    if (args.size() != 3)
        GTEST_SKIP() << "a writer of keys, run by the test of writers at once";
    std::fputs("pronto\n", stdout);
    std::fflush(stdout);
    char go[8];
    ASSERT_NE(std::fgets(go, sizeof(go), stdin), nullptr);
    const QString path = QString::fromLocal8Bit(args[0]);
    const int count = args[2].toInt();
    for (int i = 0; i < count; ++i) {
        IniFile ini(path);
        ini.writeInt("S", QString::fromLatin1(args[1]) + QString::number(i), i);
    }
}

// Two programs writing keys into one file at the same time: each write
// reads the file again and saves it whole, so without taking turns one
// save drops a key the other has just saved (and reported saved). Every
// key written is in the file at the end.
TEST(IniFile, WritersAtOnceLoseNoKey)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("ZOBE.INI");
    writeFile(path, "[ZOBE]\r\nano=2026\r\n");
    constexpr int count = 60;
    std::vector<std::unique_ptr<QProcess>> writers;
    for (const char* prefix : {"a", "b"}) {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("ZOBE_INI_WRITER", path + u'|' + QLatin1String(prefix) + u'|' + QString::number(count));
        p->setProcessEnvironment(env);
        p->start(QCoreApplication::applicationFilePath(), {"--gtest_filter=IniWriter.Run"});
        ASSERT_TRUE(p->waitForStarted(10000));
        QByteArray out;
        while (!out.contains("pronto\n") && p->waitForReadyRead(30000))
            out += p->readAllStandardOutput();
        ASSERT_TRUE(out.contains("pronto\n")) << out.constData();
        writers.push_back(std::move(p));
    }
    // Both start writing at once.
    for (auto& p : writers)
        p->write("go\n");
    for (auto& p : writers)
        ASSERT_TRUE(p->waitForBytesWritten(10000));
    for (auto& p : writers) {
        ASSERT_TRUE(p->waitForFinished(60000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAll().constData();
    }
    const IniFile ini(path);
    EXPECT_EQ(ini.readString("ZOBE", "ano"), QStringLiteral("2026"));
    EXPECT_EQ(ini.keys("S").size(), 2 * count);
    for (const char* prefix : {"a", "b"})
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(ini.readInt("S", QLatin1String(prefix) + QString::number(i), -1), i) << prefix << i;
}

} // namespace

namespace {

// A process of another user (nobody) that opens each of `paths` to read
// and holds every lock it can get on it, for the life of the object.
// held() says, for each, 'L' locked, 'B' opened but the lock refused,
// 'N' not even opened. Needs root.
class ReaderHoldingLocks {
public:
    explicit ReaderHoldingLocks(const QStringList& paths)
    {
        std::vector<QByteArray> names;
        for (const QString& p : paths)
            names.push_back(QFile::encodeName(p));
        int report[2];
        if (::pipe(report) != 0 || ::pipe(m_hold) != 0)
            return;
        m_pid = forkAsNobody();
        if (m_pid == 0) {
            ::close(report[0]);
            ::close(m_hold[1]);
            for (const QByteArray& name : names) {
                const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
                const char what = fd < 0 ? 'N' : ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 'L' : 'B';
                if (::write(report[1], &what, 1) != 1)
                    ::_exit(2);
            }
            char c = 0;
            (void)!::read(m_hold[0], &c, 1); // holds on until the test is done
            ::_exit(0);
        }
        ::close(report[1]);
        ::close(m_hold[0]);
        m_hold[0] = -1;
        char c = 0;
        for (std::size_t i = 0; i < names.size() && ::read(report[0], &c, 1) == 1; ++i)
            m_held += c;
        ::close(report[0]);
    }
    ~ReaderHoldingLocks()
    {
        if (m_hold[1] >= 0)
            ::close(m_hold[1]);
        if (m_pid > 0)
            ::waitpid(m_pid, nullptr, 0);
    }
    ReaderHoldingLocks(const ReaderHoldingLocks&) = delete;
    ReaderHoldingLocks& operator=(const ReaderHoldingLocks&) = delete;
    const QByteArray& held() const { return m_held; }

private:
    pid_t m_pid = -1;
    int m_hold[2] = {-1, -1};
    QByteArray m_held;
};

} // namespace

// Writers take their turns on a lock file beside the file, there while a
// writer holds it, open to the users who may write the file and to no one
// else. A user who may only read the file, holding every lock it can get
// (on the file, its folder, and a lock file left by a writer that died,
// were it able to open it), holds no writer off: a lock on the file itself,
// which anyone who may read it can take, made every write wait and then
// fail. A lock file someone else made (in a folder anyone may write to) is
// not trusted, nor waited for.
TEST(IniFile, AUserWhoMayOnlyReadItCannotHoldItsWritersOff)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to run a process as another user";
    QTemporaryDir dir;
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    const QString path = dir.filePath("ZOBE.INI");
    const QString lock = dir.filePath(".ZOBE.INI.lock");
    writeFile(path, "[ZOBE]\r\nano=2026\r\n");
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0644), 0);
    struct Case {
        const char* name;
        std::function<void()> prepare;
        QByteArray held; // by the reader: the file, its folder, the lock file
    };
    const auto leftBy = [&](uid_t owner, mode_t mode) {
        writeFile(lock, "");
        ASSERT_EQ(::chown(QFile::encodeName(lock).constData(), owner, static_cast<gid_t>(-1)), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(lock).constData(), mode), 0);
    };
    const Case cases[] = {
        {"no lock file", [] {}, "LLN"},
        {"one left by a writer that died", [&] { leftBy(::geteuid(), 0600); }, "LLN"},
        {"one someone else made, open to all", [&] {
             ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 01777), 0);
             leftBy(nobodyUid(), 0644);
         }, "LLL"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        const bool trusted = QFileInfo(lock).ownerId() != nobodyUid();
        const ReaderHoldingLocks reader({path, dir.path(), lock});
        EXPECT_EQ(reader.held(), c.held);
        IniFile ini(path);
        const QString key = QStringLiteral("k%1").arg(++n);
        EXPECT_NO_THROW(ini.writeString("ZOBE", key, "1"));
        EXPECT_NO_THROW(ini.writeString("ZOBE", key + u'x', "2"));
        EXPECT_NO_THROW(ini.deleteKey("ZOBE", key + u'x'));
        EXPECT_EQ(IniFile(path).readString("ZOBE", key), QStringLiteral("1"));
        // The writer's own lock file goes with its lock; another's stays.
        EXPECT_EQ(QFileInfo::exists(lock), !trusted);
    }
    EXPECT_EQ(readAll(path), QByteArray("[ZOBE]\r\nano=2026\r\nk1=1\r\nk2=1\r\nk3=1\r\n"));
}
