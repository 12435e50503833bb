/*
 * Declares one set of questions that a TPCASP object puts through the IPCASPConstrutores
 * interface, answered as text, as yes or no, or through a QVariant. The class adds no fields of
 * its own: each method is handed the TPCASP it works for. Every method is marked override, so a
 * signature changed here or in the interface alone stops the build instead of quietly adding a
 * second method.
 */
#pragma once

#include "shell/pcasp/PCASPConstrutores.h"

// The rules object's fragment builders, fund filters and code lists, as
// this folder builds them: the implementation of IPCASPConstrutores that is
// in force from the start (PCASPConstrutores.cpp).
class ConstrutoresPlano : public IPCASPConstrutores {
public:
    // Returns nothing: the answer leaves through Resultado, as in the two methods after it.
    void GetContaCorrente(TPCASP& pcasp, int Tipo, const QString& Modo, QVariant& Resultado) override;
    void GetComplementosMSC(TPCASP& pcasp, int Tipo, const QString& Modo, QVariant& Resultado) override;
    void GetComplementosMSCPorTipo(TPCASP& pcasp, int Tipo, const QString& Modo, QVariant& Resultado) override;
    QVariant CarregaArqAux(TPCASP& pcasp, const QString& NomeArq) override;
    QString GetFiltroRecursoProprio(TPCASP& pcasp, const QString& Alias) override;
    bool CatecValida(TPCASP& pcasp, const QString& Catec, bool SomenteAnalitica) override;
    QString GetFiltroCatecDespesa(TPCASP& pcasp, const QString& Catec, const QString& Desdobro) override;
    QString FiltroGrupoFonteEmendas(TPCASP& pcasp, const QString& Alias, int Tipo, QObject* Lista) override;
    QString FiltroGrupoFonte(TPCASP& pcasp, const QString& Alias, int Tipo, QObject* Lista) override;
    QString FiltroGrupoFonte16(TPCASP& pcasp, const QString& Alias, const QString& AliasAnterior, int Tipo,
                               QObject* Lista) override;
    bool PossuiMovimento(TPCASP& pcasp, int Mes, const QString& Empresa) override;
    bool PreencheListaCO(TPCASP& pcasp, QObject* Componente, const QString& Fonte, const QString& TipoLancamento,
                         const QString& Funcao, const QString& Natureza, int Seletor) override;
    bool PreencheListaCO2022(TPCASP& pcasp, QObject* Componente, const QString& Fonte, int Seletor) override;
};
