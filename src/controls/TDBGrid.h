#pragma once

#include <QColor>
#include <QElapsedTimer>
#include <QIcon>
#include <QList>
#include <QPointer>
#include <QTableView>
#include <functional>

class ClientDataSet;
class ClientDataSetModel;
class DataSource;
class RecordView;

// The data grid: the rows of a table reached through a data source, one
// column per field given, the current row of the table shown as the grid's
// current row and the other way round (moving in the grid moves the table,
// posting a row being edited first). Cells are edited in place through the
// table (edit, set, post); a field's edit mask shapes the cell's editor, and
// a value that does not fill it is refused with a message.
//
// Painting follows one of the screens' schemes: every row in one of two pale
// colours by its record number, the current cell (the current row with
// whole-row selection) in the scheme's highlight, black text. A screen that
// marks rows or cells sets a cell painter, called for every cell after the
// scheme's colours are chosen.
//
// Keys: Enter and a double click report the row (rowActivated: the pick
// lists choose it); the function keys are reported (functionKey: F2 and F3
// open the screens' pick lists) and never start an edit. Typing in a grid
// that edits nothing and shows whole rows (the pick lists) searches the
// rows as it goes: the first row, from the current one on, one of whose
// cells starts with what was typed becomes the current row. A click on a title
// sorts the table by its column (OrdenaColuna) when title sorting is on.
class TDBGrid : public QTableView {
    Q_OBJECT
public:
    enum class Scheme {
        Default,  // the style's own drawing
        Khaki,    // odd rows $C5DADA, even $F7F9F9, current cell orange $6CB6FF
        GreyBlue, // odd rows $E6EFEF, even $EFF7F7, current cell light yellow $9CDEF7
    };
    // A column is never narrower than its title; `width` is the least it
    // gets, and a column that fits its values is widened, each time the
    // table is read, to its widest value (codes, accounts: a value cut short
    // reads as another).
    struct Column {
        QString field;
        QString title;
        int width = 0;         // pixels; 0: the grid's default
        bool readOnly = false; // the cell cannot be edited
        bool boldTitle = false;
        bool underlineTitle = false;
        bool fitValues = false;
    };
    struct CellLook {
        QColor background;
        QColor text;
        bool bold = false;
        QIcon icon;
    };
    using CellPainter = std::function<void(const RecordView& row, const QString& field, bool current, CellLook& look)>;

    explicit TDBGrid(QWidget* parent = nullptr);
    ~TDBGrid() override;

    DataSource* dataSource() const;
    void setDataSource(DataSource* source);
    ClientDataSet* dataSet() const;

    void setColumns(const QList<Column>& columns);
    const QList<Column>& columns() const { return m_columns; }
    // The field shown in a column ("" when there is none).
    QString fieldOfColumn(int column) const;
    int columnOfField(const QString& field) const;

    void setScheme(Scheme scheme);
    Scheme scheme() const { return m_scheme; }
    // The colour a scheme gives a cell of the row with that record number
    // (1 for the first row); the current cell's colour when `current`.
    static QColor schemeColor(Scheme scheme, int recordNumber, bool current);

    // No cell can be edited (the pick lists and search dialogs).
    void setReadOnly(bool on);
    bool isReadOnly() const { return m_readOnly; }
    // The current row is shown whole (dgRowSelect), not one cell.
    void setRowSelect(bool on);
    bool rowSelect() const { return m_rowSelect; }
    void setTitleSort(bool on) { m_titleSort = on; }
    void setCellPainter(CellPainter painter);
    const CellPainter& cellPainter() const { return m_cellPainter; }

    // Whether the cell at `index` is drawn as the current one.
    bool isCurrentCell(const QModelIndex& index) const;

    // Writes a cell editor that is open into the table and closes it; false
    // (after the message) when its text does not fill the field's mask, the
    // editor then staying open with it, or when the table refuses the value,
    // the cell then showing its stored value again.
    bool commitEditor();
    bool isEditingCell() const;
    // A cell editor is open with text typed into it, not yet in the table.
    bool hasTypedCell() const;

    void keyboardSearch(const QString& search) override;

signals:
    void rowActivated();
    void functionKey(int key);
    void titleClicked(const QString& field);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    friend class TDBGridDelegate;
    void rebuildModel();
    void showDataSetRow();
    void applyColumns();
    void applyEditTriggers();

    QPointer<DataSource> m_source;
    QPointer<ClientDataSet> m_modelDataSet;
    ClientDataSetModel* m_model = nullptr;
    class TDBGridDelegate* m_delegate;
    QList<Column> m_columns;
    Scheme m_scheme = Scheme::Default;
    CellPainter m_cellPainter;
    bool m_readOnly = false;
    QPersistentModelIndex m_pressedOnCurrent; // a click on the current cell opens its editor
    bool m_rowSelect = false;
    bool m_titleSort = false;
    bool m_syncing = false;
    QString m_typed;            // what the row search has been given so far
    QElapsedTimer m_typedAt;
    QMetaObject::Connection m_sourceData, m_sourceUpdate, m_current, m_reset, m_inserted, m_removed;
};
