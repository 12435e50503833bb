#include "shell/ShellSettings.h"

#include "platform/db/DatabaseSettings.h"
#include "platform/ini/IniFile.h"

#include <QDir>
#include <QFileInfo>

#include <cstdlib>

namespace ShellSettings {

namespace {
QString read(const QString& key)
{
    IniFile ini(DatabaseSettings::settingsFilePath());
    return ini.readString(QStringLiteral("Shell"), key).trimmed();
}
} // namespace

QString makerDomain()
{
    return read(QStringLiteral("MakerDomain"));
}

QString mgLegacyFundClient()
{
    return read(QStringLiteral("MgLegacyFundClient"));
}

QString designSqlFile()
{
    const QString f = read(QStringLiteral("DesignSqlFile"));
    // Never a fixed name in the shared temporary folder, where another user
    // of the machine could have put a link first: the user's own folder.
    return f.isEmpty() ? QFileInfo(DatabaseSettings::settingsFilePath()).absoluteDir().filePath(QStringLiteral("SQL_CC.TXT"))
                       : f;
}

bool userInMakerDomain()
{
    const QString maker = makerDomain().toUpper();
    if (maker.isEmpty())
        return false;
    const char* v = std::getenv("USERDOMAIN");
    const QString domain = v ? QString::fromLocal8Bit(v).trimmed().toUpper() : QString();
    return domain == maker;
}

} // namespace ShellSettings
