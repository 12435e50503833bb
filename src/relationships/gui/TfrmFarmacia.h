#pragma once

#include "relationships/gui/SingleTableWindow.h"

class Connection;
class TDMFarmacia;

// The pharmacy register: the CPF and the council registration (CRF) of the
// pharmacist in charge of each cost centre that takes pharmacy stock.
class TfrmFarmacia : public SingleTableWindow {
    Q_OBJECT
public:
    explicit TfrmFarmacia(Connection& connection, QWidget* parent = nullptr);
    TDMFarmacia* dm() const { return _DM; }

private:
    TfrmFarmacia(TDMFarmacia* dm, QWidget* parent);
    TDMFarmacia* _DM;
};
