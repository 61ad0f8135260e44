#include "devices/nexbench/GMBLNexbenchBaseSource.h"

#include "core/GUtils.h"

// The core keeps the handle: its log file sets the library's level without knowing the devices.
void* GMBLNexbenchBaseSource::GetHVIOLibraryHandle() { return GUtils::GetHVIOLibrary(); }

GMBLNexbenchBaseSource::SetDebugTraceThresholdProc GMBLNexbenchBaseSource::GetHVIODebugTraceThresholdProc()
{
    return GUtils::GetHVIOTraceThresholdProc();
}

void GMBLNexbenchBaseSource::SetHVIODebugTraceThreshold(void* handle, int threshold)
{
    if (handle && handle == GUtils::GetHVIOLibrary())
        GUtils::SetHVIOTraceThreshold(threshold);
}

void GMBLNexbenchBaseSource::GetUnusedPortsOfType(ENexbenchDeviceType /*model*/, bool /*captions*/,
                                                  std::vector<cppstring>* /*ports*/,
                                                  std::vector<std::int32_t>* /*connectTypes*/)
{
    // The device list comes from the HVIO library's enumeration, which is not opened yet: no
    // attached handheld is known, so none is listed.
}
