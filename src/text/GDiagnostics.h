#pragma once

#include <functional>

#include "text/GHook.h"
#include "text/cppstring.h"

// The program's one trace and one assertion, and the two ways the lowest layers speak to the user
// (the log file and a message box). They sit at the bottom so every area can use them; the core
// installs the real trace, log file, assertion report and message boxes at start-up
// (GUtils::InstallDiagnostics) as GHook<GDiagnostics::SHooks>. Until then a trace or a message goes to standard error and a failed
// assertion ends the program with a line on standard error.
namespace GDiagnostics
{
// An empty member keeps the fallback.
struct SHooks
{
    std::function<void(const cppstring& message, const char* file, const char* function, int line)> trace;
    // Reports the failure; returns false, or does not return.
    std::function<bool(const char* file, const char* function, int line, const cppstring& testingInfo)> assertionFailed;
    // Writes an entry into the log file while it is open; does nothing while it is closed.
    std::function<void(const cppstring& message, const char* file, const char* function, int line)> log;
    std::function<void(const cppstring& text)> messageBox;
};

void Trace(const cppstring& message, const char* file, const char* function, int line);
bool AssertionFailed(const char* file, const char* function, int line, const cppstring& testingInfo);
void Log(const cppstring& message, const char* file, const char* function, int line);
void MessageBox(const cppstring& text);

inline bool Assert(bool condition, const char* file, const char* function, int line, const cppstring& testingInfo)
{
    return condition || AssertionFailed(file, function, line, testingInfo);
}
}  // namespace GDiagnostics

// Call sites pass their own source location.
#define GSTD_TRACE(text) GDiagnostics::Trace((text), __FILE__, __func__, __LINE__)
#define GSTD_ASSERT(cond) GDiagnostics::Assert(static_cast<bool>(cond), __FILE__, __func__, __LINE__, cppstring())
#define GSTD_ASSERT_INFO(cond, info) \
    GDiagnostics::Assert(static_cast<bool>(cond), __FILE__, __func__, __LINE__, (info))
