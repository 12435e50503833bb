#pragma once

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSetProvider.h"
#include "relationships/ScreenDataModule.h"

#include <QString>
#include <utility>
#include <vector>

// The data module of the multi-tab relationship screen: one window for the
// extra-budget revenue and expense accounts (RECDIS, DESDIS with EXTRA 'S'),
// the budget revenue accounts (RECDIS with EXTRA 'N') and the revenue
// deductions (RECORC_DEDUCOES), each related to the court's code (COD_TCE)
// and, but the deductions, marked for export (EXP_TCE 'S'/'N'). The window
// shows one tab; the module loads, filters, marks and saves that tab's rows.
//
// Saving writes the edited rows of the tab with one UPDATE each, by the
// row's key (FICHA; a deduction by FICHA and CODRE_REF), all in one
// transaction: a row the database refuses leaves every row as it was.
class TDM_UM9 : public ScreenDataModule {
    Q_OBJECT
public:
    enum class Aba { Receita, Despesa, Orcamentaria, Deducao };

    // The statements of each tab: at opening (`filtrado` false) and after
    // "Filtrar" (`empresa` below 1: every entity).
    static QString sqlReceitaExtra(bool filtrado, int empresa);
    static QString sqlDespesaExtra(bool filtrado, int empresa);
    static QString sqlOrcamentaria(bool filtrado, int empresa);
    static QString sqlDeducao(bool filtrado, int empresa);
    static QString arquivoReceitaOrc() { return QStringLiteral("ZUDAZ_RECEITAORC_2016.XML"); }

    // `pasta`: the court tables' folder, ending with a separator.
    TDM_UM9(Connection& connection, const QString& pasta, QObject* parent = nullptr);

    DataSetProvider dspRECDIS;
    DataSetProvider dspDESDIS;
    DataSetProvider dspDEDUS;
    ClientDataSet QRRECDIS{QStringLiteral("QRRECDIS")};
    ClientDataSet QRDESDIS{QStringLiteral("QRDESDIS")};
    ClientDataSet QRDEDUS{QStringLiteral("QRDEDUS")};

    // The entity selector: "00 - CONSOLIDADO", then "NN - name" per entity.
    QStringList entidades();

    Aba aba() const { return m_aba; }
    const QString& pasta() const { return m_pasta; }
    // The table the tab shows.
    ClientDataSet& tabela();
    // The window's caption as the tab sets it.
    const QString& caption() const { return m_caption; }
    // Whether opening the budget tab corrected court codes (the label).
    bool corrigido() const { return m_corrigido; }

    // Loads the tab (the budget tab fills and corrects its codes and stores
    // them at once).
    void _Show(Aba aba);
    // "Filtrar" with the selector's text; empty: a message and nothing else.
    void _Aplicar(const QString& textoCombo);
    // Saves the tab's edited rows; the success message when `exibirMsg`.
    SaveOutcome _Gravar(bool exibirMsg);
    // Drops the tab's pending changes.
    void _Cancelar();
    // "Marcar Todos" / "Desmarcar Todos": every row's EXP_TCE (not saved).
    void _Marcar(bool marcar);
    // A click on a row: EXP_TCE becomes "S" when it was "N", else "N".
    void alternaExportacao();
    // Budget tab: every row without a court code gets the first analytic
    // court account whose code begins with its revenue code's first ten
    // characters without full stops.
    void _Classificar();

private:
    void carregaReceitaOrc();
    void carrega(const QString& sql);
    void corrigeOrcamentaria();
    ClientDataSet& tabelaDe(Aba aba);

    QString m_pasta;
    Aba m_aba = Aba::Receita;
    QString m_caption;
    bool m_corrigido = false;
    // The court's budget-revenue accounts (CODIGO, ESCRITURADA), by code.
    std::vector<std::pair<QString, QString>> m_contasOrc;
};
