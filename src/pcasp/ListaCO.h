#pragma once

#include "pcasp/RegrasPCASP.h"

#include <QObject>
#include <QString>
#include <QStringList>

// The CO codes (the four-digit complement of a fund source) that an entry
// may take, offered as a pick list: item texts ("1001-Identificação ...")
// and, at the same positions, their codes ("0" for "0000-Não se Aplica").
struct ListaCO {
    QStringList itens;
    QStringList codigos;
    // True when a code specific to the entry was found (the leading
    // "0000-Não se Aplica" of the exercises from 2022 does not count).
    bool achou = false;
};

// The codes for a revenue ("R") or expense ("D") entry by its fund source,
// revenue nature, expense function and the client's state. `Seletor` 8
// extends the pension-benefit codes to the funds 500, 501 and 502. An
// exercise that is not a whole number throws ConversionError.
ListaCO MontaListaCO(const RegrasPCASP& regras, const QString& Fonte, const QString& TipoLancamento,
                     const QString& Funcao, const QString& Natureza, int Seletor);
// The codes a fund source admits from 2022, judged by the fund alone.
ListaCO MontaListaCO2022(const RegrasPCASP& regras, const QString& Fonte, int Seletor);

// Fill `Componente` (a CodeComboModel with texts and codes, GridColumns'
// first CO column with the texts, or a TextList with the codes; the 2022
// list also a ComboItemsModel and not a TextList) and return whether a
// specific code was found. A blank fund leaves the component untouched; any
// failure gives false and is not passed on.
bool PreencheListaCO(const RegrasPCASP& regras, QObject* Componente, const QString& Fonte,
                     const QString& TipoLancamento, const QString& Funcao, const QString& Natureza, int Seletor);
bool PreencheListaCO2022(const RegrasPCASP& regras, QObject* Componente, const QString& Fonte, int Seletor);
