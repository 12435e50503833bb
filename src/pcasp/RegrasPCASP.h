#pragma once

#include <QString>
#include <functional>

class TPCASP;

// What the fragment builders read of a rules object: the client's state, the
// exercise as it was given, the three resolved plan states, the MG fund
// expression and, on demand, the level count of account codes. The builders
// take this instead of the object itself so that their tables can be asked
// without any database.
struct RegrasPCASP {
    QString Estado;     // the client's state
    QString Exercicio;  // four digits, kept as text
    QString UF_RECEITA;
    QString UF_DESPESA;
    QString UF_PLANO;
    QString FiltroFonte; // the fund-source expression (MG only)
    // The level count of account codes, asked only by the fragments that
    // need it (it reads the exercise as a number).
    std::function<int()> NiveisConta;

    static RegrasPCASP de(TPCASP& pcasp);
    // The exercise as a number; a text that is not a whole number throws
    // ConversionError, as every rule banded by year does.
    int exercicio() const;
};
