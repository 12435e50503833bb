#include "reports/CadastroEmMemoria.h"

CadastroEmMemoria::CadastroEmMemoria(Connection& host, const QString& sql)
{
    Query q(host, sql);
    q.open();
    const int n = q.columnCount() - 1;
    m_coluna = q.columns().back();
    std::vector<DbValue> partes(static_cast<size_t>(n));
    for (; !q.eof(); q.next()) {
        for (int i = 0; i < n; ++i)
            partes[static_cast<size_t>(i)] = q.value(i);
        if (const auto k = chave(partes); k && !m_valores.contains(*k))
            m_valores.insert(*k, q.value(n));
    }
}

std::optional<DbValue> CadastroEmMemoria::busca(const std::vector<DbValue>& partes) const
{
    const auto k = chave(partes);
    if (!k)
        return std::nullopt;
    const auto it = m_valores.constFind(*k);
    if (it == m_valores.constEnd())
        return std::nullopt;
    return *it;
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
        out += t + QChar(0x1F);
    }
    return out;
}
