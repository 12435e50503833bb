/*
 * Searches suppliers by a part of the name, reopening one read-only table for each search.
 */
#include "relationships/PesquisaFornecedor.h"

PesquisaFornecedor::PesquisaFornecedor(Connection& connection, QObject* parent)
    : QObject(parent), m_provider(connection)
{
    m_provider.setReadOnly(true);
    cdsFornecedor.setProvider(&m_provider);
}

void PesquisaFornecedor::pesquisa(const QString& nome)
{
    QString sql = QStringLiteral("SELECT CODIF, NOME, INSMF FROM DESFOR ");
    const QString texto = nome.trimmed();
    cdsFornecedor.close();
    // An empty text leaves :NOME out of the SQL, so the value of an earlier search must not
    // remain.
    cdsFornecedor.clearParams();
    if (!texto.isEmpty()) {
        sql += QStringLiteral("WHERE UPPER(NOME) LIKE :NOME ");
        // Upper case on both sides makes the match ignore case: " silva " becomes "%SILVA%".
        cdsFornecedor.setParam(QStringLiteral("NOME"), DbValue(u'%' + texto.toUpper() + u'%'));
    }
    m_provider.setSql(sql + QStringLiteral("ORDER BY NOME"));
    cdsFornecedor.open();
    cdsFornecedor.first();
}
