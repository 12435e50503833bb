#pragma once

#include "platform/dataset/ClientDataSet.h"

#include <QString>

// Filter texts of the in-memory tables, in the platform's expression form:
//
//   CODIGO like '339%' AND Upper(DESCRICAO) like '%MATERIAL%'
//   CONTA = '12345' OR (GRUPO >= 2 AND NOT ATIVO)
//   OBS IS NULL, SIGLA IN ('PB', 'PE'), [NOME COM ESPACO] <> ''
//
// Comparisons (= <> != < > <= >=), LIKE with % and _ (case as written),
// IS [NOT] NULL, [NOT] IN (...), AND, OR, NOT, parentheses, the functions
// Upper, Lower, Trim, TrimLeft, TrimRight, and || or + to join texts. A
// comparison with NULL is false. A text literal compared with a number or
// date field is read as that type. Field names are case-insensitive.
namespace FilterExpression {

// Compiles a text into a predicate over the table's rows (nullptr for an
// empty text). A syntax error or an unknown field raises a DataSetError.
ClientDataSet::RowFilter compile(const QString& text, const ClientDataSet& dataSet);

// A text as a literal of a filter: between apostrophes, inner ones doubled.
// Build filters from typed input with this, never by pasting the text.
QString quote(const QString& literal);

int compareMixed(const DbValue& a, const DbValue& b);

} // namespace FilterExpression
