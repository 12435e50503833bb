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
    disconnect(m_c1);
    disconnect(m_c2);
    disconnect(m_c3);
    m_dataSet = dataSet;
    if (dataSet) {
        auto changed = [this] {
            emit dataChanged();
            emit stateChanged();
        };
        m_c1 = connect(dataSet, &ClientDataSet::currentChanged, this, changed);
        m_c2 = connect(dataSet, &ClientDataSet::rowChanged, this, changed);
        m_c3 = connect(dataSet, &ClientDataSet::reset, this, changed);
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
    if (!m_dataSet->isEditing() && m_autoEdit) {
        m_dataSet->edit();
        emit stateChanged();
    }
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
    emit dataChanged();
    emit stateChanged();
}

void DataSource::cancel()
{
    if (!m_dataSet)
        return;
    m_dataSet->cancel();
    emit dataChanged();
    emit stateChanged();
}
