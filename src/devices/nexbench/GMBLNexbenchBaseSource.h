#pragma once

#include <cstdint>
#include <vector>

#include "text/cppstring.h"

// The models of the handheld interfaces; the numbers are stored and passed to the HVIO library.
enum ENexbenchDeviceType : std::int32_t
{
    kNexbenchDeviceFirst = 0,
    kNexbenchDeviceMini = 1,
    kNexbenchDeviceTwo = 2,
    kNexbenchDeviceStreamUSB = 3,
    kNexbenchDeviceStreamBluetooth = 4,
};

// The base of the handheld-interface sources. It keeps the process-wide handle of the
// outside HVIO device library, which the log file uses to set that library's diagnostic level,
// and answers which attached handhelds are free.
class GMBLNexbenchBaseSource
{
public:
    // The library's threshold function (its HVIO_Diags_SetDebugTraceThreshold), resolved by
    // whoever opens the library.
    using SetDebugTraceThresholdProc = void (*)(void* library, int threshold);

    // The opened HVIO library, or null when it was not opened.
    static void* GetHVIOLibraryHandle();

    // The code that opens the library installs it, with its threshold function, as
    // GHook<GUtils::SHVIOLibrary> for as long as it holds it open.
    // The threshold function installed with the handle, or null.
    static SetDebugTraceThresholdProc GetHVIODebugTraceThresholdProc();

    // Sets the diagnostic trace threshold of the library behind handle; callers pass the handle
    // from GetHVIOLibraryHandle and call only when it is not null.
    static void SetHVIODebugTraceThreshold(void* handle, int threshold);

    // Appends the port names of the attached handhelds of that model that no open source uses
    // (with captions, the names shown to the user; connectTypes, when given, receives how each
    // one connects). The attached devices are listed by the HVIO library: without it, none.
    static void GetUnusedPortsOfType(ENexbenchDeviceType model, bool captions, std::vector<cppstring>* ports,
                                     std::vector<std::int32_t>* connectTypes);
};
