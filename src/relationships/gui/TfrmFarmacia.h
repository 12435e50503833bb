#pragma once

#include "relationships/gui/ScreenWindow.h"

class Connection;
class DataSource;
class TDBGrid;
class TDMFarmacia;

// The pharmacy register: the CPF and the council registration (CRF) of the
// pharmacist in charge of each cost centre that takes pharmacy stock. "&OK"
// saves; "&Voltar" closes, dropping what was not saved.
class TfrmFarmacia : public ScreenWindow {
    Q_OBJECT
public:
    explicit TfrmFarmacia(Connection& connection, QWidget* parent = nullptr);
    ~TfrmFarmacia() override;

    TDBGrid* DBGrid1;
    DataSource* dsFarmacia;
    TDMFarmacia* dm() const { return _DM; }

    void abrir() override;

protected:
    void confirmar() override;

private:
    TDMFarmacia* _DM;
};
