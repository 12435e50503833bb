#pragma once

#include "platform/dataset/FieldDef.h"
#include "reports/AnnexDataModule.h"

#include <vector>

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
    // The joins from the commitment A to its appropriation B and the
    // appropriation's entity EMP (when the exercise has it). Left joins: a
    // commitment whose appropriation is missing still prints.
    static QString juncaoDotacao();
    // juncaoDotacao() and the joins to the commitment's supplier C, budget
    // unit D (the one of the printed code) and action E, each left joined.
    static QString juncoes();
    // After juncaoDotacao(): the group columns of a commitment.
    // SEM_ENTIDADE (1 or 0), CODLO (semEntidade() for a row of no entity,
    // else the unit's code) and PROJATIV (its action; "FICHA n" when its
    // appropriation is missing), and the columns nomes() looks the names up
    // by.
    static QString colunasGrupos();
    // The names beside colunasGrupos(), found in their registers read once:
    // NOME_UNIDADE (semEntidadeDescricao() for a row of no entity, else the
    // unit's name by its code, else that of the first unit of the
    // appropriation's power, organ and unit, which are not a key, else
    // "UNIDADE NÃO CADASTRADA"), NOME_PROJETO (the action's, else "DOTAÇÃO
    // NÃO CADASTRADA" or "PROJETO/ATIVIDADE NÃO CADASTRADO") and FORNECEDOR
    // (the supplier's, else "CREDOR NÃO CADASTRADO").
    static std::vector<FieldDef> nomes(Connection& host);

protected:
    void consulta(Report& report) override;
    QString titulo() const override { return QStringLiteral("RELAÇÃO DE EMPENHOS EMITIDOS"); }
    QString referencia() const override;
};
