#pragma once

#include "platform/db/DbValue.h"

#include <QString>
#include <memory>

class ClientDataSet;

// One of the court's expense code tables (elements, sub-elements), read
// from its XML data packet in the code-table folder. A missing file leaves
// the table unloaded, and the writer then skips the check it serves.
class ExpenseCodeTable {
public:
    // `indexFields` as the table is searched: "ELEMENTO" or "ELEMENTO;SUB".
    explicit ExpenseCodeTable(QString indexFields);
    ~ExpenseCodeTable();

    // Loads `folder` + `fileName` when that file exists; false when it does not.
    bool load(const QString& folder, const QString& fileName);
    bool isLoaded() const { return m_loaded; }

    // Exact search on the index fields.
    bool contains(const QString& elemento) const;
    bool contains(const QString& elemento, const QString& sub) const;
    // A field of the row whose (single) index field is `key`; null when the
    // table is not loaded or has no such row.
    DbValue valueOf(const QString& key, const QString& field) const;

private:
    QString m_indexFields;
    std::unique_ptr<ClientDataSet> m_data;
    bool m_loaded = false;
};
