/*
 * Queues commands and starts them on a HitThreads held by reference, which must outlive the
 * invoker.
 */
#include "telemetry/TGoogleAnalyticsInvoker.h"

#include "telemetry/HitThreads.h"

std::shared_ptr<IInvoker> TGoogleAnalyticsInvoker::New(HitThreads& threads)
{
    return std::make_shared<TGoogleAnalyticsInvoker>(threads);
}

IInvoker& TGoogleAnalyticsInvoker::Add(std::shared_ptr<ICommand> Value)
{
    // A null is dropped here because the thread dereferences its command unchecked.
    if (Value)
        FList.push_back(std::move(Value));
    return *this;
}

IInvoker& TGoogleAnalyticsInvoker::Execute()
{
    for (const std::shared_ptr<ICommand>& command : FList)
        m_threads.start([command] { command->Execute(); });
    return *this;
}
