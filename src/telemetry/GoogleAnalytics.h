#pragma once

#include <QString>
#include <memory>

// The usage-statistics client the shared form base reports page views to.
// Its calls never raise to the caller and never block the showing window.
class IGoogleAnalytics {
public:
    virtual ~IGoogleAnalytics() = default;
    // Queues a page-view hit and returns the client.
    virtual IGoogleAnalytics& PageView(const QString& APage, const QString& ATitle) = 0;
};

// The process-wide client. Until the client that sends hits is built, it is
// one that records nothing and sends nothing.
IGoogleAnalytics& GetInstanciaGoogleAnalytics();

// Replaces the process-wide client and returns the previous one (tests).
std::shared_ptr<IGoogleAnalytics> SetInstanciaGoogleAnalytics(std::shared_ptr<IGoogleAnalytics> client);
