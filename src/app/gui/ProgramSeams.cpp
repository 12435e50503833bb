#include "app/gui/ProgramSeams.h"

#include "shell/gui/TForm.h"
#include "telemetry/GoogleAnalytics.h"

void installProgramSeams()
{
    TForm::setPageViewHook([](const QString& className) { GetInstanciaGoogleAnalytics().PageView(className, className); });
}
