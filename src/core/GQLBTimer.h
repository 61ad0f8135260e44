#pragma once

#include "objects/GMsg.h"

class GStdObject;

// The message timer: on every tick it sends one message number with one data pointer to one
// target object, on the event loop of the thread that started it, modal dialogs or not.
class GQLBTimer
{
public:
    enum ETimerStatus : int
    {
        kTimerNotInitialized = 0,
        kTimerRunning = 1,
        kTimerStopped = 2,
    };

    GQLBTimer() = default;
    ~GQLBTimer();

    GQLBTimer(const GQLBTimer&) = delete;
    GQLBTimer& operator=(const GQLBTimer&) = delete;

    // Sets the interval, target (not owned, may be null), message and data, and the status
    // "initialised and stopped" whatever it was: stop a running timer before initialising again.
    void Initialize(int ms, GStdObject* target, GMsg::EMessage message, void* param);
    // Only an initialised, stopped timer starts; anything else is left as it is.
    void StartTimer();
    // Only a running timer stops.
    void StopTimer();
    // One tick: the message to the target, if any; the answer is not used.
    void TimerFired();

    void SetTimerParam(void* param) { m_pTimerParam = param; }
    int GetTimerStatus() const { return m_nTimerStatus; }

    void OSInitialize() {}
    void OSUnInitialize() {}
    void OSStartTimer();
    void OSStopTimer();

private:
    int m_nTimerStatus = kTimerNotInitialized;
    GStdObject* m_pTarget = nullptr;
    int m_nInterval = 0;
    GMsg::EMessage m_nMessage{};
    void* m_pTimerParam = nullptr;
    void* m_pOSData = nullptr;  // the platform timer while running
};
