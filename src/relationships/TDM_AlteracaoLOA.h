#pragma once

#include "relationships/ScreenDataModule.h"

// The data module of the budget-law amendment screen: every law of type
// 'LOA' of the host's budget-law table (AUTORCAM), by date, with the protocol
// under which the court registered it (CODTCE, six digits, "/" and two digits).
// Only the protocol is written; the update finds the row by every column read.
class TDM_AlteracaoLOA : public ScreenDataModule {
    Q_OBJECT
public:
    static QString mensagemVazia()
    {
        return QStringLiteral("Nenhuma Lei de alteração da LOA foi Encontrada Nessa Base de Dados!");
    }

    explicit TDM_AlteracaoLOA(Connection& connection, QObject* parent = nullptr);

    ScreenTable lei;
    ClientDataSet& cdslei;

    // Reads the laws; with none, says so (the window stays open, empty).
    void _Show();
    // "Salvo com sucesso!!!" after a committed save, "Erro ao salvar!!!"
    // (with the rows refused or the reason) after any other.
    SaveOutcome _Salvar();
    void _Cancelar() { cancelar(cdslei); }
};
