#pragma once

// The guards of the hooks that the cross-platform code offers its tests from the core up (the
// lowest areas' are in DiagnosticsHooks.h and ClockHooks.h, included here; the platform's are in
// PlatformHooks.h; the dialogs' in DialogHooks.h), and the trace capture built on the log sink.
// See docs/testing.md.

#include <cstddef>
#include <cstdio>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "ClockHooks.h"
#include "DiagnosticsHooks.h"
#include "HookScope.h"
#include "core/GQLBThread.h"
#include "core/GUtils.h"
#include "core/GProgressMonitor.h"

namespace GraphoniTest
{
// System-log lines go to the sink instead of syslog.
using LogSinkScope = HookGuard<GUtils::SSystemLogSink>;
// Alerts are answered by the responder instead of a user (the test main installs one that fails
// the test on any alert it did not expect).
using AlertResponderScope = HookGuard<GUtils::SAlertResponder>;
// The version queries of the two device libraries (HVIO's, ZipIO's).
using DeviceLibraryVersionQueriesScope = HookGuard<GUtils::SDeviceLibraryVersionQueries>;
// The HVIO library's handle and its threshold function.
using HVIOLibraryScope = HookGuard<GUtils::SHVIOLibrary>;
// Files and folders the core opens with the system's handler (the log folder, the report).
using FileOpenerScope = HookGuard<GUtils::SFileOpener>;
// What the assertion report asks of the application (the object tree, the emergency exit).
using AssertionHooksScope = HookGuard<GUtils::SAssertionHooks>;

// The progress monitor's time stamps (the wall clock's guard is in ClockHooks.h).
using ProgressTimeStampScope = HookGuard<GProgressMonitor::STimeStampSource>;

// Pauses of threads: between two passes of a thread's loop, after a failed try of a mutex.
using PassPauseScope = HookGuard<GQLBThread::SPassPause>;
using MutexRetryPauseScope = HookGuard<GQLBThread::SMutexRetryPause>;



// Collects what would go to the system log while it lives, from any thread: the core's trace and,
// through it, every GDiagnostics trace of the lower areas. Every capture shares one list, cleared
// when a capture begins.
class TraceCapture : public Detail::LineStore<TraceCapture>
{
public:
    TraceCapture() : m_sink(&Keep) { Clear(); }
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

private:
    LogSinkScope m_sink;
};

// Answers every alert with its first button while it lives and keeps the requests (message,
// informative text, buttons). Each is also printed on standard error, where a death test looks.
class AlertCapture
{
public:
    AlertCapture() { Alerts().clear(); }
    AlertCapture(const AlertCapture&) = delete;
    AlertCapture& operator=(const AlertCapture&) = delete;

    static std::vector<GUtils::SAlertRequest>& Alerts()
    {
        static std::vector<GUtils::SAlertRequest> alerts;
        return alerts;
    }
    // Message and informative text of each alert, as one text.
    static std::vector<cppstring> Texts()
    {
        std::vector<cppstring> texts;
        for (const auto& alert : Alerts())
            texts.push_back(alert.message + L" " + alert.info);
        return texts;
    }

private:
    static int Respond(const GUtils::SAlertRequest& request)
    {
        Alerts().push_back(request);
        std::fprintf(stderr, "[alert] %ls %ls\n", request.message.c_str(), request.info.c_str());
        return 0;
    }
    AlertResponderScope m_responder{&Respond};
};
}  // namespace GraphoniTest
