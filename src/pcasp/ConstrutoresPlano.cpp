/*
 * Forwards each call that arrives with a TPCASP to the free function of the same name, adding no
 * logic of its own. Functions that work on the rules get the object that RegrasPCASP::de returns
 * for that TPCASP; the others get the TPCASP itself. Results, output arguments and exceptions pass
 * through unchanged.
 */
#include "pcasp/ConstrutoresPlano.h"

#include "pcasp/ComplementosMSC.h"
#include "pcasp/ContaCorrente.h"
#include "pcasp/FiltrosPlano.h"
#include "pcasp/GrupoFonte.h"
#include "pcasp/ListaCO.h"
#include "pcasp/PossuiMovimento.h"
#include "pcasp/RegrasPCASP.h"

// The leading :: in these bodies is essential: without it the name would be looked up in
// ConstrutoresPlano first and find the forwarder instead of the free function.
void ConstrutoresPlano::GetContaCorrente(TPCASP& pcasp, int Tipo, const QString& Modo, QVariant& Resultado)
{
    ::GetContaCorrente(RegrasPCASP::de(pcasp), Tipo, Modo, Resultado);
}

// Resultado goes on by reference, so when there is no answer the caller's value survives here too.
void ConstrutoresPlano::GetComplementosMSC(TPCASP& pcasp, int Tipo, const QString& Modo, QVariant& Resultado)
{
    ::GetComplementosMSC(RegrasPCASP::de(pcasp), Tipo, Modo, Resultado);
}

// A ConversionError for an exercise that is not a number reaches the caller, as nothing is caught
// here.
void ConstrutoresPlano::GetComplementosMSCPorTipo(TPCASP& pcasp, int Tipo, const QString& Modo, QVariant& Resultado)
{
    ::GetComplementosMSCPorTipo(RegrasPCASP::de(pcasp), Tipo, Modo, Resultado);
}

QVariant ConstrutoresPlano::CarregaArqAux(TPCASP& pcasp, const QString& NomeArq)
{
    // Takes pcasp directly, as do CatecValida, GetFiltroCatecDespesa and PossuiMovimento; the
    // other forwarders go through RegrasPCASP::de.
    return ::CarregaArqAux(pcasp, NomeArq);
}

QString ConstrutoresPlano::GetFiltroRecursoProprio(TPCASP& pcasp, const QString& Alias)
{
    return ::GetFiltroRecursoProprio(RegrasPCASP::de(pcasp), Alias);
}

bool ConstrutoresPlano::CatecValida(TPCASP& pcasp, const QString& Catec, bool SomenteAnalitica)
{
    return ::CatecValida(pcasp, Catec, SomenteAnalitica);
}

QString ConstrutoresPlano::GetFiltroCatecDespesa(TPCASP& pcasp, const QString& Catec, const QString& Desdobro)
{
    return ::GetFiltroCatecDespesa(pcasp, Catec, Desdobro);
}

QString ConstrutoresPlano::FiltroGrupoFonteEmendas(TPCASP& pcasp, const QString& Alias, int Tipo, QObject* Lista)
{
    return ::FiltroGrupoFonteEmendas(RegrasPCASP::de(pcasp), Alias, Tipo, Lista);
}

QString ConstrutoresPlano::FiltroGrupoFonte(TPCASP& pcasp, const QString& Alias, int Tipo, QObject* Lista)
{
    return ::FiltroGrupoFonte(RegrasPCASP::de(pcasp), Alias, Tipo, Lista);
}

QString ConstrutoresPlano::FiltroGrupoFonte16(TPCASP& pcasp, const QString& Alias, const QString& AliasAnterior,
                                              int Tipo, QObject* Lista)
{
    // Alias and AliasAnterior are both plain strings, so swapping them would still compile; keep
    // their order.
    return ::FiltroGrupoFonte16(RegrasPCASP::de(pcasp), Alias, AliasAnterior, Tipo, Lista);
}

bool ConstrutoresPlano::PossuiMovimento(TPCASP& pcasp, int Mes, const QString& Empresa)
{
    return ::PossuiMovimento(pcasp, Mes, Empresa);
}

bool ConstrutoresPlano::PreencheListaCO(TPCASP& pcasp, QObject* Componente, const QString& Fonte,
                                        const QString& TipoLancamento, const QString& Funcao, const QString& Natureza,
                                        int Seletor)
{
    return ::PreencheListaCO(RegrasPCASP::de(pcasp), Componente, Fonte, TipoLancamento, Funcao, Natureza, Seletor);
}

bool ConstrutoresPlano::PreencheListaCO2022(TPCASP& pcasp, QObject* Componente, const QString& Fonte, int Seletor)
{
    return ::PreencheListaCO2022(RegrasPCASP::de(pcasp), Componente, Fonte, Seletor);
}
