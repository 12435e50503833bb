#pragma once

#include "relationships/gui/SingleTableWindow.h"

class Connection;
class TDM_AlteracaoLOA;

// The budget-law amendment screen: the court protocol of each law of type
// 'LOA', typed in the grid's "Protocolo TCE" column as six digits, "/" and
// two digits.
class TfrmAlteracaoLOA : public SingleTableWindow {
    Q_OBJECT
public:
    explicit TfrmAlteracaoLOA(Connection& connection, QWidget* parent = nullptr);
    TDM_AlteracaoLOA* dm() const { return _DM; }

private:
    TfrmAlteracaoLOA(TDM_AlteracaoLOA* dm, QWidget* parent);
    TDM_AlteracaoLOA* _DM;
};
