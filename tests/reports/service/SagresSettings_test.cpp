// The numbers of [Sagres] are read wide and kept within their range: a value
// out of it (or not a number) is refused, with a message naming the key,
// before any listing runs; never wrapped around into a tiny time-out.

#include "platform/ini/IniFile.h"
#include "platform/services/Errors.h"
#include "reports/SagresServiceSettings.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A settings file of the test's own, and no address from the environment,
// while it lives.
struct OwnSettingsFile {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("zobetcepb.ini"));
    const QByteArray previous = qgetenv("ZOBE_SETTINGS");
    const QByteArray previousUrl = qgetenv("ZOBE_SAGRES_URL");
    OwnSettingsFile()
    {
        qputenv("ZOBE_SETTINGS", file.toLocal8Bit());
        qunsetenv("ZOBE_SAGRES_URL");
    }
    ~OwnSettingsFile()
    {
        qputenv("ZOBE_SETTINGS", previous);
        if (!previousUrl.isEmpty())
            qputenv("ZOBE_SAGRES_URL", previousUrl);
    }
};

} // namespace

TEST(SagresSettings, NumbersOutOfRangeAreRefusedNamingTheKey)
{
    const OwnSettingsFile settings;
    const QString& file = settings.file;
    struct Case {
        const char* key;
        const char* value;
        bool taken;
        int timeoutMs;
        qint64 maxBytes;
    };
    const Case cases[] = {
        {"TimeoutSeconds", "90", true, 90000, 32LL << 20},
        {"TimeoutSeconds", "86400", true, 86400000, 32LL << 20},
        {"TimeoutSeconds", "2147484", false, 60000, 32LL << 20},      // * 1000 passes an int
        {"TimeoutSeconds", "99999999999999", false, 60000, 32LL << 20},
        {"TimeoutSeconds", "0", false, 60000, 32LL << 20},
        {"TimeoutSeconds", "-5", false, 60000, 32LL << 20},
        {"TimeoutSeconds", "sessenta", false, 60000, 32LL << 20},
        {"MaxAnswerMB", "64", true, 60000, 64LL << 20},
        {"MaxAnswerMB", "9007199254740993", false, 60000, 32LL << 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.value);
        QFile::remove(file);
        IniFile(file).writeString(QStringLiteral("Sagres"), QString::fromUtf8(c.key), QString::fromUtf8(c.value));
        const SagresServiceSettings s = SagresServiceSettings::load();
        EXPECT_EQ(s.timeoutMs, c.timeoutMs);
        EXPECT_EQ(s.maxAnswerBytes, c.maxBytes);
        if (c.taken) {
            EXPECT_NO_THROW(s.checkedBase());
        } else {
            try {
                s.checkedBase();
                ADD_FAILURE() << "a listing would run on a setting that was not taken";
            } catch (const AppError& e) {
                EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.key))) << e.message().toStdString();
                EXPECT_TRUE(e.message().contains(QStringLiteral("[Sagres]"))) << e.message().toStdString();
            }
        }
    }
}

// Several values refused at once are all named in one message, the address
// with them, so that one correction of the file is enough; a value of
// megabytes is quoted short.
TEST(SagresSettings, EveryRefusedKeyIsNamedAndValuesAreQuotedShort)
{
    const OwnSettingsFile settings;
    IniFile ini(settings.file);
    ini.writeString(QStringLiteral("Sagres"), QStringLiteral("TimeoutSeconds"), QStringLiteral("0"));
    ini.writeString(QStringLiteral("Sagres"), QStringLiteral("MaxAnswerMB"), QString(1 << 20, u'9'));
    ini.writeString(QStringLiteral("Sagres"), QStringLiteral("BaseUrl"), QStringLiteral("ftp://") + QString(1 << 20, u'x'));
    QString message;
    try {
        SagresServiceSettings::load().checkedBase();
    } catch (const AppError& e) {
        message = e.message();
    }
    for (const char* key : {"TimeoutSeconds", "MaxAnswerMB", "BaseUrl"})
        EXPECT_TRUE(message.contains(QLatin1String(key))) << key << ": " << message.left(400).toStdString();
    EXPECT_LT(message.size(), 1000) << message.left(400).toStdString();
    EXPECT_EQ(message.count(u'\r'), 2) << message.left(400).toStdString();
}
