#include "core/QLBAsyncQueue.h"

#include <exception>
#include <utility>

#include "core/GQLBRunLoop.h"
#include "core/GUtils.h"
#include "text/GTextUtils.h"

namespace
{
// The main thread waits this long for a producer's append, which holds the lock only briefly.
constexpr int kDrainLockMs = 100;
}  // namespace

QLBAsyncQueue* QLBAsyncQueue::SharedQueue()
{
    static QLBAsyncQueue* queue = new QLBAsyncQueue;  // lives as long as the process
    return queue;
}

void QLBAsyncQueue::QueueMainThreadAction(Action action, bool runNowIfMainThread)
{
    if (runNowIfMainThread && GUtils::OSIsMainThread())
    {
        if (action)
            action();
        return;
    }
    m_Actions.Access([&](ActionList& actions) { actions.push_back(std::move(action)); });
    TriggerOnMainThread();
}

void QLBAsyncQueue::TriggerOnMainThread()
{
    GQLBRunLoop::Main().PerformOnMainThread([this] { InternalPerformActions(); });
}

void QLBAsyncQueue::PerformActions()
{
    if (GUtils::OSIsMainThread())
        InternalPerformActions();
}

void QLBAsyncQueue::InternalPerformActions()
{
    ActionList batch;
    if (!m_Actions.TryAccess(kDrainLockMs, [&](ActionList& actions) { batch.swap(actions); }))
    {
        TriggerOnMainThread();
        return;
    }
    while (!batch.empty())
    {
        const Action action = std::move(batch.front());
        batch.pop_front();
        try
        {
            if (action)
                action();
        }
        catch (const std::exception& exception)
        {
            GSTD_TRACE(L"*** A main-thread action threw: " +
                       GTextUtils::ConvertUTF8StringToUTF16WideString(exception.what()));
        }
        catch (...)
        {
            GSTD_TRACE(L"*** A main-thread action threw");
        }
    }
}
