#pragma once

#include "reports/TdmAnexoExtra.h"

// Annex VII: the same as annex VI with every entry of the period, by entity
// and account.
class TdmAnexoExtraDetalhes : public TdmAnexoExtra {
public:
    explicit TdmAnexoExtraDetalhes(Connection& host) : TdmAnexoExtra(host, QStringLiteral("TdmAnexoExtraDetalhes")) {}
    ReportTemplate layoutPadrao() const override;

protected:
    void consulta(Report& report) override;
    QString titulo() const override
    {
        return QStringLiteral(
            "DEMONSTRATIVO DA ORIGEM E APLICAÇÃO DE RECURSOS NÃO CONSIGNADOS NO ORÇAMENTO - DETALHADO");
    }
};
