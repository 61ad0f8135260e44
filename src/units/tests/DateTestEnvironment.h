#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "OutsideTools.h"
#include "units/QLBDate.h"

// Sets TZ and LC_ALL for the life of the object (the C library and the date formatters follow),
// and puts the previous values back afterwards.
class ScopedDateEnvironment
{
public:
    explicit ScopedDateEnvironment(const std::string& zone, const std::string& locale = "en_US.UTF-8")
        : m_zone(Get("TZ")), m_locale(Get("LC_ALL"))
    {
        ::setenv("TZ", zone.c_str(), 1);
        ::setenv("LC_ALL", locale.c_str(), 1);
        Apply();
    }
    ~ScopedDateEnvironment()
    {
        Restore("TZ", m_zone);
        Restore("LC_ALL", m_locale);
        Apply();
    }
    ScopedDateEnvironment(const ScopedDateEnvironment&) = delete;
    ScopedDateEnvironment& operator=(const ScopedDateEnvironment&) = delete;

private:
    static std::optional<std::string> Get(const char* name)
    {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }
    static void Restore(const char* name, const std::optional<std::string>& value)
    {
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    static void Apply()
    {
        ::tzset();
        QLBDate::OSLocaleSettingsChanged();
    }

    std::optional<std::string> m_zone;
    std::optional<std::string> m_locale;
};

// The lines that a python3 script prints; a failing or missing python3 fails the test.
inline std::vector<std::string> PythonLines(const std::string& script)
{
    GraphoniTest::ToolOptions options;
    options.input = script;
    const GraphoniTest::ToolRun run = GraphoniTest::RunTool({"/usr/bin/python3", "-"}, options);
    EXPECT_EQ(run.status, 0) << "python3 failed: " << run.errors << "\n" << script;
    std::vector<std::string> lines;
    std::istringstream output(run.output);
    for (std::string line; std::getline(output, line);)
    {
        while (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

using LocalDateTime = std::array<int, 6>;  // year, month 1-12, day, hour, minute, second

// Calendar seconds of local times in a zone, as python's zoneinfo computes them.
inline std::vector<std::int64_t> LocalEpochs(const std::string& zone, const std::vector<LocalDateTime>& times)
{
    std::ostringstream script;
    script << "from datetime import datetime\nfrom zoneinfo import ZoneInfo\nz = ZoneInfo('" << zone << "')\n"
           << "for t in [";
    for (const LocalDateTime& t : times)
        script << "(" << t[0] << "," << t[1] << "," << t[2] << "," << t[3] << "," << t[4] << "," << t[5] << "),";
    script << "]:\n    print(int(datetime(*t, tzinfo=z).timestamp()))\n";
    std::vector<std::int64_t> result;
    for (const std::string& line : PythonLines(script.str()))
        result.push_back(std::stoll(line));
    EXPECT_EQ(result.size(), times.size());
    result.resize(times.size(), 0);
    return result;
}
