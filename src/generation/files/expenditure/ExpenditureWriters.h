#pragma once

#include "generation/files/expenditure/ExpenditureTables.h"

class GeneratorDataModule;

// Writes one expenditure file for the data module's layout year, through
// the writer frame: its query with the entity filter and the period bound,
// the row rules of the file (checks, derived values, per-record queries) and
// its record table.
void writeExpenditureFile(GeneratorDataModule& dm, ExpenditureFile file);

// The writers under the names the layout tables give them.
void GerarEmpenhos(GeneratorDataModule& dm);
void GerarEstorno(GeneratorDataModule& dm);
void GerarLiquidacao(GeneratorDataModule& dm);
void GerarEstornoLiquidacao(GeneratorDataModule& dm);
void GerarPagamentos(GeneratorDataModule& dm);
void GerarEstornoPagamento(GeneratorDataModule& dm);
void GerarRetencao(GeneratorDataModule& dm);
void GerarEstornoRetencao(GeneratorDataModule& dm);
