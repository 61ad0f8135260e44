#include "core/GQLBSimpleTimer.h"

#include <utility>

GQLBSimpleTimer::GQLBSimpleTimer(GQLBSimpleTimerClient* client, void* context)
    : m_pClient(client), m_pContext(context)
{
}

GQLBSimpleTimer::~GQLBSimpleTimer() { OSStop(); }

void GQLBSimpleTimer::SimpleTimerFired()
{
    if (m_pClient)
        m_pClient->TimerFired(this, m_pContext);
}

GQLBFunctionTimer::GQLBFunctionTimer(std::function<void(GQLBFunctionTimer*)> function)
    : GQLBSimpleTimer(nullptr, nullptr), m_Function(std::move(function))
{
}

GQLBFunctionTimer::~GQLBFunctionTimer() = default;

void GQLBFunctionTimer::SimpleTimerFired()
{
    if (m_Function)
        m_Function(this);
}

void GQLBFunctionTimer::OneShot(int ms, std::function<void()> fn)
{
    if (!fn)
        return;
    auto* timer = new GQLBFunctionTimer([fn = std::move(fn)](GQLBFunctionTimer* self) {
        // Stopped first, so a modal loop run by fn cannot fire it a second time.
        self->OSStop();
        const std::function<void()> run = fn;  // outlives the timer and its function object
        delete self;
        run();
    });
    timer->OSStart(ms);
}
