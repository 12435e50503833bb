#include "reports/gui/ListingPrinting.h"

#include "shell/Funcoes.h"

namespace ListingPrinting {

bool available()
{
    return false;
}

QString unavailableReason()
{
    return QStringLiteral("A impressão das listagens ainda não está disponível nesta versão do módulo.");
}

void print(QWidget*, const ListingReportRequest&)
{
    MensagemOK(unavailableReason(), MsgIcon::Warning);
}

void openLayouts(QWidget*, const ListingReportRequest&)
{
    MensagemOK(unavailableReason(), MsgIcon::Warning);
}

} // namespace ListingPrinting
