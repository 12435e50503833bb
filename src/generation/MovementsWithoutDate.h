#pragma once

#include "platform/text/Decimal.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

class Connection;

// A money movement that no run of the exercise sends: without a date it is
// in no period (V007); dated outside the exercise it is in no period of the
// exercise's runs (V008). The verification of every run of its entity names
// it, with its amount, so that it is not lost without a word.
struct MovementInNoRun {
    const char* table;  // the movement's table (DESPES, DESSUB, ...)
    QString key;        // its primary key, each column as text, joined by '|'
    QString oque;       // what it is, as the verification names it ("Empenho")
    QString numero;     // the number that names it to the user
    Decimal valor;      // its amount as the row holds it
    QDate data;         // its date (none for a movement without one)
};

// The movements without a date of entity `empresa`, and those whose
// entity cannot be told (their appropriation, line or account is gone),
// in the verification's order; without `empresa`, every entity's, each
// once (the consolidated export sends every entity's movements).
std::vector<MovementInNoRun> movementsWithoutDate(Connection& host, std::optional<int> empresa);

// The movements of entity `empresa` (or whose entity cannot be told;
// without `empresa`, of every entity) dated
// outside the exercise `exercicio`: after its last day, any of them; before
// its first day, any but the history of a commitment of an earlier exercise
// (the commitment itself, and the liquidations, payments and retentions of
// such a commitment, which the exercise keeps to carry it over and its
// files never send again).
std::vector<MovementInNoRun> movementsOutsideExercise(Connection& host, std::optional<int> empresa, int exercicio);
