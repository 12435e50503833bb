/*
 * Loads a statement's rows into a hash once and then answers lookups from memory. The constructor
 * and valor both build keys with chave, so callers must pass the parts in the order of the
 * statement's key columns.
 */
#include "reports/CadastroEmMemoria.h"

CadastroEmMemoria::CadastroEmMemoria(Connection& host, const QString& sql, int colunasDeValor)
{
    Query q(host, sql);
    q.open();
    // Three columns with colunasDeValor 1 give n = 2: columns 0 and 1 make the key and column 2 is
    // the value.
    const int n = q.columnCount() - colunasDeValor;
    m_colunas.assign(q.columns().end() - colunasDeValor, q.columns().end());
    std::vector<DbValue> partes(static_cast<size_t>(n));
    for (; !q.eof(); q.next()) {
        for (int i = 0; i < n; ++i)
            partes[static_cast<size_t>(i)] = q.value(i);
        const auto k = chave(partes);
        // QHash::insert would replace the earlier row, so a repeated key is skipped before it.
        if (!k || m_valores.contains(*k))
            continue;
        std::vector<DbValue> valores;
        valores.reserve(static_cast<size_t>(colunasDeValor));
        for (int i = n; i < n + colunasDeValor; ++i)
            valores.push_back(q.value(i));
        m_valores.insert(*k, std::move(valores));
    }
}

DbValue CadastroEmMemoria::valor(const std::vector<DbValue>& partes, const DbValue& senao, int coluna) const
{
    const auto k = chave(partes);
    if (!k)
        return senao;
    const auto it = m_valores.constFind(*k);
    if (it == m_valores.constEnd() || it->at(static_cast<size_t>(coluna)).isNull())
        return senao;
    return it->at(static_cast<size_t>(coluna));
}

std::optional<QString> CadastroEmMemoria::chave(const std::vector<DbValue>& partes)
{
    QString out;
    for (const DbValue& v : partes) {
        if (v.isNull())
            return std::nullopt;
        QString t = v.asString();
        while (t.endsWith(u' '))
            t.chop(1);
        // The separator ends each part, so "AB", "C" and "A", "BC" make different keys.
        out += t + QChar(0x1F);
    }
    return out;
}
