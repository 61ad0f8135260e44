#include "objects/GQLBTimer.h"

#include "objects/GStdObject.h"

GQLBTimer::~GQLBTimer()
{
    OSStopTimer();
    OSUnInitialize();
}

void GQLBTimer::Initialize(int ms, GStdObject* target, GMsg::EMessage message, void* param)
{
    m_nInterval = ms;
    m_nTargetID = target ? target->GetID() : 0;
    m_nMessage = message;
    m_pTimerParam = param;
    m_nTimerStatus = kTimerStopped;
    OSInitialize();
}

void GQLBTimer::StartTimer() { OSStartTimer(); }

void GQLBTimer::StopTimer() { OSStopTimer(); }

void GQLBTimer::TimerFired()
{
    if (m_nTargetID == 0)
        return;
    if (GStdObject* target = GStdObject::GetStdObjectPtr(m_nTargetID))
        target->Message(m_nMessage, m_pTimerParam);
}
