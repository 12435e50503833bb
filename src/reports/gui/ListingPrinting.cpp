/*
 * Prepares a listing's report from the request, then either previews it or hands it to the layout
 * manager. Both paths prepare first, since the emptiness test, the rendering and the manager all
 * work on the prepared report.
 */
#include "reports/gui/ListingPrinting.h"

#include "platform/report/Report.h"
#include "platform/report/ReportPresenter.h"
#include "reports/SagresListingReport.h"
#include "reports/gui/TFRelatorio.h"
#include "shell/Funcoes.h"

namespace ListingPrinting {

void print(QWidget*, Report& relatorio, const ListingReportRequest& request)
{
    SagresListingReport::preparar(relatorio, request);
    if (relatorio.isEmpty()) {
        MensagemOK(QStringLiteral("Nenhuma informação para imprimir!"), MsgIcon::Warning);
        return;
    }
    // Without a layout in the request the title passed is empty.
    reportPresenter().preview(relatorio.render(request.layout ? request.layout->title : QString()));
}

void openLayouts(QWidget* parent, Report& relatorio, const ListingReportRequest& request, Connection& host)
{
    SagresListingReport::preparar(relatorio, request);
    AbreGerenciadorRelatorios(request.componentName, QString(), relatorio, host, parent);
}

} // namespace ListingPrinting
