#pragma once

#include "reports/AnnexDataModule.h"

// Annex VI: origin and use of the resources outside the budget, one line
// per extra-budget account of each entity over the period, from the host's
// ledger of those accounts (RAZAO_EXTRA).
class TdmAnexoExtra : public AnnexDataModule {
public:
    explicit TdmAnexoExtra(Connection& host) : AnnexDataModule(host, QStringLiteral("TdmAnexoExtra")) {}
    ReportTemplate layoutPadrao() const override;

    // Columns of the money of annexes VI and VII, from the left.
    static constexpr double kValores[4] = {150, 182, 214, 246};
    static constexpr double kLarguraValor = 31;

protected:
    TdmAnexoExtra(Connection& host, const QString& className) : AnnexDataModule(host, className) {}
    void consulta(Report& report) override;
    QString titulo() const override
    {
        return QStringLiteral("DEMONSTRATIVO DA ORIGEM E APLICAÇÃO DE RECURSOS NÃO CONSIGNADOS NO ORÇAMENTO");
    }
    // The host's ledger of the extra-budget accounts over the period, with
    // `colunas`, the entity condition on `colunaEntidade` and `final`
    // (grouping and order).
    void consultaRazao(Report& report, const QString& colunas, const QString& colunaEntidade, const QString& final);
    // The headings of the four amounts.
    static void titulosValores(ReportBand& band, double y);
    // The entity's name, or what a row of no registered entity prints.
    static QString nomeEntidade();
};

// The four amounts of annexes VI and VII: opening balance, receipts,
// payments, final balance, as fields or sums. `saldo` is the field of the
// final balance (annex VII prints each entry's running balance but totals
// the balance each entry leaves, SALDO_MOVIMENTO).
void valoresExtra(ReportBand& band, const QString& credito, double y, bool soma, double tamanho = 7,
                  const QString& saldo = QStringLiteral("SALDO"));
