#pragma once

#include <QString>

class Connection;

// What the main window reads from the shared data module: the host
// connection (for the court-code move), the client row and the client
// register's exercise.
class MainWindowData {
public:
    virtual ~MainWindowData() = default;
    virtual Connection& hostConnection() = 0;
    // The client row's exercise (MEXER) and name (CLNT1).
    virtual QString clientExercise() = 0;
    virtual QString clientName() = 0;
    // The client register's exercise.
    virtual QString registerExercise() = 0;
};
