#pragma once

#include "platform/db/DbValue.h"
#include "relationships/gui/ScreenWindow.h"

class ClientDataSet;
class Connection;
class DataSource;
class PesquisaFornecedor;
class QLineEdit;
class TDBGrid;

// The supplier search of the fleet screens ("Locador/Prestador de
// Serviços"): every supplier at first, then those whose name contains the
// text of "Nome" (typed in capitals). Enter or a double click on the grid,
// or "&Confirmar", chooses the current supplier (codigo()); "Cancela&r" and
// Esc give up. A click on a column title sorts by it.
class TfrmPsqFornecedor : public ScreenWindow {
    Q_OBJECT
public:
    explicit TfrmPsqFornecedor(Connection& connection, QWidget* parent = nullptr);

    QLineEdit* Editnome;
    QPushButton* BTNPROCURA;
    TDBGrid* DBGrid2;
    DataSource* dsFornecedor;
    QPushButton* BtnOk;     // the window's btnOK
    QPushButton* btncancel; // the window's btncancelar

    void abrir() override;
    // "&Pesquisar".
    void pesquisar();
    PesquisaFornecedor& pesquisa() const { return *m_pesquisa; }
    // The current supplier's code (null without one).
    DbValue codigo() const;

    // F3 of the vehicle screen, F2 of the machine screen: the search shown
    // modally; on "&Confirmar" the chosen supplier's code goes into
    // CODIF_TERCEIRO of `destino`'s current row, left in edit state (it is
    // posted when the grid leaves the row or by the save). Returns whether a
    // code was written.
    static bool escolheProprietario(Connection& connection, ClientDataSet& destino, QWidget* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PesquisaFornecedor* m_pesquisa;
};
