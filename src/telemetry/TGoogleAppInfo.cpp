/*
 * Keeps the application's data under one mutex and puts the name and version into a hit's
 * parameters.
 */
#include "telemetry/TGoogleAppInfo.h"

std::shared_ptr<IGoogleAppInfo> TGoogleAppInfo::New()
{
    return std::make_shared<TGoogleAppInfo>();
}

QString TGoogleAppInfo::get(const QString& field) const
{
    std::lock_guard lock(m_mutex);
    return field;
}

IGoogleAppInfo& TGoogleAppInfo::set(QString& field, const QString& value)
{
    std::lock_guard lock(m_mutex);
    field = value;
    return *this;
}

void TGoogleAppInfo::PrepareParams(NameValueList& Params) const
{
    std::lock_guard lock(m_mutex);
    // Both values go in with one arg call, so a "%2" inside the name stays as typed.
    Params.setValue(QStringLiteral("an"), QStringLiteral("%1 %2").arg(FAppName, FAppVersion));
}
