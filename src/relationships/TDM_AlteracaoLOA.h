#pragma once

#include "relationships/SingleTableDataModule.h"

// The data module of the budget-law amendment screen: every law of the
// host's budget-law table (AUTORCAM) that the budget-law files send (kind
// 'LOA', or a kind not given on a law that shows itself one of the budget:
// {LEI_DO_ORCAMENTO} and {LEI_SEM_TIPO} in generation/SqlText.h), by date,
// with the protocol under which the court registered it (CODTCE, six
// digits, "/" and two digits). Only the protocol is written.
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
