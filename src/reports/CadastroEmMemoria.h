#pragma once

#include "platform/db/Connection.h"
#include "platform/db/Query.h"

#include <QHash>
#include <QString>
#include <initializer_list>
#include <optional>
#include <vector>

// A register read once, for names a report prints beside every row: the
// value of the statement's last column by the key its other columns make,
// found as a join finds it (texts compared without the blanks at their end;
// a key with a NULL part finds nothing). When a key repeats (a lookup by
// columns that are not the register's key) the first row of the
// statement's order is the one kept. Looking names up so, rather than by a
// join per row, spares the engine a lookup per row and register.
class CadastroEmMemoria {
public:
    CadastroEmMemoria(Connection& host, const QString& sql);

    // The value kept for the key's parts (NULL when the row holds none);
    // nothing when no row has that key.
    std::optional<DbValue> busca(const std::vector<DbValue>& partes) const;
    // The value column as the statement describes it (type and size).
    const DbColumn& coluna() const { return m_coluna; }

    // The key of the parts as the database compares them; nothing when a
    // part is NULL.
    static std::optional<QString> chave(const std::vector<DbValue>& partes);

private:
    QHash<QString, DbValue> m_valores;
    DbColumn m_coluna;
};
