#pragma once

#include <QString>

// Which entries of the main window an exercise offers. The exercise is the
// client row's four-character year; everything here is decided on it alone,
// so the rules are tested without a window.
namespace MenuRules {

// The exercise as a whole number; a text that is not one raises the
// conversion error that the global handler explains.
int exerciseNumber(const QString& exercise);

// "Gerar Arquivos" opens a generator only for the layout years that exist
// (isLayoutYear).
bool generatorAvailable(int exercise);
QString generatorNotAvailableMessage();

// From 2024 on the relationship menu shows the budget-law amendments,
// vehicles and machines, the register of responsible persons becomes a menu
// (SIAFIC and pharmacies) and its button loses the word SIAFIC.
bool offersNewerRegisters(int exercise);
QString responsaveisCaption(int exercise);

// Captions of the side bar and its menus that other windows' messages send
// the user to, so that a message names them as the menus show them.
inline constexpr const char* RelationshipsButton = "Relacionamentos SAGRES";
inline constexpr const char* ExtraRevenueEntry = "6 - Relacionamento Receita Extra";
inline constexpr const char* ExtraExpenseEntry = "7 - Relacionamento Despesa Extra";

} // namespace MenuRules
