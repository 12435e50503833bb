#pragma once

#include "generation/files/expenditure/ExpenditureRecord.h"

// The eight expenditure-execution files.
enum class ExpenditureFile {
    Commitments,          // "Empenhos.txt"
    CommitmentReversals,  // "Estorno.txt" ("Estornos.txt" in 2020)
    Liquidations,         // "Liquidacao.txt"
    LiquidationReversals, // "EstornoLiquidacao.txt"
    Payments,             // "Pagamentos.txt"
    PaymentReversals,     // "EstornoPagamento.txt"
    Retentions,           // "Retencao.txt"
    RetentionReversals,   // "EstornoRetencao.txt"
};

// One file in a group of layout years: what fills the writer frame's slots
// (the file's name comes from the year's layout table, by writer).
struct ExpenditureLayout {
    ExpenditureFile file;
    int fromYear;
    int toYear;
    const char* label;    // progress label
    const char* sql;      // record-source query (%ENTIDADE% marks the entity filter)
    ExpRecordTable fields;
    int seq;              // error-log sequence of the file's checks (0: it has none)
    // The year writes its money fields with their sign (the same record
    // table otherwise).
    bool signedValues = false;
};

// The layout of a file in a layout year; nullptr outside 2020 to 2026.
const ExpenditureLayout* expenditureLayout(ExpenditureFile file, int year);

// Alias of the table that holds the entity in the file's queries.
const char* entityAlias(ExpenditureFile file);
