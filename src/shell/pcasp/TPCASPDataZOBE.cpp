#include "shell/pcasp/TPCASPDataZOBE.h"

#include "platform/db/Query.h"
#include "platform/services/Errors.h"
#include "shell/BaseDados.h"

namespace {
[[noreturn]] void semModulo()
{
    throw AppError(QStringLiteral("O módulo de dados do sistema não foi criado."));
}
} // namespace

Connection& TPCASPDataZOBE::GetConexao() const
{
    if (_conexao)
        return *_conexao;
    if (!dm)
        semModulo();
    return dm->Conexao;
}

Connection& TPCASPDataZOBE::GetConexaoPCASP() const
{
    if (_conexaoPCASP)
        return *_conexaoPCASP;
    if (!dm)
        semModulo();
    return dm->ConexaoPCASP;
}

PCASPDados TPCASPDataZOBE::le(Connection& conexao, const QString& sql, const SqlParams& params)
{
    Query q(conexao, sql);
    q.setParams(params);
    q.open();
    PCASPDados d;
    for (const DbColumn& c : q.columns())
        d.colunas << c.name;
    for (; !q.eof(); q.next())
        d.linhas.push_back(q.row());
    q.close();
    return d;
}

PCASPDados TPCASPDataZOBE::GetDadosPCASP(const QString& sql, const SqlParams& params)
{
    return le(GetConexaoPCASP(), sql, params);
}

PCASPDados TPCASPDataZOBE::GetDados(const QString& sql, const SqlParams& params)
{
    return le(GetConexao(), sql, params);
}

void TPCASPDataZOBE::Desconectar()
{
    GetConexao().close();
    GetConexaoPCASP().close();
}
