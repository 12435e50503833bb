#pragma once

#include "telemetry/GoogleAnalyticsInterfaces.h"

#include <vector>

class HitThreads;

// Runs commands off the caller's thread: Execute starts, for each command
// in the order added, one thread of `threads` that runs it once, and
// returns without waiting. The commands stay alive until they have run.
class TGoogleAnalyticsInvoker : public IInvoker {
public:
    explicit TGoogleAnalyticsInvoker(HitThreads& threads) : m_threads(threads) {}
    static std::shared_ptr<IInvoker> New(HitThreads& threads);

    IInvoker& Add(std::shared_ptr<ICommand> Value) override;
    IInvoker& Execute() override;

private:
    HitThreads& m_threads;
    std::vector<std::shared_ptr<ICommand>> FList;
};
