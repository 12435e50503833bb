/*
 * Builds the objects a usage-statistics client works with. Each method forwards to the static New
 * of one concrete class and returns the result as a shared pointer to its interface, so a caller
 * depends on the interfaces alone. The hit makers hand AParent on as they got it, without checking
 * it.
 */
#include "telemetry/TGoogleAnalyticsFactory.h"

#include "telemetry/GoogleAnalyticsHits.h"
#include "telemetry/TGoogleAppInfo.h"

std::shared_ptr<IGoogleAnalyticsFactory> TGoogleAnalyticsFactory::New()
{
    // The object has no members, so any number of factories behave alike.
    return std::make_shared<TGoogleAnalyticsFactory>();
}

std::shared_ptr<IGoogleAppInfo> TGoogleAnalyticsFactory::AppInfo() const
{
    return TGoogleAppInfo::New();
}

std::shared_ptr<IGoogleScreenView> TGoogleAnalyticsFactory::ScreeView(const std::shared_ptr<IGoogleAnalytics>& AParent) const
{
    return TGoogleAnalyticsScreenView::New(AParent);
}

std::shared_ptr<IGooglePageView> TGoogleAnalyticsFactory::PageView(const std::shared_ptr<IGoogleAnalytics>& AParent) const
{
    return TGoogleAnalyticsPageView::New(AParent);
}

std::shared_ptr<IGoogleFirstVisit> TGoogleAnalyticsFactory::FirstVisit(const std::shared_ptr<IGoogleAnalytics>& AParent) const
{
    return TGoogleAnalyticsFirstVisit::New(AParent);
}

std::shared_ptr<IGoogleEvent> TGoogleAnalyticsFactory::Event(const std::shared_ptr<IGoogleAnalytics>& AParent) const
{
    return TGoogleAnalyticsEvent::New(AParent);
}

std::shared_ptr<IGoogleException> TGoogleAnalyticsFactory::Exception(const std::shared_ptr<IGoogleAnalytics>& AParent) const
{
    return TGoogleAnalyticsException::New(AParent);
}
