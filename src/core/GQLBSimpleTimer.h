#pragma once

#include <functional>

class GQLBSimpleTimer;

// What a GQLBSimpleTimer calls back on every firing.
class GQLBSimpleTimerClient
{
public:
    GQLBSimpleTimerClient() = default;
    virtual ~GQLBSimpleTimerClient() = default;

    virtual void TimerFired(GQLBSimpleTimer* timer, void* context) = 0;
};

// A repeating timer on the event loop of the thread that starts it, calling back a client with
// the timer and a context pointer. It keeps firing while modal dialogs run. The timer is started,
// stopped, fired and destroyed on that one thread; the client must outlive the running timer.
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

    // Starts firing every ms milliseconds on the calling thread's event loop; does nothing when
    // the timer already runs. Timers always run on the starting thread's loop here, so a run
    // loop other than null is not used.
    void OSStart(int ms, void* runLoop = nullptr);
    // Stops firing; harmless on a stopped timer.
    void OSStop();

    bool IsRunning() const { return m_pOSData != nullptr; }

private:
    GQLBSimpleTimerClient* m_pClient;
    void* m_pContext;
    void* m_pOSData = nullptr;  // the platform timer while running
};

// A simple timer that runs a function object on every firing. The function gets the timer and
// may delete it: nothing touches the timer after the call.
class GQLBFunctionTimer : public GQLBSimpleTimer
{
public:
    explicit GQLBFunctionTimer(std::function<void(GQLBFunctionTimer*)> function);
    ~GQLBFunctionTimer() override;

    void SimpleTimerFired() override;

private:
    std::function<void(GQLBFunctionTimer*)> m_Function;
};
