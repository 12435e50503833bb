#pragma once

#include "relationships/gui/RelacionamentoCodigoTCEWindow.h"

class Connection;
class TDM_RelacionarPrograma;

// The programme screen: the court's millennium-goal type of each programme
// of the plan, typed in the " OBJ Milênio" column or chosen with F2 from the
// court's list 37. The grid adds no row.
class TFrmRelacionarPrograma : public RelacionamentoCodigoTCEWindow {
    Q_OBJECT
public:
    // `pasta`: the code tables' folder, ending with a separator.
    TFrmRelacionarPrograma(Connection& connection, const QString& pasta, QWidget* parent = nullptr);
    TDM_RelacionarPrograma* dm() const { return _DM; }

protected:
    void abrirPesquisa() override;

private:
    TFrmRelacionarPrograma(TDM_RelacionarPrograma* dm, QWidget* parent);
    TDM_RelacionarPrograma* _DM;
};
