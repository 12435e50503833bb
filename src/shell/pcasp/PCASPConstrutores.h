#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <memory>

class TPCASP;

// The SQL-fragment builders, fund filters and code lists behind the rules
// object's operations 17 to 29. The rules object routes each of these
// operations here, handing itself over for its state, exercise, resolved
// plan states, fund expression, cache and data provider. The module that
// builds them registers its implementation with setConstrutoresPCASP.
class IPCASPConstrutores {
public:
    virtual ~IPCASPConstrutores() = default;
    virtual QVariant GetContaCorrente(TPCASP& pcasp, int Tipo, const QString& Modo) = 0;
    virtual QVariant GetComplementosMSC(TPCASP& pcasp, int Tipo, const QString& Modo) = 0;
    virtual QVariant GetComplementosMSCPorTipo(TPCASP& pcasp, int Tipo, const QString& Modo) = 0;
    virtual QVariant CarregaArqAux(TPCASP& pcasp, const QString& NomeArquivo) = 0;
    virtual QString GetFiltroRecursoProprio(TPCASP& pcasp, const QString& Alias) = 0;
    virtual bool CatecValida(TPCASP& pcasp, const QString& Catec, bool SomenteAnalitica) = 0;
    virtual QString GetFiltroCatecDespesa(TPCASP& pcasp, const QString& Catec, const QString& SubItem) = 0;
    virtual QString FiltroGrupoFonteEmendas(TPCASP& pcasp, const QString& Alias, short Comando, QObject* Lista) = 0;
    virtual QString FiltroGrupoFonte(TPCASP& pcasp, const QString& Alias, short Comando, QObject* Lista) = 0;
    virtual QString FiltroGrupoFonte16(TPCASP& pcasp, const QString& Alias1, const QString& Alias2,
                                       short Comando, QObject* Lista) = 0;
    virtual bool PossuiMovimento(TPCASP& pcasp, int Mes, const QString& FiltroEmpresa) = 0;
    virtual bool PreencheListaCO(TPCASP& pcasp, QObject* Destino, const QString& Codigo, const QString& Tipo,
                                 const QString& Texto1, const QString& Texto2, bool Flag) = 0;
    virtual bool PreencheListaCO2022(TPCASP& pcasp, QObject* Destino, const QString& Codigo, int Tipo) = 0;
};

// What stands in until the builders are registered: the auxiliary-file
// lookup is answered; every other operation refuses with a message, so no
// query is ever run with a missing filter or fragment.
class PCASPConstrutoresBasicos : public IPCASPConstrutores {
public:
    QVariant GetContaCorrente(TPCASP&, int, const QString&) override;
    QVariant GetComplementosMSC(TPCASP&, int, const QString&) override;
    QVariant GetComplementosMSCPorTipo(TPCASP&, int, const QString&) override;
    QVariant CarregaArqAux(TPCASP& pcasp, const QString& NomeArquivo) override;
    QString GetFiltroRecursoProprio(TPCASP&, const QString&) override;
    bool CatecValida(TPCASP&, const QString&, bool) override;
    QString GetFiltroCatecDespesa(TPCASP&, const QString&, const QString&) override;
    QString FiltroGrupoFonteEmendas(TPCASP&, const QString&, short, QObject*) override;
    QString FiltroGrupoFonte(TPCASP&, const QString&, short, QObject*) override;
    QString FiltroGrupoFonte16(TPCASP&, const QString&, const QString&, short, QObject*) override;
    bool PossuiMovimento(TPCASP&, int, const QString&) override;
    bool PreencheListaCO(TPCASP&, QObject*, const QString&, const QString&, const QString&, const QString&,
                         bool) override;
    bool PreencheListaCO2022(TPCASP&, QObject*, const QString&, int) override;
};

// The builders in force (the basic ones until others are registered).
IPCASPConstrutores& construtoresPCASP();
void setConstrutoresPCASP(std::shared_ptr<IPCASPConstrutores> construtores);
