#include "shell/pcasp/TPCASPDataZOBE.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSetProvider.h"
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

QByteArray TPCASPDataZOBE::le(Connection& conexao, const QString& sql, const SqlParams& params)
{
    DataSetProvider dsp(conexao);
    dsp.setAllowCommandText(true);
    dsp.setUpdateMode(UpdateMode::WhereKeyOnly);
    ClientDataSet cds;
    cds.setProvider(&dsp);
    cds.close();
    cds.setCommandText(sql);
    for (const auto& [name, value] : params)
        cds.setParam(name, value);
    cds.open();
    return cds.toXml(false);
}

QByteArray TPCASPDataZOBE::GetDadosPCASP(const QString& sql, const SqlParams& params)
{
    return le(GetConexaoPCASP(), sql, params);
}

QByteArray TPCASPDataZOBE::GetDados(const QString& sql, const SqlParams& params)
{
    return le(GetConexao(), sql, params);
}

void TPCASPDataZOBE::Desconectar()
{
    GetConexao().close();
    GetConexaoPCASP().close();
}
