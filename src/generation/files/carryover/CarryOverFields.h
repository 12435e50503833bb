#pragma once

#include "generation/RecordLayout.h"

#include <initializer_list>
#include <vector>

// The fields the carried-over commitment files are made of, by the form the
// court's layouts give them (names are the court's description).
namespace CarryOverFields {

// The court unit code of the row's entity (EMPRESA), as the data module
// gives it.
RecordField unidadeGestora();
// The year of a date column, four digits.
RecordField anoDoEmpenho(const char* dateColumn);
// The run's exercise (the 2020 and 2021 layouts write it for the
// commitment's).
RecordField exercicio();
// A code of `width` digits, zeros on the left.
RecordField numero(const char* name, int width, const char* column);
// A commitment number in the client's number format, seven digits.
RecordField empenho(const char* column = "NEMPG", const char* name = "número do empenho");
// A date, ddmmyyyy.
RecordField data(const char* name, const char* column);
// An amount of 16 without sign (a missing amount is 0,00).
RecordField valor(const char* name, const char* column);
// An amount of 16 with its sign, as the 2020 to 2022 layouts write some.
RecordField valorComSinal(const char* name, const char* column);
// An amount the row holds negative, written as a positive one.
RecordField valorNegado(const char* name, const char* column);
// A text as stored, blanks on the right.
RecordField texto(const char* name, int width, const char* column);
// A text cleaned (capitals without accents), blanks on the right.
RecordField textoLimpo(const char* name, int width, const char* column);
// A text cleaned, blanks on the left.
RecordField textoADireita(const char* name, int width, const char* column);
// A constant text.
RecordField constante(const char* name, const char* value);
// `width` zeros.
RecordField zeros(int width);
// A CNPJ or CPF, its digits.
RecordField cnpj(const char* name, const char* column);
// The run's trailing period piece.
RecordField complemento();

// The field with the frame's marks added (KeyField: part of the court's
// key; SumField: added up when records of one key merge; FirstKeptField).
RecordField marked(RecordField field, unsigned marks);
// The field as part of the court's key.
inline RecordField key(RecordField field)
{
    return marked(std::move(field), KeyField);
}

// The fields of these lists, in order.
RecordLayout join(std::initializer_list<std::vector<RecordField>> parts);
// The record with its unsigned amounts written with their sign.
RecordLayout withSignedMoney(const RecordLayout& record);

} // namespace CarryOverFields
