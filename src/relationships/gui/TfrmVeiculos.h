#pragma once

#include "relationships/gui/SingleTableWindow.h"

class Connection;
class TDM_Veiculo;

// The vehicle screen: the court's model code of each vehicle (F2, the
// court's vehicle table) and its owner or lessor (F3, the supplier search),
// both also typed in the grid, with the model year.
class TfrmVeiculos : public SingleTableWindow {
    Q_OBJECT
public:
    explicit TfrmVeiculos(Connection& connection, QWidget* parent = nullptr);
    TDM_Veiculo* dm() const { return _DM; }

    // F2: the court's vehicle models; F3: the supplier search.
    void _Abrir_Pesquisa(int key);

private:
    TfrmVeiculos(TDM_Veiculo* dm, QWidget* parent);
    TDM_Veiculo* _DM;
};
