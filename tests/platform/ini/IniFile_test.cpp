#include "platform/ini/IniFile.h"
#include "platform/services/Errors.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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
