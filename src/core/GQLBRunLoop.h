#pragma once

#include <cstdint>
#include <functional>

// The main thread's event loop as the timers and the main-thread action queue see it. The
// program runs on the platform's loop (the Qt event loop, whose nested modal loops keep timers
// and posted calls running); logic tests install a GQLBManualRunLoop with a virtual clock.
//
// Only the main thread has a loop: timers are started, stopped and fired there, and a worker
// thread that starts a timer is a programming error (a failed assertion). Any thread may post
// a call to the main thread.
class GQLBRunLoop
{
public:
    // A running timer of a loop; 0 stands for no timer.
    using TimerID = std::uint64_t;

    GQLBRunLoop() = default;
    virtual ~GQLBRunLoop() = default;

    GQLBRunLoop(const GQLBRunLoop&) = delete;
    GQLBRunLoop& operator=(const GQLBRunLoop&) = delete;

    // A repeating timer calling tick every ms milliseconds (0 or less: as often as the loop
    // turns) until stopped. Main thread only; 0 when refused.
    virtual TimerID StartTimer(int ms, std::function<void()> tick) = 0;
    // Stops the timer: its tick is never called again. Harmless for 0 or a stopped timer, and
    // allowed inside the timer's own tick.
    virtual void StopTimer(TimerID timer) = 0;
    // Runs fn on the main thread once the loop turns again (never inside the caller's own
    // call), in the order of posting, also while a modal loop runs. Any thread.
    virtual void PerformOnMainThread(std::function<void()> fn) = 0;
    // Runs the loop on the main thread until done() holds or timeoutMs milliseconds of the
    // loop's own clock have passed; answers done(). For waits with a deadline in tests.
    virtual bool RunUntil(const std::function<bool()>& done, int timeoutMs) = 0;

    // The loop in use: the installed one, else the platform's.
    static GQLBRunLoop& Main();
    // A loop in place of the platform's (null: the platform's), installed as
    // GHook<GQLBRunLoop::SMainLoop> on the main thread while no other thread posts.
    struct SMainLoop
    {
        GQLBRunLoop* loop = nullptr;
    };
    // The platform's loop.
    static GQLBRunLoop& OSPlatformLoop();
};
