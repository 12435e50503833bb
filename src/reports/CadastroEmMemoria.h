#pragma once

#include "platform/db/Connection.h"
#include "platform/db/Query.h"

#include <QHash>
#include <QString>
#include <optional>
#include <vector>

// A register read once, for names a report prints beside every row: the
// values of the statement's last columns (`colunasDeValor` of them) by the
// key its other columns make, found as a join finds them (texts compared
// without the blanks at their end; a key with a NULL part finds nothing).
// When a key repeats (a lookup by columns that are not the register's key)
// the first row of the statement's order is the one kept. Looking names up
// so, rather than by a join per row, spares the engine a lookup per row and
// register.
class CadastroEmMemoria {
public:
    CadastroEmMemoria(Connection& host, const QString& sql, int colunasDeValor = 1);

    // The value (the first of the values, or the one numbered `coluna`) the
    // register holds for the key's parts; `senao` when no row has that key
    // or the row holds NULL there.
    DbValue valor(const std::vector<DbValue>& partes, const DbValue& senao = DbValue(), int coluna = 0) const;
    // A value column as the statement describes it (type and size).
    const DbColumn& coluna(int coluna = 0) const { return m_colunas.at(static_cast<size_t>(coluna)); }

    // The key of the parts as the database compares them; nothing when a
    // part is NULL.
    static std::optional<QString> chave(const std::vector<DbValue>& partes);

private:
    QHash<QString, std::vector<DbValue>> m_valores;
    std::vector<DbColumn> m_colunas;
};
