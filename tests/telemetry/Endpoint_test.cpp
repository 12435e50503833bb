// The usage-statistics endpoint must be secure: https, or http on this
// machine only. Another address is refused, switches the client off and
// says why.

#include "platform/ini/IniFile.h"
#include "telemetry/AnalyticsSettings.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(UsageEndpoint, HttpsOrThisMachineOnly)
{
    struct Case {
        const char* endpoint;
        bool taken;
    };
    const Case cases[] = {
        {"https://www.google-analytics.com/g/collect", true},
        {"https://coletor.exemplo.gov.br:8443/g/collect", true},
        {"http://127.0.0.1:8080/g/collect", true},
        {"http://127.8.0.1/g/collect", true},
        {"http://localhost:8080/g/collect", true},
        {"http://[::1]:8080/g/collect", true},
        {"http://www.google-analytics.com/g/collect", false},
        {"http://192.168.0.10/g/collect", false},
        {"http://127.0.0.1.exemplo.com/g/collect", false},
        {"ftp://127.0.0.1/g/collect", false},
        {"https://usuario:senha@coletor.exemplo.gov.br/g", false},
        {"coletor", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.endpoint);
        const QString why = AnalyticsSettings::endpointRefusal(QString::fromUtf8(c.endpoint));
        EXPECT_EQ(why.isEmpty(), c.taken) << why.toStdString();
        if (!c.taken) {
            EXPECT_TRUE(why.contains(QStringLiteral("https://"))) << why.toStdString();
            EXPECT_FALSE(why.contains(QStringLiteral("senha"))) << "the address is shown without its password";
        }
    }

    // Read from the settings: a refused endpoint turns the client off.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("zobetcepb.ini"));
    const QByteArray previous = qgetenv("ZOBE_SETTINGS");
    qputenv("ZOBE_SETTINGS", file.toLocal8Bit());
    IniFile(file).writeString(QStringLiteral("Analytics"), QStringLiteral("Endpoint"),
                              QStringLiteral("http://coletor.exemplo.com/g/collect"));
    AnalyticsSettings s = AnalyticsSettings::load();
    EXPECT_FALSE(s.enabled);
    EXPECT_TRUE(s.refused.contains(QStringLiteral("Endpoint"))) << s.refused.toStdString();
    IniFile(file).writeString(QStringLiteral("Analytics"), QStringLiteral("Endpoint"),
                              QStringLiteral("http://127.0.0.1:9/g/collect"));
    s = AnalyticsSettings::load();
    EXPECT_TRUE(s.enabled);
    EXPECT_TRUE(s.refused.isEmpty());
    qputenv("ZOBE_SETTINGS", previous);
}
