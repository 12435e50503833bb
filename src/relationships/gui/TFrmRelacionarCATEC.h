#pragma once

#include "relationships/gui/ScreenWindow.h"

class Connection;
class DataSource;
class QLabel;
class QMenu;
class QPushButton;
class TDBGrid;
class TDM_RelacionarCATEC;

// The sub-element relationship screen: each expense category used by a
// commitment beside its court category (typed, chosen with F2 or a double
// click, or given by the automatic classification), the wrong and missing
// codes painted red; "&Salvar" writes them all or none.
class TFrmRelacionarCATEC : public ScreenWindow {
    Q_OBJECT
public:
    // `pasta`: the court tables' folder; `exercicio` chooses the court's file.
    TFrmRelacionarCATEC(Connection& connection, const QString& pasta, int exercicio, QWidget* parent = nullptr);
    TDM_RelacionarCATEC* dm() const { return _DM; }

    TDBGrid* DBGrid1;
    DataSource* dsCATEC;
    QPushButton* BitClassificar;
    QMenu* PopupMenu1;

    void abrir() override;
    // F2 or a double click: the pick list for the current row.
    void _Abrir_Pesquisa();

protected:
    void confirmar() override;
    void voltar() override;

private:
    TDM_RelacionarCATEC* _DM;
};
