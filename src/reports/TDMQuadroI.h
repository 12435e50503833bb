#pragma once

#include "reports/FleetDataModule.h"

// QUADRO I: the goods and products used in each vehicle (fuel, tyres,
// parts, services) from the stock issues with its plate and odometer.
class TDMQuadroI : public FleetDataModule {
public:
    explicit TDMQuadroI(Connection& host) : FleetDataModule(host, QStringLiteral("TDMQuadroI")) {}
    ReportTemplate layoutPadrao() const override;

protected:
    void consulta(Report& report, const FleetFilter& filtro) override;
    QString titulo() const override
    {
        return QStringLiteral("QUADRO I - Controle individualizado de bens ou produtos utilizados nos veículos/máquinas");
    }
};
