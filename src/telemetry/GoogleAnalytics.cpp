#include "telemetry/GoogleAnalytics.h"

#include "shell/BaseDados.h"
#include "shell/CadCli.h"
#include "shell/ConfigPaths.h"
#include "shell/Funcoes.h"
#include "telemetry/AnalyticsSettings.h"
#include "telemetry/TGoogleAnalytics.h"

#include <QCoreApplication>
#include <QDebug>

namespace {

std::shared_ptr<IGoogleAnalytics> FGoogleAnalytics;
// The user id of the settings, for when nobody has logged in.
QString s_configuredUser;
bool s_finalizationRegistered = false;

std::shared_ptr<IGoogleAnalytics> createClient(const AnalyticsSettings& settings)
{
    TGoogleAnalytics::Options options;
    options.sending = settings.enabled;
    options.url = settings.endpoint;
    if (settings.enabled) {
        options.iniPath = CaminhoZobeIni();
        if (dm && dm->CadCli) {
            options.cidade = dm->CadCli->CIDADE();
            options.estado = dm->CadCli->Estado();
        }
    }
    return TGoogleAnalytics::New(settings.propertyId(), QString(), std::move(options));
}

std::shared_ptr<IGoogleAnalytics> idleClient()
{
    TGoogleAnalytics::Options options;
    options.sending = false;
    return TGoogleAnalytics::Create(QString(), QString(), std::move(options));
}

} // namespace

IGoogleAnalytics& GetInstanciaGoogleAnalytics()
{
    if (!FGoogleAnalytics) {
        try {
            const AnalyticsSettings settings = AnalyticsSettings::load();
            if (!settings.refused.isEmpty())
                qWarning().noquote() << settings.refused;
            s_configuredUser = settings.userId;
            FGoogleAnalytics = createClient(settings);
        } catch (...) {
            s_configuredUser.clear();
            FGoogleAnalytics = idleClient();
        }
        if (!s_finalizationRegistered && QCoreApplication::instance()) {
            // Hits never outlive the program's event machinery.
            qAddPostRoutine(FinalizaGoogleAnalytics);
            s_finalizationRegistered = true;
        }
    }
    try {
        FGoogleAnalytics->AppInfo().AppName(QStringLiteral("Lavris")).AppVersion(VersaoExe());
    } catch (...) {
    }
    try {
        FGoogleAnalytics->UserID(UsuarioLogado.isEmpty() ? s_configuredUser : UsuarioLogado);
    } catch (...) {
        FGoogleAnalytics->UserID(QString());
    }
    return *FGoogleAnalytics;
}

std::shared_ptr<IGoogleAnalytics> SetInstanciaGoogleAnalytics(std::shared_ptr<IGoogleAnalytics> client)
{
    std::shared_ptr<IGoogleAnalytics> previous = std::move(FGoogleAnalytics);
    FGoogleAnalytics = std::move(client);
    s_configuredUser.clear();
    return previous;
}

void FinalizaGoogleAnalytics()
{
    FGoogleAnalytics.reset();
}
