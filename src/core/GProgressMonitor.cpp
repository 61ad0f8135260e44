#include "core/GProgressMonitor.h"

#include "text/GHook.h"
#include "units/GTimeUtils.h"

GProgressMonitor::GProgressMonitor(bool flag) : m_flag(flag)
{
    OSCreate();
    SetMonitorMaxValue(100);
    SetUpdateNeeded(true);
    SetForceDraw(true);
}

GProgressMonitor::~GProgressMonitor()
{
    OSDestroy();
}

void GProgressMonitor::ShowMonitor()
{
    OSShowMonitor();
}

void GProgressMonitor::HideMonitor()
{
    OSHideMonitor();
}

void GProgressMonitor::SetMonitorMaxValue(std::uint32_t maxValue)
{
    m_maxValue = maxValue;
    OSUpdateMonitor();
}

void GProgressMonitor::SetMonitorProgress(std::uint32_t value)
{
    if (m_startTimeStamp == 0)
        m_startTimeStamp = GetTimeStamp();
    m_value = value;
}

void GProgressMonitor::IncrementMonitorProgress(std::uint32_t amount)
{
    SetMonitorProgress(m_value + amount);
    OSUpdateMonitor();
}

void GProgressMonitor::SetUpdateNeeded(bool needed)
{
    m_updateNeeded = needed;
    if (IsForceDraw())
        OSUpdateMonitor();
}

std::uint32_t GProgressMonitor::CalculateTimeRemaining() const
{
    // Unsigned: the difference stays right across a wrap of the 32-bit clock.
    const std::uint32_t elapsed = GetTimeStamp() - m_startTimeStamp;
    const double done = m_value == 0 ? 1.0 : static_cast<double>(m_value);
    const double milliseconds = static_cast<double>(elapsed) / done * static_cast<double>(m_maxValue) - elapsed;
    const double seconds = milliseconds / 1000.0;
    if (!(seconds > 0.0))
        return 0;
    return seconds >= 4294967295.0 ? 0xFFFFFFFFu : static_cast<std::uint32_t>(seconds);
}

cppstring GProgressMonitor::GetTimeRemainingString(std::uint32_t) const { return cppstring(); }

std::uint32_t GProgressMonitor::GetTimeStamp()
{
    const TimeStampSource source = GHook<GProgressMonitor::STimeStampSource>::Get().now;
    return source ? source() : GTimeUtils::OSGetTimeStamp();
}
