#pragma once

#include "platform/db/Connection.h"
#include "platform/db/Query.h"

#include <QString>
#include <cstdint>
#include <map>
#include <set>
#include <memory>
#include <utility>

// The current entity code for the client register's per-entity parameter
// override. Nothing assigns it, so parameters come from CONFIG_ZOBE alone.
extern QString EmpresaAtual;

// The client register: the single access point to the client table CADCLI
// of the host database and to the suite's module parameters (CONFIG_ZOBE,
// with a per-entity override from CONFIG_ZOBE_EMPRESA). At creation it
// tells the database which client database the connection works for,
// brings CADCLI up to date by adding missing columns and loads the client
// row. It never opens the connection itself except when switched to a
// client database of 0 or more; while the connection is closed its
// operations answer empty (or the cached value).
class TCadCli {
public:
    TCadCli(Connection& _Conexao, int _db);
    ~TCadCli();
    TCadCli(const TCadCli&) = delete;
    TCadCli& operator=(const TCadCli&) = delete;

    void refreshConnection(int _db);
    void setContextoDB(Connection& _Conexao);

    // A CADCLI column of the client row as text. Throws AppError when the
    // table has no such column.
    QString GetCampo(const QString& campo);
    // Writes one CADCLI column (an empty value stores NULL). The name must
    // be a plain identifier; the value is bound.
    void SetCampo(const QString& campo, const QString& valor);

    // " WHERE A.DB = 3 " and the like; empty without a client database.
    QString FiltraDB(const QString& ALIAS, const QString& TPFILTRO);

    QString RETORNA_PARAMETRO(const QString& MODULO, const QString& PARAMETRO);
    void FECHA_CDS_PARAMETRO();

    // Row values, as loaded by the last upgrade-and-load.
    const QString& Exercicio() const { return FExercicio; }
    const QString& Estado() const { return FEstado; }
    const QString& CNPJ() const { return FCNPJ; }
    bool SEMXML() const { return FSEMXML; }
    const QString& CLNT1() const { return FCLNT1; }
    int CICLO_PPA() const { return FCicloPPA; }
    bool CONTROLE_RESERVA() const { return FCONTROLE_RESERVA; }
    const QString& CIDADE() const { return FCidade; }
    const QString& ENDERECO() const { return FENDERECO; }
    bool PCASP() const { return FPCASP; }
    const QString& Cidade_IBGE() const { return FCidade_IBGE; }
    bool CARREGAXML() const { return FCarregaXML; }
    bool GeraOrdemCreditoAutomatico() const { return FOrdcre; }
    int NROSCRIPT() const { return vNROSCRIPT; }
    Connection& GetConnection() const { return *FConexao; }
    // The client database's code (the DB column of the registers); -1 without one.
    int GetDB() const { return FDB; }

    // Answered by the database.
    bool EstruturaDB();
    int DB();
    QString Empresa();
    QString EmpresaTipo();
    bool Implantado();
    QString PKLeiPPAInicial();
    QString PKLeiLDOInicial();
    QString LeiPPAInicial();
    QString LeiLDOInicial();
    QString LeiLOAInicial();

    QString TRAVA();
    void setTRAVA(const QString& valor);
    QString TRAVADIARIO();
    void setTRAVADIARIO(const QString& valor);

private:
    void AtualizaCadCli();
    bool conectado() const { return FConexao->isOpen(); }
    QString primeiroValor(const QString& sql, const QString& campo);
    QString lei(const QString& campo, const QString& tipo);
    QString trava(QString& cache, const QString& coluna);
    void carregaParametros();

    struct Parametro {
        std::int64_t pk = 0;
        QString valor;
    };

    int vNROSCRIPT = -1;
    std::unique_ptr<Query> FQuery;
    Connection* FConexao;
    bool FAtualizado = false;
    QString FExercicio;
    QString FEstado;
    QString FCNPJ;
    bool FSEMXML = false;
    QString FCLNT1;
    int FCicloPPA = 0;
    bool FCONTROLE_RESERVA = false;
    QString FCidade;
    QString FENDERECO;
    bool FPCASP = false;
    QString FCidade_IBGE;
    bool FEstruturaDB = false;
    int FDB = -1;
    QString FTRAVA;
    QString FTRAVADIARIO;
    bool FCarregaXML = false;
    bool FOrdcre = false;

    // In-memory copies of the parameter tables, keyed as their indexes.
    bool FConfigAberto = false;
    bool FEmpresaAberto = false;
    bool FUsaPorEmpresa = true;
    std::map<std::pair<QString, QString>, Parametro> FCdsConfig_ZOBE;
    std::map<std::pair<std::int64_t, std::int64_t>, QString> FCdsConfig_ZOBE_Empresa;
};
