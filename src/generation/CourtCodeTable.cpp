/*
 * Loads a code table from a file into a ClientDataSet indexed on the given fields, then answers
 * exact key searches on it. Until load() has returned true, contains() gives false and valueOf() a
 * null value.
 */
#include "generation/CourtCodeTable.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/services/Errors.h"

#include <QFileInfo>

CourtCodeTable::CourtCodeTable(QString indexFields) : m_indexFields(std::move(indexFields)) {}

CourtCodeTable::~CourtCodeTable() = default;

bool CourtCodeTable::load(const QString& folder, const QString& fileName)
{
    // Reset first, so that a reload that finds no file, or throws, leaves the table unloaded even
    // if m_data still holds rows.
    m_loaded = false;
    if (fileName.isEmpty())
        return false;
    const QString path = folder + fileName;
    if (!QFileInfo::exists(path))
        return false;
    m_data = std::make_unique<ClientDataSet>();
    m_data->loadFromFile(path);
    // A file that is not the table (another table under its name, a packet
    // cut short) is said so, rather than failing at the first search.
    for (const QString& field : m_indexFields.split(u';'))
        if (!m_data->hasField(field))
            throw AppError(QStringLiteral("A tabela do tribunal \"%1\" não tem o campo %2. Substitua o arquivo "
                                          "pelo publicado pelo TCE-PB.")
                               .arg(fileName, field));
    m_data->setIndexFieldNames(m_indexFields);
    m_data->first();
    m_loaded = true;
    return true;
}

bool CourtCodeTable::contains(const QString& key) const
{
    // Testing m_loaded first also keeps the null m_data of a table never loaded from being
    // dereferenced.
    return m_loaded && m_data->findKey({DbValue(key)});
}

bool CourtCodeTable::contains(const QString& key, const QString& second) const
{
    return m_loaded && m_data->findKey({DbValue(key), DbValue(second)});
}

DbValue CourtCodeTable::valueOf(const QString& key, const QString& field) const
{
    // The search comes before the read because value() below reads the row findKey() stopped at.
    if (!m_loaded || !m_data->findKey({DbValue(key)}))
        return DbValue();
    return m_data->value(field);
}
