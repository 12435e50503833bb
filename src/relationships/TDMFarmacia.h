#pragma once

#include "relationships/ScreenDataModule.h"

// The data module of the pharmacy register: the cost centres that take
// pharmacy stock (a requisition of an item whose stock account begins with
// 1156105 and whose outflow account begins with 3311108) with the CPF and
// the council registration (CRF) of the pharmacist in charge, by code. Only
// those two columns are written; the update finds the row by every column read.
class TDMFarmacia : public ScreenDataModule {
    Q_OBJECT
public:
    static QString mensagemVazia() { return QStringLiteral("Nenhuma Farmácia foi Encontrada Nessa Base de Dados!"); }

    explicit TDMFarmacia(Connection& connection, QObject* parent = nullptr);

    ScreenTable farmacia;
    ClientDataSet& cdsFarmacia;

    void _Show();
    SaveOutcome _Salvar();
    void _Cancelar() { cancelar(cdsFarmacia); }
};
