#pragma once

#include "relationships/RelacionamentoCodigoTCE.h"

// The application-link screen's data module: the court's source-of-funds
// code (VINCODIGO_TCE) of each application link (VINCODIGO, by group and
// code), against the court table ZUDAZ_FONTE_RECURSO_2019.XML (list 01).
class TDM_RelacionarFonte : public RelacionamentoCodigoTCE {
    Q_OBJECT
public:
    TDM_RelacionarFonte(Connection& connection, const QString& pasta, QObject* parent = nullptr);
    ClientDataSet& cdsFonte;
};
