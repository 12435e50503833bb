#pragma once

#include "generation/files/FileWriterRun.h"

// One exercise of a layout year with the bank accounts, balances,
// reconciliations and transfers of tests/fixtures/seed/bank, and a
// generator data module set up for court unit 201001 (entities 1 and 3:
// the city hall and its health fund), the month of March, without the
// consolidated export. Tests change rows with exec() before running a
// writer.
class BankRun : public FileWriterRun {
public:
    explicit BankRun(int year) : FileWriterRun(year, QStringLiteral("seed/bank"), {1, 3}) {}
};
