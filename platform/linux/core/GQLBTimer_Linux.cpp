#include "core/GQLBTimer.h"

#include "MCTimerFunctionWrapper.h"
#include "core/GUtils.h"

void GQLBTimer::OSStartTimer()
{
    if (m_nTimerStatus != kTimerStopped)
        return;
    GQLBTimer* timer = this;
    m_pOSData = MCTimerFunctionWrapper::Start(m_nInterval, [timer]() {
        if (GSTD_ASSERT(timer != nullptr))
            timer->TimerFired();
    });
    m_nTimerStatus = kTimerRunning;
}

void GQLBTimer::OSStopTimer()
{
    if (m_nTimerStatus != kTimerRunning)
        return;
    void* platformTimer = m_pOSData;
    m_pOSData = nullptr;
    m_nTimerStatus = kTimerStopped;
    MCTimerFunctionWrapper::Stop(platformTimer);
}
