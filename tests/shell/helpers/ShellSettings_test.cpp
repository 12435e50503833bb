#include "platform/ini/IniFile.h"
#include "shell/ShellSettings.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The design-mode query file of the accounting-entries writer comes from the
// settings, with a file beside the user's own settings file when none is
// set: never a fixed name in the shared temporary folder, where another
// user could have put a link first.
TEST(ShellSettings, DesignSqlFileFromTheSettings)
{
    QTemporaryDir dir;
    const QByteArray old = qgetenv("ZOBE_SETTINGS");
    const QString settings = dir.path() + "/zobetcepb.ini";
    qputenv("ZOBE_SETTINGS", settings.toLocal8Bit());
    EXPECT_EQ(ShellSettings::designSqlFile(), QDir(dir.path()).filePath("SQL_CC.TXT"));
    EXPECT_FALSE(ShellSettings::designSqlFile().startsWith(QDir::tempPath() + "/SQL_CC"));
    IniFile(settings).writeString("Shell", "DesignSqlFile", dir.path() + "/consulta.sql");
    EXPECT_EQ(ShellSettings::designSqlFile(), dir.path() + "/consulta.sql");
    qputenv("ZOBE_SETTINGS", old);
}
