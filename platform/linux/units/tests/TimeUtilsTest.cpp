#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <regex>
#include <string>

#include "text/GTextUtils.h"
#include "units/GTimeUtils.h"

namespace
{
std::time_t s_now = 0;
std::time_t FixedClock() { return s_now; }

std::time_t LocalTime(int hour, int minute)
{
    std::tm parts{};
    parts.tm_year = 2024 - 1900;
    parts.tm_mon = 2;
    parts.tm_mday = 5;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    parts.tm_sec = 59;
    parts.tm_isdst = -1;
    return std::mktime(&parts);
}

std::string Narrow(const cppstring& text) { return GTextUtils::ConvertUTF16WideStringToUTF8String(text); }
}  // namespace

TEST(TimeUtils, TimeTextsShowTwentyFourHourTime)
{
    GTimeUtils::SetWallClock(&FixedClock);
    struct Case
    {
        int hour, minute;
        const char* expected;
    };
    for (const Case& c : {Case{14, 5, "14:05"}, Case{9, 7, "09:07"}, Case{0, 0, "00:00"}, Case{23, 59, "23:59"}})
    {
        s_now = LocalTime(c.hour, c.minute);
        EXPECT_EQ(Narrow(GTimeUtils::OSGetCurrentStdTimeText()), c.expected);
        const std::string dateTime = Narrow(GTimeUtils::OSGetCurrentStdDateTimeText());
        EXPECT_TRUE(std::regex_match(dateTime, std::regex(".*[0-9].* " + std::string(c.expected)))) << dateTime;
    }
    GTimeUtils::SetWallClock(nullptr);
}

TEST(TimeUtils, TheBuildTimeIsAnEnglishDateAndATime)
{
    // Python's own reader of that form judges it.
    const std::string text = Narrow(GTimeUtils::GetBuildDateTimeText());
    ASSERT_TRUE(std::regex_match(text, std::regex("[A-Z][a-z]{2} [ 0-9][0-9] [0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2}")))
        << text;
    const std::string command = "/usr/bin/python3 -c \"import sys, datetime; "
                                "datetime.datetime.strptime(' '.join(sys.argv[1].split()), '%b %d %Y %H:%M:%S')\" '" +
                                text + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << "python3 did not read " << text << " (is /usr/bin/python3 installed?)";
}

TEST(TimeUtils, TheTimeStampNeverRunsBackwards)
{
    const std::uint32_t first = GTimeUtils::OSGetTimeStamp();
    const std::uint32_t second = GTimeUtils::OSGetTimeStamp();
    // Only differences count; modulo 2^32 the later reading is never behind.
    EXPECT_LT(static_cast<std::uint32_t>(second - first), 1000u * 60u);
}
