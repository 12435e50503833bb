#pragma once

#include "reports/AnnexDataModule.h"

// Annex V: the expenditure detail table in execution, committed from
// January to the reference month, by power, budget unit and programme, each
// element's amount split into project, activity and special-operation
// columns by the action's type.
class TdmAnexoQDD : public AnnexDataModule {
public:
    explicit TdmAnexoQDD(Connection& host) : AnnexDataModule(host, QStringLiteral("TdmAnexoQDD")) {}
    ReportTemplate layoutPadrao() const override;

protected:
    void consulta(Report& report) override;
    QString titulo() const override { return QStringLiteral("QUADRO DE DETALHAMENTO DA DESPESA (EXECUÇÃO)"); }
    // Counted from 1 January as annex I: the page says to what day.
    QString referencia() const override { return referenciaAcumulada(); }
};
