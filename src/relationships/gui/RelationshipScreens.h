#pragma once

#include <QWidget>
#include <memory>

// Adds the relationship screens and registers this build has to the main
// window's screen registry (called by registerScreens()).
void registerRelationshipScreens();

// Creates a screen window and runs its opening before anyone shows it: a
// screen whose data cannot be read is destroyed and the failure goes to the
// caller (the main window hands it to the global error handler), so nothing
// half loaded is ever shown.
template <class Window, class... Args>
Window* abreTela(Args&&... args)
{
    auto w = std::make_unique<Window>(std::forward<Args>(args)...);
    w->abrir();
    return w.release();
}
