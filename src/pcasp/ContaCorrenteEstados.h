#pragma once

#include "pcasp/RegrasPCASP.h"

#include <QString>
#include <QVariant>

// The builders of the plan states that number their own detail types, each
// keeping the contract of GetContaCorrente (ContaCorrente.h): they write
// `Resultado` only when they have an answer and return whether they did.
// GetContaCorrentePadrao serves the standard national plan (SP) and GO.
bool GetContaCorrenteAC(const RegrasPCASP& r, int Tipo, const QString& Modo, QVariant& Resultado);
bool GetContaCorrenteAM(const RegrasPCASP& r, int Tipo, const QString& Modo, QVariant& Resultado);
bool GetContaCorrenteBA(const RegrasPCASP& r, int Tipo, const QString& Modo, QVariant& Resultado);
bool GetContaCorrenteMT(const RegrasPCASP& r, int Tipo, const QString& Modo, QVariant& Resultado);
bool GetContaCorrenteMG(const RegrasPCASP& r, int Tipo, const QString& Modo, QVariant& Resultado);
bool GetContaCorrenteMS(const RegrasPCASP& r, int Tipo, const QString& Modo, QVariant& Resultado);
bool GetContaCorrentePA(const RegrasPCASP& r, int Tipo, const QString& Modo, QVariant& Resultado);
bool GetContaCorrentePB(const RegrasPCASP& r, int Tipo, const QString& Modo, QVariant& Resultado);
bool GetContaCorrentePR(const RegrasPCASP& r, int Tipo, const QString& Modo, QVariant& Resultado);
bool GetContaCorrentePE(const RegrasPCASP& r, int Tipo, const QString& Modo, QVariant& Resultado);
bool GetContaCorrentePI(const RegrasPCASP& r, int Tipo, const QString& Modo, QVariant& Resultado);
bool GetContaCorrenteRO(const RegrasPCASP& r, int Tipo, const QString& Modo, QVariant& Resultado);
bool GetContaCorrenteRR(const RegrasPCASP& r, int Tipo, const QString& Modo, QVariant& Resultado);
bool GetContaCorrenteSE(const RegrasPCASP& r, int Tipo, const QString& Modo, QVariant& Resultado);
bool GetContaCorrentePadrao(const RegrasPCASP& r, int Tipo, const QString& Modo, QVariant& Resultado);

// Texts several states' rules share.
namespace ContaCorrenteTextos {
// The entry's financial-surplus indicator, or the account's when it has none.
inline const QString ISF = QStringLiteral("COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN)");
// The expense classification, a point and its sub-item ("00" when null).
inline const QString CATEGORIA = QStringLiteral("CONDIA_TCE.CDCATEC||'.'||COALESCE(CONDIA_TCE.SUBDESDOBRO, '00')");
} // namespace ContaCorrenteTextos
