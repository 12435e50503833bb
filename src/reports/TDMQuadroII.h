#pragma once

#include "reports/FleetDataModule.h"

// QUADRO II: the mileage of the entity's vehicles by month, from their
// fuel issues.
class TDMQuadroII : public FleetDataModule {
public:
    explicit TDMQuadroII(Connection& host) : FleetDataModule(host, QStringLiteral("TDMQuadroII")) {}
    ReportTemplate layoutPadrao() const override;

protected:
    void consulta(Report& report, const FleetFilter& filtro) override;
    QString titulo() const override
    {
        return QStringLiteral("QUADRO II - Controle de quilometragem dos veículos da Entidade");
    }
};
