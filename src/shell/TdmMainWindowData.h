#pragma once

#include "shell/MainWindowData.h"

class Tdm;

// The main window's view of the shared data module.
class TdmMainWindowData : public MainWindowData {
public:
    explicit TdmMainWindowData(Tdm& dm) : m_dm(dm) {}

    Connection& hostConnection() override;
    QString clientExercise() override;
    QString clientName() override;
    QString registerExercise() override;

private:
    QString clientField(const char* name);
    Tdm& m_dm;
};
