#pragma once

#include "controls/EditMask.h"
#include "controls/FieldLink.h"

#include <QLineEdit>

// The data-aware edit: shows one field of the current row of a table and,
// while the table is being edited (AutoEdit lets typing start the edit),
// writes what is typed into it when the edit is left and before the data
// source posts. The field's edit mask (or the control's own) shapes what can
// be typed; a text that does not fill the mask is refused with a message,
// and Esc brings the stored value back.
class TDBEdit : public QLineEdit, public FieldLinkAccess {
    Q_OBJECT
    Q_PROPERTY(QString DataField READ dataField WRITE setDataField)
    Q_PROPERTY(bool ReadOnly READ readOnly WRITE setReadOnly)

public:
    explicit TDBEdit(QWidget* parent = nullptr);
    ~TDBEdit() override;

    // The link's read-only flag (the edit's own follows the table's state).
    using FieldLinkAccess::setReadOnly;
    // A mask of the control's own, in the field definitions' notation; an
    // empty text uses the field's.
    void setEditMask(const QString& definition);

    bool modified() const { return m_modified; }
    // Writes the text into the field; a text that does not fill the mask
    // shows the invalid-input message and raises Abort.
    void updateData();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void dataChange();
    void editingChange();
    EditMask mask() const;

    QString m_ownMask;
    bool m_modified = false;
    bool m_internal = false;
};

// The message the edits show for a text that does not fill their mask.
QString invalidInputMessage();
