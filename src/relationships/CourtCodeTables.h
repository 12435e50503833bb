#pragma once

#include <QString>
#include <QStringList>

class ClientDataSet;

// The court's code tables: one XML data-packet file per table, named
// "ZUDAZ_" + table + "_" + year + ".XML", in the folder of the suite's
// table-definition package (the "TD" path of the configuration).
namespace CourtCodeTables {

// The folder of the code tables, ending with a separator.
QString pasta();

// Loads a code-table file into a table. A missing file raises AppError with
// `missingText` (followed by the path looked for); a file that cannot be read
// as a data packet raises AppError naming the file and the reason. Either
// way the table is left closed.
void carrega(ClientDataSet& dataSet, const QString& path, const QString& missingText);

// Raises AppError naming the file when the loaded table lacks a field the
// screen reads (and closes the table).
void exigeCampos(ClientDataSet& dataSet, const QString& path, const QStringList& fields);

// The text that names a file looked for: two line breaks and "Arquivo
// procurado: " with the path.
QString arquivoProcurado(const QString& path);

} // namespace CourtCodeTables
