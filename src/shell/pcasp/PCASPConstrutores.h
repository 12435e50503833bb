#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <memory>

class TPCASP;

// The SQL-fragment builders, fund filters and code lists behind the rules
// object's operations 17 to 29. The rules object routes each of these
// operations here, handing itself over for its state, exercise, resolved
// plan states, fund expression, cache and data provider. The builders of
// src/pcasp answer them (ConstrutoresPlano); setConstrutoresPCASP lets a
// test put another implementation in their place.
class IPCASPConstrutores {
public:
    virtual ~IPCASPConstrutores() = default;
    virtual void GetContaCorrente(TPCASP& pcasp, int Tipo, const QString& Modo, QVariant& Resultado) = 0;
    virtual void GetComplementosMSC(TPCASP& pcasp, int Tipo, const QString& Modo, QVariant& Resultado) = 0;
    virtual void GetComplementosMSCPorTipo(TPCASP& pcasp, int Tipo, const QString& Modo, QVariant& Resultado) = 0;
    virtual QVariant CarregaArqAux(TPCASP& pcasp, const QString& NomeArq) = 0;
    virtual QString GetFiltroRecursoProprio(TPCASP& pcasp, const QString& Alias) = 0;
    virtual bool CatecValida(TPCASP& pcasp, const QString& Catec, bool SomenteAnalitica) = 0;
    virtual QString GetFiltroCatecDespesa(TPCASP& pcasp, const QString& Catec, const QString& Desdobro) = 0;
    virtual QString FiltroGrupoFonteEmendas(TPCASP& pcasp, const QString& Alias, int Tipo, QObject* Lista) = 0;
    virtual QString FiltroGrupoFonte(TPCASP& pcasp, const QString& Alias, int Tipo, QObject* Lista) = 0;
    virtual QString FiltroGrupoFonte16(TPCASP& pcasp, const QString& Alias, const QString& AliasAnterior, int Tipo,
                                       QObject* Lista) = 0;
    virtual bool PossuiMovimento(TPCASP& pcasp, int Mes, const QString& Empresa) = 0;
    virtual bool PreencheListaCO(TPCASP& pcasp, QObject* Componente, const QString& Fonte,
                                 const QString& TipoLancamento, const QString& Funcao, const QString& Natureza,
                                 int Seletor) = 0;
    virtual bool PreencheListaCO2022(TPCASP& pcasp, QObject* Componente, const QString& Fonte, int Seletor) = 0;
};

// The builders of src/pcasp (ConstrutoresPlano). The rules object sits in
// the shell, below the builders, and never includes them: this is defined
// in src/app/PcaspBuilders.cpp, where the modules are put together (as
// registerAllWriters is for the writer families).
std::shared_ptr<IPCASPConstrutores> construtoresDoPlano();

// The builders in force: those of src/pcasp unless a test set others.
IPCASPConstrutores& construtoresPCASP();
// Puts other builders in force; an empty pointer restores the standard ones.
void setConstrutoresPCASP(std::shared_ptr<IPCASPConstrutores> construtores);
