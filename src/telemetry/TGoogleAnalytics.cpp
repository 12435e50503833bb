#include "telemetry/TGoogleAnalytics.h"

#include "platform/ini/IniFile.h"
#include "platform/os/NetworkState.h"
#include "platform/services/Errors.h"
#include "telemetry/AnalyticsSettings.h"
#include "telemetry/GoogleAnalyticsHits.h"
#include "telemetry/TGoogleAnalyticsFactory.h"
#include "telemetry/TGoogleAnalyticsInvoker.h"

#include <QDateTime>
#include <QEventLoop>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRandomGenerator>
#include <QScreen>
#include <QSysInfo>
#include <QTimer>
#include <QUrl>

namespace {

const QString kSection = QStringLiteral("analytics");

qint64 localClockAsUtc()
{
    // The local date and time taken as if they were UTC, as the suite's
    // other programs count them.
    const QDateTime local = QDateTime::currentDateTime();
    return QDateTime(local.date(), local.time(), Qt::UTC).toSecsSinceEpoch();
}

QString architectureName()
{
    const QString arch = QSysInfo::currentCpuArchitecture();
    if (arch == u"i386")
        return QStringLiteral("arIntelX86");
    if (arch == u"x86_64")
        return QStringLiteral("arIntelX64");
    if (arch == u"arm")
        return QStringLiteral("arARM32");
    if (arch == u"arm64")
        return QStringLiteral("arARM64");
    return arch;
}

QScreen* primaryScreen()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen() : nullptr;
}

QString screenResolution()
{
    QScreen* s = primaryScreen();
    if (!s)
        return QStringLiteral("0x0");
    const QSize size = s->size() * s->devicePixelRatio();
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

QString screenDepth()
{
    QScreen* s = primaryScreen();
    return QStringLiteral("%1-bits").arg(s ? s->depth() : 0);
}

QString platformFamily()
{
#if defined(Q_OS_WIN)
    return QStringLiteral("Windows");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("macOS");
#else
    return QStringLiteral("Linux");
#endif
}

// Ten digits (the first 1 to 7, the others 0 to 8), a full stop and the
// creation time.
QString newClientId(qint64 created)
{
    QRandomGenerator* r = QRandomGenerator::global();
    QString id;
    id += QChar(u'1' + static_cast<char16_t>(r->bounded(7)));
    for (int i = 0; i < 9; ++i)
        id += QChar(u'0' + static_cast<char16_t>(r->bounded(9)));
    return id + u'.' + QString::number(created);
}

QString orDefault(const QString& value, const QString& machine)
{
    return value.isEmpty() ? machine : value;
}

std::mutex s_instanceMutex;
std::weak_ptr<TGoogleAnalytics> s_instance;

} // namespace

std::shared_ptr<IGoogleAnalytics> TGoogleAnalytics::New(const QString& AGooglePropertyID, const QString& AUserID,
                                                        Options options)
{
    std::lock_guard lock(s_instanceMutex);
    if (std::shared_ptr<TGoogleAnalytics> existing = s_instance.lock()) {
        existing->GooglePropertyID(AGooglePropertyID);
        existing->UserID(AUserID);
        return existing;
    }
    std::shared_ptr<TGoogleAnalytics> created = Create(AGooglePropertyID, AUserID, std::move(options));
    s_instance = created;
    return created;
}

std::shared_ptr<TGoogleAnalytics> TGoogleAnalytics::Create(const QString& AGooglePropertyID, const QString& AUserID,
                                                           Options options)
{
    return std::shared_ptr<TGoogleAnalytics>(new TGoogleAnalytics(AGooglePropertyID, AUserID, std::move(options)));
}

TGoogleAnalytics::TGoogleAnalytics(const QString& AGooglePropertyID, const QString& AUserID, Options options)
    : m_options(std::move(options)), m_factory(TGoogleAnalyticsFactory::New())
{
    if (!m_options.online)
        m_options.online = [] { return NetworkState::isOnline(); };
    if (!m_options.now)
        m_options.now = [] { return localClockAsUtc(); };

    FGooglePropertyID = AGooglePropertyID;
    FUserID = AUserID;
    FSessionTime = now();
    FClienteID = newClientId(FSessionTime);
    FSystemPlatform = orDefault(m_options.platform, QSysInfo::prettyProductName());
    FPlatformVersion = orDefault(m_options.platformVersion, QSysInfo::productVersion());
    FArchitecture = orDefault(m_options.architecture, architectureName());
    FScreenResolution = orDefault(m_options.screenResolution, screenResolution());
    FScreenDepth = orDefault(m_options.screenDepth, screenDepth());
    if (m_options.sending)
        readConfiguration();
    FURL = orDefault(m_options.url, AnalyticsSettings::defaultEndpoint());
    FAppInfo = m_factory->AppInfo();
}

TGoogleAnalytics::~TGoogleAnalytics()
{
    // Before any field goes: hits still running are stopped and joined.
    m_threads.stopAll();
}

void TGoogleAnalytics::readConfiguration()
{
    if (m_options.iniPath.isEmpty()) {
        FFirstVisit = true;
        return;
    }
    std::unique_ptr<IniFile> ini;
    try {
        ini = std::make_unique<IniFile>(m_options.iniPath);
    } catch (...) {
        FFirstVisit = true;
        return;
    }
    // Each key is written when missing, then read; a failure leaves that
    // value empty and never stops the creation.
    auto keyed = [&](const QString& key, const QString& def) -> QString {
        try {
            if (!ini->hasKey(kSection, key))
                ini->writeString(kSection, key, def);
        } catch (...) {
        }
        try {
            return ini->readString(kSection, key, def).trimmed();
        } catch (...) {
            return QString();
        }
    };
    FCidade = keyed(QStringLiteral("cidade"), m_options.cidade.trimmed());
    FEstado = keyed(QStringLiteral("estado"), m_options.estado.trimmed());
    FPais = keyed(QStringLiteral("pais"), QStringLiteral("Brasil"));
    try {
        const QString key = QStringLiteral("first_open");
        if (!ini->hasKey(kSection, key)) {
            FFirstVisit = true;
            ini->writeString(kSection, key, QStringLiteral("N"));
        } else {
            FFirstVisit = ini->readString(kSection, key, QStringLiteral("S")).trimmed() == u"S";
        }
    } catch (...) {
        FFirstVisit = true;
    }
}

qint64 TGoogleAnalytics::now() const
{
    return m_options.now();
}

QString TGoogleAnalytics::field(const QString& value) const
{
    std::lock_guard lock(m_mutex);
    return value;
}

IGoogleAnalytics& TGoogleAnalytics::setField(QString& field, const QString& value)
{
    std::lock_guard lock(m_mutex);
    field = value;
    return *this;
}

QString TGoogleAnalytics::GooglePropertyID() const
{
    return field(FGooglePropertyID);
}

IGoogleAnalytics& TGoogleAnalytics::GooglePropertyID(const QString& Value)
{
    return setField(FGooglePropertyID, Value);
}

QString TGoogleAnalytics::ClienteID() const
{
    return field(FClienteID);
}

IGoogleAnalytics& TGoogleAnalytics::ClienteID(const QString& Value)
{
    return setField(FClienteID, Value);
}

QString TGoogleAnalytics::UserID() const
{
    return field(FUserID);
}

IGoogleAnalytics& TGoogleAnalytics::UserID(const QString& Value)
{
    return setField(FUserID, Value);
}

QString TGoogleAnalytics::SystemPlatform() const
{
    return field(FSystemPlatform);
}

QString TGoogleAnalytics::ScreenResolution() const
{
    return field(FScreenResolution);
}

QString TGoogleAnalytics::URL() const
{
    return field(FURL);
}

IGoogleAnalytics& TGoogleAnalytics::URL(const QString& Value)
{
    return setField(FURL, Value);
}

bool TGoogleAnalytics::FirstVisitPending() const
{
    std::lock_guard lock(m_mutex);
    return FFirstVisit;
}

void TGoogleAnalytics::WaitForHits()
{
    m_threads.waitAll();
}

// Hits ------------------------------------------------------------------------

void TGoogleAnalytics::checkPropertyId() const
{
    if (GooglePropertyID().trimmed().isEmpty())
        throw AppError(QStringLiteral("Google Property ID \"TID\" não informado!"));
}

HitStamp TGoogleAnalytics::nextStamp(bool record)
{
    const qint64 t = now();
    std::lock_guard lock(m_mutex);
    HitStamp s;
    s.seg = ++FHitCounter;
    s.sessionStart = t > FLastDispatch;
    if (record)
        FLastDispatch = t;
    return s;
}

void TGoogleAnalytics::dispatch(const std::shared_ptr<ICommand>& hit)
{
    // The hit's place in the sequence is fixed here, in dispatch order, and
    // the dispatch time recorded, before its thread can prepare it.
    hit->Stamp(nextStamp(true));
    TGoogleAnalyticsInvoker::New(m_threads)->Add(hit).Execute();
}

template <class Make, class Fill>
IGoogleAnalytics& TGoogleAnalytics::sendHit(Make make, Fill fill)
{
    if (!m_options.sending)
        return *this;
    checkPropertyId();
    auto hit = make(shared_from_this());
    fill(*hit);
    dispatch(hit->Send());
    return *this;
}

IGoogleAnalytics& TGoogleAnalytics::Event(const QString& AAction, const NameValueList* AParams)
{
    return sendHit([this](const auto& self) { return m_factory->Event(self); },
                   [&](IGoogleEvent& hit) {
                       hit.Action(AAction);
                       if (AParams)
                           hit.EventParams(*AParams);
                   });
}

IGoogleAnalytics& TGoogleAnalytics::Exception(const QString& ADescription, bool AIsFatal)
{
    return sendHit([this](const auto& self) { return m_factory->Exception(self); },
                   [&](IGoogleException& hit) { hit.Description(ADescription).isFatal(AIsFatal); });
}

IGoogleAnalytics& TGoogleAnalytics::ScreenView(const QString& AScreenName)
{
    return sendHit([this](const auto& self) { return m_factory->ScreeView(self); },
                   [&](IGoogleScreenView& hit) { hit.ScreenName(AScreenName); });
}

IGoogleAnalytics& TGoogleAnalytics::PageView(const QString& APage, const QString& ATitle)
{
    return sendHit([this](const auto& self) { return m_factory->PageView(self); },
                   [&](IGooglePageView& hit) { hit.Page(APage).Title(ATitle); });
}

IGoogleAnalytics& TGoogleAnalytics::FirstVisit(const QString& APage, const QString& ATitle)
{
    return sendHit([this](const auto& self) { return m_factory->FirstVisit(self); },
                   [&](IGoogleFirstVisit& hit) { hit.Page(APage).Title(ATitle); });
}

IGoogleAnalytics& TGoogleAnalytics::FormOpen(const QString& pFormName)
{
    return sendHit([this](const auto& self) { return m_factory->PageView(self); },
                   [&](IGooglePageView& hit) {
                       hit.DocumentHostName(FAppInfo->AppName()).Page(pFormName).Title(QString());
                   });
}

IGoogleAnalytics& TGoogleAnalytics::StartSession(const QString& APage, const QString& ATitle)
{
    if (!m_options.sending)
        return *this;
    NameValueList params;
    {
        std::lock_guard lock(m_mutex);
        params.add(QStringLiteral("user_city"), FCidade);
        params.add(QStringLiteral("user_region"), FEstado);
        params.add(QStringLiteral("user_country"), FPais);
        params.add(QStringLiteral("app_version"), FAppInfo->AppVersion());
        params.add(QStringLiteral("user_login"), FUserID);
    }
    Event(QStringLiteral("session_start"), &params);
    bool firstVisit = false;
    {
        std::lock_guard lock(m_mutex);
        firstVisit = FFirstVisit;
    }
    if (firstVisit) {
        FirstVisit(APage, ATitle);
        std::lock_guard lock(m_mutex);
        FFirstVisit = false;
    }
    return *this;
}

IGoogleAnalytics& TGoogleAnalytics::EndSession()
{
    if (!m_options.sending)
        return *this;
    Event(QStringLiteral("session_end"));
    std::lock_guard lock(m_mutex);
    FLastDispatch = 0;
    return *this;
}

// Preparing and sending -------------------------------------------------------

void TGoogleAnalytics::PrepareParams(NameValueList& Params, const HitStamp* stamp)
{
    const HitStamp s = stamp ? *stamp : nextStamp(false);
    std::lock_guard lock(m_mutex);
    Params.setValue(QStringLiteral("v"), QStringLiteral("2"));
    Params.setValue(QStringLiteral("tid"), FGooglePropertyID);
    Params.setValue(QStringLiteral("cid"), FClienteID);
    Params.setValue(QStringLiteral("uid"), FUserID);
    Params.setValue(QStringLiteral("ul"), QStringLiteral("pt-br"));
    Params.setValue(QStringLiteral("sr"), FScreenResolution);
    Params.setValue(QStringLiteral("uap"), FSystemPlatform);
    Params.setValue(QStringLiteral("uapv"), FPlatformVersion);
    Params.setValue(QStringLiteral("uapa"), FArchitecture);
    FAppInfo->PrepareParams(Params);
    Params.setValue(QStringLiteral("ds"), QStringLiteral("app"));
    Params.setValue(QStringLiteral("geoid"), FCidade + u',' + FEstado + u',' + FPais);
    Params.setValue(QStringLiteral("de"), QStringLiteral("UTF-8"));
    Params.setValue(QStringLiteral("sd"), FScreenDepth);
    Params.setValue(QStringLiteral("gtm"), QStringLiteral("2oeb90"));
    Params.setValue(QStringLiteral("uaw"), QStringLiteral("0"));
    Params.setValue(QStringLiteral("_s"), QStringLiteral("1"));
    Params.setValue(QStringLiteral("sid"), QString::number(FSessionTime));
    Params.setValue(QStringLiteral("sct"), QStringLiteral("1"));
    Params.setValue(QStringLiteral("seg"), QString::number(s.seg));
    Params.setValue(QStringLiteral("_ee"), QStringLiteral("1"));
    Params.setValue(QStringLiteral("_ss"), s.sessionStart ? QStringLiteral("1") : QStringLiteral("0"));
}

QString TGoogleAnalytics::EncodeQuery(const NameValueList& params)
{
    // Delimiters inside a name or a value are escaped too, so that no value
    // can end its parameter or add another; the other characters the query
    // allows as they stand are kept.
    static const QByteArray keep = QByteArrayLiteral("!$'()*,;:@/?");
    QStringList parts;
    for (const NameValueList::Pair& p : params.pairs())
        parts << QString::fromLatin1(QUrl::toPercentEncoding(p.first, keep) + '='
                                     + QUrl::toPercentEncoding(p.second, keep));
    return parts.join(u'&');
}

void TGoogleAnalytics::SendRequest(NameValueList& pParams, const NameValueList* pBody)
{
    try {
        if (!m_options.sending || !m_options.online())
            return;
        const QString user = UserID().trimmed();
        if (user.isEmpty() || user == u"MASTER")
            return;
        QUrl address(URL());
        if (!AnalyticsSettings::endpointRefusal(address.toString()).isEmpty())
            return;   // https only, http on this machine alone
        if (pBody) {
            try {
                for (const NameValueList::Pair& p : pBody->pairs())
                    pParams.setValue(QStringLiteral("ep.") + p.first, p.second);
            } catch (...) {
            }
        }
        if (!pParams.isEmpty())
            address.setQuery(EncodeQuery(pParams), QUrl::StrictMode);

        const QString name = FAppInfo->AppName();
        const QString version = FAppInfo->AppVersion();
        QNetworkRequest request(address);
        request.setRawHeader("authority", address.host().toUtf8());
        request.setRawHeader("accept", "*/*");
        request.setRawHeader("accept-language", "pt-BR,pt;q=0.9,en-US;q=0.8,en;q=0.7");
        request.setRawHeader("content-length", "0");
        request.setRawHeader("sec-ch-ua", QStringLiteral("\"%1\";v=\"%2\"").arg(name, version).toUtf8());
        request.setRawHeader("sec-ch-ua-mobile", "?0");
        request.setRawHeader("sec-ch-ua-platform", ('"' + platformFamily() + '"').toUtf8());
        request.setRawHeader("sec-fetch-mode", "no-cors");
        request.setRawHeader("sec-fetch-site", "cross-site");

        // This thread's own manager and event loop; the answer is ignored.
        // The request ends when answered, when the time limit passes or
        // when the client stops its hits, whichever comes first.
        QNetworkAccessManager manager;
        QNetworkReply* reply = manager.get(request);
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(m_options.timeoutMs, reply, [reply] { reply->abort(); });
        HitThreads::StopScope scope([reply] {
            QMetaObject::invokeMethod(reply, [reply] { reply->abort(); }, Qt::QueuedConnection);
        });
        if (scope.stopped())
            reply->abort();
        else if (!reply->isFinished())
            loop.exec();
    } catch (...) {
        // A failed request is dropped: no retry, no message.
    }
}
