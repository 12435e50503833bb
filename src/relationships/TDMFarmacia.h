#pragma once

#include "relationships/SingleTableDataModule.h"

// The data module of the pharmacy register: the cost centres that take
// pharmacy stock (a requisition of an item whose stock account begins with
// 1156105 and whose outflow account begins with 3311108) with the CPF and
// the council registration (CRF) of the pharmacist in charge, by code. Only
// those two columns are written.
class TDMFarmacia : public SingleTableDataModule {
    Q_OBJECT
public:
    static QString mensagemVazia() { return QStringLiteral("Nenhuma Farmácia foi Encontrada Nessa Base de Dados!"); }

    explicit TDMFarmacia(Connection& connection, QObject* parent = nullptr);

    ClientDataSet& cdsFarmacia;
};
