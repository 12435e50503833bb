#pragma once

#include "platform/db/Connection.h"
#include "shell/MainWindowData.h"

#include <memory>

// The host-database side of start-up: finds the exercise's database from
// the suite's ZOBE.INI, checks that it can be reached (ending the program
// with the suite's message when it cannot) and reads the client row.
class ShellDataModule : public MainWindowData {
public:
    // Returns nothing when the database cannot be reached: the message has
    // been shown and the end of the program requested.
    static std::unique_ptr<ShellDataModule> create();

    Connection& hostConnection() override { return m_connection; }
    QString clientExercise() override;
    QString clientName() override;
    QString registerExercise() override { return clientExercise(); }

private:
    ShellDataModule() = default;
    void readClientRow();
    Connection m_connection;
    bool m_clientRead = false;
    QString m_exercise;
    QString m_name;
};
