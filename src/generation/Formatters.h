#pragma once

#include "platform/text/Decimal.h"

#include <QDate>
#include <QString>

// Fixed-width field formatters of the court's data files. Every field of
// every record of every layout year is made with these routines; they are
// pure functions of their arguments and never look at the machine's locale:
// money always takes the comma as decimal separator and is formatted from
// the exact decimal, rounded half away from zero.
//
// The names are those the writers have always used, so a writer's record
// reads like the court's layout description.
namespace funcoes_tce {

// Line feed, carriage return, tab, apostrophe, double quote, backslash and
// slash become blanks; hyphens are removed; "%" becomes " PORCENTO " and
// "²" " QUADRADO "; accents are folded (RetiraAcentos); the letters a-z
// become capitals; characters of code 32 or less are trimmed at both ends.
QString LimpaTexto(const QString& texto);
// Accented letters folded to their plain letter; "ª", "º" and "°" become a
// blank and the lone acute accent "´" is removed; anything else is kept.
QString RetiraAcentos(const QString& texto);

// The first `tamanho` characters, padded on the right with blanks.
QString AlinhaEsquerda(int tamanho, const QString& texto);
// The first `tamanho` characters, padded on the left with blanks.
QString AlinhaDireita(int tamanho, const QString& texto);
// The first `tamanho` characters, padded on the left with zeros.
QString ZerosEsquerda(int tamanho, const QString& texto);
// Zeros on the left up to `tamanho`; a longer text is returned whole.
QString PreencheZeros(const QString& texto, int tamanho);

// A code or amount: full stops removed, cleaned (LimpaTexto), trimmed,
// blanks removed, zeros on the left up to `tamanho`. Never cut; the comma
// stays; a minus sign goes with the other hyphens.
QString FormataNumero(const QString& texto, int tamanho);
// As FormataNumero, but a text holding "-" gets zeros up to tamanho - 1 and
// the sign in front.
QString FormataNumeroComSinal(const QString& texto, int tamanho);

// Fixed notation with `decimais` places (rounded half away from zero), the
// comma as decimal separator, no thousands separator, "-" for negatives.
QString FormataDecimal(const Decimal& valor, int decimais);
// The same for a value that really is a double (a FLOAT column): it is first
// brought to the nearest decimal of `decimais` places.
QString FormataDecimal(double valor, int decimais);
// The value brought to `decimais` places, rounding half away from zero.
Decimal Arredonda(const Decimal& valor, int decimais);
double Arredonda(double valor, int decimais);

// An amount as the user reads it in a message: "R$ 1.234,50" (full stops
// between thousands, two places, "-" in front of a negative amount).
QString ValorEmReais(const Decimal& valor);

// "ddmmyyyy". An empty date is the platform's zero date, 30 December 1899.
QString FormataData(const QDate& data);
// False for an empty date and for the zero date itself; true for any other
// valid calendar date of the years 1 to 9999.
bool ValidaData(const QDate& data);

// The text without its carriage returns and line feeds.
QString RetiraQuebraLinha(const QString& texto);
// Every control character (codes 0 to 31 and 127: line breaks, tabs, NUL,
// the old end-of-file mark 0x1A...) made a blank, one for one: a record is
// one line, and its fields keep their widths, whatever text a user pasted.
QString ControlesEmBranco(const QString& texto);
// Only the characters "0" to "9", in order.
QString SomenteNumeros(const QString& texto);
// The number of the last day of month `mes` of year `ano` (the day before
// the first day of the next month; after December, January of ano + 1).
// A year that cannot form a date raises ConversionError.
int Retorna_ultimo_dia_mes(unsigned mes, unsigned ano);

} // namespace funcoes_tce
