#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class QThread;

// The short-lived threads on which a usage-statistics client runs its hits,
// one thread per hit, so that preparing and sending a hit never holds up
// the caller. The owner decides when they end: stopAll() tells every hit to
// stop at once (a request in flight is aborted, a hit that has not started
// does nothing) and waits for their threads, so no hit outlives its client.
class HitThreads {
public:
    HitThreads() = default;
    ~HitThreads(); // stopAll()
    HitThreads(const HitThreads&) = delete;
    HitThreads& operator=(const HitThreads&) = delete;

    // Runs `work` on a new thread and returns at once. A failure inside
    // `work` ends that thread quietly. Does nothing once stopAll() has run.
    void start(std::function<void()> work);

    // Waits until every hit started so far has ended on its own.
    void waitAll();

    // Stops every hit and waits for its thread; later starts do nothing.
    void stopAll();

    // Threads started and not yet ended.
    int running() const;

    // On a hit's thread: `onStop` runs (on the stopping thread) should the
    // hits be stopped while this scope lives. Outside a hit's thread it
    // never runs.
    class StopScope {
    public:
        explicit StopScope(std::function<void()> onStop);
        ~StopScope();
        StopScope(const StopScope&) = delete;
        StopScope& operator=(const StopScope&) = delete;
        // The hits were stopped before the scope began: do not start.
        bool stopped() const { return m_stopped; }

    private:
        bool m_stopped = false;
    };

    // On a hit's thread: the hits have been told to stop.
    static bool stopRequested();

    // One hit's thread and stop state (opaque).
    struct Hit;

private:
    void reapFinished(); // with m_mutex held
    mutable std::mutex m_mutex;
    std::vector<std::shared_ptr<Hit>> m_hits;
    bool m_stopping = false;
};
