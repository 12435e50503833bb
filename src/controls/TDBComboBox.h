#pragma once

#include "controls/FieldLink.h"

#include <QComboBox>

// The data-aware combo: a list of texts, the one equal to the field's value
// (compared without trailing blanks) shown as chosen; choosing another while
// the table can be edited (AutoEdit puts it in edit state) writes it into
// the field at once. A value that is not in the list shows no item.
class TDBComboBox : public QComboBox, public FieldLinkAccess {
    Q_OBJECT
    Q_PROPERTY(QString DataField READ dataField WRITE setDataField)
    Q_PROPERTY(bool ReadOnly READ readOnly WRITE setReadOnly)

public:
    explicit TDBComboBox(QWidget* parent = nullptr);
    ~TDBComboBox() override;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void showPopup() override;

private:
    void dataChange();
    void chosen(int index);

    bool m_internal = false;
};
