#pragma once

#include "relationships/RelacionamentoCodigoTCE.h"

// The programme screen's data module: the court's millennium-goal type
// (OBJ_MILENIO, a whole number) of each programme of the plan (TABPROGRAMA),
// against the court table ZUDAZ_OBJMILENIO_2014.XML (list 37, which the pick
// list creates with its built-in rows when it is missing). The save writes
// the goal of every row of the programme's code.
class TDM_RelacionarPrograma : public RelacionamentoCodigoTCE {
    Q_OBJECT
public:
    TDM_RelacionarPrograma(Connection& connection, const QString& pasta, QObject* parent = nullptr);
    ClientDataSet& cdsPrograma;
};
