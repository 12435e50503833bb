#pragma once

#include "relationships/gui/ScreenWindow.h"

class Connection;
class DataSource;
class TDBGrid;
class TDM_AlteracaoLOA;

// The budget-law amendment screen: the court protocol of each law of type
// 'LOA', typed in the grid's "Protocolo TCE" column as six digits, "/" and
// two digits. "&OK" saves; "&Voltar" closes, dropping what was not saved.
class TfrmAlteracaoLOA : public ScreenWindow {
    Q_OBJECT
public:
    explicit TfrmAlteracaoLOA(Connection& connection, QWidget* parent = nullptr);
    ~TfrmAlteracaoLOA() override;

    TDBGrid* DBGrid1;
    DataSource* dsLei;
    TDM_AlteracaoLOA* dm() const { return _DM; }

    void abrir() override;

protected:
    void confirmar() override;

private:
    TDM_AlteracaoLOA* _DM;
};
