#pragma once

#include "telemetry/GoogleAnalyticsInterfaces.h"
#include "telemetry/HitThreads.h"

#include <QString>
#include <functional>
#include <memory>
#include <mutex>

// How a usage-statistics client is set up.
struct GoogleAnalyticsOptions {
    // False: the client is off; no hit is prepared or sent and the
    // configuration file is not touched.
    bool sending = true;
    // The suite's configuration file; empty: none is read or written.
    QString iniPath;
    // The client register's city and state, written when missing.
    QString cidade;
    QString estado;
    // The collection address.
    QString url;
    // How long a request may take before it is given up.
    int timeoutMs = 10000;
    // Whether the machine is online (default: its network interfaces).
    std::function<bool()> online;
    // Seconds since 1970 (default: the local clock read as if UTC).
    std::function<qint64()> now;
    // Platform data; an empty field is read from the machine.
    QString platform;
    QString platformVersion;
    QString architecture;
    QString screenResolution;
    QString screenDepth;
};

// The usage-statistics client: page views and other hits sent to a web
// analytics property over the web-tag collection protocol (version 2), one
// HTTP GET per hit with every datum a query parameter.
//
// Creation reads, and writes when missing, the keys `cidade`, `estado`,
// `pais` and `first_open` of section "analytics" of the suite's ZOBE.INI.
// Each hit is prepared and sent on a thread of its own with a time limit;
// it leaves the machine only when the machine is online and the user id,
// trimmed, is neither empty nor "MASTER"; a failure is dropped quietly.
// Destruction stops every hit still running (a request in flight is
// aborted) and waits for their threads, so it never waits on the network.
class TGoogleAnalytics : public IGoogleAnalytics, public std::enable_shared_from_this<TGoogleAnalytics> {
public:
    using Options = GoogleAnalyticsOptions;

    // The process's one client: the first call creates it, a later call
    // (while it is alive) sets its property id and user id and returns it.
    static std::shared_ptr<IGoogleAnalytics> New(const QString& AGooglePropertyID, const QString& AUserID,
                                                 Options options = {});
    // A client of its own (tests).
    static std::shared_ptr<TGoogleAnalytics> Create(const QString& AGooglePropertyID, const QString& AUserID,
                                                    Options options = {});
    ~TGoogleAnalytics() override;

    QString GooglePropertyID() const override;
    IGoogleAnalytics& GooglePropertyID(const QString& Value) override;
    QString ClienteID() const override;
    IGoogleAnalytics& ClienteID(const QString& Value) override;
    QString UserID() const override;
    IGoogleAnalytics& UserID(const QString& Value) override;
    QString SystemPlatform() const override;
    QString ScreenResolution() const override;
    QString URL() const override;
    IGoogleAnalytics& URL(const QString& Value) override;
    IGoogleAppInfo& AppInfo() override { return *FAppInfo; }

    IGoogleAnalytics& Event(const QString& AAction, const NameValueList* AParams = nullptr) override;
    IGoogleAnalytics& Exception(const QString& ADescription, bool AIsFatal) override;
    IGoogleAnalytics& ScreenView(const QString& AScreenName) override;
    IGoogleAnalytics& PageView(const QString& APage, const QString& ATitle) override;
    IGoogleAnalytics& FirstVisit(const QString& APage, const QString& ATitle) override;
    IGoogleAnalytics& FormOpen(const QString& pFormName) override;
    IGoogleAnalytics& StartSession(const QString& APage, const QString& ATitle) override;
    IGoogleAnalytics& EndSession() override;

    void PrepareParams(NameValueList& Params, const HitStamp* stamp = nullptr) override;
    void SendRequest(NameValueList& pParams, const NameValueList* pBody) override;

    // The first visit is still to be reported (by StartSession).
    bool FirstVisitPending() const;
    // Waits until every hit dispatched so far has ended on its own.
    void WaitForHits();
    // Hits whose thread is still running.
    int RunningHits() const { return m_threads.running(); }

    // The query of a hit's address: each name and value percent-encoded
    // as UTF-8, joined by "=" and "&" in list order.
    static QString EncodeQuery(const NameValueList& params);

private:
    TGoogleAnalytics(const QString& AGooglePropertyID, const QString& AUserID, Options options);
    void readConfiguration();
    void checkPropertyId() const;
    void dispatch(const std::shared_ptr<ICommand>& hit);
    // A hit operation: unless the client is off, checks the property id,
    // makes the hit, fills it and dispatches it.
    template <class Make, class Fill>
    IGoogleAnalytics& sendHit(Make make, Fill fill);
    HitStamp nextStamp(bool record);
    qint64 now() const;
    QString field(const QString& value) const;
    IGoogleAnalytics& setField(QString& field, const QString& value);

    Options m_options;
    std::shared_ptr<IGoogleAnalyticsFactory> m_factory;
    mutable std::mutex m_mutex; // guards every field below
    QString FGooglePropertyID;
    QString FClienteID;
    QString FUserID;
    QString FSystemPlatform;
    QString FPlatformVersion;
    QString FArchitecture;
    QString FScreenResolution;
    QString FScreenDepth;
    QString FCidade;
    QString FEstado;
    QString FPais;
    bool FFirstVisit = false;
    qint64 FHitCounter = 0;
    qint64 FSessionTime = 0;
    qint64 FLastDispatch = 0;
    QString FURL;
    std::shared_ptr<IGoogleAppInfo> FAppInfo;
    HitThreads m_threads;
};
