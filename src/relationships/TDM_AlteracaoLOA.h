#pragma once

#include "relationships/SingleTableDataModule.h"

// The data module of the budget-law amendment screen: every law of type
// 'LOA' of the host's budget-law table (AUTORCAM), by date, with the protocol
// under which the court registered it (CODTCE, six digits, "/" and two
// digits). Only the protocol is written.
class TDM_AlteracaoLOA : public SingleTableDataModule {
    Q_OBJECT
public:
    static QString mensagemVazia()
    {
        return QStringLiteral("Nenhuma Lei de alteração da LOA foi Encontrada Nessa Base de Dados!");
    }

    explicit TDM_AlteracaoLOA(Connection& connection, QObject* parent = nullptr);

    ClientDataSet& cdslei;
};
