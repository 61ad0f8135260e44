#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>

#include "core/GQLBRunLoop.h"
#include "text/GHook.h"

// A main loop that turns only when told to, on a virtual clock: logic that runs on timers and
// posted calls is tested without waiting. Timers and turning belong to the main thread; any
// thread may post. While it exists it is the loop in use (it installs itself and puts the
// previous loop back when destroyed), so it lives on the main thread's stack in a test.
class GQLBManualRunLoop : public GQLBRunLoop
{
public:
    GQLBManualRunLoop();
    ~GQLBManualRunLoop() override;

    TimerID StartTimer(int ms, std::function<void()> tick) override;
    void StopTimer(TimerID timer) override;
    void PerformOnMainThread(std::function<void()> fn) override;
    // Turns the loop: drains, then moves the clock to each due timer tick in turn until done()
    // holds or timeoutMs have passed.
    bool RunUntil(const std::function<bool()>& done, int timeoutMs) override;

    // Runs the calls posted so far, oldest first; calls they post wait for the next pass.
    // Returns how many ran.
    int RunPosted();
    // Runs passes until nothing is posted (at most maxPasses, so a call that keeps re-posting
    // itself cannot hang a test). Returns how many calls ran.
    int Drain(int maxPasses = 10000);
    // Moves the virtual clock ms forward: drains, then fires every timer tick that falls due on
    // the way, in order of time (timers due at once in order of starting), draining after each.
    void Advance(std::int64_t ms);

    // Milliseconds on the virtual clock since the loop was made.
    std::int64_t Now() const { return m_nNow; }
    std::size_t PostedCount() const;
    std::size_t RunningTimerCount() const { return m_timers.size(); }

private:
    struct STimer
    {
        std::int64_t interval = 1;
        std::int64_t due = 0;
        std::shared_ptr<std::function<void()>> tick;  // shared so a tick may stop its own timer
    };

    // The running timer that falls due first; m_timers.end() when none.
    std::map<TimerID, STimer>::iterator NextDue();

    std::int64_t m_nNow = 0;
    TimerID m_nLastTimer = 0;
    std::map<TimerID, STimer> m_timers;
    mutable std::mutex m_postedMutex;
    std::list<std::function<void()>> m_posted;
    // Last: installed once the loop is whole, and put back before any of it goes.
    GHook<GQLBRunLoop::SMainLoop>::Token m_installed = GHook<GQLBRunLoop::SMainLoop>::Install({this});
};
