#pragma once

#include <QStringList>

// The developer's design switch, taken from the command line once at
// start-up (main() calls DesignMode::setArguments with the program's
// arguments before any window exists; afterwards it is only read).
//
//   zobetcepb <first> design            -> design mode, strict key marks
//   zobetcepb <first> design ignorapk   -> design mode, key marks relaxed
//
// that is, "design" as the second argument and "ignorapk" as the third
// (the first is whatever the suite passes).
//
// Both comparisons are exact, case included. Outside strict mode the
// database layer relaxes the required, key and uniqueness marks of the
// surrogate-key columns (names beginning "PK_") and the required mark of
// the client-database column "DB". Design mode also makes every save of a
// client dataset first report its empty required fields.
namespace DesignMode {

// argv as given to main(): the program name first (QCoreApplication::arguments()).
void setArguments(const QStringList& arguments);
void set(bool design, bool ignorePk);

bool design();    // "design" as the second argument
bool ignorePk();  // "ignorapk" as the third argument
// True when PK_/DB marks are relaxed: not design, or design with ignorapk.
bool relaxedKeys();

// The rule's name tests, in the two spellings the database layer uses.
// A surrogate-key name: begins with "PK_" (case as given, or upper-cased).
bool isSurrogateKeyName(const QString& name, bool upperCaseFirst);
// The client-database column: "DB" once upper-cased and trimmed.
bool isClientDbName(const QString& name);

} // namespace DesignMode
