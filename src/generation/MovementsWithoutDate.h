#pragma once

#include "platform/text/Decimal.h"

#include <QString>
#include <vector>

class Connection;

// A money movement without a date: it is in no period, so no file of any
// run holds it; the verification of every run of its entity names it
// (V007), with its amount, so that it is not lost without a word.
struct MovementWithoutDate {
    const char* table;  // the movement's table (DESPES, DESSUB, ...)
    QString key;        // its primary key, each column as text, joined by '|'
    QString oque;       // what it is, as the verification names it ("Empenho")
    QString numero;     // the number that names it to the user
    Decimal valor;      // its amount as the row holds it
};

// The movements without a date of entity `empresa`, and those whose
// entity cannot be told (their appropriation, line or account is gone),
// in the verification's order.
std::vector<MovementWithoutDate> movementsWithoutDate(Connection& host, int empresa);
