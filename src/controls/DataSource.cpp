#include "controls/DataSource.h"

#include "platform/dataset/ClientDataSet.h"

DataSource::DataSource(QObject* parent)
    : QObject(parent)
{
}

DataSource::DataSource(ClientDataSet* dataSet, QObject* parent)
    : QObject(parent)
{
    setDataSet(dataSet);
}

void DataSource::setDataSet(ClientDataSet* dataSet)
{
    for (auto* c : {&m_c1, &m_c2, &m_c3, &m_c4, &m_c5})
        disconnect(*c);
    m_dataSet = dataSet;
    if (dataSet) {
        auto changed = [this] {
            emit dataChanged();
            emit stateChanged();
        };
        m_c1 = connect(dataSet, &ClientDataSet::currentChanged, this, changed);
        m_c2 = connect(dataSet, &ClientDataSet::rowChanged, this, changed);
        m_c3 = connect(dataSet, &ClientDataSet::reset, this, changed);
        // Entering edit state changes no value: the controls keep what is
        // being typed. Any other change of state shows another record (a
        // new row, the stored row again, an opened or closed table).
        m_c4 = connect(dataSet, &ClientDataSet::stateChanged, this, [this] {
            if (m_dataSet && m_dataSet->state() != DataSetState::Edit)
                emit dataChanged();
            emit stateChanged();
        });
        m_c5 = connect(dataSet, &ClientDataSet::fieldChanged, this, [this](int field) {
            if (m_dataSet && field >= 0 && field < m_dataSet->fieldCount())
                emit fieldChanged(m_dataSet->fieldDefs()[static_cast<size_t>(field)].name);
        });
    }
    emit dataChanged();
    emit stateChanged();
}

bool DataSource::isEditing() const
{
    return m_dataSet && m_dataSet->isEditing();
}

bool DataSource::edit()
{
    if (!m_dataSet || !m_dataSet->isActive())
        return false;
    if (!m_dataSet->isEditing() && m_autoEdit)
        m_dataSet->edit();
    return m_dataSet->isEditing();
}

void DataSource::updateRecord()
{
    emit updateDataRequested();
}

void DataSource::post()
{
    if (!m_dataSet)
        return;
    if (m_dataSet->isEditing())
        updateRecord();
    m_dataSet->post();
}

void DataSource::cancel()
{
    if (!m_dataSet)
        return;
    m_dataSet->cancel();
}
