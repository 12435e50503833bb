/*
 * Keeps a date number, m_date, beside the text of a masked line edit. Each text change parses the
 * text back into m_date, and m_settingMask silences only the changed() signal, not that parsing.
 * Code that sets the text for a known number therefore saves the number and restores it
 * afterwards. The mask is put on at entry and taken off at rest, with m_focused telling which of
 * the two applies.
 */
#include "controls/TEvDateEdit.h"

#include "controls/Today.h"

#include <QKeyEvent>

TEvDateEdit::TEvDateEdit(QWidget* parent)
    : EvDateEditBase(parent)
{
    connect(this, &QLineEdit::textChanged, this, &TEvDateEdit::textWasChanged);
}

void TEvDateEdit::textWasChanged()
{
    // Runs even while m_settingMask is on, so a mask or text change overwrites m_date as well.
    m_date = DateEditRules::textToDate(normalizedText());
    if (!m_settingMask)
        emit changed();
}

void TEvDateEdit::setQuietText(const QString& text)
{
    const bool was = m_settingMask;
    m_settingMask = true;
    setText(text);
    m_settingMask = was;
}

void TEvDateEdit::setDateValue(double value)
{
    m_date = value;
    refreshText();
}

QDate TEvDateEdit::date() const
{
    return dateEmpty() ? QDate() : DateEditRules::dateFromNumber(m_date);
}

void TEvDateEdit::setDate(const QDate& day)
{
    // An invalid QDate clears the edit.
    setDateValue(day.isValid() ? DateEditRules::dateNumber(day) : DateEditRules::EmptyDate);
}

QString TEvDateEdit::dateText() const
{
    return m_rules.formatDateValue(m_date);
}

void TEvDateEdit::setDateText(const QString& text)
{
    m_date = DateEditRules::textToDate(m_rules.normalizeText(text));
    refreshText();
}

// At rest the edit carries no mask: an empty value shows nothing.
void TEvDateEdit::restText()
{
    // Saved because removing the mask and setting the text can each trigger a parse that replaces
    // m_date.
    const double value = m_date;
    const bool was = m_settingMask;
    m_settingMask = true;
    setInputMask(QString());
    setText(DateEditRules::isEmptyValue(value) ? QString() : m_rules.formatDateValue(value));
    m_settingMask = was;
    m_date = value;
}

void TEvDateEdit::refreshText()
{
    const double value = m_date;
    if (DateEditRules::isEmptyValue(value)) {
        setInputMask(QString());
        setText(QString());
    } else if (m_focused) {
        // An empty value assigned earlier took the mask off even while editing, so it may have to
        // be put back.
        if (inputMask().isEmpty())
            setInputMask(m_rules.editMask());
        setText(m_rules.formatDateValue(value));
    } else {
        setInputMask(QString());
        setText(m_rules.formatDateValue(value));
    }
    m_date = value; // an assigned number is kept as it is
    if (hasFocus())
        selectAll();
}

void TEvDateEdit::rebuildMask()
{
    // The date is taken from the text on screen, before clearing it; clearing keeps the old
    // characters from being fitted into the new mask.
    const double d = DateEditRules::textToDate(normalizedText());
    setText(QString());
    setInputMask(m_rules.editMask());
    setText(DateEditRules::isEmptyValue(d) ? QString() : m_rules.formatDateValue(d));
}

void TEvDateEdit::setBaseChar(QChar c)
{
    // An unchanged character returns early, which spares a text being typed from being rebuilt.
    if (c.isNull() || c == m_rules.baseChar)
        return;
    m_rules.baseChar = c;
    if (m_focused)
        rebuildMask();
    else
        restText();
    update();
}

void TEvDateEdit::setCentury(bool on)
{
    if (on == m_rules.century)
        return;
    m_rules.century = on;
    updateGeometry();
    if (m_focused)
        rebuildMask();
    else
        restText();
    update();
}

void TEvDateEdit::setAlignment(Qt::Alignment alignment)
{
    QLineEdit::setAlignment(alignment);
    if (hasFocus())
        selectAll();
}

void TEvDateEdit::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Escape) {
        // The window's default or cancel button answers these.
        e->ignore();
        return;
    }
    if (handleDateKey(e))
        return;
    EvDateEditBase::keyPressEvent(e);
}

void TEvDateEdit::focusInEvent(QFocusEvent* e)
{
    // Covers the whole entry, so putting the mask on does not report a change to listeners.
    m_settingMask = true;
    // Skipped when a refused leave kept m_focused set: the rebuild would replace the rejected text
    // instead of leaving it to be corrected.
    if (!m_focused)
        rebuildMask();
    EvDateEditBase::focusInEvent(e);
    selectAll();
    m_focused = true;
    update();
    m_settingMask = false;
}

void TEvDateEdit::focusOutEvent(QFocusEvent* e)
{
    EvDateEditBase::focusOutEvent(e);
    if (!isLeaveReason(e->reason()))
        return;
    const QString t = normalizedText();
    const bool empty = DateEditRules::isEmptyText(t);
    if (DateEditRules::isValidText(t) || empty) {
        if (!empty)
            setText(m_rules.completeText(t));
        m_focused = false;
    } else if (assumeDefault()) {
        setText(m_rules.completeText(t));
    } else {
        // The refusal returns before exited() and with m_focused still true, so the mask and the
        // typed text remain.
        doDateError();
        return;
    }
    m_date = DateEditRules::textToDate(normalizedText());
    if (!m_focused)
        restText();
    update();
    emit exited();
}

void TEvDateEdit::showCalendar()
{
    TFrmDateEdCal* calendar = TFrmDateEdCal::shared(false);
    calendar->prepare(this, dateEmpty() ? Today::date() : date());
    // Blocks until the calendar closes.
    calendar->exec();
}

void TEvDateEdit::calendarChosen(const QDate& day)
{
    // The date goes in before the focus: on a first entry, rebuildMask reads the date back from
    // the text, so the chosen day must already be there.
    setDate(day);
    setFocus(Qt::OtherFocusReason);
    selectAll();
}
