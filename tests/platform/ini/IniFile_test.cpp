#include "platform/ini/IniFile.h"
#include "platform/services/Errors.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <stdexcept>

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
