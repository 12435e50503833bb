#pragma once

#include "telemetry/GoogleAnalyticsInterfaces.h"

#include <QString>
#include <memory>

// The hits of the usage-statistics client. Each runs once, on the thread
// its invoker gives it: it asks its client for the common parameters, adds
// its own (`en` and the hit's fields) and its event parameters (the body,
// sent as "ep." parameters) and has the client send the request.
//
// A hit holds its client weakly. It never takes a strong reference on its
// thread: the client's destruction stops and waits for the hits' threads,
// so a hit that found its client alive may use it until it ends, and a hit
// whose client is already gone does nothing.
class TGoogleAnalyticsHit : public ICommand, public std::enable_shared_from_this<TGoogleAnalyticsHit> {
public:
    ICommand& Execute() override;
    void Stamp(const HitStamp& stamp) override
    {
        FStamp = stamp;
        FStamped = true;
    }

protected:
    explicit TGoogleAnalyticsHit(const std::shared_ptr<IGoogleAnalytics>& AParent);
    // `en` and the hit's own query parameters.
    virtual void OwnParams(NameValueList& Params) const = 0;
    // The event parameters; false when the hit has none.
    virtual bool Body(NameValueList&) const { return false; }
    IGoogleAnalytics* parent() const { return FParent.expired() ? nullptr : m_parent; }
    std::shared_ptr<ICommand> command() { return shared_from_this(); }

private:
    std::weak_ptr<IGoogleAnalytics> FParent;
    IGoogleAnalytics* m_parent;
    HitStamp FStamp;
    bool FStamped = false;
};

class TGoogleAnalyticsEvent : public TGoogleAnalyticsHit, public IGoogleEvent {
public:
    static std::shared_ptr<IGoogleEvent> New(const std::shared_ptr<IGoogleAnalytics>& AParent);

    QString Action() const override { return FAction; }
    IGoogleEvent& Action(const QString& Value) override;
    NameValueList EventParams() const override { return FParams; }
    IGoogleEvent& EventParams(const NameValueList& Value) override;
    IGoogleEvent& EventParam(const QString& Name, const QString& Value) override;
    std::shared_ptr<ICommand> Send() override { return command(); }

protected:
    using TGoogleAnalyticsHit::TGoogleAnalyticsHit;
    void OwnParams(NameValueList& Params) const override;
    bool Body(NameValueList& body) const override;

private:
    QString FAction;
    NameValueList FParams;
};

class TGoogleAnalyticsException : public TGoogleAnalyticsHit, public IGoogleException {
public:
    static std::shared_ptr<IGoogleException> New(const std::shared_ptr<IGoogleAnalytics>& AParent);

    QString Description() const override { return FDescription; }
    IGoogleException& Description(const QString& Value) override;
    bool isFatal() const override { return FisFatal; }
    IGoogleException& isFatal(bool Value) override;
    std::shared_ptr<ICommand> Send() override { return command(); }

protected:
    using TGoogleAnalyticsHit::TGoogleAnalyticsHit;
    void OwnParams(NameValueList& Params) const override;
    bool Body(NameValueList& body) const override;

private:
    QString FDescription;
    bool FisFatal = false;
};

// Page views and first visits: `dl` the page, `dt` the title. The document
// host name is kept and sent nowhere.
class TGoogleAnalyticsDocumentHit : public TGoogleAnalyticsHit, public IGoogleDocumentHit {
public:
    QString DocumentHostName() const override { return FHostName; }
    IGoogleDocumentHit& DocumentHostName(const QString& Value) override;
    QString Page() const override { return FPage; }
    IGoogleDocumentHit& Page(const QString& Value) override;
    QString Title() const override { return FTitle; }
    IGoogleDocumentHit& Title(const QString& Value) override;
    std::shared_ptr<ICommand> Send() override { return command(); }

protected:
    TGoogleAnalyticsDocumentHit(const std::shared_ptr<IGoogleAnalytics>& AParent, QString eventName);
    void OwnParams(NameValueList& Params) const override;

private:
    QString m_eventName;
    QString FHostName;
    QString FPage;
    QString FTitle;
};

class TGoogleAnalyticsPageView : public TGoogleAnalyticsDocumentHit {
public:
    static std::shared_ptr<IGooglePageView> New(const std::shared_ptr<IGoogleAnalytics>& AParent);

protected:
    explicit TGoogleAnalyticsPageView(const std::shared_ptr<IGoogleAnalytics>& AParent);
};

class TGoogleAnalyticsFirstVisit : public TGoogleAnalyticsDocumentHit {
public:
    static std::shared_ptr<IGoogleFirstVisit> New(const std::shared_ptr<IGoogleAnalytics>& AParent);

protected:
    explicit TGoogleAnalyticsFirstVisit(const std::shared_ptr<IGoogleAnalytics>& AParent);
};

class TGoogleAnalyticsScreenView : public TGoogleAnalyticsHit, public IGoogleScreenView {
public:
    static std::shared_ptr<IGoogleScreenView> New(const std::shared_ptr<IGoogleAnalytics>& AParent);

    QString ScreenName() const override { return FScreenName; }
    IGoogleScreenView& ScreenName(const QString& Value) override;
    std::shared_ptr<ICommand> Send() override { return command(); }

protected:
    using TGoogleAnalyticsHit::TGoogleAnalyticsHit;
    void OwnParams(NameValueList& Params) const override;
    bool Body(NameValueList& body) const override;

private:
    QString FScreenName;
};
