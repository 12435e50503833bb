#pragma once

#include "reports/FleetDataModule.h"

// QUADRO III: the fuel bought by the entity by month, from the stock
// entries of fuel.
class TDMQuadroIII : public FleetDataModule {
public:
    explicit TDMQuadroIII(Connection& host) : FleetDataModule(host, QStringLiteral("TDMQuadroIII")) {}
    ReportTemplate layoutPadrao() const override;

protected:
    void consulta(Report& report, const FleetFilter& filtro) override;
    QString titulo() const override { return QStringLiteral("QUADRO III - Controle de Abastecimento da Entidade"); }
};
