#pragma once

#include "platform/db/Connection.h"

#include <QString>

// The database account the program connects with. The host suite uses one
// fixed account for every workstation; its values are defaults here and can
// be changed in the program's own settings file (section [Database], keys
// User, Password, Role) or by the ZOBE_DB_USER, ZOBE_DB_PASSWORD and
// ZOBE_DB_ROLE environment variables. The password is never logged or shown.
struct DatabaseSettings {
    QString user;
    QString password;
    QString role;

    static DatabaseSettings load();
    // The settings file read by load(), in the user's configuration folder.
    static QString settingsFilePath();
    ConnectionParams paramsFor(const QString& database) const;
};
