#pragma once

// The money files of every layout year and what each must add up to: a
// total computed from the movement tables alone, by a query of the test's
// own (the file a movement belongs to read from the classification the
// prepared exercise kept, never from a register a shape may have emptied).
//
// The rule a file is held to, whatever shape the exercise has:
// - a file that ends "Gerado com Sucesso" (or "Nenhuma Informação") holds
//   every amount of its movements of the period once: its amounts add up to
//   the source total, to the cent;
// - a file refused ("Dados incorretos") conserves when its run logged at
//   least one error row (the log is emptied before each file): the error rows
//   carry no amount the test could read, so a refusal that names a row
//   counts as the amounts accounted for, and the user must put it right
//   before the file can be sent;
// - no two records of a written file share a court key (the key fields the
//   writer's record table marks, as the court's table keys them).

#include "ShapeExercise.h"

#include <QString>
#include <vector>

namespace shapes {

// The period a file is checked in: March, as a month's movements are; or
// the period its layout sends it in, where its money is not a month's (the
// budget's initial amounts, the forecast, the register of the commitments
// carried over). :DE and :ATE of the source are the period's first and last
// days.
enum class Period {
    March,
    Budget,   // "01 - Orçamento": January's days at the budget's place in the list
    January,  // the month of January
    December, // the month of December
};

struct MoneyFile {
    const char* writer;
    int from;
    int to;
    // The total of the movements of the period (:DE to :ATE) of court unit
    // 201001, in its first column.
    const char* source;
    // The record's amount: the field of this name, or the one its record
    // table adds up (nullptr).
    const char* amount = nullptr;
    // A field that gives the amount's sign ("2": negative), if any.
    const char* sign = nullptr;
    Period period = Period::March;
    // A writer run before this one, whose work this one reads (the journal
    // numbers the entries the accounting entries take), if any.
    const char* first = nullptr;
    // Only the records whose field of this name holds `onlyValue` (a file
    // whose amounts net to nothing, as double entry does, is checked one
    // side at a time: a net total would hide a pair written twice).
    const char* onlyField = nullptr;
    const char* onlyValue = nullptr;
};

const std::vector<MoneyFile>& moneyFiles();
// The money files a layout year writes.
std::vector<const MoneyFile*> moneyFilesOf(int year);

// What one file came to after a run.
struct FileCheck {
    QString writer;
    QString status;       // "Gerado com Sucesso", ...
    qint64 fileCents = 0;
    qint64 sourceCents = 0;
    int records = 0;
    QStringList repeatedKeys;
    QString error;        // why the rule does not hold; empty when it does
    bool holds() const { return error.isEmpty(); }
};

// Runs the file's writer on the run and checks it (see above).
FileCheck checkFile(ShapeRun& run, const MoneyFile& file);

// "R$ 1.234,56" for the failure texts.
QString money(qint64 cents);

} // namespace shapes
