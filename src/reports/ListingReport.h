#pragma once

#include "reports/SagresListingCatalogue.h"

#include <QString>
#include <memory>

class ClientDataSet;

// What printing a capture-service listing needs: its built-in layout, the
// tables it prints and the report header's entity details. The window
// hands it to the report layer (print preview, PDF) and to the report-layout
// manager; nothing in it depends on how that layer draws.
struct ListingReportRequest {
    QString componentName;            // the window's component name (stored layouts)
    const SagresReport* layout = nullptr;
    ClientDataSet* rows = nullptr;    // the main table, in its current order
    // Every sub-record of the nested table printed under each row (a copy:
    // the window's own table shows only the current row's).
    std::shared_ptr<ClientDataSet> subRows;
    QString subSource;                // the nested table's name in the layout ("CDSNota")
    QString linkField;                // ties a sub-row to its main row
    // Header.
    QString exercicio;
    QString nomeEntidade;
    QString enderecoEntidade;
    QString cnpjEntidade;
};
