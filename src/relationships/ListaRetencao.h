#pragma once

class ClientDataSet;

// The court's retention types, built in code (no file): five types, three
// more from the 2026 exercise on. Fills `dataSet` (CODIGO, fixed text of 1;
// DESCRICAO, fixed text of 256) in code order and leaves it on the last row.
void preencheListaRetencao(ClientDataSet& dataSet, int exercicio);
