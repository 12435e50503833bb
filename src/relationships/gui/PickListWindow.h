#pragma once

#include "relationships/gui/ScreenWindow.h"

class ClientDataSet;
class DataSource;
class QLineEdit;
class TDBGrid;

// The common window of the pick lists: a title panel (pNome, the caller's
// title), an optional search bar (code box edCodigo, description box
// edPesquisa, search button BitPesquisar), the grid DBGrid1 over the data
// source dsDados (whole rows, no editing, columns " Código" and
// " Descrição"), the status label lblStatus (the caller's current value) and
// the bottom bar: help, "&OK" and "&Voltar".
//
// Enter in a search box searches; the down arrow in the description box goes
// to the grid; Enter in the grid and a double click choose the row (OK).
class PickListWindow : public ScreenWindow {
    Q_OBJECT
public:
    PickListWindow(bool searchBar, QWidget* parent);

    QLineEdit* edCodigo = nullptr;
    QLineEdit* edPesquisa = nullptr;
    QPushButton* BitPesquisar = nullptr;
    TDBGrid* DBGrid1;
    DataSource* dsDados;
    QLabel* lblStatus;

    // The chosen row's CODIGO, trimmed; empty when the list has no row.
    QString codigoEscolhido() const;
    QString descricaoEscolhida() const;

    // The search (the button, Enter in a box); the first one runs when the
    // list opens.
    virtual void pesquisar() {}
    void abrir() override { pesquisar(); }

protected:
    void bindTable(ClientDataSet* table);
    bool eventFilter(QObject* watched, QEvent* event) override;
};
