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
    // The four amounts of the commitment `empenho` up to the reference day,
    // the whole day (before :DIASEGUINTE; annulled, liquidated, paid, and
    // the amount reinforced, of which the balance is made), also used by
    // annexes II and III. A
    // reinforcement prints the amount it adds; what was annulled,
    // liquidated and paid and what is left to pay print on the commitment
    // it reinforces, whose balance already holds it.
    static QString colunasValores(const QString& empenho);
    // The joins from the commitment A to its appropriation B, supplier C,
    // budget unit D and action E. Left joins: a commitment whose
    // appropriation, supplier, unit or action is missing still prints.
    // The entity EMP is the appropriation's, when the exercise has it; the
    // unit D is the one of the printed code, D2 the first one of the
    // appropriation's power, organ and unit (not a key).
    static QString juncoes();
    // After juncoes(): the group columns of a commitment, each heading with
    // its name. SEM_ENTIDADE (1 or 0) and, for a row of no entity, the unit
    // code semEntidade() and its description; else the unit's code and name
    // (by its code, else by power, organ and unit). A commitment whose
    // appropriation is missing is under "FICHA n" - "DOTAÇÃO NÃO
    // CADASTRADA" in place of its action.
    static QString colunasGrupos();

protected:
    void consulta(Report& report) override;
    QString titulo() const override { return QStringLiteral("RELAÇÃO DE EMPENHOS EMITIDOS"); }
    QString referencia() const override;
};
