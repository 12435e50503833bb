#pragma once

#include "relationships/gui/SingleTableWindow.h"

class Connection;
class TDM_Maquina;

// The machine screen: the owner or lessor of each machine (F2, the supplier
// search, or typed in the grid), with its year.
class TfrmMaquinas : public SingleTableWindow {
    Q_OBJECT
public:
    explicit TfrmMaquinas(Connection& connection, QWidget* parent = nullptr);
    TDM_Maquina* dm() const { return _DM; }

    // F2: the supplier search.
    void _Abrir_Pesquisa(int key);

private:
    TfrmMaquinas(TDM_Maquina* dm, QWidget* parent);
    TDM_Maquina* _DM;
};
