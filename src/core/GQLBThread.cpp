#include "core/GQLBThread.h"

#include <chrono>
#include <cstdint>

#include "core/GUtils.h"
#include "text/GHook.h"

namespace
{
// A body that returns at once runs at most about 33 times a second.
constexpr std::chrono::milliseconds kPassPause{30};

// Marks the loop dead however Main ends. Nothing may touch the worker afterwards: its owner
// may delete it as soon as it reads the flag.
class LoopEndScope
{
public:
    explicit LoopEndScope(GQLBThread& thread, void (*ends)(GQLBThread&)) : m_thread(thread), m_ends(ends) {}
    ~LoopEndScope()
    {
        m_ends(m_thread);
        m_thread.SetThreadAlive(false);
    }
    LoopEndScope(const LoopEndScope&) = delete;
    LoopEndScope& operator=(const LoopEndScope&) = delete;

private:
    GQLBThread& m_thread;
    void (*m_ends)(GQLBThread&);
};
}  // namespace

GQLBThread::GQLBThread(GQLBThreadFunction threadFunction, GQLBThreadFunction stopFunction,
                       GQLBThreadFunction startFunction, GQLBThreadFunction lockFunction,
                       GQLBThreadFunction unlockFunction, void* threadParam, void* /*reserved*/, bool oneShot)
    : m_pThreadFunction(threadFunction),
      m_pStopFunction(stopFunction),
      m_pStartFunction(startFunction),
      m_pLockFunction(lockFunction),
      m_pUnlockFunction(unlockFunction),
      m_pThreadParam(threadParam),
      m_bOneShot(oneShot)
{
}

GQLBThread::~GQLBThread()
{
    // A running loop would go on using this object after it is freed.
    OSStopThread();
}

int GQLBThread::Main(void* arg)
{
    auto* thread = static_cast<GQLBThread*>(arg);
    if (!thread)
        return 0;
    LoopEndScope endScope(*thread, [](GQLBThread& t) { t.OSLoopEnds(); });

    const GQLBThreadFunction body = thread->GetThreadFunction();
    const GQLBThreadFunction stop = thread->GetStopFunction();
    const GQLBThreadFunction start = thread->GetStartFunction();
    const GQLBThreadFunction lock = thread->GetLockFunction();
    const GQLBThreadFunction unlock = thread->GetUnlockFunction();
    void* const param = thread->GetThreadParam();
    int result = 0;

    if (lock && lock(param) == 0)
    {
        GSTD_ASSERT_INFO(false, L"The worker's lock callback failed");
        return 0;
    }

    try
    {
        while (body && (thread->IsOneShot() || !thread->IsKillThread()))
        {
            if (thread->IsStop())
            {
                if (stop)
                    stop(param);
                thread->SetStop(false);
            }
            if (thread->IsStart())
            {
                if (start)
                    start(param);
                thread->SetStart(false);
            }
            // Only the low 32 bits of the body's answer count.
            result = static_cast<std::int32_t>(body(param));
            if (result == -1 || thread->IsOneShot())
                break;
            if (!thread->IsKillThread())
            {
                OSYield();
                thread->PauseBetweenPasses();
            }
        }
    }
    catch (...)
    {
        // Whatever the lock callback took is given back on this thread before the exception
        // ends the worker.
        if (unlock)
            unlock(param);
        throw;
    }

    if (unlock && unlock(param) == 0)
        GSTD_ASSERT_INFO(false, L"The worker's unlock callback failed");
    return result;
}

void GQLBThread::PauseBetweenPasses()
{
    if (PassPause pause = GHook<GQLBThread::SPassPause>::Get().pause)
    {
        pause(*this);
        return;
    }
    std::unique_lock<std::mutex> lock(m_PauseMutex);
    m_PauseWake.wait_for(lock, kPassPause, [this] { return m_bKillThread.load(); });
}

