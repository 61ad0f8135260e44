#include "core/GQLBSimpleTimer.h"

#include "MCTimerFunctionWrapper.h"
#include "core/GUtils.h"

void GQLBSimpleTimer::OSStart(int ms, void* /*runLoop*/)
{
    if (m_pOSData)
        return;
    GQLBSimpleTimer* timer = this;
    m_pOSData = MCTimerFunctionWrapper::Start(ms, [timer]() {
        if (GSTD_ASSERT(timer != nullptr))
            timer->SimpleTimerFired();
    });
}

void GQLBSimpleTimer::OSStop()
{
    void* platformTimer = m_pOSData;
    m_pOSData = nullptr;
    MCTimerFunctionWrapper::Stop(platformTimer);
}
