#pragma once

#include "pcasp/RegrasPCASP.h"

#include <QString>
#include <QVariant>

class TPCASP;

// Small questions about the state's plan and the national expense
// classification.

// The contents of a stored auxiliary file of the plan database (its name
// compared in capitals, bound as a parameter); an invalid variant when there
// is none.
QVariant CarregaArqAux(TPCASP& pcasp, const QString& NomeArq);

// The SQL condition that picks the municipality's own-resources funds in the
// caller's table `Alias` (checked to be a plain name); empty for a state
// without one. Every value in it is a fixed code of the rules.
QString GetFiltroRecursoProprio(const RegrasPCASP& regras, const QString& Alias);

// Whether an expense classification (C.G.MM.EE.DD) is in the national table
// of the exercise; with `SomenteAnalitica`, only as an analytic row.
bool CatecValida(TPCASP& pcasp, const QString& Catec, bool SomenteAnalitica);

// The widest " TABCATEC.CATEC LIKE '...%' " condition that the national
// table of the exercise has for a classification (widened by some states
// for the consortia transfers from 2021). The digits in the pattern are
// those of a row found in the table and must be plain digits; a
// classification that is not found gives a pattern that matches nothing.
QString GetFiltroCatecDespesa(TPCASP& pcasp, const QString& Catec, const QString& Desdobro);
