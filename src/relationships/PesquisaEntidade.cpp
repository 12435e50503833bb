/*
 * Turns a search choice and a typed text into a bound query and shows its rows in cdsEmpresa.
 * monta only builds the SQL and its parameters; pesquisa hands them to the provider and the table
 * and opens it. The provider is read-only, so the result cannot be saved back.
 */
#include "relationships/PesquisaEntidade.h"

#include "platform/services/Errors.h"
#include "shell/Funcoes.h"

namespace {
const QString Base = QStringLiteral("SELECT DISTINCT   EMPRESA,   NOME FROM TABEMPRESA ");
}

PesquisaEntidade::Consulta PesquisaEntidade::monta(int opcao, const QString& texto)
{
    Consulta c;
    c.sql = Base;
    if (texto.trimmed().isEmpty())
        return c;
    if (opcao == Codigo) {
        bool ok = false;
        // Digits beyond the 64-bit range also fail here and raise the same error as "12a".
        const qlonglong codigo = texto.trimmed().toLongLong(&ok);
        if (!ok)
            throw ConversionError(QStringLiteral(" o código da entidade deve ser um número inteiro (digitado: \"%1\").")
                                      .arg(texto.trimmed()));
        c.sql += QStringLiteral(" WHERE EMPRESA = :EMPRESA");
        c.params.emplace_back(QStringLiteral("EMPRESA"), DbValue(codigo));
        return c;
    }
    // "Contém": an empty first word matches every name, the text becomes a
    // second word with "%" on both sides.
    const LikeFilter f = MontaFiltroLike(QStringLiteral("NOME"), opcao == Contem ? u';' + texto : texto);
    c.sql += QStringLiteral(" WHERE ") + f.sql + u' ';
    c.params = f.params;
    return c;
}

PesquisaEntidade::PesquisaEntidade(Connection& connection, QObject* parent)
    : QObject(parent), m_provider(connection)
{
    m_provider.setReadOnly(true);
    cdsEmpresa.setProvider(&m_provider);
}

void PesquisaEntidade::abre()
{
    // With an empty text monta returns before it looks at the option, so ComecaCom has no effect
    // here.
    pesquisa(ComecaCom, QString());
}

void PesquisaEntidade::pesquisa(int opcao, const QString& texto)
{
    // Built before the close: when the code is refused, the previous result stays open.
    const Consulta c = monta(opcao, texto);
    cdsEmpresa.close();
    m_provider.setSql(c.sql);
    cdsEmpresa.clearParams();
    for (const auto& [name, value] : c.params)
        cdsEmpresa.setParam(name, value);
    cdsEmpresa.open();
    cdsEmpresa.first();
}
