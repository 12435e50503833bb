#pragma once

#include "controls/TDBGrid.h"
#include "relationships/gui/ScreenWindow.h"

class DataSource;
class QLabel;
class RelacionamentoCodigoTCE;

// The window of a screen that relates rows to a court code (application
// links, programmes): the grid DBGrid1 in the khaki scheme, editable in
// place, whose first column (the court code) is marked light red when the
// code is empty or not in the court table, and whose current cell is pure
// red on such a row; F2 opens the court list (abrirPesquisa()); the
// description panel lblTitulo2 ("TCE-PB: ") shows the court description of
// the current row's code; "&Salvar" saves, "&Voltar" drops every change.
class RelacionamentoCodigoTCEWindow : public ScreenWindow {
    Q_OBJECT
public:
    TDBGrid* DBGrid1;
    DataSource* dsDados;
    QLabel* lblTitulo2;

    void abrir() override;
    // Brings the description panel up to date.
    void atualizaPainel();

protected:
    // The window owns `dm` (it is made its child).
    RelacionamentoCodigoTCEWindow(RelacionamentoCodigoTCE* dm, const QList<TDBGrid::Column>& columns,
                                  QWidget* parent);
    // F2 in the grid.
    virtual void abrirPesquisa() = 0;
    // "code - description" of the current row, for the pick list's status.
    QString linhaAtual(const QString& codigo, const QString& descricao) const;

    void confirmar() override;
    void voltar() override;

private:
    RelacionamentoCodigoTCE* m_dm;
};
