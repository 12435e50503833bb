#pragma once

#include <QString>
#include <functional>

class QWidget;

// The screens the main window opens belong to other modules. Each module
// adds its screens here under the window's class name (registerScreens()
// in src/app/gui/Screens.cpp is the one place that wires them in); an entry
// whose screen is not registered tells the user it is not available yet.
//
// A factory gets the main window as owner and the exercise as a number; a
// screen opened modally must be a QDialog.
namespace ScreenRegistry {

using Factory = std::function<QWidget*(QWidget* owner, int exercise)>;

void add(const QString& className, Factory factory);
void remove(const QString& className);
Factory find(const QString& className);

// Adds every screen this build has; called once at start-up.
void registerScreens();

} // namespace ScreenRegistry
