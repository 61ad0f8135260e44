#include "MCBlockTimer.h"

#include <cmath>
#include <utility>

MCBlockTimer::MCBlockTimer(double seconds, bool repeats, Block block)
    : m_fSeconds(seconds), m_bRepeats(repeats), m_Block(std::move(block))
{
}

MCBlockTimer::~MCBlockTimer()
{
    if (m_pRunLoop)
        m_pRunLoop->StopTimer(m_nTimer);
}

std::shared_ptr<MCBlockTimer> MCBlockTimer::scheduledTimerWithTimeInterval(double seconds, bool repeats, Block block)
{
    return scheduledTimerWithTimeInterval(seconds, repeats, false, std::move(block));
}

std::shared_ptr<MCBlockTimer> MCBlockTimer::scheduledTimerWithTimeInterval(double seconds, bool repeats,
                                                                           bool invokeImmediately, Block block)
{
    std::shared_ptr<MCBlockTimer> timer(new MCBlockTimer(seconds, repeats, std::move(block)));
    const double ms = std::isfinite(seconds) ? std::round(seconds * 1000.0) : 0.0;
    const int interval = ms > 2147483647.0 ? 2147483647 : static_cast<int>(ms);
    std::weak_ptr<MCBlockTimer> weak = timer;
    GQLBRunLoop& loop = GQLBRunLoop::Main();
    timer->m_nTimer = loop.StartTimer(interval, [weak]() {
        if (auto self = weak.lock())
            self->Fire();
    });
    if (timer->m_nTimer != 0)
    {
        timer->m_pRunLoop = &loop;
        timer->m_pScheduled = timer;
    }
    if (invokeImmediately && timer->m_Block)
        timer->m_Block(timer.get());
    return timer;
}

void MCBlockTimer::Fire()
{
    // The caller holds a reference, so invalidating inside the block frees nothing under it.
    if (m_Block)
        m_Block(this);
    if (!m_bRepeats)
        invalidate();
}

void MCBlockTimer::invalidate()
{
    if (m_pRunLoop)
        m_pRunLoop->StopTimer(m_nTimer);
    m_pRunLoop = nullptr;
    m_nTimer = 0;
    m_pScheduled.reset();  // may free this timer once the caller lets go
}
