/*
 * Works out the account for connecting to a database: built-in values first, then the settings
 * file, then the environment, each later source replacing the earlier ones. paramsFor() joins the
 * result with a database into the parameters of a connection.
 */
#include "platform/db/DatabaseSettings.h"

#include "platform/ini/IniFile.h"

#include <QStandardPaths>
#include <cstdlib>

namespace {
QString env(const char* name)
{
    const char* v = std::getenv(name);
    return v ? QString::fromLocal8Bit(v) : QString();
}
} // namespace

QString DatabaseSettings::settingsFilePath()
{
    // An empty variable counts as not set, so the usual path applies.
    const QString override = env("ZOBE_SETTINGS");
    if (!override.isEmpty())
        return override;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/zobetcepb/zobetcepb.ini");
}

DatabaseSettings DatabaseSettings::load()
{
    // The host suite's own account, as it ships.
    DatabaseSettings s{QStringLiteral("QCOYITW4"), QStringLiteral("mulv"), QStringLiteral("RoleName")};
    IniFile ini(settingsFilePath());
    s.user = ini.readString(QStringLiteral("Database"), QStringLiteral("User"), s.user);
    s.password = ini.readString(QStringLiteral("Database"), QStringLiteral("Password"), s.password);
    s.role = ini.readString(QStringLiteral("Database"), QStringLiteral("Role"), s.role);
    // An empty user variable is ignored, while the password and role variables count as soon as
    // they exist, so setting one to nothing clears the value.
    if (!env("ZOBE_DB_USER").isEmpty())
        s.user = env("ZOBE_DB_USER");
    if (std::getenv("ZOBE_DB_PASSWORD"))
        s.password = env("ZOBE_DB_PASSWORD");
    if (std::getenv("ZOBE_DB_ROLE"))
        s.role = env("ZOBE_DB_ROLE");
    return s;
}

ConnectionParams DatabaseSettings::paramsFor(const QString& database) const
{
    return ConnectionParams{database, user, password, role};
}
