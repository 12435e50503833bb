#pragma once

#include <QApplication>

// The program's application object. Its event dispatch catches every
// failure thrown by an event handler or a slot and hands it to the global
// error handler (handleApplicationException, installed by
// InstalaTratadorExcecao), so that one failed action shows its message and
// the program goes on. main() creates this instead of a plain QApplication.
class ZobeApplication : public QApplication {
public:
    ZobeApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
