#include "text/GDiagnostics.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "text/GTextUtils.h"

namespace
{
// Each hook is read on every call, from any thread; installing happens at start-up and in tests.
std::atomic<decltype(GDiagnostics::SHooks::trace)> s_trace{nullptr};
std::atomic<decltype(GDiagnostics::SHooks::assertionFailed)> s_assertionFailed{nullptr};
std::atomic<decltype(GDiagnostics::SHooks::log)> s_log{nullptr};
std::atomic<decltype(GDiagnostics::SHooks::messageBox)> s_messageBox{nullptr};

void WriteToStandardError(const cppstring& text)
{
    const std::string line = GTextUtils::ConvertUTF16WideStringToUTF8String(text);
    std::fprintf(stderr, "%s\n", line.c_str());
}

cppstring Location(const char* file, const char* function, int line)
{
    if (!file || !function || line <= 0)
        return cppstring();
    return GTextUtils::ConvertUTF8StringToUTF16WideString(file) + L" " +
           GTextUtils::ConvertUTF8StringToUTF16WideString(function) + L"(" + GTextUtils::LongToCPPString(line) +
           L") : ";
}
}  // namespace

GDiagnostics::SHooks GDiagnostics::Install(const SHooks& hooks)
{
    SHooks previous;
    previous.trace = s_trace.exchange(hooks.trace);
    previous.assertionFailed = s_assertionFailed.exchange(hooks.assertionFailed);
    previous.log = s_log.exchange(hooks.log);
    previous.messageBox = s_messageBox.exchange(hooks.messageBox);
    return previous;
}

void GDiagnostics::Trace(const cppstring& message, const char* file, const char* function, int line)
{
    if (auto hook = s_trace.load())
        hook(message, file, function, line);
    else
        WriteToStandardError(Location(file, function, line) + message);
}

bool GDiagnostics::AssertionFailed(const char* file, const char* function, int line, const cppstring& testingInfo)
{
    if (auto hook = s_assertionFailed.load())
        return hook(file, function, line, testingInfo);
    WriteToStandardError(L"Assertion failed: " + Location(file, function, line) + testingInfo);
    std::abort();
}

void GDiagnostics::Log(const cppstring& message, const char* file, const char* function, int line)
{
    if (auto hook = s_log.load())
        hook(message, file, function, line);
}

void GDiagnostics::MessageBox(const cppstring& text)
{
    if (auto hook = s_messageBox.load())
        hook(text);
    else
        WriteToStandardError(text);
}
