#pragma once

// The guards of the lowest area's hooks: the program's trace, assertion, log entry and message box
// (GDiagnostics, in text). A program of the text and units tests links no core, so what those
// areas say to the user is caught here, where they say it. Hooks.h adds the higher areas' guards.
// See docs/testing.md.

#include <cstddef>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "HookScope.h"
#include "text/GDiagnostics.h"
#include "text/GTextUtils.h"
#include "text/cppstring.h"

namespace GraphoniTest
{
// Keeps the diagnostics hooks in force and puts them back at the end of the scope; between the
// two a test replaces some of them (Install; the others stay as they were, from Previous).
using DiagnosticsScope = HookGuard<GDiagnostics::SHooks>;

namespace Detail
{
// Lines kept from any thread, one list per Owner, cleared when a capture begins.
template <typename Owner>
class LineStore
{
public:
    static void Keep(const cppstring& line)
    {
        std::lock_guard<std::mutex> lock(Mutex());
        Stored().push_back(line);
    }
    // The lines themselves: read them once the threads that add to them have finished.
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
};
}  // namespace Detail

// Collects the traces (GSTD_TRACE, GDiagnostics::Trace) while it lives, from any thread, instead
// of passing them on. Above the text and units areas the core's trace adds lines of its own:
// TraceCapture (Hooks.h) catches those too.
class DiagnosticTraceCapture : public Detail::LineStore<DiagnosticTraceCapture>
{
public:
    DiagnosticTraceCapture()
    {
        Clear();
        GDiagnostics::SHooks hooks = m_scope.Previous();
        hooks.trace = [](const cppstring& message, const char*, const char*, int) { Keep(message); };
        m_scope.Install(hooks);
    }

private:
    DiagnosticsScope m_scope;
};

// Collects the log entries (GDiagnostics::Log) while it lives, as if the log file were open.
class DiagnosticLogCapture : public Detail::LineStore<DiagnosticLogCapture>
{
public:
    DiagnosticLogCapture()
    {
        Clear();
        GDiagnostics::SHooks hooks = m_scope.Previous();
        hooks.log = [](const cppstring& message, const char*, const char*, int) { Keep(message); };
        m_scope.Install(hooks);
    }

private:
    DiagnosticsScope m_scope;
};

// Collects the failed assertions (GSTD_ASSERT) while it lives, as "function: testing info", and
// lets the code go on past them, as the program does once the user has closed the report.
class AssertionCapture : public Detail::LineStore<AssertionCapture>
{
public:
    AssertionCapture()
    {
        Clear();
        GDiagnostics::SHooks hooks = m_scope.Previous();
        hooks.assertionFailed = [](const char*, const char* function, int, const cppstring& testingInfo) {
            Keep(GTextUtils::ConvertUTF8StringToUTF16WideString(function ? function : "") + L": " + testingInfo);
            return false;
        };
        m_scope.Install(hooks);
    }

private:
    DiagnosticsScope m_scope;
};

// Answers the message boxes of the lowest areas (GDiagnostics::MessageBox) while it lives and keeps
// their texts. Each is also printed on standard error, where a death test looks for it.
class MessageBoxCapture : public Detail::LineStore<MessageBoxCapture>
{
public:
    MessageBoxCapture()
    {
        Clear();
        GDiagnostics::SHooks hooks = m_scope.Previous();
        hooks.messageBox = [](const cppstring& text) {
            Keep(text);
            std::fprintf(stderr, "[alert] %ls\n", text.c_str());
        };
        m_scope.Install(hooks);
    }

private:
    DiagnosticsScope m_scope;
};
}  // namespace GraphoniTest
