#pragma once

#include "reports/AnnexDataModule.h"

// Annex II: the commitments still to pay at the period's end (the host's
// CALCULA_APAGAR, whose VADEM is the amount committed), budget
// appropriations only, with what was annulled, liquidated and paid up to
// the reference month.
class TdmAnexoRestos : public AnnexDataModule {
public:
    explicit TdmAnexoRestos(Connection& host) : AnnexDataModule(host, QStringLiteral("TdmAnexoRestos")) {}
    ReportTemplate layoutPadrao() const override;

protected:
    TdmAnexoRestos(Connection& host, const QString& className) : AnnexDataModule(host, className) {}
    void consulta(Report& report) override;
    QString titulo() const override { return QStringLiteral("RELAÇÃO DE RESTOS A PAGAR DO EXERCÍCIO"); }
    // The commitments still to pay at the period's end (CALCULA_APAGAR)
    // with `colunas`, the appropriations `condicaoDotacao` admits, the
    // four amounts to the month and the balance, in the order `ordem`.
    void consultaRestos(Report& report, const QString& colunas, const QString& condicaoDotacao, const QString& ordem);
};
