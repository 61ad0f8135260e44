#pragma once

#include <cstdint>

#include "core/GQLBRunLoop.h"
#include "objects/GMsgFwd.h"

class GStdObject;

// The message timer: on every tick it sends one message number with one data pointer to one
// target object, on the main run loop, modal dialogs or not. The target is remembered by its ID
// and looked up at every tick, so a timer whose target has been deleted ticks harmlessly.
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
    // Stops a running timer: no tick reaches anything afterwards.
    ~GQLBTimer();

    GQLBTimer(const GQLBTimer&) = delete;
    GQLBTimer& operator=(const GQLBTimer&) = delete;

    // Sets the interval, target (may be null), message and data, and the status "initialised
    // and stopped" whatever it was: stop a running timer before initialising again.
    void Initialize(int ms, GStdObject* target, GMsg::EMessage message, void* param);
    // Only an initialised, stopped timer starts; anything else is left as it is.
    void StartTimer();
    // Only a running timer stops.
    void StopTimer();
    // One tick: the message to the object now registered under the target's ID, if any; the
    // answer is not used.
    void TimerFired();

    void SetTimerParam(void* param) { m_pTimerParam = param; }
    int GetTimerStatus() const { return m_nTimerStatus; }
    int GetInterval() const { return m_nInterval; }
    std::uint64_t GetTargetID() const { return m_nTargetID; }

    void OSInitialize() {}
    void OSUnInitialize() {}
    void OSStartTimer();
    void OSStopTimer();

    // The platform timer while running (0 otherwise).
    GQLBRunLoop::TimerID GetOSData() const { return m_nOSTimer; }

private:
    int m_nTimerStatus = kTimerNotInitialized;
    std::uint64_t m_nTargetID = 0;  // 0: no target
    int m_nInterval = 0;
    GMsg::EMessage m_nMessage{};
    void* m_pTimerParam = nullptr;
    GQLBRunLoop* m_pRunLoop = nullptr;  // the loop the platform timer runs on
    GQLBRunLoop::TimerID m_nOSTimer = 0;
};
