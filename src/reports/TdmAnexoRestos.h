#pragma once

#include "reports/AnnexDataModule.h"

class ClientDataSet;

// Annex II: the commitments still to pay at the period's end (the host's
// CALCULA_APAGAR and its balance), budget appropriations only, with what
// was committed (reinforcements included), annulled, liquidated and paid up
// to that same day.
class TdmAnexoRestos : public AnnexDataModule {
public:
    explicit TdmAnexoRestos(Connection& host) : AnnexDataModule(host, QStringLiteral("TdmAnexoRestos")) {}
    ReportTemplate layoutPadrao() const override;

protected:
    TdmAnexoRestos(Connection& host, const QString& className) : AnnexDataModule(host, className) {}
    void consulta(Report& report) override;
    QString titulo() const override { return QStringLiteral("RELAÇÃO DE RESTOS A PAGAR DO EXERCÍCIO"); }
    // "POSIÇÃO EM 31/03/2026": the one day every column is counted to.
    QString referencia() const override;
    // The commitments still to pay at the period's end (CALCULA_APAGAR)
    // with `colunas`, the appropriations `condicaoDotacao` admits, the
    // four amounts to that day and the host's balance, in the order
    // `ordem`, the rows of no entity last; the table the report reads.
    ClientDataSet& consultaRestos(Report& report, const QString& colunas, const QString& condicaoDotacao,
                                  const QString& ordem);
    // The rows of no entity under their heading (the other rows' heading
    // is blank).
    static void grupoSemEntidade(ReportTemplate& t);
};
