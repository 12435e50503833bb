#pragma once

#include "telemetry/GoogleAnalyticsInterfaces.h"

#include <QString>
#include <memory>
#include <mutex>

// The application name and version the usage-statistics client reports.
// The accessor sets them on the caller's thread while hits read them on
// theirs, hence the lock. Only the name and the version are ever sent.
class TGoogleAppInfo : public IGoogleAppInfo {
public:
    static std::shared_ptr<IGoogleAppInfo> New();

    QString AppName() const override { return get(FAppName); }
    IGoogleAppInfo& AppName(const QString& Value) override { return set(FAppName, Value); }
    QString AppVersion() const override { return get(FAppVersion); }
    IGoogleAppInfo& AppVersion(const QString& Value) override { return set(FAppVersion, Value); }
    QString AppID() const override { return get(FAppID); }
    IGoogleAppInfo& AppID(const QString& Value) override { return set(FAppID, Value); }
    QString AppInstalerID() const override { return get(FAppInstalerID); }
    IGoogleAppInfo& AppInstalerID(const QString& Value) override { return set(FAppInstalerID, Value); }
    QString AppLicense() const override { return get(FAppLicense); }
    IGoogleAppInfo& AppLicense(const QString& Value) override { return set(FAppLicense, Value); }
    QString AppEdition() const override { return get(FAppEdition); }
    IGoogleAppInfo& AppEdition(const QString& Value) override { return set(FAppEdition, Value); }

    void PrepareParams(NameValueList& Params) const override;

private:
    QString get(const QString& field) const;
    IGoogleAppInfo& set(QString& field, const QString& value);

    mutable std::mutex m_mutex;
    QString FAppName;
    QString FAppVersion;
    QString FAppID;
    QString FAppInstalerID;
    QString FAppLicense;
    QString FAppEdition;
};
