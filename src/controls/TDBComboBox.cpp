#include "controls/TDBComboBox.h"

#include "controls/DataSource.h"
#include "platform/services/ErrorSink.h"

#include <QKeyEvent>
#include <QWheelEvent>

TDBComboBox::TDBComboBox(QWidget* parent)
    : QComboBox(parent), FieldLinkAccess(new FieldLink(this, {[this] { dataChange(); }, {}, {}}))
{
    connect(this, &QComboBox::activated, this, &TDBComboBox::chosen);
}

TDBComboBox::~TDBComboBox() = default;

void TDBComboBox::dataChange()
{
    const bool was = m_internal;
    m_internal = true;
    int index = -1;
    if (const auto f = m_link->field(); f && !f->isNull()) {
        const QString value = f->asString().trimmed();
        for (int i = 0; i < count(); ++i)
            if (itemText(i).trimmed() == value) {
                index = i;
                break;
            }
    }
    setCurrentIndex(index);
    m_internal = was;
}

void TDBComboBox::chosen(int index)
{
    if (m_internal)
        return;
    try {
        if (!m_link->canModify() && !m_link->edit()) {
            dataChange();
            return;
        }
        m_link->write(index < 0 ? DbValue() : DbValue(itemText(index)));
    } catch (...) {
        dataChange();
        reportUnhandled(std::current_exception());
    }
}

void TDBComboBox::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->ignore();
        return;
    }
    if (!m_link->field() || m_link->readOnly()) {
        e->accept();
        return;
    }
    QComboBox::keyPressEvent(e);
}

void TDBComboBox::wheelEvent(QWheelEvent* e)
{
    // A turn of the wheel over the window never changes a record.
    e->ignore();
}

void TDBComboBox::showPopup()
{
    if (!m_link->field() || m_link->readOnly())
        return;
    QComboBox::showPopup();
}
