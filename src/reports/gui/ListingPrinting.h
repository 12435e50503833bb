#pragma once

#include "reports/ListingReport.h"

class Connection;
class QWidget;
class Report;

// Where the capture-service listings meet the report layer. The window
// keeps one report for as long as it is open: it starts with the listing's
// built-in layout and keeps whatever layout the report-layout manager
// loads into it.
namespace ListingPrinting {

// Shows the listing in the print preview (print, PDF), or says
// "Nenhuma informação para imprimir!" when it has no rows.
void print(QWidget* parent, Report& relatorio, const ListingReportRequest& request);
// Opens the report-layout manager on the listing's report.
void openLayouts(QWidget* parent, Report& relatorio, const ListingReportRequest& request, Connection& host);

} // namespace ListingPrinting
