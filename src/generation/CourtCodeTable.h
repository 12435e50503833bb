#pragma once

#include "platform/db/DbValue.h"

#include <QString>
#include <memory>

class ClientDataSet;

// One of the court's code tables (elements and sub-elements of expense,
// plan of accounts, extra-budget codes...), read from its XML data packet in
// the code-table folder. Which edition a layout year reads is the layout
// table's (LayoutTable::codeTables). A missing file leaves the table
// unloaded, and the writer then skips the check it serves.
//
//   CourtCodeTable subs(QStringLiteral("ELEMENTO;SUB"));
//   subs.load(dm.codeTablesFolder(), dm.layout().codeTables.subelementosDespesa);
//   if (subs.isLoaded() && !subs.contains(elemento, sub)) ...
class CourtCodeTable {
public:
    // `indexFields` as the table is searched: "ELEMENTO" or "ELEMENTO;SUB".
    explicit CourtCodeTable(QString indexFields);
    ~CourtCodeTable();

    // Loads `folder` + `fileName` when that file exists; false when it does
    // not (or when the layout year has no edition of the table: an empty
    // name).
    bool load(const QString& folder, const QString& fileName);
    bool isLoaded() const { return m_loaded; }

    // Exact search on the index fields.
    bool contains(const QString& key) const;
    bool contains(const QString& key, const QString& second) const;
    // A field of the row whose (single) index field is `key`; null when the
    // table is not loaded or has no such row.
    DbValue valueOf(const QString& key, const QString& field) const;

private:
    QString m_indexFields;
    std::unique_ptr<ClientDataSet> m_data;
    bool m_loaded = false;
};
