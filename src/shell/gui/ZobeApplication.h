#pragma once

#include <QApplication>

// The program's application object. Its event dispatch catches every
// failure thrown by an event handler or a slot and hands it to the global
// error handler (handleApplicationException, installed by
// InstalaTratadorExcecao), so that one failed action shows its message and
// the program goes on. main() creates this instead of a plain QApplication.
//
// Enter on a focused push or tool button presses it, in every window, as
// Space does. (The toolkit lets Enter press only a dialog's default
// buttons, and the screens turn those off: Enter in their fields has
// meanings of its own.)
class ZobeApplication : public QApplication {
public:
    ZobeApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
