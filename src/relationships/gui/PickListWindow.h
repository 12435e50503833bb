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
// The list opens with the focus in the grid (or in the search box a list
// puts it in): the arrows move from row to row and typing searches the rows
// as it goes (the grid's own search, by the start of a code or a
// description). Enter in a search box searches; the down arrow in a search
// box goes to the grid; Enter in the grid and a double click choose the row
// (OK).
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
    void showEvent(QShowEvent* event) override;
    void bindTable(ClientDataSet* table);
    bool eventFilter(QObject* watched, QEvent* event) override;
};
