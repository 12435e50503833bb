#pragma once

#include "controls/TDBGrid.h"
#include "relationships/gui/ScreenWindow.h"

class DataSource;
class SingleTableDataModule;

// The window of a screen that edits a few columns of one table in a grid
// (budget-law amendments, pharmacies, vehicles, machines): the grid DBGrid1
// in the grey-blue scheme over the data module's table, browse mode after
// the opening (which leaves the grid and both buttons usable), the cursor on
// the first column that can be typed in, "&OK" saving and "&Voltar" closing
// (what was not saved goes with the data module).
class SingleTableWindow : public ScreenWindow {
    Q_OBJECT
public:
    TDBGrid* DBGrid1;
    DataSource* dsDados;

    void abrir() override;

protected:
    // The window owns `dm` (it is made its child).
    SingleTableWindow(SingleTableDataModule* dm, const QList<TDBGrid::Column>& columns, QWidget* parent);

    void confirmar() override;

private:
    SingleTableDataModule* m_dm;
};
