#pragma once

#include "relationships/gui/PickListWindow.h"

class TDM_ListaOrc;

// The budget-revenue pick list (F2 of the budget-revenue and deduction
// tabs): the court's budget-revenue accounts, the synthetic ones marked, and
// a window that will not close while a synthetic account is the current row.
class TFListaOrc : public PickListWindow {
    Q_OBJECT
public:
    explicit TFListaOrc(const QString& pasta, QWidget* parent = nullptr);
    ~TFListaOrc() override;

    TDM_ListaOrc* dm() const { return _DM_ListaOrc; }
    void pesquisar() override;

protected:
    bool podeFechar(int result) override;

private:
    TDM_ListaOrc* _DM_ListaOrc;
};
