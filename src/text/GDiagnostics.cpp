#include "text/GDiagnostics.h"

#include <cstdio>
#include <cstdlib>

#include "text/GTextUtils.h"

namespace
{
// Read on every call, from any thread; installing happens at start-up and in tests.
const GDiagnostics::SHooks& Hooks() { return GHook<GDiagnostics::SHooks>::Get(); }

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

void GDiagnostics::Trace(const cppstring& message, const char* file, const char* function, int line)
{
    if (auto hook = Hooks().trace)
        hook(message, file, function, line);
    else
        WriteToStandardError(Location(file, function, line) + message);
}

bool GDiagnostics::AssertionFailed(const char* file, const char* function, int line, const cppstring& testingInfo)
{
    if (auto hook = Hooks().assertionFailed)
        return hook(file, function, line, testingInfo);
    WriteToStandardError(L"Assertion failed: " + Location(file, function, line) + testingInfo);
    std::abort();
}

void GDiagnostics::Log(const cppstring& message, const char* file, const char* function, int line)
{
    if (auto hook = Hooks().log)
        hook(message, file, function, line);
}

void GDiagnostics::MessageBox(const cppstring& text)
{
    if (auto hook = Hooks().messageBox)
        hook(text);
    else
        WriteToStandardError(text);
}
