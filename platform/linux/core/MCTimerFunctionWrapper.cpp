#include "MCTimerFunctionWrapper.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <utility>
#include <vector>

namespace
{
// The timers whose tick is running on this thread, innermost last (a tick may run a modal loop
// in which other timers tick).
thread_local std::vector<QTimer*> t_ticking;

bool IsTicking(QTimer* timer) { return std::find(t_ticking.begin(), t_ticking.end(), timer) != t_ticking.end(); }
}  // namespace

void* MCTimerFunctionWrapper::Start(int ms, std::function<void()> tick)
{
    auto* timer = new QTimer;
    timer->setTimerType(Qt::PreciseTimer);
    timer->setSingleShot(false);
    timer->setInterval(std::max(ms, 0));
    QObject::connect(timer, &QTimer::timeout, timer, [timer, tick = std::move(tick)]() {
        t_ticking.push_back(timer);
        tick();  // may stop and free this very timer
        t_ticking.pop_back();
    });
    timer->start();
    return timer;
}

void MCTimerFunctionWrapper::Stop(void* platformTimer)
{
    auto* timer = static_cast<QTimer*>(platformTimer);
    if (!timer)
        return;
    timer->stop();
    if (IsTicking(timer) && QCoreApplication::instance())
    {
        // Deleting a timer inside its own timeout is not allowed; the tick's function object
        // stays alive until the tick returns, and no further timeout reaches it.
        timer->disconnect();
        timer->deleteLater();
    }
    else
        delete timer;
}
