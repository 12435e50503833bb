#pragma once

#include "platform/db/Connection.h"
#include "shell/pcasp/PCASPDados.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <memory>

// The rules object's only path to data: an SQL text (values bound as
// :NAME parameters) in, the rows out as one XML data packet of an in-memory
// table, read on the accounting-plan database or on the host database; and
// the closing of both connections.
class IPCASPDataAccess {
public:
    virtual ~IPCASPDataAccess() = default;
    virtual QByteArray GetDadosPCASP(const QString& sql, const SqlParams& params = {}) = 0;
    virtual QByteArray GetDados(const QString& sql, const SqlParams& params = {}) = 0;
    virtual void Desconectar() = 0;
};

// The accounts an expense classification posts to.
class IPCASPDespesaResult {
public:
    virtual ~IPCASPDespesaResult() = default;
    virtual QString GetContaDebito() const = 0;
    virtual QString GetFiltroDebito() const = 0;
    virtual QString GetContaCredito() const = 0;
    virtual QString GetFiltroCredito() const = 0;
    virtual void SetContaDebito(const QString& v) = 0;
    virtual void SetContaCredito(const QString& v) = 0;
    virtual void SetFiltroDebito(const QString& v) = 0;
    virtual void SetFiltroCredito(const QString& v) = 0;
};

// The balance accounts a revenue code posts to.
class IPCASPReceitaResult {
public:
    virtual ~IPCASPReceitaResult() = default;
    virtual QString GetCONTA_BALCO_PATRIM_V() const = 0;
    virtual QString GetCONTA_BALCO_PATRIM_C() const = 0;
    virtual QString GetFILTRO_BALCO_PATRIM_V() const = 0;
    virtual QString GetFILTRO_BALCO_PATRIM_C() const = 0;
    virtual void SetCONTA_BALCO_PATRIM_V(const QString& v) = 0;
    virtual void SetCONTA_BALCO_PATRIM_C(const QString& v) = 0;
    virtual void SetFILTRO_BALCO_PATRIM_V(const QString& v) = 0;
    virtual void SetFILTRO_BALCO_PATRIM_C(const QString& v) = 0;
};

// The accounting-plan rules for one state and exercise: which state's
// revenue, expense and plan tables apply, level counts and masks of account
// codes, lookups, and (through the fragment builders) SQL fragments, fund
// filters and code lists. Held by shared pointer; the object lives while a
// holder keeps it. Controls are passed as QObject so that the rules stay
// free of any window library.
class IPCASP {
public:
    virtual ~IPCASP() = default;

    virtual int GetVersaoEvento() = 0;
    virtual bool VersaoEventoMinima(int Versao) = 0;
    virtual std::shared_ptr<IPCASPDespesaResult> ConsultaCatec(const QString& Catec) = 0;
    virtual std::shared_ptr<IPCASPReceitaResult> ConsultaCodre(const QString& Codre) = 0;
    virtual bool GetUtilizaPcasp() = 0;
    virtual bool UtilizaPcaspEstadual() = 0;
    virtual bool GetUtilizaPlanoPadrao() = 0;
    virtual QString GetUF_RECEITA() = 0;
    virtual QString GetUF_DESPESA() = 0;
    virtual QString GetUF_PLANO() = 0;
    virtual bool GetNovaEstrutura() = 0;
    virtual int GetNiveisConta() = 0;
    virtual QString GetMascaraConta() = 0;
    virtual QString GetMascaraFonte() = 0;
    virtual int GetTamanhoSubdesdobro(const QString& Uf) = 0;
    virtual QString GetContraPartida(const QString& Conta) = 0;
    // 17 to 29: answered by the fragment builders (src/pcasp).
    //
    // The three fragment operations write their answer (a text, or a list of
    // texts for the field-name modes) into the caller's variant and leave it
    // exactly as it was when they have no answer for the type and the mode,
    // so that a caller asking type after type keeps the last answer.
    virtual void GetContaCorrente(int Tipo, const QString& Modo, QVariant& Resultado) = 0;
    virtual void GetComplementosMSC(int Tipo, const QString& Modo, QVariant& Resultado) = 0;
    virtual void GetComplementosMSCPorTipo(int Tipo, const QString& Modo, QVariant& Resultado) = 0;
    virtual QVariant CarregaArqAux(const QString& NomeArq) = 0;
    // SQL conditions over the caller's table alias (a plain SQL name; any
    // other text is refused with AppError); every value in them is a fixed
    // code of the rules, so they carry no parameters.
    virtual QString GetFiltroRecursoProprio(const QString& Alias) = 0;
    virtual bool CatecValida(const QString& Catec, bool SomenteAnalitica) = 0;
    // A condition over TABCATEC.CATEC; the digits in it come from the
    // national classification table, never from the argument as typed.
    virtual QString GetFiltroCatecDespesa(const QString& Catec, const QString& Desdobro = QString()) = 0;
    // Tipo: a group number, the compose value or the fill value; Lista: a
    // CheckListModel (and, for the sixteen groups, also a GroupNumberList).
    virtual QString FiltroGrupoFonteEmendas(const QString& Alias, int Tipo, QObject* Lista) = 0;
    virtual QString FiltroGrupoFonte(const QString& Alias, int Tipo, QObject* Lista) = 0;
    virtual QString FiltroGrupoFonte16(const QString& Alias, const QString& AliasAnterior, int Tipo,
                                       QObject* Lista) = 0;
    // Mes 0: an entity open for the exercise; 1 to 12: any movement in the
    // month; Empresa: an entity code, blank for all entities.
    virtual bool PossuiMovimento(int Mes, const QString& Empresa) = 0;
    // Fill a CodeComboModel, ComboItemsModel, GridColumns or TextList with
    // the CO codes a fund admits; true when a code specific to it was found.
    virtual bool PreencheListaCO(QObject* Componente, const QString& Fonte, const QString& TipoLancamento,
                                 const QString& Funcao, const QString& Natureza, int Seletor) = 0;
    virtual bool PreencheListaCO2022(QObject* Componente, const QString& Fonte, int Seletor) = 0;
    // 30 to 33. The list is a data packet (QByteArray) for an in-memory table.
    virtual QVariant GetListaCatecPadrao() = 0;
    virtual bool VerificaModalidadeCatec(const QString& Catec) = 0;
    virtual bool UtilizaPadrao2022() = 0;
    // Copies this object into the one behind pObj, making one when pObj is empty.
    virtual void Assign(std::shared_ptr<IPCASP>& pObj) = 0;
};
