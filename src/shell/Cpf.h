#pragma once

#include <QString>

// The digits of a CPF as typed or stored, with or without its punctuation
// ("111.222.333-96", "11122233396", blanks between): empty when the text
// holds any other character.
QString DigitosCPF(const QString& typed);

// A CPF as typed or stored, with or without its punctuation: eleven digits
// whose two check digits are right.
bool CPFValido(const QString& typed);
