#pragma once

#include <functional>

#include "core/GQLBRunLoop.h"

class GQLBSimpleTimer;

// What a GQLBSimpleTimer calls back on every firing.
class GQLBSimpleTimerClient
{
public:
    GQLBSimpleTimerClient() = default;
    virtual ~GQLBSimpleTimerClient() = default;

    virtual void TimerFired(GQLBSimpleTimer* timer, void* context) = 0;
};

// A repeating timer on the main run loop, calling back a client with the timer and a context
// pointer. It keeps firing while modal dialogs run. The timer is started, stopped, fired and
// destroyed on the main thread; the client must outlive the running timer.
class GQLBSimpleTimer
{
public:
    // Neither the client (may be null) nor the context is owned. The timer starts out stopped.
    GQLBSimpleTimer(GQLBSimpleTimerClient* client, void* context);
    // Stops the timer: no firing reaches the client afterwards.
    virtual ~GQLBSimpleTimer();

    GQLBSimpleTimer(const GQLBSimpleTimer&) = delete;
    GQLBSimpleTimer& operator=(const GQLBSimpleTimer&) = delete;

    // Called on every firing: passes this timer and the context to the client, if any.
    virtual void SimpleTimerFired();

    // Starts firing every ms milliseconds on runLoop (null: the main loop in use); does nothing
    // when the timer already runs, so the first interval stays.
    void OSStart(int ms, GQLBRunLoop* runLoop = nullptr);
    // Stops firing; harmless on a stopped timer and inside the timer's own firing.
    void OSStop();

    bool IsRunning() const { return m_nOSTimer != 0; }

private:
    GQLBSimpleTimerClient* m_pClient;
    void* m_pContext;
    // The platform timer while running, and the loop it runs on.
    GQLBRunLoop* m_pRunLoop = nullptr;
    GQLBRunLoop::TimerID m_nOSTimer = 0;
};

// A simple timer that runs a function object on every firing. The function gets the timer and
// may delete it: nothing touches the timer after the call.
class GQLBFunctionTimer : public GQLBSimpleTimer
{
public:
    explicit GQLBFunctionTimer(std::function<void(GQLBFunctionTimer*)> function);
    ~GQLBFunctionTimer() override;

    void SimpleTimerFired() override;

    // Runs fn once, about ms milliseconds from now, on the main loop; the timer frees itself
    // after that firing. Nothing is made for an empty fn, and nothing cancels it.
    static void OneShot(int ms, std::function<void()> fn);

private:
    std::function<void(GQLBFunctionTimer*)> m_Function;
};
