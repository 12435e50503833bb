/*
 * Drives one Qt widget through the generic control interface, picking the behaviour on each call
 * by casting the widget to the kinds it knows. Both pointers are guarded, so they turn null when
 * Qt destroys the object; a call then does nothing or returns an empty, false, 0 or -1 result.
 * Text calls go to the text target label first, and to the widget itself only when there is no
 * such label. A splitter's share lives both in its pane sizes and in a "percent" property, which
 * bridges the time before it has a size.
 */
#include "generation/gui/WidgetTelaControl.h"

#include "platform/os/SafeSave.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QGroupBox>
#include <QRadioButton>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>

WidgetTelaControl::WidgetTelaControl(QWidget* widget, QLabel* textTarget)
    : m_widget(widget), m_textTarget(textTarget)
{
}

QString WidgetTelaControl::name() const
{
    return m_widget ? m_widget->objectName() : QString();
}

QString WidgetTelaControl::text() const
{
    QWidget* w = m_widget;
    // The inner label wins over the widget's own kind, so a panel reads back the same label that
    // setText() writes.
    if (m_textTarget)
        return m_textTarget->text();
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    if (auto* d = qobject_cast<QDateEdit*>(w))
        return d->text();
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->currentText();
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text();
    return QString();
}

void WidgetTelaControl::setText(const QString& text)
{
    QWidget* w = m_widget;
    if (m_textTarget) {
        m_textTarget->setText(text);
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setText(text);
    } else if (auto* d = qobject_cast<QDateEdit*>(w)) {
        // The trimmed text must match the edit's own display format. With dd/MM/yyyy, "31/02/2024"
        // gives an invalid date and the edit keeps the date it had.
        const QDate date = QDate::fromString(text.trimmed(), d->displayFormat());
        if (date.isValid())
            d->setDate(date);
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        // Signals are not blocked here, unlike in setCurrentIndex(), so handlers of the combo run
        // if the text changes the selection.
        c->setCurrentText(text);
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        l->setText(text);
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        b->setText(text);
    } else if (w && w->isWindow()) {
        w->setWindowTitle(text);
    }
}

void WidgetTelaControl::setEnabled(bool on)
{
    if (m_widget)
        m_widget->setEnabled(on);
}

void WidgetTelaControl::setVisible(bool on)
{
    if (m_widget)
        m_widget->setVisible(on);
}

bool WidgetTelaControl::isShown() const
{
    // Asks whether the control would show if its parent did, so a control in a window that is not
    // open yet still counts as shown unless it was hidden itself.
    return m_widget && m_widget->isVisibleTo(m_widget->parentWidget());
}

void WidgetTelaControl::setFocus()
{
    if (m_widget)
        m_widget->setFocus(Qt::OtherFocusReason);
}

void WidgetTelaControl::click()
{
    // A command click works whether or not the user may press the button
    // at that moment (the window disables its inputs during a run).
    if (auto* b = qobject_cast<QAbstractButton*>(m_widget.data())) {
        // Qt's click() does nothing on a disabled button, hence the switch around it; the state
        // read here is put back once the click handlers have returned.
        const bool enabled = b->isEnabled();
        b->setEnabled(true);
        b->click();
        b->setEnabled(enabled);
    }
}

bool WidgetTelaControl::isChecked() const
{
    if (auto* c = qobject_cast<QCheckBox*>(m_widget.data()))
        return c->checkState() == Qt::Checked;
    return false;
}

void WidgetTelaControl::setChecked(bool on)
{
    if (auto* c = qobject_cast<QCheckBox*>(m_widget.data()))
        c->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

void WidgetTelaControl::addItem(const QString& item)
{
    if (auto* c = qobject_cast<QComboBox*>(m_widget.data()))
        c->addItem(item);
}

void WidgetTelaControl::clearItems()
{
    if (auto* c = qobject_cast<QComboBox*>(m_widget.data()))
        c->clear();
}

int WidgetTelaControl::itemCount() const
{
    if (auto* c = qobject_cast<QComboBox*>(m_widget.data()))
        return c->count();
    return 0;
}

QString WidgetTelaControl::itemText(int index) const
{
    if (auto* c = qobject_cast<QComboBox*>(m_widget.data()))
        return c->itemText(index);
    return QString();
}

int WidgetTelaControl::currentIndex() const
{
    if (auto* c = qobject_cast<QComboBox*>(m_widget.data()))
        return c->currentIndex();
    if (auto* g = qobject_cast<QGroupBox*>(m_widget.data())) {
        // A radio group: the position of the chosen button.
        const QList<QRadioButton*> items = g->findChildren<QRadioButton*>();
        // Counts from 0 in the order Qt lists the group's children, which need not be the order on
        // screen. With no button chosen the result is -1.
        for (int i = 0; i < items.size(); ++i)
            if (items.at(i)->isChecked())
                return i;
    }
    return -1;
}

void WidgetTelaControl::setCurrentIndex(int index)
{
    if (auto* c = qobject_cast<QComboBox*>(m_widget.data())) {
        // Selecting through a command is not the user's choice: the
        // period handler does not run for it.
        const bool blocked = c->blockSignals(true);
        c->setCurrentIndex(index);
        // Puts back the earlier blocking state instead of plain false, so a caller that had
        // already blocked the combo keeps it blocked.
        c->blockSignals(blocked);
    } else if (auto* t = qobject_cast<QTableView*>(m_widget.data())) {
        // A table ignores an index outside its rows, and a table without a model is left alone.
        if (t->model() && index >= 0 && index < t->model()->rowCount()) {
            t->selectRow(index);
            t->scrollTo(t->model()->index(index, 0));
        }
    }
}

void WidgetTelaControl::saveLayout(const QString& file)
{
    auto* t = qobject_cast<QTableView*>(m_widget.data());
    if (!t)
        return;
    // The columns' widths are a convenience: a layout that cannot be saved
    // leaves the one saved before.
    SafeSave::write(file, t->horizontalHeader()->saveState().toBase64());
}

void WidgetTelaControl::loadLayout(const QString& file)
{
    auto* t = qobject_cast<QTableView*>(m_widget.data());
    QFile f(file);
    if (!t || !f.open(QIODevice::ReadOnly))
        return;
    // Undoes the Base64 coding of saveLayout(); the two must change together. A missing file
    // returns above and leaves the columns as they are.
    t->horizontalHeader()->restoreState(QByteArray::fromBase64(f.readAll()));
}

void WidgetTelaControl::setPage(int page)
{
    if (auto* t = qobject_cast<QTabWidget*>(m_widget.data()))
        t->setCurrentIndex(page);
}

int WidgetTelaControl::percent() const
{
    auto* s = qobject_cast<QSplitter*>(m_widget.data());
    if (!s)
        return 0;
    const QList<int> sizes = s->sizes();
    int total = 0;
    for (int v : sizes)
        total += v;
    // Before layout the pane sizes can add up to 0, so the share last given to setPercent() is
    // returned, or 0 if none was.
    if (sizes.isEmpty() || total <= 0)
        return s->property("percent").isValid() ? s->property("percent").toInt() : 0;
    // Adding half the total rounds to the nearest percent: sizes 2 and 1 give (200 + 1) / 3 = 67,
    // where plain division gives 66.
    return (sizes.first() * 100 + total / 2) / total;
}

void WidgetTelaControl::setPercent(int percent)
{
    auto* s = qobject_cast<QSplitter*>(m_widget.data());
    if (!s || s->count() < 2)
        return;
    percent = std::clamp(percent, 0, 100);
    s->setProperty("percent", percent);
    int total = 0;
    for (int v : s->sizes())
        total += v;
    // With no real size yet, a nominal 1000 carries the proportion: 30 percent becomes 300 and
    // 700, which Qt scales to the space it gets.
    if (total <= 0)
        total = 1000;
    const int upper = total * percent / 100;
    s->setSizes({upper, total - upper});
}

void WidgetTelaControl::collapse()
{
    setPercent(100);
}

void WidgetTelaControl::setProgress(int done, int total)
{
    if (auto* p = qobject_cast<QProgressBar*>(m_widget.data())) {
        // The range comes first because setValue() ignores values outside it. A total of 0 becomes
        // 1, since Qt shows a busy indicator for the range 0 to 0; 5 done of 3 is shown as 3.
        p->setRange(0, std::max(total, 1));
        p->setValue(std::clamp(done, 0, std::max(total, 1)));
    }
}
