#include "core/GQLBManualRunLoop.h"

#include <algorithm>
#include <utility>

#include "core/GUtils.h"

GQLBManualRunLoop::GQLBManualRunLoop() = default;

GQLBManualRunLoop::~GQLBManualRunLoop() = default;

GQLBRunLoop::TimerID GQLBManualRunLoop::StartTimer(int ms, std::function<void()> tick)
{
    // Only the main thread has a loop.
    if (!GSTD_ASSERT(GUtils::OSIsMainThread()))
        return 0;
    STimer timer;
    // A loop that turns "as often as it can" still moves the virtual clock forward.
    timer.interval = std::max(ms, 1);
    timer.due = m_nNow + timer.interval;
    timer.tick = std::make_shared<std::function<void()>>(std::move(tick));
    const TimerID id = ++m_nLastTimer;
    m_timers.emplace(id, std::move(timer));
    return id;
}

void GQLBManualRunLoop::StopTimer(TimerID timer) { m_timers.erase(timer); }

void GQLBManualRunLoop::PerformOnMainThread(std::function<void()> fn)
{
    std::lock_guard<std::mutex> lock(m_postedMutex);
    m_posted.push_back(std::move(fn));
}

std::size_t GQLBManualRunLoop::PostedCount() const
{
    std::lock_guard<std::mutex> lock(m_postedMutex);
    return m_posted.size();
}

int GQLBManualRunLoop::RunPosted()
{
    std::list<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(m_postedMutex);
        batch.swap(m_posted);
    }
    int ran = 0;
    for (auto& fn : batch)
    {
        if (fn)
            fn();
        ++ran;
    }
    return ran;
}

int GQLBManualRunLoop::Drain(int maxPasses)
{
    int ran = 0;
    for (int pass = 0; pass < maxPasses && PostedCount() > 0; ++pass)
        ran += RunPosted();
    return ran;
}

std::map<GQLBRunLoop::TimerID, GQLBManualRunLoop::STimer>::iterator GQLBManualRunLoop::NextDue()
{
    // Ties go to the timer started first, which has the smaller ID.
    return std::min_element(m_timers.begin(), m_timers.end(),
                            [](const auto& a, const auto& b) { return a.second.due < b.second.due; });
}

void GQLBManualRunLoop::Advance(std::int64_t ms)
{
    const std::int64_t end = m_nNow + std::max<std::int64_t>(ms, 0);
    Drain();
    for (;;)
    {
        auto next = NextDue();
        if (next == m_timers.end() || next->second.due > end)
            break;
        m_nNow = next->second.due;
        next->second.due += next->second.interval;
        const auto tick = next->second.tick;  // the tick may stop or restart its own timer
        (*tick)();
        Drain();
    }
    m_nNow = end;
}

bool GQLBManualRunLoop::RunUntil(const std::function<bool()>& done, int timeoutMs)
{
    const std::int64_t end = m_nNow + std::max(timeoutMs, 0);
    Drain();
    while (!done())
    {
        auto next = NextDue();
        if (next == m_timers.end() || next->second.due > end)
        {
            m_nNow = end;
            break;
        }
        Advance(next->second.due - m_nNow);
    }
    return done();
}
