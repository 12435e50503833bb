/*
 * Binds one data module's table to a grid and drives its reading and saving. abrir() has the
 * module load the rows before it places the cursor, and confirmar() moves pending input into the
 * table before the module saves it. The table is also watched, so leaving with unsaved changes
 * asks first.
 */
#include "relationships/gui/SingleTableWindow.h"

#include "controls/DataSource.h"
#include "relationships/SingleTableDataModule.h"
#include "shell/gui/FuncoesTela.h"

#include <QHeaderView>
#include <QVBoxLayout>

SingleTableWindow::SingleTableWindow(SingleTableDataModule* dm, const QList<TDBGrid::Column>& columns,
                                     QWidget* parent)
    : ScreenWindow(parent), m_dm(dm)
{
    dsDados = new DataSource(&m_dm->dados(), this);
    vigiaAlteracoes(m_dm->dados());
    DBGrid1 = new TDBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setScheme(TDBGrid::Scheme::GreyBlue);
    DBGrid1->setColumns(columns);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    DBGrid1->setDataSource(dsDados);
    corpo()->addWidget(DBGrid1, 1);
    // Last of the window's children: it goes after the grid that shows it.
    m_dm->setParent(this);
}

void SingleTableWindow::abrir()
{
    m_dm->_Show();
    ModoConsulta(this);
    const QList<TDBGrid::Column>& columns = DBGrid1->columns();
    // Counts the leading read-only columns: with read-only flags true, true, false it stops at 2,
    // the third column. If every column is read-only, or there are no rows, the cursor is not
    // moved.
    int editable = 0;
    while (editable < columns.size() && columns.at(editable).readOnly)
        ++editable;
    if (DBGrid1->model() && DBGrid1->model()->rowCount() > 0 && editable < columns.size())
        DBGrid1->setCurrentIndex(DBGrid1->model()->index(0, editable));
}

void SingleTableWindow::confirmar()
{
    // Text still in a cell editor is not in the table yet and would miss the save; a refused value
    // ends the routine with nothing saved.
    if (!gravaPendentes())
        return;
    m_dm->_Salvar();
}
