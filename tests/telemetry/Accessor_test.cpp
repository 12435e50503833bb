/*
 * Tests how the shared analytics client is set up from the settings file, the client register and
 * the logged-in user. The fixture builds an exercise on disk and a data module over it, and each
 * test then puts a ScopedSettings in place before asking for the client. The client, the login
 * name and the program folder are shared by the whole process, so both helpers reset what they
 * touch.
 */
#include "fixtures/ExerciseFixture.h"
#include "platform/ini/IniFile.h"
#include "platform/os/AppPaths.h"
#include "shell/BaseDados.h"
#include "shell/Funcoes.h"
#include "telemetry/GoogleAnalytics.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The program's settings file for the test's life.
class ScopedSettings {
public:
    explicit ScopedSettings(const QString& text)
    {
        m_path = m_dir.path() + QStringLiteral("/zobetcepb.ini");
        QFile f(m_path);
        f.open(QIODevice::WriteOnly);
        // The text may sit in f's buffer until f closes at the constructor's end, so nothing in
        // here may read the settings yet.
        f.write(text.toUtf8());
        m_old = qgetenv("ZOBE_SETTINGS");
        qputenv("ZOBE_SETTINGS", m_path.toLocal8Bit());
        // Drops a client set up under earlier settings, so the next GetInstanciaGoogleAnalytics
        // call takes its values from this file.
        SetInstanciaGoogleAnalytics(nullptr);
    }
    ~ScopedSettings()
    {
        SetInstanciaGoogleAnalytics(nullptr);
        qputenv("ZOBE_SETTINGS", m_old);
    }

private:
    // Members are destroyed after the destructor's body, so the folder is removed only once
    // ZOBE_SETTINGS no longer names a file in it.
    QTemporaryDir m_dir;
    QString m_path;
    QByteArray m_old;
};

// The exercise's folder as the program folder, and the shared data module
// on its database, whose client register names the municipality.
class ProgramOnExercise : public ::testing::Test {
protected:
    void SetUp() override
    {
        ex = std::make_unique<ExerciseFixture>(2026);
        ex->pcasp().execute("INSERT INTO ESTADOS_PCASP (UF, UTILIZA_RECEITA_PADRAO, UTILIZA_DESPESA_PADRAO, "
                            "UTILIZA_PLANO_PADRAO) VALUES ('PB', 'S', 'N', 'S')");
        // The accented name lets the first test check that its letters survive the way from the
        // register to ZOBE.INI.
        ex->host().execute("UPDATE CADCLI SET CID = 'SÃO JOÃO DO EXEMPLO'");
        ex->closeConnections();
        AppPaths::setProgramFolder(ex->root());
        module = std::make_unique<Tdm>();
    }
    // Undoes SetUp in reverse: the module goes before the folder setting and the fixture's
    // databases. A login name left behind would break the next test that expects an empty UserID.
    void TearDown() override
    {
        SetInstanciaGoogleAnalytics(nullptr);
        UsuarioLogado.clear();
        module.reset();
        AppPaths::setProgramFolder(QString());
        ex.reset();
    }
    std::unique_ptr<ExerciseFixture> ex;
    std::unique_ptr<Tdm> module;
};

} // namespace

TEST_F(ProgramOnExercise, TheClientComesFromTheSettingsAndTheSuitesConfiguration)
{
    ScopedSettings settings(QStringLiteral("[Analytics]\nUserId=posto-07\n"));
    IGoogleAnalytics& client = GetInstanciaGoogleAnalytics();
    EXPECT_EQ(client.GooglePropertyID(), "G-K4TNWD83PX");
    EXPECT_EQ(client.URL(), "https://www.google-analytics.com/g/collect");
    EXPECT_EQ(client.AppInfo().AppName(), "Lavris");
    EXPECT_EQ(client.AppInfo().AppVersion(), VersaoExe());
    EXPECT_EQ(client.UserID(), "posto-07");

    // The section of ZOBE.INI, written from the client register.
    IniFile ini(ex->iniPath());
    EXPECT_EQ(ini.readString("analytics", "cidade"), QStringLiteral("SÃO JOÃO DO EXEMPLO"));
    EXPECT_EQ(ini.readString("analytics", "estado"), "PB");
    EXPECT_EQ(ini.readString("analytics", "pais"), "Brasil");
    EXPECT_EQ(ini.readString("analytics", "first_open"), "N");

    // Every call takes the logged-in user when there is one; the client
    // stays the same.
    UsuarioLogado = QStringLiteral("ana");
    // Comparing addresses shows that the same object is updated in place, so the reference taken
    // earlier sees the new user too.
    EXPECT_EQ(&GetInstanciaGoogleAnalytics(), &client);
    EXPECT_EQ(client.UserID(), "ana");
}

TEST_F(ProgramOnExercise, SettingsChooseTheIdTheAddressAndSwitchItOff)
{
    {
        ScopedSettings settings(
            QStringLiteral("[Analytics]\nMeasurementId=ABC123\nEndpoint=http://127.0.0.1:9/g/collect\n"));
        IGoogleAnalytics& client = GetInstanciaGoogleAnalytics();
        // The configured id has no prefix: ABC123 comes back as G-ABC123.
        EXPECT_EQ(client.GooglePropertyID(), "G-ABC123");
        EXPECT_EQ(client.URL(), "http://127.0.0.1:9/g/collect");
        EXPECT_EQ(client.UserID(), ""); // nobody logged in, none configured
    }
    // Getting an enabled client writes this key, as the first test shows. Unless it is deleted
    // here, the check below would find the first block's key and say nothing about the
    // switched-off client.
    IniFile(ex->iniPath()).deleteKey("analytics", "first_open");
    {
        ScopedSettings settings(QStringLiteral("[Analytics]\nEnabled=N\nUserId=posto-07\n"));
        IGoogleAnalytics& client = GetInstanciaGoogleAnalytics();
        EXPECT_NO_THROW(client.PageView(QStringLiteral("TFrmA"), QStringLiteral("TFrmA")));
        // Switched off, it does not even write its keys.
        EXPECT_FALSE(IniFile(ex->iniPath()).hasKey("analytics", "first_open"));
    }
}
