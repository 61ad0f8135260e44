#pragma once

// The guards of the hooks that the cross-platform code offers its tests (the platform's are in
// PlatformHooks.h; the dialogs' in DialogHooks.h), and the trace capture built on the log sink.
// See docs/testing.md.

#include <cstddef>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "HookScope.h"
#include "core/GQLBThread.h"
#include "core/GUtils.h"
#include "core/GProgressMonitor.h"
#include "text/GTextUtils.h"
#include "units/GTimeUtils.h"

namespace GraphoniTest
{
// System-log lines go to the sink instead of syslog.
using LogSinkScope = HookScope<&GUtils::OSSetSystemLogSink>;
// Alerts are answered by the responder instead of a user (the test main installs one that fails
// the test on any alert it did not expect).
using AlertResponderScope = HookScope<&GUtils::OSSetAlertResponder>;
// The version queries of the two device libraries (HVIO's, ZipIO's).
using DeviceLibraryVersionQueriesScope =
    HookScope<&GUtils::SetDeviceLibraryVersionQueries, &GUtils::GetDeviceLibraryVersionQueries>;
// The HVIO library's handle and its threshold function.
namespace Detail
{
inline std::pair<void*, GUtils::HVIOSetTraceThresholdProc> GetHVIOLibrary()
{
    return {GUtils::GetHVIOLibrary(), GUtils::GetHVIOTraceThresholdProc()};
}
}  // namespace Detail
using HVIOLibraryScope = HookScope<&GUtils::SetHVIOLibrary, &Detail::GetHVIOLibrary>;
// Files and folders the core opens with the system's handler (the log folder, the report).
using FileOpenerScope = HookScope<&GUtils::SetFileOpener>;

// Clocks: the wall clock the date and time texts read, the progress monitor's time stamps.
using WallClockScope = HookScope<&GTimeUtils::SetWallClock, &GTimeUtils::GetWallClock>;
using ProgressTimeStampScope = HookScope<&GProgressMonitor::SetTimeStampSource>;

// Pauses of threads: between two passes of a thread's loop, after a failed try of a mutex.
using PassPauseScope = HookScope<&GQLBThread::OSSetPassPause>;
using MutexRetryPauseScope = HookScope<&GQLBThread::OSSetMutexRetryPause>;



// Collects what would go to the system log while it lives, from any thread. Every capture shares
// one list, cleared when a capture begins.
class TraceCapture
{
public:
    TraceCapture() : m_sink(&Keep) { Clear(); }
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    // The lines themselves: read them once the threads that trace have finished.
    static std::vector<cppstring>& Lines() { return Stored(); }
    static void Clear()
    {
        std::lock_guard<std::mutex> lock(Mutex());
        Stored().clear();
    }
    static cppstring All()
    {
        std::lock_guard<std::mutex> lock(Mutex());
        cppstring all;
        for (const cppstring& line : Stored())
            all += line;
        return all;
    }
    static std::size_t CountContaining(const cppstring& text)
    {
        std::lock_guard<std::mutex> lock(Mutex());
        std::size_t count = 0;
        for (const cppstring& line : Stored())
            count += line.find(text) != cppstring::npos ? 1 : 0;
        return count;
    }
    static std::size_t Count()
    {
        std::lock_guard<std::mutex> lock(Mutex());
        return Stored().size();
    }
    static bool Contains(const cppstring& text) { return CountContaining(text) > 0; }
    static bool Contains(const std::string& utf8Text)
    {
        return Contains(GTextUtils::ConvertUTF8StringToUTF16WideString(utf8Text));
    }
    static bool Contains(const char* utf8Text) { return Contains(std::string(utf8Text)); }

private:
    static void Keep(const cppstring& line)
    {
        std::lock_guard<std::mutex> lock(Mutex());
        Stored().push_back(line);
    }
    static std::vector<cppstring>& Stored()
    {
        static std::vector<cppstring> lines;
        return lines;
    }
    static std::mutex& Mutex()
    {
        static std::mutex m;
        return m;
    }

    LogSinkScope m_sink;
};
}  // namespace GraphoniTest
