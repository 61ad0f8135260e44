#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "core/GUtils.h"
#include "text/GTextUtils.h"

// Collects the system-log lines written while it lives.
class LogCapture
{
public:
    LogCapture() { m_previous = GUtils::OSSetSystemLogSink(&Sink); Lines().clear(); }
    ~LogCapture() { GUtils::OSSetSystemLogSink(m_previous); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    static std::vector<std::string>& Lines()
    {
        static std::vector<std::string> lines;
        return lines;
    }
    static bool Contains(const std::string& part)
    {
        return std::any_of(Lines().begin(), Lines().end(),
                           [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }

private:
    static void Sink(const cppstring& line) { Lines().push_back(GTextUtils::ConvertUTF16WideStringToUTF8String(line)); }
    GUtils::SystemLogSink m_previous = nullptr;
};
