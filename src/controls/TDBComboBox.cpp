#include "controls/TDBComboBox.h"

#include "controls/DataSource.h"
#include "controls/FieldLink.h"
#include "shell/AppException.h"

#include <QKeyEvent>
#include <QWheelEvent>

TDBComboBox::TDBComboBox(QWidget* parent)
    : QComboBox(parent), m_link(new FieldLink(this, {[this] { dataChange(); }, [this] { editingChange(); }, {}}))
{
    connect(this, &QComboBox::activated, this, &TDBComboBox::chosen);
}

TDBComboBox::~TDBComboBox() = default;

DataSource* TDBComboBox::dataSource() const
{
    return m_link->dataSource();
}

void TDBComboBox::setDataSource(DataSource* source)
{
    m_link->setDataSource(source);
}

QString TDBComboBox::dataField() const
{
    return m_link->fieldName();
}

void TDBComboBox::setDataField(const QString& name)
{
    m_link->setFieldName(name);
}

bool TDBComboBox::readOnly() const
{
    return m_link->readOnly();
}

void TDBComboBox::setReadOnly(bool on)
{
    m_link->setReadOnly(on);
}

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

void TDBComboBox::editingChange()
{
    // Nothing to change: whether a choice may be written is asked when it
    // is made.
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
        handleApplicationException(std::current_exception());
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
