#include "controls/TDBCheckBox.h"

#include "controls/DataSource.h"
#include "platform/services/ErrorSink.h"

TDBCheckBox::TDBCheckBox(QWidget* parent) : TDBCheckBox(QString(), parent) {}

TDBCheckBox::TDBCheckBox(const QString& text, QWidget* parent)
    : QCheckBox(text, parent), FieldLinkAccess(new FieldLink(this, {[this] { dataChange(); }, {}, {}}))
{
    setTristate(false);
}

TDBCheckBox::~TDBCheckBox() = default;

void TDBCheckBox::setValues(const QString& checked, const QString& unchecked)
{
    m_checked = checked;
    m_unchecked = unchecked;
    dataChange();
}

void TDBCheckBox::dataChange()
{
    Qt::CheckState state = Qt::Unchecked;
    if (const auto f = m_link->field(); f && !f->isNull()) {
        if (f->type() == FieldType::Boolean) {
            state = f->asBoolean() ? Qt::Checked : Qt::Unchecked;
        } else {
            const QString v = f->asString().trimmed();
            state = v.compare(m_checked, Qt::CaseInsensitive) == 0 ? Qt::Checked
                : v.compare(m_unchecked, Qt::CaseInsensitive) == 0 ? Qt::Unchecked
                                                                  : Qt::PartiallyChecked;
        }
    }
    QSignalBlocker block(this);
    setCheckState(state);
}

void TDBCheckBox::nextCheckState()
{
    try {
        if (!m_link->canModify() && !m_link->edit())
            return; // the table cannot be edited: the click changes nothing
        const bool tick = checkState() != Qt::Checked;
        const auto f = m_link->field();
        if (f && f->type() == FieldType::Boolean)
            m_link->write(DbValue(tick));
        else
            m_link->write(DbValue(tick ? m_checked : m_unchecked));
        setCheckState(tick ? Qt::Checked : Qt::Unchecked);
    } catch (...) {
        dataChange();
        reportUnhandled(std::current_exception());
    }
}
