#pragma once

#include "shell/pcasp/IPCASP.h"

class Connection;

// The rules object's data provider over the shared data module's two
// connections: the host database and the accounting-plan database. Built
// without connections it uses those of the shared data module.
class TPCASPDataZOBE : public IPCASPDataAccess {
public:
    explicit TPCASPDataZOBE(Connection* Fdconexao = nullptr, Connection* FdconexaoPCASP = nullptr)
        : _conexao(Fdconexao), _conexaoPCASP(FdconexaoPCASP) {}

    QByteArray GetDadosPCASP(const QString& sql, const SqlParams& params = {}) override;
    QByteArray GetDados(const QString& sql, const SqlParams& params = {}) override;
    // Closes the host connection, then the accounting-plan connection.
    void Desconectar() override;

    Connection& GetConexao() const;
    Connection& GetConexaoPCASP() const;

    // Runs a query through a provider into an in-memory table and returns
    // its data packet.
    static QByteArray le(Connection& conexao, const QString& sql, const SqlParams& params);

private:
    Connection* _conexao;
    Connection* _conexaoPCASP;
};
