#pragma once

#include "shell/pcasp/IPCASP.h"
#include "shell/pcasp/PCASPTipos.h"

#include <memory>

class ClientDataSet;

// The accounting-plan rules of one state and exercise. Building it reads
// the client row (through the host connection) and the state's entry of
// ESTADOS_PCASP (through the accounting-plan connection), settles which
// state's revenue, expense and plan tables apply, and closes both
// connections (they reopen at their next query).
class TPCASP : public IPCASP {
public:
    // Throws AppError when the host file holds several client databases and
    // no client-database number is given, and passes on database errors.
    TPCASP(const QString& Estado, const QString& Exercicio, std::shared_ptr<IPCASPDataAccess> DataAccess, int _DB);
    // An empty object; Assign fills it.
    TPCASP();
    ~TPCASP() override;

    int GetVersaoEvento() override;
    bool VersaoEventoMinima(int Versao) override;
    std::shared_ptr<IPCASPDespesaResult> ConsultaCatec(const QString& Catec) override;
    std::shared_ptr<IPCASPReceitaResult> ConsultaCodre(const QString& Codre) override;
    bool GetUtilizaPcasp() override;
    bool UtilizaPcaspEstadual() override;
    bool GetUtilizaPlanoPadrao() override { return FUtilizaPlanoPadrao; }
    QString GetUF_RECEITA() override { return F_UF_RECEITA; }
    QString GetUF_DESPESA() override { return F_UF_DESPESA; }
    QString GetUF_PLANO() override { return F_UF_PLANO; }
    bool GetNovaEstrutura() override;
    int GetNiveisConta() override;
    QString GetMascaraConta() override;
    QString GetMascaraFonte() override;
    int GetTamanhoSubdesdobro(const QString& Uf) override;
    QString GetContraPartida(const QString& Conta) override;
    void GetContaCorrente(int Tipo, const QString& Modo, QVariant& Resultado) override;
    void GetComplementosMSC(int Tipo, const QString& Modo, QVariant& Resultado) override;
    void GetComplementosMSCPorTipo(int Tipo, const QString& Modo, QVariant& Resultado) override;
    QVariant CarregaArqAux(const QString& NomeArq) override;
    QString GetFiltroRecursoProprio(const QString& Alias) override;
    bool CatecValida(const QString& Catec, bool SomenteAnalitica) override;
    QString GetFiltroCatecDespesa(const QString& Catec, const QString& Desdobro = QString()) override;
    QString FiltroGrupoFonteEmendas(const QString& Alias, int Tipo, QObject* Lista) override;
    QString FiltroGrupoFonte(const QString& Alias, int Tipo, QObject* Lista) override;
    QString FiltroGrupoFonte16(const QString& Alias, const QString& AliasAnterior, int Tipo, QObject* Lista) override;
    bool PossuiMovimento(int Mes, const QString& Empresa) override;
    bool PreencheListaCO(QObject* Componente, const QString& Fonte, const QString& TipoLancamento,
                         const QString& Funcao, const QString& Natureza, int Seletor) override;
    bool PreencheListaCO2022(QObject* Componente, const QString& Fonte, int Seletor) override;
    QVariant GetListaCatecPadrao() override;
    bool VerificaModalidadeCatec(const QString& Catec) override;
    bool UtilizaPadrao2022() override;
    void Assign(std::shared_ptr<IPCASP>& pObj) override;

    // For the fragment builders.
    IPCASPDataAccess& DataAccess() const { return *FDataAccess; }
    const std::shared_ptr<IPCASPDataAccess>& DataAccessRef() const { return FDataAccess; }
    const QString& Estado() const { return FEstado; }
    const QString& Exercicio() const { return FExercicio; }
    int DBCliente() const { return FDB; }
    bool PCASPAtivo() const { return FPCASPAtivo; }
    const QString& FiltroFonte() const { return FFiltroFonte; }
    // Cache of the standard classification table, filled by the builders.
    ClientDataSet& CdsNMSC() { return *_CdsNMSC; }
    // " WHERE A.DB = 3 " and the like; empty without a client database.
    QString FiltraDB(const QString& Alias, const QString& Tipo) const;

private:
    void DefineUFPadrao();
    // A query's rows through the provider, on the host or the plan database.
    PCASPDados dados(const QString& sql, const SqlParams& params = {});
    PCASPDados dadosPCASP(const QString& sql, const SqlParams& params = {});
    bool ConsultaUtilizaPcasp();
    int exercicioNumero() const;

    std::shared_ptr<IPCASPDataAccess> FDataAccess;
    bool FPCASPAtivo = false;
    QString FExercicio;
    int FDB = -1;
    std::unique_ptr<ClientDataSet> _CdsNMSC;
    QString FEstado;
    QString FFiltroFonte;
    bool FUtilizaPcasp = false;
    bool FUtilizaPlanoPadrao = false;
    bool FCunsultaUtilizaPcasp = true;
    QString F_UF_RECEITA;
    QString F_UF_DESPESA;
    QString F_UF_PLANO;
};

class TPCASPDespesaResult : public IPCASPDespesaResult {
public:
    QString GetContaDebito() const override { return FContaDebito; }
    QString GetFiltroDebito() const override { return FFiltroDebito; }
    QString GetContaCredito() const override { return FContaCredito; }
    QString GetFiltroCredito() const override { return FFiltroCredito; }
    void SetContaDebito(const QString& v) override { FContaDebito = v; }
    void SetContaCredito(const QString& v) override { FContaCredito = v; }
    void SetFiltroDebito(const QString& v) override { FFiltroDebito = v; }
    void SetFiltroCredito(const QString& v) override { FFiltroCredito = v; }

private:
    QString FFiltroCredito, FFiltroDebito, FContaCredito, FContaDebito;
};

class TPCASPReceitaResult : public IPCASPReceitaResult {
public:
    QString GetCONTA_BALCO_PATRIM_V() const override { return FCONTA_BALCO_PATRIM_V; }
    QString GetCONTA_BALCO_PATRIM_C() const override { return FCONTA_BALCO_PATRIM_C; }
    QString GetFILTRO_BALCO_PATRIM_V() const override { return FFILTRO_BALCO_PATRIM_V; }
    QString GetFILTRO_BALCO_PATRIM_C() const override { return FFILTRO_BALCO_PATRIM_C; }
    void SetCONTA_BALCO_PATRIM_V(const QString& v) override { FCONTA_BALCO_PATRIM_V = v; }
    void SetCONTA_BALCO_PATRIM_C(const QString& v) override { FCONTA_BALCO_PATRIM_C = v; }
    void SetFILTRO_BALCO_PATRIM_V(const QString& v) override { FFILTRO_BALCO_PATRIM_V = v; }
    void SetFILTRO_BALCO_PATRIM_C(const QString& v) override { FFILTRO_BALCO_PATRIM_C = v; }

private:
    QString FCONTA_BALCO_PATRIM_V, FFILTRO_BALCO_PATRIM_V, FCONTA_BALCO_PATRIM_C, FFILTRO_BALCO_PATRIM_C;
};
