#include "telemetry/AnalyticsSettings.h"

#include "platform/db/DatabaseSettings.h"
#include "platform/ini/IniFile.h"

QString AnalyticsSettings::defaultMeasurementId()
{
    return QStringLiteral("K4TNWD83PX");
}

QString AnalyticsSettings::defaultEndpoint()
{
    return QStringLiteral("https://www.google-analytics.com/g/collect");
}

AnalyticsSettings AnalyticsSettings::load()
{
    AnalyticsSettings s;
    IniFile ini(DatabaseSettings::settingsFilePath());
    const QString section = QStringLiteral("Analytics");
    const QString enabled = ini.readString(section, QStringLiteral("Enabled")).trimmed().toUpper();
    s.enabled = !(enabled == u"N" || enabled == u"NAO" || enabled == u"NÃO" || enabled == u"0" || enabled == u"FALSE"
                  || enabled == u"NO");
    s.measurementId = ini.readString(section, QStringLiteral("MeasurementId"), defaultMeasurementId()).trimmed();
    s.endpoint = ini.readString(section, QStringLiteral("Endpoint"), defaultEndpoint()).trimmed();
    s.userId = ini.readString(section, QStringLiteral("UserId")).trimmed();
    return s;
}

QString AnalyticsSettings::propertyId() const
{
    if (measurementId.isEmpty() || measurementId.startsWith(QStringLiteral("G-"), Qt::CaseInsensitive))
        return measurementId;
    return QStringLiteral("G-") + measurementId;
}
