/*
 * Ties a control to one named field of a DataSource by passing the source's signals on to the
 * control's callbacks. The setters run callbacks too, so the control hears of a new source, name
 * or read-only flag at once. field() looks the field up again at each call, and canModify, edit
 * and write are built on it. write does not check the read-only flags, so a caller must ask edit()
 * or canModify() first.
 */
#include "controls/FieldLink.h"

#include "controls/DataSource.h"

#include <QScopeGuard>

FieldLink::FieldLink(QObject* owner, Callbacks callbacks) : QObject(owner), m_cb(std::move(callbacks)) {}

FieldLink::~FieldLink()
{
    // The lambdas use m_cb, which is destroyed before the QObject base would drop the connections
    // itself.
    for (auto* c : {&m_data, &m_state, &m_update, &m_fieldChange, &m_gone})
        disconnect(*c);
}

void FieldLink::connectSource()
{
    for (auto* c : {&m_data, &m_state, &m_update, &m_fieldChange, &m_gone})
        disconnect(*c);
    if (!m_source)
        return;
    m_data = connect(m_source, &DataSource::dataChanged, this, [this] {
        if (m_cb.onData)
            m_cb.onData();
    });
    m_state = connect(m_source, &DataSource::stateChanged, this, [this] {
        if (m_cb.onState)
            m_cb.onState();
    });
    m_update = connect(m_source, &DataSource::updateDataRequested, this, [this] {
        if (m_cb.onUpdate)
            m_cb.onUpdate();
    });
    m_fieldChange = connect(m_source, &DataSource::fieldChanged, this, [this](const QString& name) {
        // m_writing blocks this path alone: a dataChanged sent during write() still reaches
        // onData.
        if (!m_writing && name.compare(m_field, Qt::CaseInsensitive) == 0 && m_cb.onData)
            m_cb.onData();
    });
    // Clearing the source also runs onData and onState, so the control can drop what it showed.
    m_gone = connect(m_source, &QObject::destroyed, this, [this] { setDataSource(nullptr); });
}

void FieldLink::setDataSource(DataSource* source)
{
    m_source = source;
    connectSource();
    if (m_cb.onData)
        m_cb.onData();
    if (m_cb.onState)
        m_cb.onState();
}

void FieldLink::setFieldName(const QString& name)
{
    m_field = name;
    if (m_cb.onData)
        m_cb.onData();
    if (m_cb.onState)
        m_cb.onState();
}

void FieldLink::setReadOnly(bool on)
{
    m_readOnly = on;
    if (m_cb.onState)
        m_cb.onState();
}

std::optional<Field> FieldLink::field() const
{
    if (!m_source || m_field.isEmpty())
        return std::nullopt;
    ClientDataSet* ds = m_source->dataSet();
    if (!ds || !ds->isActive())
        return std::nullopt;
    const int index = ds->findField(m_field);
    if (index < 0)
        return std::nullopt;
    return ds->field(index);
}

bool FieldLink::canModify() const
{
    if (m_readOnly || !m_source || !m_source->isEditing())
        return false;
    const auto f = field();
    return f && !f->def().readOnly && !f->def().isCalculated();
}

bool FieldLink::edit()
{
    if (m_readOnly || !m_source)
        return false;
    // Checked before the source is asked, so a read-only or calculated field does not put the
    // table into editing.
    const auto f = field();
    if (!f || f->def().readOnly || f->def().isCalculated())
        return false;
    return m_source->edit();
}

void FieldLink::write(const DbValue& value)
{
    const auto f = field();
    if (!f)
        return;
    m_writing = true;
    // The guard clears the flag even when setValue throws; otherwise later field changes would be
    // ignored.
    auto done = qScopeGuard([this] { m_writing = false; });
    f->setValue(value);
}
