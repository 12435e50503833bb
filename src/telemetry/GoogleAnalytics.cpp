#include "telemetry/GoogleAnalytics.h"

namespace {

class SilentGoogleAnalytics : public IGoogleAnalytics {
public:
    IGoogleAnalytics& PageView(const QString&, const QString&) override { return *this; }
};

std::shared_ptr<IGoogleAnalytics>& instance()
{
    static std::shared_ptr<IGoogleAnalytics> client = std::make_shared<SilentGoogleAnalytics>();
    return client;
}

} // namespace

IGoogleAnalytics& GetInstanciaGoogleAnalytics()
{
    return *instance();
}

std::shared_ptr<IGoogleAnalytics> SetInstanciaGoogleAnalytics(std::shared_ptr<IGoogleAnalytics> client)
{
    std::shared_ptr<IGoogleAnalytics> previous = instance();
    instance() = client ? std::move(client) : std::make_shared<SilentGoogleAnalytics>();
    return previous;
}
