#pragma once

#include "reports/ListingReport.h"
#include "reports/SagresListingCatalogue.h"

#include "platform/report/ReportTemplate.h"

class Report;

// The printed form of a capture-service listing, over the report layer.
namespace SagresListingReport {

// The built-in layout of a listing: A4 portrait; the page header with the
// exercise, the page number, the entity's name, address and CNPJ and the
// listing's title; the column headings between two lines (again on every
// page); one line per row with the nested rows under it where the listing
// prints them; the total of the value column at the end; the date and
// time of printing at the foot of every page.
ReportTemplate layoutPadrao(const SagresListing& listing);

// Puts the listing's tables and the header's values into the report; its
// layout is not touched (it may be one the layout manager loaded).
void preparar(Report& report, const ListingReportRequest& request);

} // namespace SagresListingReport
