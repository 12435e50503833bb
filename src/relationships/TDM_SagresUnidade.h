#pragma once

#include "relationships/ScreenDataModule.h"

#include <QStringList>

// The budget-unit screen's data module: the court data of each budget unit
// the exercise uses (TABUNIDADE: court code, unit type, secretary's name and
// CPF, kind of normative act). A unit is in use when an appropriation of the
// budget in force (not extra-budget) or of the draft budget of an entity
// names it, or when it is the earlier unit of a commitment of an entity, or
// of a commitment still to be paid on the first day of the exercise (the
// host's CALCULA_APAGAR, appropriations 3211...). The exercise goes into the
// statement as a bound date.
class TDM_SagresUnidade : public ScreenDataModule {
    Q_OBJECT
public:
    explicit TDM_SagresUnidade(Connection& connection, QObject* parent = nullptr);

    ScreenTable unidade;
    ClientDataSet& cdsUnidade;

    // The court's unit types and kinds of act, as the combos list them; the
    // court files take the first character of the chosen text.
    static const QStringList& tipos();
    static const QStringList& atos();

    // Reads the units in use in the exercise of the client register; with
    // none, the warning and the table stays closed.
    void _Show();
    // The save; rows the database refuses roll everything back and are named.
    SaveOutcome _Salvar();
    // Drops every pending change.
    void _Cancelar() { cancelar(cdsUnidade); }

    static QString sqlUnidades();
};
