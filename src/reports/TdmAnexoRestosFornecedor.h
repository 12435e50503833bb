#pragma once

#include "reports/AnnexDataModule.h"

// Annex III: the commitments still to pay at the period's end by supplier,
// budget appropriations and the extra-budget ones of accounts 3211.
class TdmAnexoRestosFornecedor : public AnnexDataModule {
public:
    explicit TdmAnexoRestosFornecedor(Connection& host)
        : AnnexDataModule(host, QStringLiteral("TdmAnexoRestosFornecedor")) {}
    ReportTemplate layoutPadrao() const override;

protected:
    void consulta(Report& report) override;
    QString titulo() const override { return QStringLiteral("RELAÇÃO DE RESTOS A PAGAR POR FORNCEDOR"); }
};
