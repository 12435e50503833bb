#pragma once

#include <QString>

class ClientDataSet;

// Grid title click: sorts the table by the field through the index
// definitions "idx<field>Asc" and "idx<field>Dec" (every other index
// definition goes), alternating the two on repeated clicks of the same field,
// then moves to the first row. Nothing happens while the table is closed.
// (The grid control calls it; the shell's helpers offer it under the same
// name.)
void OrdenaColuna(ClientDataSet& dataSet, const QString& field);
