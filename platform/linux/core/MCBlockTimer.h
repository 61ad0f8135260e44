#pragma once

#include <functional>
#include <memory>

#include "core/GQLBRunLoop.h"

// A scheduled timer that calls a function object (a "block") with itself on every tick, on the
// main run loop. While valid, the loop keeps it alive, and with it the block; invalidate() (or
// the one tick of a non-repeating timer) releases it. Main thread only.
class MCBlockTimer : public std::enable_shared_from_this<MCBlockTimer>
{
public:
    using Block = std::function<void(MCBlockTimer* timer)>;

    // A timer ticking every `seconds` (in whole milliseconds), once or until invalidated.
    static std::shared_ptr<MCBlockTimer> scheduledTimerWithTimeInterval(double seconds, bool repeats, Block block);
    // The same; with invokeImmediately the block also runs once at once, before this returns.
    static std::shared_ptr<MCBlockTimer> scheduledTimerWithTimeInterval(double seconds, bool repeats,
                                                                        bool invokeImmediately, Block block);

    ~MCBlockTimer();
    MCBlockTimer(const MCBlockTimer&) = delete;
    MCBlockTimer& operator=(const MCBlockTimer&) = delete;

    // Stops the timer for good; allowed inside its own block.
    void invalidate();
    bool isValid() const { return m_nTimer != 0; }
    double timeInterval() const { return m_fSeconds; }

private:
    MCBlockTimer(double seconds, bool repeats, Block block);
    void Fire();

    double m_fSeconds;
    bool m_bRepeats;
    Block m_Block;
    GQLBRunLoop* m_pRunLoop = nullptr;
    GQLBRunLoop::TimerID m_nTimer = 0;
    std::shared_ptr<MCBlockTimer> m_pScheduled;  // the loop's hold on a valid timer
};
