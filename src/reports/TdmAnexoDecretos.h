#pragma once

#include "reports/AnnexDataModule.h"

// Annex VIII: the full text of every credit-opening act registered in the
// period (a decree when the client's entity is of type 1, an ordinance
// otherwise): heading, summary, preamble, the first article with the
// amount and the appropriations increased, the second with the sources
// (other sources and the appropriations annulled), the closing article,
// place, date and signature. One page set per act, letter paper.
class TdmAnexoDecretos : public AnnexDataModule {
public:
    explicit TdmAnexoDecretos(Connection& host) : AnnexDataModule(host, QStringLiteral("TdmAnexoDecretos")) {}
    ReportTemplate layoutPadrao() const override;

    // The credit type of an act from the appropriation of its first entry:
    // " especial ", " suplementar " or " extraordinário ".
    static QString tipoCredito(bool encontrada, const Decimal& dotacao, const QString& credito);

protected:
    void consulta(Report& report) override;
    QString titulo() const override { return QStringLiteral("EMISSÃO DOS DECRETOS"); }
    QString mensagemSemDados() const override
    {
        return QStringLiteral("Nenhum Decreto encontrado no período selecionado!");
    }
};
