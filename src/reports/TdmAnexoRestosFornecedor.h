#pragma once

#include "reports/TdmAnexoRestos.h"

// Annex III: the commitments still to pay at the period's end by supplier,
// budget appropriations and the extra-budget ones of accounts 3211.
class TdmAnexoRestosFornecedor : public TdmAnexoRestos {
public:
    explicit TdmAnexoRestosFornecedor(Connection& host)
        : TdmAnexoRestos(host, QStringLiteral("TdmAnexoRestosFornecedor")) {}
    ReportTemplate layoutPadrao() const override;

protected:
    void consulta(Report& report) override;
    QString titulo() const override { return QStringLiteral("RELAÇÃO DE RESTOS A PAGAR POR FORNCEDOR"); }
};
