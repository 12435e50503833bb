#pragma once

#include <QString>
#include <functional>

// A child window of the main window holding work that closing the program
// would cut short (a generation run). The main window asks the user before
// it closes while there is some, and stops it in order when told to.
class PendingWork {
public:
    virtual ~PendingWork() = default;

    // What closing now would cut short, as a sentence for the question;
    // empty when nothing.
    virtual QString pendingWork() const = 0;
    // Stops the work in order, as the window's own cancel does; `stopped`
    // runs once it has stopped (at once when nothing is under way).
    virtual void stopPendingWork(std::function<void()> stopped) = 0;

    // `changed` runs each time work starts or ends (the main window keeps
    // the screens that would change what a run reads closed meanwhile).
    void watchPendingWork(std::function<void()> changed) { m_changed = std::move(changed); }

protected:
    // For the window: work has started or ended (pendingWork() says which).
    void pendingWorkChanged()
    {
        if (m_changed)
            m_changed();
    }

private:
    std::function<void()> m_changed;
};
