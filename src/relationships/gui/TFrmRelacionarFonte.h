#pragma once

#include "relationships/gui/RelacionamentoCodigoTCEWindow.h"

class Connection;
class TDM_RelacionarFonte;

// The application-link screen: the court's source-of-funds code of each
// application link, typed in the " SAGRES " column or chosen with F2 from the
// court's list 01.
class TFrmRelacionarFonte : public RelacionamentoCodigoTCEWindow {
    Q_OBJECT
public:
    // `pasta`: the code tables' folder, ending with a separator.
    TFrmRelacionarFonte(Connection& connection, const QString& pasta, QWidget* parent = nullptr);
    TDM_RelacionarFonte* dm() const { return _DM; }

protected:
    void abrirPesquisa() override;

private:
    TFrmRelacionarFonte(TDM_RelacionarFonte* dm, QWidget* parent);
    TDM_RelacionarFonte* _DM;
};
