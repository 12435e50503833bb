#pragma once

#include "telemetry/NameValueList.h"

#include <QString>
#include <QtGlobal>
#include <memory>

// The usage-statistics client and its hits. Every hit is a small command:
// the client makes it through the factory, fills it and hands it to an
// invoker, which runs it on a thread of its own; there it asks the client
// for the common parameters, adds its own and has the client send the
// request. Setters return their own object, so calls can be chained.

// A hit's place in the client's sequence, fixed on the caller's thread when
// the hit is dispatched, so that concurrent hits never race for it.
struct HitStamp {
    qint64 seg = 0;          // the hit counter after this hit
    bool sessionStart = true; // `_ss`: later than the previous dispatch
};

class ICommand {
public:
    virtual ~ICommand() = default;
    // Runs the hit (on the hit's own thread).
    virtual ICommand& Execute() = 0;
    // Gives the hit its place in the sequence (commands that are not hits
    // ignore it).
    virtual void Stamp(const HitStamp&) {}
};

class IInvoker {
public:
    virtual ~IInvoker() = default;
    virtual IInvoker& Add(std::shared_ptr<ICommand> Value) = 0;
    // Starts one thread per command, in the order added, and returns.
    virtual IInvoker& Execute() = 0;
};

class IGoogleAppInfo {
public:
    virtual ~IGoogleAppInfo() = default;
    virtual QString AppName() const = 0;
    virtual IGoogleAppInfo& AppName(const QString& Value) = 0;
    virtual QString AppVersion() const = 0;
    virtual IGoogleAppInfo& AppVersion(const QString& Value) = 0;
    virtual QString AppID() const = 0;
    virtual IGoogleAppInfo& AppID(const QString& Value) = 0;
    virtual QString AppInstalerID() const = 0;
    virtual IGoogleAppInfo& AppInstalerID(const QString& Value) = 0;
    virtual QString AppLicense() const = 0;
    virtual IGoogleAppInfo& AppLicense(const QString& Value) = 0;
    virtual QString AppEdition() const = 0;
    virtual IGoogleAppInfo& AppEdition(const QString& Value) = 0;
    // Sets `an`: the application name, a blank and the version.
    virtual void PrepareParams(NameValueList& Params) const = 0;
};

class IGoogleEvent {
public:
    virtual ~IGoogleEvent() = default;
    virtual QString Action() const = 0;
    virtual IGoogleEvent& Action(const QString& Value) = 0;
    virtual NameValueList EventParams() const = 0;
    // Takes a copy of the pairs: the caller's list may change afterwards.
    virtual IGoogleEvent& EventParams(const NameValueList& Value) = 0;
    virtual IGoogleEvent& EventParam(const QString& Name, const QString& Value) = 0;
    virtual std::shared_ptr<ICommand> Send() = 0;
};

class IGoogleException {
public:
    virtual ~IGoogleException() = default;
    virtual QString Description() const = 0;
    virtual IGoogleException& Description(const QString& Value) = 0;
    virtual bool isFatal() const = 0;
    virtual IGoogleException& isFatal(bool Value) = 0;
    virtual std::shared_ptr<ICommand> Send() = 0;
};

// A page view and a first visit have the same fields.
class IGoogleDocumentHit {
public:
    virtual ~IGoogleDocumentHit() = default;
    virtual QString DocumentHostName() const = 0;
    virtual IGoogleDocumentHit& DocumentHostName(const QString& Value) = 0;
    virtual QString Page() const = 0;
    virtual IGoogleDocumentHit& Page(const QString& Value) = 0;
    virtual QString Title() const = 0;
    virtual IGoogleDocumentHit& Title(const QString& Value) = 0;
    virtual std::shared_ptr<ICommand> Send() = 0;
};
using IGooglePageView = IGoogleDocumentHit;
using IGoogleFirstVisit = IGoogleDocumentHit;

class IGoogleScreenView {
public:
    virtual ~IGoogleScreenView() = default;
    virtual QString ScreenName() const = 0;
    virtual IGoogleScreenView& ScreenName(const QString& Value) = 0;
    virtual std::shared_ptr<ICommand> Send() = 0;
};

class IGoogleAnalytics;

class IGoogleAnalyticsFactory {
public:
    virtual ~IGoogleAnalyticsFactory() = default;
    virtual std::shared_ptr<IGoogleAppInfo> AppInfo() const = 0;
    // Each hit holds its client weakly: it does not keep the client alive,
    // and once the client is gone it sends nothing.
    virtual std::shared_ptr<IGoogleScreenView> ScreeView(const std::shared_ptr<IGoogleAnalytics>& AParent) const = 0;
    virtual std::shared_ptr<IGooglePageView> PageView(const std::shared_ptr<IGoogleAnalytics>& AParent) const = 0;
    virtual std::shared_ptr<IGoogleFirstVisit> FirstVisit(const std::shared_ptr<IGoogleAnalytics>& AParent) const = 0;
    virtual std::shared_ptr<IGoogleEvent> Event(const std::shared_ptr<IGoogleAnalytics>& AParent) const = 0;
    virtual std::shared_ptr<IGoogleException> Exception(const std::shared_ptr<IGoogleAnalytics>& AParent) const = 0;
};

// The usage-statistics client. Hit operations run on the caller's thread
// and return at once; the hit itself is prepared and sent on a thread of
// its own. They raise an error only when the property id is empty.
class IGoogleAnalytics {
public:
    virtual ~IGoogleAnalytics() = default;

    virtual QString GooglePropertyID() const = 0;
    virtual IGoogleAnalytics& GooglePropertyID(const QString& Value) = 0;
    virtual QString ClienteID() const = 0;
    virtual IGoogleAnalytics& ClienteID(const QString& Value) = 0;
    virtual QString UserID() const = 0;
    virtual IGoogleAnalytics& UserID(const QString& Value) = 0;
    virtual QString SystemPlatform() const = 0;
    virtual QString ScreenResolution() const = 0;
    virtual QString URL() const = 0;
    virtual IGoogleAnalytics& URL(const QString& Value) = 0;
    virtual IGoogleAppInfo& AppInfo() = 0;

    virtual IGoogleAnalytics& Event(const QString& AAction, const NameValueList* AParams = nullptr) = 0;
    virtual IGoogleAnalytics& Exception(const QString& ADescription, bool AIsFatal) = 0;
    virtual IGoogleAnalytics& ScreenView(const QString& AScreenName) = 0;
    virtual IGoogleAnalytics& PageView(const QString& APage, const QString& ATitle) = 0;
    virtual IGoogleAnalytics& FirstVisit(const QString& APage, const QString& ATitle) = 0;
    virtual IGoogleAnalytics& FormOpen(const QString& pFormName) = 0;
    virtual IGoogleAnalytics& StartSession(const QString& APage, const QString& ATitle) = 0;
    virtual IGoogleAnalytics& EndSession() = 0;

    // Fills the list with the common parameters of a hit. A hit passes the
    // stamp it got when dispatched; without one the next place is taken.
    virtual void PrepareParams(NameValueList& Params, const HitStamp* stamp = nullptr) = 0;
    // Sends one hit when the machine is online and a user id other than
    // "MASTER" is set; never raises.
    virtual void SendRequest(NameValueList& pParams, const NameValueList* pBody) = 0;
};
