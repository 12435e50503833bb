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
    // The amounts of every commitment up to the day before :DIA_SEGUINTE,
    // as a derived table (to be given an alias) of one row per commitment
    // key PKEMP: VALOR_REFORCADO (the commitment with its reinforcements, of
    // which the balance is made), ANULADO, LIQUIDADO and PAGO (on the
    // commitment, its reinforcements and the rows that annul either). A
    // reinforcement has a row of nothing: it prints the amount it adds;
    // what was annulled, liquidated and paid and what is left to pay print
    // on the commitment it reinforces, whose balance already holds it.
    // With `comSaldoDoHost`, only the commitments the host's CALCULA_APAGAR
    // (called with :DATA) says are still to pay, with its balance APAGAR.
    // Also used by annexes II and III.
    static QString valoresDosEmpenhos(bool comSaldoDoHost);
    // The four amounts' columns (ANULADO, LIQUIDADO, PAGO, VALOR_REFORCADO)
    // of the derived table `valores` (its alias).
    static QString colunasValores(const QString& valores);
    // The joins from the commitment A to its appropriation B, supplier C,
    // budget unit D and action E. Left joins: a commitment whose
    // appropriation, supplier, unit or action is missing still prints.
    // The entity EMP is the appropriation's, when the exercise has it; the
    // unit D is the one of the printed code.
    static QString juncoes();
    // After juncoes(): the group columns of a commitment, each heading with
    // its name. SEM_ENTIDADE (1 or 0) and, for a row of no entity, the unit
    // code semEntidade() and its description; else the unit's code and name
    // (by its code, else the first unit of the appropriation's power, organ
    // and unit, which are not a key). A commitment whose
    // appropriation is missing is under "FICHA n" - "DOTAÇÃO NÃO
    // CADASTRADA" in place of its action.
    static QString colunasGrupos();

protected:
    void consulta(Report& report) override;
    QString titulo() const override { return QStringLiteral("RELAÇÃO DE EMPENHOS EMITIDOS"); }
    QString referencia() const override;
};
