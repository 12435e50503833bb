#pragma once

#include <QString>

// The digits of a CPF as typed or stored, with or without its punctuation
// ("111.222.333-96", "11122233396", blanks between): empty when the text
// holds any other character.
QString DigitosCPF(const QString& typed);

// A CPF as the court's files take it, typed or stored with or without its
// punctuation: eleven digits, not all the same ("000.000.000-00" to
// "999.999.999-99" pass the check digits but the court refuses them),
// whose two check digits are right. The registers' screens check only the
// check digits (ValidaCPF).
bool CPFValido(const QString& typed);
