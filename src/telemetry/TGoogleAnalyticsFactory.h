/*
 * Declares the factory from which a client gets its application-information object and its hits,
 * as pointers to interfaces. The hit makers take the client a hit belongs to; AppInfo needs none.
 */
#pragma once

#include "telemetry/GoogleAnalyticsInterfaces.h"

// Makes the application-information object and the hits of a client.
// It holds no state.
class TGoogleAnalyticsFactory : public IGoogleAnalyticsFactory {
public:
    // Returned as the interface, so callers do not tie themselves to the concrete type.
    static std::shared_ptr<IGoogleAnalyticsFactory> New();

    std::shared_ptr<IGoogleAppInfo> AppInfo() const override;
    std::shared_ptr<IGoogleScreenView> ScreeView(const std::shared_ptr<IGoogleAnalytics>& AParent) const override;
    std::shared_ptr<IGooglePageView> PageView(const std::shared_ptr<IGoogleAnalytics>& AParent) const override;
    std::shared_ptr<IGoogleFirstVisit> FirstVisit(const std::shared_ptr<IGoogleAnalytics>& AParent) const override;
    std::shared_ptr<IGoogleEvent> Event(const std::shared_ptr<IGoogleAnalytics>& AParent) const override;
    std::shared_ptr<IGoogleException> Exception(const std::shared_ptr<IGoogleAnalytics>& AParent) const override;
};
