#include "platform/ini/IniFile.h"
#include "platform/services/Errors.h"
#include "support/LocalHttpServer.h"
#include "telemetry/GoogleAnalyticsHits.h"
#include "telemetry/HitThreads.h"
#include "telemetry/TGoogleAnalytics.h"
#include "telemetry/TGoogleAnalyticsFactory.h"
#include "telemetry/TGoogleAnalyticsInvoker.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using Pairs = QList<std::pair<QString, QString>>;

// A client on a fixed clock and fixed machine data, sending to `url`, with
// the suite's configuration in a folder of its own.
struct ClientSetup {
    QTemporaryDir dir;
    std::shared_ptr<std::atomic<qint64>> clock = std::make_shared<std::atomic<qint64>>(1700000000);
    TGoogleAnalytics::Options options;

    explicit ClientSetup(const QString& url)
    {
        options.iniPath = iniPath();
        options.cidade = QStringLiteral("SÃO JOÃO DO EXEMPLO");
        options.estado = QStringLiteral("PB");
        options.url = url;
        options.online = [] { return true; };
        options.now = [c = clock] { return c->load(); };
        options.platform = QStringLiteral("Debian GNU/Linux 12 (bookworm)");
        options.platformVersion = QStringLiteral("12");
        options.architecture = QStringLiteral("arIntelX64");
        options.screenResolution = QStringLiteral("1920x1080");
        options.screenDepth = QStringLiteral("24-bits");
    }
    QString iniPath() const { return dir.path() + QStringLiteral("/ZOBE.INI"); }

    std::shared_ptr<TGoogleAnalytics> client(const QString& user = QStringLiteral("ana")) const
    {
        auto c = TGoogleAnalytics::Create(QStringLiteral("G-TESTE00001"), user, options);
        c->ClienteID(QStringLiteral("1234567890.1700000000"));
        c->AppInfo().AppName(QStringLiteral("Lavris")).AppVersion(QStringLiteral("1.2.3.4"));
        return c;
    }
};

// The hit's own parameters: everything after the common `_ss`.
Pairs ownPart(const LocalHttpServer::Request& r)
{
    Pairs all = r.query();
    for (qsizetype i = 0; i < all.size(); ++i)
        if (all[i].first == u"_ss")
            return all.mid(i + 1);
    return all;
}

} // namespace

TEST(UsageClient, PageViewSendsTheCommonParametersThenItsOwn)
{
    LocalHttpServer server;
    ClientSetup setup(server.url());
    auto client = setup.client();
    client->PageView(QStringLiteral("TFrmRelatorios"), QStringLiteral("Relatórios do mês"));
    client->WaitForHits();

    ASSERT_EQ(server.requests().size(), 1);
    const LocalHttpServer::Request r = server.requests().first();
    EXPECT_EQ(r.method, "GET");
    EXPECT_EQ(r.path(), "/g/collect");
    const Pairs expected{
        {"v", "2"},
        {"tid", "G-TESTE00001"},
        {"cid", "1234567890.1700000000"},
        {"uid", "ana"},
        {"ul", "pt-br"},
        {"sr", "1920x1080"},
        {"uap", "Debian GNU/Linux 12 (bookworm)"},
        {"uapv", "12"},
        {"uapa", "arIntelX64"},
        {"an", "Lavris 1.2.3.4"},
        {"ds", "app"},
        {"geoid", "SÃO JOÃO DO EXEMPLO,PB,Brasil"},
        {"de", "UTF-8"},
        {"sd", "24-bits"},
        {"gtm", "2oeb90"},
        {"uaw", "0"},
        {"_s", "1"},
        {"sid", "1700000000"},
        {"sct", "1"},
        {"seg", "1"},
        {"_ee", "1"},
        {"_ss", "1"},
        {"en", "page_view"},
        {"dl", "TFrmRelatorios"},
        {"dt", "Relatórios do mês"},
    };
    EXPECT_EQ(r.query(), expected);

    // Blanks and accented letters travel as UTF-8 escapes; the delimiters
    // and the commas of geoid stay as they are.
    const QByteArray raw = r.rawQuery();
    EXPECT_TRUE(raw.contains("&dt=Relat%C3%B3rios%20do%20m%C3%AAs")) << raw.constData();
    EXPECT_TRUE(raw.contains("&geoid=S%C3%83O%20JO%C3%83O%20DO%20EXEMPLO,PB,Brasil&")) << raw.constData();
    EXPECT_TRUE(raw.startsWith("v=2&tid=G-TESTE00001&cid=1234567890.1700000000&uid=ana&")) << raw.constData();

    const QList<std::pair<QByteArray, QByteArray>> headers{
        {"authority", "127.0.0.1"},
        {"accept", "*/*"},
        {"accept-language", "pt-BR,pt;q=0.9,en-US;q=0.8,en;q=0.7"},
        {"content-length", "0"},
        {"sec-ch-ua", "\"Lavris\";v=\"1.2.3.4\""},
        {"sec-ch-ua-mobile", "?0"},
        {"sec-ch-ua-platform", "\"Linux\""},
        {"sec-fetch-mode", "no-cors"},
        {"sec-fetch-site", "cross-site"},
    };
    for (const auto& [name, value] : headers)
        EXPECT_EQ(r.header(name), value) << name.constData();
}

TEST(UsageClient, EachHitSendsItsOwnParameters)
{
    LocalHttpServer server;
    ClientSetup setup(server.url());
    auto client = setup.client();

    NameValueList download;
    download.add(QStringLiteral("arquivo"), QStringLiteral("Empenhos.txt"));
    download.add(QStringLiteral("vazio"), QString()); // an empty value is not sent
    download.add(QStringLiteral("linhas"), QStringLiteral("12 & 13=25"));

    struct Case {
        const char* what;
        std::function<void()> send;
        Pairs expected;
    } cases[] = {
        {"page view without a title",
         [&] { client->PageView(QStringLiteral("TFrmA"), QString()); },
         {{"en", "page_view"}, {"dl", "TFrmA"}}},
        {"first visit",
         [&] { client->FirstVisit(QStringLiteral("TFrmB"), QStringLiteral("Início")); },
         {{"en", "first_visit"}, {"dl", "TFrmB"}, {"dt", "Início"}}},
        {"form open: the page, no title",
         [&] { client->FormOpen(QStringLiteral("TFrmC")); },
         {{"en", "page_view"}, {"dl", "TFrmC"}}},
        {"screen view",
         [&] { client->ScreenView(QStringLiteral("Geração")); },
         {{"en", "screen_view"}, {"ep.app_name", "Lavris"}, {"ep.screen_name", "Geração"}}},
        {"event with parameters, the caller's list changed after the dispatch",
         [&] {
             client->Event(QStringLiteral("download"), &download);
             download.setValue(QStringLiteral("arquivo"), QStringLiteral("outro.txt"));
         },
         {{"en", "download"}, {"ep.arquivo", "Empenhos.txt"}, {"ep.linhas", "12 & 13=25"}}},
        {"event without parameters",
         [&] { client->Event(QStringLiteral("fechar")); },
         {{"en", "fechar"}}},
        {"fatal error",
         [&] { client->Exception(QStringLiteral("Falha ao gravar"), true); },
         {{"en", "error"}, {"ep.description", "Falha ao gravar"}, {"ep.fatal", "-1"}}},
        {"error that is not fatal",
         [&] { client->Exception(QStringLiteral("Aviso"), false); },
         {{"en", "error"}, {"ep.description", "Aviso"}, {"ep.fatal", "0"}}},
    };
    int sent = 0;
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.send();
        client->WaitForHits();
        ASSERT_EQ(server.requests().size(), ++sent);
        const LocalHttpServer::Request r = server.requests().last();
        EXPECT_EQ(ownPart(r), c.expected);
        EXPECT_EQ(r.queryValue(QStringLiteral("seg")), QString::number(sent));
    }
    // A value's own "&" and "=" are escaped: they neither end the
    // parameter nor add another.
    const QByteArray raw = server.requests()[4].rawQuery();
    EXPECT_TRUE(raw.endsWith("&ep.linhas=12%20%26%2013%3D25")) << raw.constData();
}

TEST(UsageClient, HitCounterAndSessionFlagFollowTheDispatches)
{
    LocalHttpServer server;
    ClientSetup setup(server.url());
    auto client = setup.client();
    QStringList seen; // seg/_ss of each request received
    auto hit = [&](const std::function<void()>& send) {
        send();
        client->WaitForHits();
    };
    hit([&] { client->PageView(QStringLiteral("A"), QString()); });  // seg 1, first dispatch
    hit([&] { client->PageView(QStringLiteral("B"), QString()); });  // same second
    hit([&] { client->EndSession(); });                                // session_end, then cleared
    hit([&] { client->PageView(QStringLiteral("C"), QString()); });  // after the end of session
    hit([&] { client->PageView(QStringLiteral("D"), QString()); });  // same second again
    setup.clock->store(1700000001);
    hit([&] { client->PageView(QStringLiteral("E"), QString()); });  // a later second
    client->UserID(QStringLiteral("MASTER"));
    hit([&] { client->PageView(QStringLiteral("F"), QString()); });  // dropped, yet counted
    client->UserID(QStringLiteral("ana"));
    hit([&] { client->PageView(QStringLiteral("G"), QString()); });
    for (const LocalHttpServer::Request& r : server.requests())
        seen << r.queryValue(QStringLiteral("en")) + u' ' + r.queryValue(QStringLiteral("dl")) + u' '
                    + r.queryValue(QStringLiteral("seg")) + u'/' + r.queryValue(QStringLiteral("_ss"));
    EXPECT_EQ(seen, (QStringList{"page_view A 1/1", "page_view B 2/0", "session_end  3/0", "page_view C 4/1",
                                 "page_view D 5/0", "page_view E 6/1", "page_view G 8/0"}));
}

TEST(UsageClient, ConfigurationKeysAndTheFirstVisit)
{
    LocalHttpServer server;
    ClientSetup setup(server.url());
    {
        auto client = setup.client();
        // A file without the section gets it, from the client register.
        IniFile ini(setup.iniPath());
        EXPECT_EQ(ini.readString("analytics", "cidade"), QStringLiteral("SÃO JOÃO DO EXEMPLO"));
        EXPECT_EQ(ini.readString("analytics", "estado"), "PB");
        EXPECT_EQ(ini.readString("analytics", "pais"), "Brasil");
        EXPECT_EQ(ini.readString("analytics", "first_open"), "N");
        EXPECT_TRUE(client->FirstVisitPending());

        client->StartSession(QStringLiteral("TFrmPrincipalPB9"), QStringLiteral("Principal"));
        client->WaitForHits();
        client->StartSession(QStringLiteral("TFrmPrincipalPB9"), QStringLiteral("Principal"));
        client->WaitForHits();
        ASSERT_EQ(server.requests().size(), 3);
        // Each hit runs on a thread of its own, so the first two may arrive
        // in either order; their sequence numbers tell them apart.
        QList<LocalHttpServer::Request> rs = server.requests();
        std::sort(rs.begin(), rs.end(), [](const auto& a, const auto& b) {
            return a.queryValue(QStringLiteral("seg")).toInt() < b.queryValue(QStringLiteral("seg")).toInt();
        });
        const Pairs sessionStart{{"en", "session_start"},      {"ep.user_city", "SÃO JOÃO DO EXEMPLO"},
                                 {"ep.user_region", "PB"},     {"ep.user_country", "Brasil"},
                                 {"ep.app_version", "1.2.3.4"}, {"ep.user_login", "ana"}};
        EXPECT_EQ(ownPart(rs[0]), sessionStart);
        EXPECT_EQ(ownPart(rs[1]), (Pairs{{"en", "first_visit"}, {"dl", "TFrmPrincipalPB9"}, {"dt", "Principal"}}));
        EXPECT_EQ(ownPart(rs[2]), sessionStart); // the first visit is reported once
        EXPECT_FALSE(client->FirstVisitPending());
    }
    // The next start finds "N"; a value of its own is kept.
    IniFile(setup.iniPath()).writeString("analytics", "cidade", "Outra Cidade");
    setup.options.cidade = QStringLiteral("SÃO JOÃO DO EXEMPLO");
    {
        auto client = setup.client();
        EXPECT_FALSE(client->FirstVisitPending());
        client->PageView(QStringLiteral("X"), QString());
        client->WaitForHits();
        EXPECT_EQ(server.requests().last().queryValue(QStringLiteral("geoid")), "Outra Cidade,PB,Brasil");
    }
    struct Case {
        const char* value;
        bool pending;
    } cases[] = {{"S", true}, {"s", false}, {"N", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        IniFile(setup.iniPath()).writeString("analytics", "first_open", c.value);
        EXPECT_EQ(setup.client()->FirstVisitPending(), c.pending);
        EXPECT_EQ(IniFile(setup.iniPath()).readString("analytics", "first_open"), c.value); // never rewritten
    }
    // Empty city, state and country give geoid ",,".
    ClientSetup empty(server.url());
    empty.options.cidade.clear();
    empty.options.estado.clear();
    IniFile(empty.iniPath()).writeString("analytics", "pais", "");
    auto client = empty.client();
    client->PageView(QStringLiteral("Y"), QString());
    client->WaitForHits();
    EXPECT_EQ(server.requests().last().queryValue(QStringLiteral("geoid")), ",,");
}

// The keys go into the suite's file as the user set it up: through a link
// to the file it leads to (the link stays), keeping the file's permissions;
// a file made read-only gets nothing, and the client starts all the same.
TEST(UsageClient, TheKeysGoIntoTheSuitesFileAsTheUserSetItUp)
{
    LocalHttpServer server;
    auto modeOf = [](const QString& path) {
        struct stat st {};
        return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode : mode_t(0);
    };
    {
        ClientSetup setup(server.url());
        QTemporaryDir shared;
        const QString real = shared.filePath(QStringLiteral("ZOBE.INI"));
        IniFile(real).writeString("ZOBE", "ano", "2026");
        ASSERT_EQ(::chmod(QFile::encodeName(real).constData(), 0664), 0);
        ASSERT_TRUE(QFile::link(real, setup.iniPath()));
        setup.client();
        EXPECT_TRUE(S_ISLNK(modeOf(setup.iniPath())));
        EXPECT_EQ(modeOf(real) & 07777, 0664u);
        const IniFile ini(real);
        EXPECT_EQ(ini.readString("ZOBE", "ano"), "2026");
        EXPECT_EQ(ini.keys("analytics"), (QStringList{"cidade", "estado", "pais", "first_open"}));
    }
    {
        ClientSetup setup(server.url());
        IniFile(setup.iniPath()).writeString("ZOBE", "ano", "2026");
        ASSERT_EQ(::chmod(QFile::encodeName(setup.iniPath()).constData(), 0444), 0);
        QFile f(setup.iniPath());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray before = f.readAll();
        f.close();
        auto client = setup.client();
        EXPECT_TRUE(client->FirstVisitPending());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), before);
        EXPECT_EQ(modeOf(setup.iniPath()) & 07777, 0444u);
    }
}

TEST(UsageClient, NothingLeavesWithoutItsConditions)
{
    LocalHttpServer server;
    struct Case {
        const char* what;
        QString user;
        bool online;
        bool sent;
    } cases[] = {
        {"no user id", QString(), true, false},
        {"MASTER", QStringLiteral("MASTER"), true, false},
        {"MASTER between blanks", QStringLiteral("  MASTER "), true, false},
        {"offline", QStringLiteral("ana"), false, false},
        {"master in small letters", QStringLiteral("master"), true, true},
    };
    int expected = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClientSetup setup(server.url());
        const bool online = c.online;
        setup.options.online = [online] { return online; };
        auto client = setup.client(c.user);
        client->PageView(QStringLiteral("TFrmA"), QStringLiteral("TFrmA"));
        client->WaitForHits();
        if (c.sent)
            ++expected;
        EXPECT_EQ(server.requests().size(), expected);
    }
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests()[0].queryValue(QStringLiteral("uid")), "master");
    // Without a user id no uid is sent even when sending is possible: the
    // request itself is refused before it is built.
}

TEST(UsageClient, SwitchedOffItTouchesNothing)
{
    LocalHttpServer server;
    ClientSetup setup(server.url());
    setup.options.sending = false;
    auto client = setup.client();
    client->PageView(QStringLiteral("TFrmA"), QStringLiteral("TFrmA"));
    client->StartSession(QStringLiteral("TFrmA"), QStringLiteral("TFrmA"));
    EXPECT_EQ(client->RunningHits(), 0);
    client->WaitForHits();
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_FALSE(QFile::exists(setup.iniPath()));

    // Without a property id a hit is refused on the caller's thread.
    ClientSetup noId(server.url());
    auto unnamed = TGoogleAnalytics::Create(QStringLiteral("  "), QStringLiteral("ana"), noId.options);
    try {
        unnamed->PageView(QStringLiteral("TFrmA"), QStringLiteral("TFrmA"));
        ADD_FAILURE() << "no error";
    } catch (const AppError& e) {
        EXPECT_EQ(e.message(), "Google Property ID \"TID\" não informado!");
    }
    unnamed->WaitForHits();
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST(UsageClient, ClosingNeverWaitsForAServerThatDoesNotAnswer)
{
    LocalHttpServer server(LocalHttpServer::Mode::Hold);
    ClientSetup setup(server.url());
    setup.options.timeoutMs = 24 * 60 * 60 * 1000; // only the closing can end it
    auto client = setup.client();
    client->PageView(QStringLiteral("TFrmA"), QStringLiteral("TFrmA"));
    ASSERT_TRUE(server.waitForRequests(1));
    EXPECT_EQ(client->RunningHits(), 1); // the hit waits for its answer

    client.reset(); // returns although the server still holds the request
    EXPECT_EQ(server.answered(), 0);
    EXPECT_TRUE(server.waitForClosedByClient(1)); // the request was aborted
}

TEST(UsageClient, AnUnansweredRequestIsGivenUpAtItsTimeLimit)
{
    LocalHttpServer server(LocalHttpServer::Mode::Hold);
    ClientSetup setup(server.url());
    setup.options.timeoutMs = 50;
    auto client = setup.client();
    client->PageView(QStringLiteral("TFrmA"), QStringLiteral("TFrmA"));
    client->WaitForHits(); // ends by itself
    EXPECT_EQ(client->RunningHits(), 0);
    EXPECT_TRUE(server.waitForClosedByClient(1));
    EXPECT_EQ(server.answered(), 0);
}

TEST(UsageClient, AHitWhoseClientIsGoneDoesNothing)
{
    LocalHttpServer server;
    ClientSetup setup(server.url());
    std::shared_ptr<TGoogleAnalytics> client = setup.client();
    std::shared_ptr<IGooglePageView> hit = TGoogleAnalyticsFactory().PageView(client);
    hit->Page(QStringLiteral("TFrmA"));
    std::shared_ptr<ICommand> command = hit->Send();
    client.reset();
    EXPECT_NO_THROW(command->Execute());
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST(UsageClient, TheInvokerRunsEachCommandOnceOnAThreadOfItsOwn)
{
    struct Recorder : ICommand {
        std::atomic<int> runs{0};
        std::atomic<QThread*> thread{nullptr};
        ICommand& Execute() override
        {
            ++runs;
            thread = QThread::currentThread();
            return *this;
        }
    };
    auto first = std::make_shared<Recorder>();
    auto second = std::make_shared<Recorder>();
    HitThreads threads;
    TGoogleAnalyticsInvoker::New(threads)->Add(first).Add(second).Execute();
    threads.waitAll();
    EXPECT_EQ(first->runs, 1);
    EXPECT_EQ(second->runs, 1);
    EXPECT_NE(first->thread.load(), QThread::currentThread());
    EXPECT_NE(second->thread.load(), QThread::currentThread());
    EXPECT_NE(first->thread.load(), second->thread.load());
    EXPECT_EQ(threads.running(), 0);
}

TEST(UsageClient, MachineDataComesFromThePlatform)
{
    TGoogleAnalytics::Options options;
    options.online = [] { return false; };
    auto client = TGoogleAnalytics::Create(QStringLiteral("G-X"), QString(), options);
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_TRUE(screen);
    const QSize size = screen->size() * screen->devicePixelRatio();
    EXPECT_EQ(client->ScreenResolution(), QString::number(size.width()) + u'x' + QString::number(size.height()));
    EXPECT_EQ(client->SystemPlatform(), QSysInfo::prettyProductName());
    EXPECT_EQ(client->URL(), "https://www.google-analytics.com/g/collect");

    // The client id: ten digits (the first 1 to 7, the others 0 to 8), a
    // full stop and the creation time, which is also the session time.
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^[1-7][0-8]{9}\\.(\\d+)$")).match(client->ClienteID());
    ASSERT_TRUE(m.hasMatch()) << client->ClienteID().toStdString();
    NameValueList params;
    client->PrepareParams(params);
    EXPECT_EQ(params.value(QStringLiteral("sid")), m.captured(1));
    EXPECT_EQ(params.value(QStringLiteral("sd")), QString::number(screen->depth()) + QStringLiteral("-bits"));
    const QString arch = params.value(QStringLiteral("uapa"));
    if (QSysInfo::currentCpuArchitecture() == u"x86_64") {
        EXPECT_EQ(arch, "arIntelX64");
    } else if (QSysInfo::currentCpuArchitecture() == u"arm64") {
        EXPECT_EQ(arch, "arARM64");
    }
    EXPECT_FALSE(params.contains(QStringLiteral("uid"))); // no user id, no uid
    EXPECT_EQ(params.value(QStringLiteral("seg")), "1");
}
