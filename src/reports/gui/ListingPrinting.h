#pragma once

#include "reports/ListingReport.h"

#include <QString>

class QWidget;

// Where the capture-service listings meet the report layer: printing a
// listing (preview, print, PDF) and its stored layouts. The windows ask
// available() to enable "Imprimir" and "Layout"; until the report layer is
// part of the program these buttons stay off and say why.
namespace ListingPrinting {

bool available();
// Why printing is off (a tooltip), empty when it is available.
QString unavailableReason();
// Shows the listing's report in the print preview.
void print(QWidget* parent, const ListingReportRequest& request);
// Opens the report-layout manager on the listing's report.
void openLayouts(QWidget* parent, const ListingReportRequest& request);

} // namespace ListingPrinting
