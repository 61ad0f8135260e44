#include "dialogs/GProgressMonitor.h"

#include "units/GTimeUtils.h"

GProgressMonitor::GProgressMonitor(bool flag) : m_flag(flag)
{
    OSCreate();
    SetMonitorMaxValue(100);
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
        m_startTimeStamp = GTimeUtils::OSGetTimeStamp();
    m_value = value;
}

void GProgressMonitor::IncrementMonitorProgress(std::uint32_t amount)
{
    SetMonitorProgress(m_value + amount);
    OSUpdateMonitor();
}
