#include "generation/CourtCodeTable.h"

#include "platform/dataset/ClientDataSet.h"

#include <QFileInfo>

CourtCodeTable::CourtCodeTable(QString indexFields) : m_indexFields(std::move(indexFields)) {}

CourtCodeTable::~CourtCodeTable() = default;

bool CourtCodeTable::load(const QString& folder, const QString& fileName)
{
    m_loaded = false;
    if (fileName.isEmpty())
        return false;
    const QString path = folder + fileName;
    if (!QFileInfo::exists(path))
        return false;
    m_data = std::make_unique<ClientDataSet>();
    m_data->loadFromFile(path);
    m_data->setIndexFieldNames(m_indexFields);
    m_data->first();
    m_loaded = true;
    return true;
}

bool CourtCodeTable::contains(const QString& key) const
{
    return m_loaded && m_data->findKey({DbValue(key)});
}

bool CourtCodeTable::contains(const QString& key, const QString& second) const
{
    return m_loaded && m_data->findKey({DbValue(key), DbValue(second)});
}
