#include "core/GQLBRunLoop.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMetaObject>
#include <QTimer>

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "MCTimerFunctionWrapper.h"
#include "core/GUtils.h"

namespace
{
// The Qt event loop of the main thread. Timers are precise QTimers living on the main thread;
// posted calls are queued meta-calls on the application object, which Qt delivers in posting
// order from any loop the main thread runs, modal exec() loops included.
class MCMainRunLoop : public GQLBRunLoop
{
public:
    TimerID StartTimer(int ms, std::function<void()> tick) override
    {
        // A worker thread has no loop: its timer would never fire.
        if (!GSTD_ASSERT_INFO(GUtils::OSIsMainThread(), L"Timers run on the main thread only"))
            return 0;
        const TimerID id = ++m_nLastTimer;
        m_timers.emplace(id, MCTimerFunctionWrapper::Start(ms, std::move(tick)));
        return id;
    }

    void StopTimer(TimerID timer) override
    {
        auto it = m_timers.find(timer);
        if (it == m_timers.end())
            return;
        void* platformTimer = it->second;
        m_timers.erase(it);
        MCTimerFunctionWrapper::Stop(platformTimer);
    }

    void PerformOnMainThread(std::function<void()> fn) override
    {
        QCoreApplication* application = QCoreApplication::instance();
        if (!application)
        {
            GUtils::OSTrace(L"*** No application event loop; main-thread call dropped");
            return;
        }
        QMetaObject::invokeMethod(application, std::move(fn), Qt::QueuedConnection);
    }

    bool RunUntil(const std::function<bool()>& done, int timeoutMs) override
    {
        if (done())
            return true;
        if (!GSTD_ASSERT(GUtils::OSIsMainThread()))
            return false;
        QEventLoop loop;
        QTimer check;
        check.setTimerType(Qt::PreciseTimer);
        QObject::connect(&check, &QTimer::timeout, &loop, [&] {
            if (done())
                loop.quit();
        });
        check.start(1);
        QTimer::singleShot(std::max(timeoutMs, 0), Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
        return done();
    }

private:
    // Touched on the main thread only.
    TimerID m_nLastTimer = 0;
    std::unordered_map<TimerID, void*> m_timers;
};
}  // namespace

GQLBRunLoop& GQLBRunLoop::OSPlatformLoop()
{
    static MCMainRunLoop* loop = new MCMainRunLoop;  // lives as long as the process
    return *loop;
}
