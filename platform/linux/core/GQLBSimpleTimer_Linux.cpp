#include "core/GQLBSimpleTimer.h"

void GQLBSimpleTimer::OSStart(int ms, GQLBRunLoop* runLoop)
{
    if (m_nOSTimer != 0)
        return;
    GQLBRunLoop& loop = runLoop ? *runLoop : GQLBRunLoop::Main();
    // The timer stops its platform timer before it goes away, so the tick may hold its address.
    m_nOSTimer = loop.StartTimer(ms, [this]() { SimpleTimerFired(); });
    m_pRunLoop = m_nOSTimer != 0 ? &loop : nullptr;
}

void GQLBSimpleTimer::OSStop()
{
    GQLBRunLoop* loop = m_pRunLoop;
    const GQLBRunLoop::TimerID timer = m_nOSTimer;
    m_pRunLoop = nullptr;
    m_nOSTimer = 0;
    if (loop)
        loop->StopTimer(timer);
}
