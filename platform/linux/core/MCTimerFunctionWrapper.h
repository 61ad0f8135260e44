#pragma once

#include <functional>

// The platform timers behind the main run loop's timers (GQLBTimer, GQLBSimpleTimer and the
// block timers): precise repeating QTimers on the calling thread's event loop, which is the main
// thread's. Qt's nested exec() loops fire them, so they keep running while a modal dialog or
// alert is up.
class MCTimerFunctionWrapper
{
public:
    MCTimerFunctionWrapper() = delete;

    // A running timer calling tick every ms milliseconds (0 or less: whenever the loop is
    // idle); the result is the opaque platform timer.
    static void* Start(int ms, std::function<void()> tick);
    // Stops the timer and frees it; afterwards tick is never called again. Safe to call from
    // inside the timer's own tick.
    static void Stop(void* platformTimer);
};
