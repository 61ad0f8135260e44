#include "devices/nexbench/GMBLNexbenchBaseSource.h"

#include <atomic>

namespace
{
std::atomic<void*> s_hvioLibrary{nullptr};
std::atomic<GMBLNexbenchBaseSource::SetDebugTraceThresholdProc> s_setThreshold{nullptr};
}  // namespace

void* GMBLNexbenchBaseSource::GetHVIOLibraryHandle() { return s_hvioLibrary.load(); }

void GMBLNexbenchBaseSource::SetHVIOLibrary(void* handle, SetDebugTraceThresholdProc setThreshold)
{
    s_setThreshold.store(setThreshold);
    s_hvioLibrary.store(handle);
}

GMBLNexbenchBaseSource::SetDebugTraceThresholdProc GMBLNexbenchBaseSource::GetHVIODebugTraceThresholdProc()
{
    return s_setThreshold.load();
}

void GMBLNexbenchBaseSource::SetHVIODebugTraceThreshold(void* handle, int threshold)
{
    SetDebugTraceThresholdProc setThreshold = s_setThreshold.load();
    if (handle && setThreshold)
        setThreshold(handle, threshold);
}
