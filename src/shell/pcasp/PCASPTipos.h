#pragma once

#include <QString>
#include <QStringList>

// The 27 federative units in the order of their two-letter codes.
enum class TPCASPUF {
    UfAC, UfAL, UfAM, UfAP, UfBA, UfCE, UfDF, UfES, UfGO, UfMA, UfMG, UfMS, UfMT, UfPA,
    UfPB, UfPE, UfPI, UfPR, UfRJ, UfRN, UfRO, UfRR, UfRS, UfSC, UfSE, UfSP, UfTO
};

// The 27 codes, AC first and TO last.
const QStringList& ListaUF();
// The code's position in ListaUF, ignoring case; -1 for anything else.
int IndiceUF(const QString& uf);
// The exercise text as a whole number; anything else throws ConversionError.
int ExercicioInteiro(const QString& exercicio);
// SomenteNumeros (digits of a text) comes with the general helper routines.
#include "shell/Funcoes.h"

// The sub-item suffix a state writes after a classification without one.
QString SufixoSubdesdobro(int indiceUf);

// An expense economic classification C.G.MM.EE.DD with an optional sub-item.
class TCatec {
public:
    explicit TCatec(const QString& Value = QString()) { SetValor(Value); }
    void SetValor(const QString& Value);
    // With full stops.
    QString ToString() const;
    // Without full stops, with the sub-item or the state's default suffix.
    QString ToString(TPCASPUF Uf, const QString& _Exerc) const;

    QString Categoria, Grupo, Modalidade, Elemento, Desdobro, Subdesdobro;
};

// A revenue code, with or without full stops.
class TCodre {
public:
    explicit TCodre(const QString& Value = QString()) : Codre(Value) {}
    // Without full stops, cut to the state's length for the exercise.
    // Throws ConversionError when the exercise is not a number.
    QString ToString(TPCASPUF Uf, const QString& _Exerc) const;

    QString Codre;
};

// Splits a text the way a delimited-text list reads it when not strict:
// parts end at the delimiter or at a blank (or control character), blanks
// between parts are skipped, a part in double quotes stays whole, and a
// delimiter at the very end adds an empty part.
QStringList LeTextoDelimitado(const QString& texto, QChar delimitador);
