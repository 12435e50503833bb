#pragma once

#include "reports/FleetDataModule.h"

class ClientDataSet;

// QUADRO I: the goods and products used in each vehicle (fuel, tyres,
// parts, services) from the stock issues with its plate and odometer.
class TDMQuadroI : public FleetDataModule {
public:
    explicit TDMQuadroI(Connection& host) : FleetDataModule(host, QStringLiteral("TDMQuadroI")) {}
    ReportTemplate layoutPadrao() const override;

protected:
    void consulta(Report& report, const FleetFilter& filtro) override;
    // Each vehicle's requisitions may have been filled in by several
    // people: every row of the vehicle gets all their names, so that its
    // one group says who filled it in.
    static void quemPreencheu(ClientDataSet& t);
    QString titulo() const override
    {
        return QStringLiteral("QUADRO I - Controle individualizado de bens ou produtos utilizados nos veículos/máquinas");
    }
};
