/*
 * Looks up expense codes in a data set loaded from a file and indexed on the fields given at
 * construction.
 */
#include "generation/files/expenditure/ExpenseCodeTables.h"

#include "platform/dataset/ClientDataSet.h"

#include <QFileInfo>

ExpenseCodeTable::ExpenseCodeTable(QString indexFields) : m_indexFields(std::move(indexFields)) {}

// Defined here because unique_ptr needs the complete ClientDataSet to delete it.
ExpenseCodeTable::~ExpenseCodeTable() = default;

bool ExpenseCodeTable::load(const QString& folder, const QString& fileName)
{
    const QString path = folder + fileName;
    // Reset first, so a reload that finds no file does not keep answering from the earlier rows.
    m_loaded = false;
    if (!QFileInfo::exists(path))
        return false;
    m_data = std::make_unique<ClientDataSet>();
    m_data->loadFromFile(path);
    m_data->setIndexFieldNames(m_indexFields);
    m_data->first();
    m_loaded = true;
    return true;
}

bool ExpenseCodeTable::contains(const QString& elemento) const
{
    return m_loaded && m_data->findKey({DbValue(elemento)});
}

bool ExpenseCodeTable::contains(const QString& elemento, const QString& sub) const
{
    return m_loaded && m_data->findKey({DbValue(elemento), DbValue(sub)});
}

DbValue ExpenseCodeTable::valueOf(const QString& key, const QString& field) const
{
    // A successful findKey leaves the cursor on the row that value() reads.
    if (!m_loaded || !m_data->findKey({DbValue(key)}))
        return DbValue();
    return m_data->value(field);
}
