#include "core/GQLBTimer.h"

#include "objects/GStdObject.h"

GQLBTimer::~GQLBTimer()
{
    OSStopTimer();
    OSUnInitialize();
}

void GQLBTimer::Initialize(int ms, GStdObject* target, GMsg::EMessage message, void* param)
{
    m_nInterval = ms;
    m_pTarget = target;
    m_nMessage = message;
    m_pTimerParam = param;
    m_nTimerStatus = kTimerStopped;
    OSInitialize();
}

void GQLBTimer::StartTimer() { OSStartTimer(); }

void GQLBTimer::StopTimer() { OSStopTimer(); }

void GQLBTimer::TimerFired()
{
    if (m_pTarget)
        m_pTarget->Message(m_nMessage, m_pTimerParam);
}
