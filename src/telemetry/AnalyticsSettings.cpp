#include "telemetry/AnalyticsSettings.h"

#include "platform/db/DatabaseSettings.h"
#include "platform/ini/IniFile.h"
#include "platform/text/Cited.h"

#include <QHostAddress>
#include <QUrl>

QString AnalyticsSettings::defaultMeasurementId()
{
    return QStringLiteral("K4TNWD83PX");
}

QString AnalyticsSettings::defaultEndpoint()
{
    return QStringLiteral("https://www.google-analytics.com/g/collect");
}

QString AnalyticsSettings::endpointRefusal(const QString& endpoint)
{
    const QUrl url(endpoint, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    const QString host = url.host();
    const bool loopback = host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0
                          || (!QHostAddress(host).isNull() && QHostAddress(host).isLoopback());
    if (url.isValid() && !host.isEmpty() && url.userInfo().isEmpty()
        && (scheme == u"https" || (scheme == u"http" && loopback)))
        return QString();
    return QStringLiteral("O endereço \"%1\" da chave Endpoint da seção [Analytics] nas configurações não foi "
                          "aceito: ele precisa usar https:// (http:// só para um endereço desta máquina, "
                          "127.0.0.1). As estatísticas de uso não serão enviadas.")
        .arg(cited(url.isValid() ? url.toDisplayString(QUrl::RemoveUserInfo) : endpoint));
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
    s.refused = endpointRefusal(s.endpoint);
    if (!s.refused.isEmpty())
        s.enabled = false;   // nothing goes to an address not taken
    s.userId = ini.readString(section, QStringLiteral("UserId")).trimmed();
    return s;
}

QString AnalyticsSettings::propertyId() const
{
    if (measurementId.isEmpty() || measurementId.startsWith(QStringLiteral("G-"), Qt::CaseInsensitive))
        return measurementId;
    return QStringLiteral("G-") + measurementId;
}
