#include "objects/GQLBTimer.h"

void GQLBTimer::OSStartTimer()
{
    if (m_nTimerStatus != kTimerStopped)
        return;
    GQLBRunLoop& loop = GQLBRunLoop::Main();
    // The timer stops its platform timer before it goes away, so the tick may hold its address.
    const GQLBRunLoop::TimerID timer = loop.StartTimer(m_nInterval, [this]() { TimerFired(); });
    if (timer == 0)
        return;
    m_pRunLoop = &loop;
    m_nOSTimer = timer;
    m_nTimerStatus = kTimerRunning;
}

void GQLBTimer::OSStopTimer()
{
    if (m_nTimerStatus != kTimerRunning)
        return;
    GQLBRunLoop* loop = m_pRunLoop;
    const GQLBRunLoop::TimerID timer = m_nOSTimer;
    m_pRunLoop = nullptr;
    m_nOSTimer = 0;
    m_nTimerStatus = kTimerStopped;
    if (loop)
        loop->StopTimer(timer);
}
