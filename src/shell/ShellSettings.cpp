#include "shell/ShellSettings.h"

#include "platform/db/DatabaseSettings.h"
#include "platform/ini/IniFile.h"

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
