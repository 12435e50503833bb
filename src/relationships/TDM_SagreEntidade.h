#pragma once

#include "relationships/ScreenDataModule.h"

// The data module of the entity relationship screen: the court unit code
// (CODAUDESP) of each accounting entity, edited in the shell's shared entity
// table. Its save lifts the lock dates of the entities it writes (TRAVA and
// TRAVADIARIO, which the host's rules consult) and puts them back, all in the
// save's one transaction, so no failure can leave an entity unlocked. A
// court code over six digits, or not all digits, is refused when the row is
// posted, with the generator's message.
class TDM_SagreEntidade : public ScreenDataModule {
    Q_OBJECT
public:
    // `empresas`: the shared entity table (every column of TABEMPRESA by
    // entity code, applied by key, only the columns that changed).
    TDM_SagreEntidade(Connection& connection, ClientDataSet& empresas, QObject* parent = nullptr);
    ~TDM_SagreEntidade() override;

    ClientDataSet& cdsempresa;

    // Closes, opens and goes to the first row of the entity table.
    void _Show();
    // The save. The lock dates of the entity on the current row and of every
    // entity with a pending change are read, cleared, and written back after
    // the apply, in the save's transaction. No message on success.
    SaveOutcome _Trava_diario();
    // Drops every pending change of the shared table ("Voltar").
    void _Cancelar();

    // The entities whose lock dates a save lifts: the current one and every
    // one with a pending change, in that order, each once.
    QList<qlonglong> entidadesDaGravacao();

private:
    struct Travas {
        qlonglong empresa = 0;
        DbValue trava;
        DbValue travaDiario;
    };
    std::vector<Travas> m_travas;
    void limpaTravas();
    void restauraTravas();
};
