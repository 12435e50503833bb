#pragma once

#include "platform/dataset/ClientDataSet.h"

#include <QObject>
#include <QPointer>

// Connects data-aware controls to an in-memory table: tells them when the
// current row, a value or the editing state changed, lets them put the table
// into edit state (on their own only with AutoEdit), and asks them to write
// their pending text into the row before a post.
//
// The table itself tells its data sources when it opens or closes, enters
// or leaves edit or insert state, moves, or a field of the row being edited
// changes, so the controls follow whoever made the change (a window, a data
// module, a pick list) without polling. Windows post through the data source
// (post()) so that a control's pending text is written first.
class DataSource : public QObject {
    Q_OBJECT
public:
    explicit DataSource(QObject* parent = nullptr);
    explicit DataSource(ClientDataSet* dataSet, QObject* parent = nullptr);

    ClientDataSet* dataSet() const { return m_dataSet; }
    void setDataSet(ClientDataSet* dataSet);
    bool autoEdit() const { return m_autoEdit; }
    void setAutoEdit(bool on) { m_autoEdit = on; }

    bool isEditing() const;
    // Puts a browsing table into edit state when AutoEdit is on; true when
    // the table is (now) being edited or inserted.
    bool edit();
    // Asks the linked controls to write their pending values, then posts.
    // A control that refuses its text raises (Abort) and the post stops.
    void post();
    void cancel();
    // The controls write their pending values into the row being edited.
    void updateRecord();
    // Tells the linked controls that the editing state may have changed.
    void notifyStateChanged() { emit stateChanged(); }

signals:
    void dataChanged();       // another row, changed values, reopened table
    void stateChanged();      // browse / edit / insert may have changed
    void fieldChanged(const QString& field); // one field of the row being edited
    void updateDataRequested();

private:
    QPointer<ClientDataSet> m_dataSet;
    bool m_autoEdit = true;
    QMetaObject::Connection m_c1, m_c2, m_c3, m_c4, m_c5;
};
