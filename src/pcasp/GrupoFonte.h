#pragma once

#include "pcasp/RegrasPCASP.h"

#include <QObject>
#include <QString>

// Education and health spending looked at by fund group. Each of the three
// operations below does one of three jobs, chosen by `Tipo`: a group number
// gives that group's SQL condition; the compose value turns the ticked items
// of a CheckListModel into one condition (the groups joined by " OR "); the
// fill value fills a CheckListModel with the groups' captions. A built
// condition comes wrapped in parentheses; nothing built gives an empty text.
//
// The conditions are SQL over the columns of the caller's table `Alias`
// (and, for the sixteen groups, `AliasAnterior`), both checked to be plain
// names; every value in them is a fixed code of the rules (fund patterns,
// function codes), so they carry no parameters. Where a group's rules change
// with the year the exercise is read as a number (ConversionError when it
// is not one).

// The sixteen groups of FiltroGrupoFonte16; 16 and 17 are its compose and
// fill values.
enum class TGrupoFonte : unsigned char {
    EnsinoCrecheProprios, EnsinoPreEscolaProprios, EnsinoFundamentalProprios, EnsinoVinculado,
    FundebProfissionaisCreche, FundebProfissionaisPreEscola, FundebProfissionaisFundamental,
    FundebOutrosCreche, FundebOutrosPreEscola, FundebOutrosFundamental, Covid19, SaudeProprios,
    SaudeVinculado, RecursoNaoVinculado, EmendaIndividual, EmendaBancada, Compor, Preencher
};
// The caption of a group; empty for the compose and fill values and beyond.
QString NomeGrupoFonte(int grupo);

// Eight groups: 0 to 7; compose 8; fill 9.
QString FiltroGrupoFonte(const RegrasPCASP& regras, const QString& Alias, int Tipo, QObject* Lista);
// COVID-19 and the two kinds of parliamentary amendments: 0 to 2; compose 3;
// fill 4.
QString FiltroGrupoFonteEmendas(const RegrasPCASP& regras, const QString& Alias, int Tipo, QObject* Lista);
// The sixteen groups of TGrupoFonte: 0 to 15; compose 16 (a CheckListModel
// or a GroupNumberList); fill 17. A condition covers the entries of `Alias`
// and, through `AliasAnterior`, the rows whose function comes from
// CFPRO_ANT and which count only on ledger group 3211.
QString FiltroGrupoFonte16(const RegrasPCASP& regras, const QString& Alias, const QString& AliasAnterior, int Tipo,
                           QObject* Lista);

// The single-group conditions behind them (empty for a number outside the
// set).
QString CondicaoGrupoFonte(const RegrasPCASP& regras, const QString& Alias, int grupo);
QString CondicaoGrupoFonteEmendas(const RegrasPCASP& regras, const QString& Alias, int grupo);
QString CondicaoGrupoFonte16(const RegrasPCASP& regras, const QString& Alias, const QString& AliasAnterior, int grupo);
