#pragma once

#include "reports/AnnexDataModule.h"

// Annex IV: the assets incorporated in the period and not written off in
// it, movable and immovable, one line per asset with the amount
// incorporated in the period.
class TdmAnexoBens : public AnnexDataModule {
public:
    explicit TdmAnexoBens(Connection& host) : AnnexDataModule(host, QStringLiteral("TdmAnexoBens")) {}
    ReportTemplate layoutPadrao() const override;

protected:
    void consulta(Report& report) override;
    QString titulo() const override { return QStringLiteral("BENS INCORPORADOS"); }
};
