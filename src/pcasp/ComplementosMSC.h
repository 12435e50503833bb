#pragma once

#include "pcasp/RegrasPCASP.h"

#include <QString>
#include <QVariant>

// The balance-matrix ("MSC") information complements a caller adds to its
// query over the balances: for a complement-set type and a mode, the select
// items ("S", a text that begins with a blank and ends with ", " so that the
// column list goes on after it), the joins ("L") and the grouping items
// ("G", a text that begins with " ," to be appended to a GROUP BY list).
// GetComplementosMSCPorTipo (from 2022) also answers the field names ("A").
//
// The texts name the caller's aliases A (the balance or entry row), X or B
// (the account-plan row that holds IDENTIFICADOR_SUP_FINAN) and, in type 8
// of 2019 to 2021, B (a row that holds the account's CONTA_MATRIZ); they
// bring in C, D, E, F, RE and their sub-queries themselves. They are
// constant SQL: no value reaches them, so they carry no parameters.
//
// As with the per-account-detail fragments, `Resultado` is written only
// when there is an answer, and kept as the caller passed it otherwise.
// GetComplementosMSC compares the exercise as text (its type 6 joins read
// the level count of account codes); GetComplementosMSCPorTipo reads it as
// a number and throws ConversionError when it is not one.
void GetComplementosMSC(const RegrasPCASP& regras, int Tipo, const QString& Modo, QVariant& Resultado);
void GetComplementosMSCPorTipo(const RegrasPCASP& regras, int Tipo, const QString& Modo, QVariant& Resultado);
