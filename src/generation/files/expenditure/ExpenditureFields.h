#pragma once

#include "generation/RecordLayout.h"

// The fields the expenditure files are made of, by the form the court's
// layouts give them. A field's name is the column or derived value it shows
// (the error log names a field that does not fit by it); the record tables
// give the court's description of each field beside it.
namespace ExpenditureFields {

// The court unit code of the row's entity (EMPRESA), as the data module
// gives it: "unidade gestora".
RecordField unidadeGestora(unsigned marks = NoMark);
// The four-digit year of a date column.
RecordField anoDe(const char* dateColumn, unsigned marks = NoMark);
// The run's exercise ("EXERCICIO").
RecordField exercicio(unsigned marks = NoMark);
// The run's trailing period piece ("COMPLEMENTO").
RecordField complemento();
// A code of `width` digits, zeros on the left.
RecordField numero(const char* column, int width, unsigned marks = NoMark);
// A commitment number in the client's number format, seven digits.
RecordField empenho(const char* column, unsigned marks = NoMark);
// A date, ddmmyyyy.
RecordField data(const char* column, unsigned marks = NoMark);
// An amount of 16 without sign (withSignedMoney gives it its sign).
RecordField valor(const char* column, unsigned marks = NoMark);
// An amount of 16 with its sign.
RecordField valorComSinal(const char* column, unsigned marks = NoMark);
// A text cleaned (capitals without accents), blanks on the right.
RecordField texto(const char* column, int width);
// A value as it stands, blanks on the right (NumberField: a number the
// writer formatted, refused when longer than the field).
RecordField literal(const char* column, int width, unsigned marks = NoMark);
// A value as the query delivers it, exactly as wide as the field.
RecordField verbatim(const char* column, int width, unsigned marks = NoMark);
// A constant ("constante").
RecordField constante(const char* value);

// The record with its unsigned amounts written with their sign (the 2020 to
// 2022 layouts of some files): CarryOverFields::withSignedMoney.

} // namespace ExpenditureFields
