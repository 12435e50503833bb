#pragma once

#include "reports/AnnexDataModule.h"

// Annex I: the commitments issued in the exercise up to the reference
// month, by budget unit, project or activity and expense element, with
// what was annulled, liquidated and paid up to that month and what is left
// to pay.
class TdmAnexoEmpenhos : public AnnexDataModule {
public:
    explicit TdmAnexoEmpenhos(Connection& host) : AnnexDataModule(host, QStringLiteral("TdmAnexoEmpenhos")) {}
    ReportTemplate layoutPadrao() const override;
    // The annex's query with its values bound (also used by annexes II
    // and III for the four amounts).
    static QString colunasValores(const QString& empenho);

protected:
    void consulta(Report& report) override;
    QString titulo() const override { return QStringLiteral("RELAÇÃO DE EMPENHOS EMITIDOS"); }
    QString referencia() const override;
};
