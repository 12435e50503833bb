#pragma once

#include <QString>
#include <vector>

// A court data-file record held as data: the ordered fields, each with its
// width, where its value comes from, the chain of field formatters applied
// to it and the period condition under which it is written. The writers of
// the budget-planning files differ between layout years mostly in these
// tables; the code that walks them is shared.
namespace budget {

// One step of a field's formatter chain, applied in order to the source
// value. `n` is the step's width or count where it has one.
enum class Step {
    LimpaTexto,            // cleaned text in capitals
    RetiraQuebraLinha,     // CR and LF removed
    SomenteNumeros,        // digits only
    FirstChars,            // the first n characters
    FormataNumero,         // digits, zeros on the left to n
    FormataNumeroComSinal, // as FormataNumero, a minus sign kept in front
    FormataDecimal,        // the amount with n decimals (comma)
    FormataData,           // ddmmyyyy
    AppendExercise,        // the four-character exercise appended
    AlinhaEsquerda,        // first n characters, blanks on the right to n
};

struct Fmt {
    Step step;
    int n = 0;
};

// Where a field's value comes from.
enum class Source {
    Column,     // a column of the record-source row (`key`)
    Derived,    // a value the writer's hook works out per row (`key`)
    UnitCode,   // the court unit code of the row's entity column (`key`)
    Exercise,   // the run's exercise (four digits)
    Complement, // the run's six-character constant "000000"
    Constant,   // the literal text in `key`
};

// When a field is written, by the index of the period list (0 draft
// budget, 1 budget, 2..13 the months, -1 daily mode).
enum class When {
    Always,
    IndexAtLeast1, // budget and months; not draft budget nor daily mode
    IndexIs1,      // the budget period only
};

struct Field {
    const char* name; // what the field holds, for tests and messages
    int width;
    Source source;
    const char* key; // column, derived value or constant
    std::vector<Fmt> chain;
    When when = When::Always;
};

using RecordTable = std::vector<Field>;

// Whether a field is written for the given period index.
bool isWritten(When when, int periodIndex);

// The record's length for a period index (CR LF not counted).
int recordLength(const RecordTable& table, int periodIndex);

} // namespace budget
