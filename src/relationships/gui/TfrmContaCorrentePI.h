#pragma once

#include "relationships/gui/ScreenWindow.h"

class Connection;
class DataSource;
class QComboBox;
class QPushButton;
class TDBGrid;
class TDM_ContaCorrentePI;
class TEvDateEdit;

// "Acerta Conta Corrente para Exportar para o  SAGRES": the bank accounts of
// one entity or of all, each with the date whose month the court's file
// carries it in, changed in the grid or for every listed account at once.
class TfrmContaCorrentePI : public ScreenWindow {
    Q_OBJECT
public:
    explicit TfrmContaCorrentePI(Connection& connection, QWidget* parent = nullptr);

    QComboBox* cboEnt;
    QPushButton* BitAplicar;
    TDBGrid* wwDBGrid1;
    DataSource* dsConta;
    TEvDateEdit* EvDateEdit1;
    QPushButton* BitAlterar;

    void abrir() override;
    TDM_ContaCorrentePI* dados() const { return _DM; }

protected:
    void confirmar() override;
    void voltar() override;

private:
    TDM_ContaCorrentePI* _DM;
};
