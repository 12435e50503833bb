#pragma once

#include "telemetry/GoogleAnalyticsInterfaces.h"

#include <memory>

// The process's usage-statistics client, as the shared form base reports
// page views to it. The first call creates it from the program's settings
// ([Analytics], see AnalyticsSettings) and the suite's ZOBE.INI; every call
// then sets its application name and version and its user id (the
// logged-in user, or the configured one). Never raises: should the client
// fail to come up, an idle one takes its place.
IGoogleAnalytics& GetInstanciaGoogleAnalytics();

// Replaces the process's client and returns the previous one; with none,
// the next call of the accessor creates it again (tests).
std::shared_ptr<IGoogleAnalytics> SetInstanciaGoogleAnalytics(std::shared_ptr<IGoogleAnalytics> client);

// Releases the process's client, stopping its hits. Runs by itself when the
// application object ends.
void FinalizaGoogleAnalytics();
