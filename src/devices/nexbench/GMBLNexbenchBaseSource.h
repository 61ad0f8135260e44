#pragma once

// The base of the handheld-interface sources. For now it only keeps the process-wide handle of the
// outside HVIO device library, which the log file uses to set that library's diagnostic level.
class GMBLNexbenchBaseSource
{
public:
    // The library's threshold function (its HVIO_Diags_SetDebugTraceThreshold), resolved by
    // whoever opens the library.
    using SetDebugTraceThresholdProc = void (*)(void* library, int threshold);

    // The opened HVIO library, or null when it was not opened.
    static void* GetHVIOLibraryHandle();

    // Set at start-up by the code that opens the library (null, null when it is closed).
    static void SetHVIOLibrary(void* handle, SetDebugTraceThresholdProc setThreshold);
    // The threshold function installed with the handle, or null.
    static SetDebugTraceThresholdProc GetHVIODebugTraceThresholdProc();

    // Sets the diagnostic trace threshold of the library behind handle; callers pass the handle
    // from GetHVIOLibraryHandle and call only when it is not null.
    static void SetHVIODebugTraceThreshold(void* handle, int threshold);
};
