/*
 * Links a masked date edit to a table field through m_link. The link's callbacks reload the text
 * (dataChange), follow the table's editing state (editingChange) and ask for a pending write
 * (updateData). Text changes made outside an m_internal section set m_modified, and only a
 * modified text is written by the link's request or on leaving. m_focused runs from entry until a
 * leave that succeeds, so it can outlast the real keyboard focus.
 */
#include "controls/TEvDBDateEdit.h"

#include "controls/DataSource.h"
#include "controls/Today.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/services/Errors.h"

#include <QKeyEvent>
#include <QPointer>
#include <QToolButton>

TEvDBDateEdit::TEvDBDateEdit(QWidget* parent)
    : EvDateEditBase(parent),
      FieldLinkAccess(new FieldLink(this, {[this] { dataChange(); }, [this] { editingChange(); },
                                           [this] {
                                               if (m_modified)
                                                   updateData();
                                           }}))
{
    QLineEdit::setReadOnly(true);
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!m_internal)
            m_modified = true;
    });
    dataChange();
}

TEvDBDateEdit::~TEvDBDateEdit() = default;

std::optional<Field> TEvDBDateEdit::field() const
{
    return m_link->field();
}

// Asks the link, not the widget: editingChange copies this answer into the line edit's own
// read-only state.
bool TEvDBDateEdit::linkEditing() const
{
    return m_link->canModify();
}

bool TEvDBDateEdit::linkEdit()
{
    const bool ok = m_link->edit();
    // The read-only state must follow at once: the key that started the edit goes on to the line
    // edit next, and a read-only one would not take it.
    editingChange();
    return ok;
}

void TEvDBDateEdit::linkReset()
{
    dataChange();
    m_modified = false;
}

double TEvDBDateEdit::dateValue() const
{
    const QString t = normalizedText();
    // A half-typed or impossible date counts as empty here, so dateEmpty() alone does not mean
    // that nothing was typed.
    if (DateEditRules::isEmptyText(t) || !DateEditRules::isValidText(t))
        return DateEditRules::EmptyDate;
    return DateEditRules::textToDate(t);
}

QDate TEvDBDateEdit::date() const
{
    return dateEmpty() ? QDate() : DateEditRules::dateFromNumber(dateValue());
}

void TEvDBDateEdit::setInternalText(const QString& text)
{
    const bool was = m_internal;
    m_internal = true;
    setText(text);
    m_internal = was;
}

void TEvDBDateEdit::dataChange()
{
    // The old flag is put back instead of false, so a reload nested in another internal change
    // does not end the outer one early.
    const bool was = m_internal;
    m_internal = true;
    if (const std::optional<Field> f = field()) {
        // The mask goes on before the text, which is then fitted into it; out of focus, showAtRest
        // takes it off again when there is no date.
        setInputMask(m_rules.editMask());
        QString t;
        try {
            if (!f->isNull() && f->asDate().isValid())
                t = m_rules.formatDateValue(DateEditRules::dateNumber(f->asDate()));
        } catch (const std::exception&) {
            // a value that is no date shows as no date
        }
        setText(t);
    } else {
        setInputMask(QString());
        setText(QString());
    }
    m_internal = was;
    m_modified = false;
    button()->setEnabled(field().has_value());
    if (hasFocus() && !linkEditing())
        selectAll();
    if (!m_focused)
        showAtRest();
}

// At rest a text that is no date shows nothing.
void TEvDBDateEdit::showAtRest()
{
    if (!DateEditRules::isEmptyValue(dateValue()))
        return;
    const bool was = m_internal;
    m_internal = true;
    // Dropped before the text is cleared, as a masked edit would still show its blanks and
    // separators.
    setInputMask(QString());
    setText(QString());
    m_internal = was;
}

void TEvDBDateEdit::editingChange()
{
    // Qualified because the class's own setReadOnly is the link's flag; calling that here would
    // block the field itself.
    QLineEdit::setReadOnly(!linkEditing());
}

void TEvDBDateEdit::setBaseChar(QChar c)
{
    if (c.isNull())
        return;
    m_rules.baseChar = c;
    dataChange();
}

void TEvDBDateEdit::setCentury(bool on)
{
    m_rules.century = on;
    updateGeometry();
    dataChange();
}

void TEvDBDateEdit::updateData()
{
    const std::optional<Field> f = field();
    if (!f)
        return;
    const QString t = normalizedText();
    if (DateEditRules::isEmptyText(t)) {
        // Empty text skips the validity check, so clearing the edit is a legitimate entry and not
        // a date error.
        m_link->write(DbValue(QString()));
    } else if (DateEditRules::isValidText(t) || assumeDefault()) {
        m_link->write(DbValue(m_rules.completeText(t)));
    } else {
        doDateError();
        throw Abort();
    }
    // Reached only when the write returned. After a throw the flag stays set, so the link's next
    // request tries again.
    m_modified = false;
}

void TEvDBDateEdit::keyPressEvent(QKeyEvent* e)
{
    const int key = e->key();
    if (key == Qt::Key_Escape) {
        // The field's stored value comes back; the window still sees Esc.
        linkReset();
        selectAll();
        e->ignore();
        return;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        e->ignore();
        return;
    }
    if (handleDateKey(e))
        return;
    const QString t = e->text();
    // Only keys that would alter the text start an edit of the table; an arrow key carries no
    // printable text and passes straight on.
    const bool modifies = key == Qt::Key_Backspace || key == Qt::Key_Delete
        || (key == Qt::Key_Insert && (e->modifiers() & Qt::ShiftModifier)) || e->matches(QKeySequence::Paste)
        || e->matches(QKeySequence::Cut) || (!t.isEmpty() && t.at(0).isPrint());
    if (modifies && !linkEdit()) {
        e->accept(); // the table cannot be edited: the key is refused
        return;
    }
    EvDateEditBase::keyPressEvent(e);
}

void TEvDBDateEdit::focusInEvent(QFocusEvent* e)
{
    // Coming back after a refused leave finds m_focused still set, so the rejected text stays for
    // correction and is not replaced by the field's value.
    if (!m_focused) {
        m_focused = true;
        linkReset();
    }
    editingChange();
    EvDateEditBase::focusInEvent(e);
    selectAll();
    update();
}

void TEvDBDateEdit::focusOutEvent(QFocusEvent* e)
{
    EvDateEditBase::focusOutEvent(e);
    if (!isLeaveReason(e->reason()))
        return;
    const QString t = normalizedText();
    const bool empty = DateEditRules::isEmptyText(t);
    if (DateEditRules::isValidText(t) || empty) {
        // Not marked internal: if completing changes the text, m_modified is set and the completed
        // form gets written below.
        if (!empty)
            setText(m_rules.completeText(t));
    } else if (assumeDefault()) {
        setText(m_rules.completeText(t));
    } else {
        // Returning here leaves m_focused set and exited() unsent: the edit still counts as being
        // entered.
        doDateError();
        return;
    }
    if (m_modified && linkEditing()) {
        // A refusal's message runs a modal loop: the edit is reached again
        // only through a guard.
        const QPointer<TEvDBDateEdit> self(this);
        try {
            updateData();
        } catch (...) {
            if (self) {
                selectAll();
                setFocus(Qt::OtherFocusReason);
            }
            reportException(std::current_exception());
            return;
        }
    }
    m_focused = false;
    if (m_modified) // nothing could be written: the field's value comes back
        linkReset();
    else
        showAtRest();
    emit exited();
}

void TEvDBDateEdit::paintEvent(QPaintEvent* e)
{
    button()->setEnabled(field().has_value());
    EvDateEditBase::paintEvent(e);
}

void TEvDBDateEdit::showCalendar()
{
    DataSource* source = m_link->dataSource();
    if (!source || !field())
        return;
    // Without an edit under way or AutoEdit to start one, a chosen day could not be stored, so the
    // calendar does not open.
    if (!source->autoEdit() && !source->isEditing())
        return;
    TFrmDateEdCal* calendar = TFrmDateEdCal::shared(true);
    calendar->prepare(this, dateEmpty() ? Today::date() : date());
    calendar->show();
    calendar->raise();
    calendar->activateWindow();
}

void TEvDBDateEdit::calendarChosen(const QDate& day)
{
    linkEdit();
    // Focus comes before the text, since a first entry reloads the field and would overwrite the
    // chosen day. The text set afterwards marks the edit modified; the field itself is written on
    // leaving or when the link asks.
    setFocus(Qt::OtherFocusReason);
    if (inputMask().isEmpty())
        setInputMask(m_rules.editMask());
    setText(m_rules.formatDateValue(DateEditRules::dateNumber(day)));
    selectAll();
}
