#include "controls/TEvDBDateEdit.h"

#include "controls/DataSource.h"
#include "controls/Today.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/services/Errors.h"

#include <QKeyEvent>
#include <QScopeGuard>
#include <QToolButton>

TEvDBDateEdit::TEvDBDateEdit(QWidget* parent)
    : EvDateEditBase(parent)
{
    QLineEdit::setReadOnly(true);
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!m_internal)
            m_modified = true;
    });
    dataChange();
}

TEvDBDateEdit::~TEvDBDateEdit()
{
    disconnect(m_dataConn);
    disconnect(m_stateConn);
    disconnect(m_updateConn);
    disconnect(m_fieldConn);
    disconnect(m_goneConn);
}

void TEvDBDateEdit::connectSource()
{
    disconnect(m_dataConn);
    disconnect(m_stateConn);
    disconnect(m_updateConn);
    disconnect(m_fieldConn);
    disconnect(m_goneConn);
    if (m_source) {
        m_dataConn = connect(m_source, &DataSource::dataChanged, this, &TEvDBDateEdit::dataChange);
        m_stateConn = connect(m_source, &DataSource::stateChanged, this, &TEvDBDateEdit::editingChange);
        m_updateConn = connect(m_source, &DataSource::updateDataRequested, this, [this] {
            if (m_modified)
                updateData();
        });
        // Another control or the data module set this field in the row
        // being edited: show the new value (unless this edit wrote it).
        m_fieldConn = connect(m_source, &DataSource::fieldChanged, this, [this](const QString& name) {
            if (!m_writing && name.compare(m_dataField, Qt::CaseInsensitive) == 0)
                dataChange();
        });
        m_goneConn = connect(m_source, &QObject::destroyed, this, [this] { setDataSource(nullptr); });
    }
}

void TEvDBDateEdit::setDataSource(DataSource* source)
{
    m_source = source;
    connectSource();
    dataChange();
    editingChange();
}

void TEvDBDateEdit::setDataField(const QString& name)
{
    m_dataField = name;
    dataChange();
    editingChange();
}

void TEvDBDateEdit::setReadOnly(bool on)
{
    m_linkReadOnly = on;
    editingChange();
}

std::optional<Field> TEvDBDateEdit::field() const
{
    if (!m_source || m_dataField.isEmpty())
        return std::nullopt;
    ClientDataSet* ds = m_source->dataSet();
    if (!ds || !ds->isActive())
        return std::nullopt;
    const int index = ds->findField(m_dataField);
    if (index < 0)
        return std::nullopt;
    return ds->field(index);
}

bool TEvDBDateEdit::linkEditing() const
{
    return !m_linkReadOnly && m_source && m_source->isEditing() && field().has_value();
}

bool TEvDBDateEdit::linkEdit()
{
    if (m_linkReadOnly || !m_source || !field())
        return false;
    const bool ok = m_source->edit();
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
    const bool was = m_internal;
    m_internal = true;
    if (const std::optional<Field> f = field()) {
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
    setInputMask(QString());
    setText(QString());
    m_internal = was;
}

void TEvDBDateEdit::editingChange()
{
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
    dataChange();
}

void TEvDBDateEdit::updateData()
{
    const std::optional<Field> f = field();
    if (!f)
        return;
    const QString t = normalizedText();
    const bool was = m_writing;
    m_writing = true;
    auto restore = qScopeGuard([&] { m_writing = was; });
    if (DateEditRules::isEmptyText(t)) {
        f->setAsString(QString());
    } else if (DateEditRules::isValidText(t) || assumeDefault()) {
        f->setAsString(m_rules.completeText(t));
    } else {
        doDateError();
        throw Abort();
    }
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
        if (!empty)
            setText(m_rules.completeText(t));
    } else if (assumeDefault()) {
        setText(m_rules.completeText(t));
    } else {
        doDateError();
        return;
    }
    if (m_modified && linkEditing()) {
        try {
            updateData();
        } catch (...) {
            selectAll();
            setFocus(Qt::OtherFocusReason);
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
    if (!m_source || !field())
        return;
    if (!m_source->autoEdit() && !m_source->isEditing())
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
    setFocus(Qt::OtherFocusReason);
    if (inputMask().isEmpty())
        setInputMask(m_rules.editMask());
    setText(m_rules.formatDateValue(DateEditRules::dateNumber(day)));
    selectAll();
}
