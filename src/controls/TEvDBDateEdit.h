#pragma once

#include "controls/EvDateEditBase.h"
#include "controls/FieldLink.h"

#include <optional>

// The data-aware date edit: the same text rules, keys, button and calendar
// as TEvDateEdit, but its value is a date field of an in-memory table,
// reached through a data source. The user can type only while the table is
// being edited (or AutoEdit lets typing start the edit); the field is
// written when the edit is left and before the data source posts.
class TEvDBDateEdit : public EvDateEditBase, public FieldLinkAccess {
    Q_OBJECT
    Q_PROPERTY(QString DataField READ dataField WRITE setDataField)
    Q_PROPERTY(bool ReadOnly READ readOnly WRITE setReadOnly)

public:
    explicit TEvDBDateEdit(QWidget* parent = nullptr);
    ~TEvDBDateEdit() override;

    // The link's read-only flag: set, the edit never puts the table into edit
    // state and never writes the field. (The edit's own read-only state
    // follows the table's editing state.)
    using FieldLinkAccess::setReadOnly;

    // The field linked, when the data source's table is open and has it.
    std::optional<Field> field() const;
    double dateValue() const override;
    QDate date() const;

    void setBaseChar(QChar c) override;
    void setCentury(bool on) override;

    void showCalendar() override;
    void calendarChosen(const QDate& day) override;

    bool editing() const { return m_focused; }
    bool linkEditing() const;
    bool modified() const { return m_modified; }

    // Writes the text into the field (the link's update): empty text makes
    // the field null; an invalid date raises Abort after the date error
    // unless AssumeDefault completes it.
    void updateData();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void dataChange();
    void editingChange();
    bool linkEdit();
    void linkReset();
    void showAtRest();
    void setInternalText(const QString& text);

    bool m_focused = false;
    bool m_modified = false;
    bool m_internal = false;
};
