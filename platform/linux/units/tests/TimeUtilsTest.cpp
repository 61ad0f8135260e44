#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ClockHooks.h"
#include "OutsideTools.h"
#include "text/GTextUtils.h"
#include "units/GTimeUtils.h"
#include "units/QLBDate.h"
#include "units/tests/DateTestEnvironment.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InTimeUtilsTest
{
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

using GUTF8Text::Narrow;
}  // namespace

TEST(TimeUtils, TimeTextsShowTwentyFourHourTime)
{
    GraphoniTest::WallClockScope clock(&FixedClock);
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
}

TEST(TimeUtils, TheBuildTimeIsAnEnglishDateAndATime)
{
    // Python's own reader of that form judges it.
    const std::string text = Narrow(GTimeUtils::GetBuildDateTimeText());
    ASSERT_TRUE(std::regex_match(text, std::regex("[A-Z][a-z]{2} [ 0-9][0-9] [0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2}")))
        << text;
    const GraphoniTest::ToolRun run = GraphoniTest::RunTool(
        {"/usr/bin/python3", "-c",
         "import sys, datetime; datetime.datetime.strptime(' '.join(sys.argv[1].split()), '%b %d %Y %H:%M:%S')", text});
    EXPECT_EQ(run.status, 0) << "python3 did not read " << text << ": " << run.errors;
}

TEST(TimeUtils, TheTimeStampNeverRunsBackwards)
{
    const std::uint32_t first = GTimeUtils::OSGetTimeStamp();
    const std::uint32_t second = GTimeUtils::OSGetTimeStamp();
    // Only differences count; modulo 2^32 the later reading is never behind.
    EXPECT_LT(static_cast<std::uint32_t>(second - first), 1000u * 60u);
}

TEST(TimeUtils, LocalTimesAndZonesAgreeWithZoneinfo)
{
    const std::vector<long long> instants = {0, 477010020, 1388577600, 1404216000, 1710054000, 1710050399};
    GraphoniTest::WallClockScope clock(&FixedClock);
    for (const char* zone : {"America/New_York", "Australia/Sydney", "Asia/Kolkata", "Europe/London", "UTC"})
    {
        SCOPED_TRACE(zone);
        ScopedDateEnvironment environment(zone);
        std::ostringstream script;
        script << "from datetime import datetime\nfrom zoneinfo import ZoneInfo\nz = ZoneInfo('" << zone << "')\n"
               << "for t in [";
        for (long long t : instants)
            script << t << ",";
        script << "]:\n"
                  "    d = datetime.fromtimestamp(t, z)\n"
                  "    dst = bool(d.dst())\n"
                  "    off = int(d.utcoffset().total_seconds())\n"
                  "    jan = datetime(d.year, 1, 1, tzinfo=z)\n"
                  "    jun = datetime(d.year, 6, 1, tzinfo=z)\n"
                  "    std, dl = (jan.tzname(), jun.tzname()) if jun.dst() else (jun.tzname(), jan.tzname())\n"
                  "    print(d.year, d.month, d.day, d.hour, d.minute, d.second, int(dst), off, d.tzname(),\n"
                  "          (3600 if dst else 0) - off, std, dl, d.isoweekday() % 7 + 1)\n";
        const std::vector<std::string> lines = PythonLines(script.str());
        ASSERT_EQ(lines.size(), instants.size());
        for (std::size_t i = 0; i < instants.size(); ++i)
        {
            SCOPED_TRACE(instants[i]);
            std::istringstream in(lines[i]);
            int year, month, day, hour, minute, second, dst, weekday;
            long offset, offsetWest;
            std::string name, standardName, daylightName;
            in >> year >> month >> day >> hour >> minute >> second >> dst >> offset >> name >> offsetWest >>
                standardName >> daylightName >> weekday;

            const std::int64_t t = instants[i];
            const std::tm local = *GTimeUtils::OSLocalTime(&t);
            EXPECT_EQ(local.tm_year + 1900, year);
            EXPECT_EQ(local.tm_mon + 1, month);
            EXPECT_EQ(local.tm_mday, day);
            EXPECT_EQ(local.tm_hour, hour);
            EXPECT_EQ(local.tm_min, minute);
            EXPECT_EQ(local.tm_sec, second);
            EXPECT_EQ(local.tm_isdst > 0, dst != 0);
            EXPECT_EQ(local.tm_gmtoff, offset);
            EXPECT_EQ(std::string(local.tm_zone), name);

            const QLBDateComponents c = QLBDate(static_cast<double>(t)).OSLocaleGetComponents();
            EXPECT_EQ(c.year, year);
            EXPECT_EQ(c.month, month);
            EXPECT_EQ(c.day, day);
            EXPECT_EQ(c.hour, hour);
            EXPECT_EQ(c.minute, minute);
            EXPECT_EQ(c.second, second);
            EXPECT_EQ(c.weekday, weekday);

            s_now = static_cast<std::time_t>(t);
            bool daylight = false;
            std::int64_t west = 0;
            cppstring standard, daylightText, zoneName;
            GTimeUtils::OSTimeInfo(daylight, west, standard, daylightText);
            EXPECT_EQ(daylight, dst != 0);
            EXPECT_EQ(west, offsetWest);
            EXPECT_EQ(Narrow(standard), standardName);
            EXPECT_EQ(Narrow(daylightText), daylightName);
            GTimeUtils::OSGetTimeZoneInfo(daylight, west, zoneName);
            EXPECT_EQ(daylight, dst != 0);
            EXPECT_EQ(west, offsetWest);
            EXPECT_EQ(Narrow(zoneName), zone);
        }
    }
}

TEST(TimeUtils, BrokenDownTimesConvertBackAndNormalise)
{
    ScopedDateEnvironment environment("Europe/London");
    const std::tm epoch = *GTimeUtils::OSLocalTime(nullptr);
    EXPECT_EQ(epoch.tm_year, 70);  // London kept summer time all through 1970: 01:00 on 1 January
    EXPECT_EQ(epoch.tm_hour, 1);
    std::tm parts = epoch;
    EXPECT_EQ(GTimeUtils::OSMkTime(&parts), 0);
    parts.tm_hour = 25;
    EXPECT_EQ(GTimeUtils::OSMkTime(&parts), 24 * 3600);
    EXPECT_EQ(parts.tm_mday, 2);
    EXPECT_EQ(parts.tm_hour, 1);
    EXPECT_EQ(GTimeUtils::OSTime(), static_cast<std::int64_t>(GTimeUtils::GetWallClockTime()));
}

TEST(TimeUtils, EachThreadHasItsOwnLocalTimeRecord)
{
    ScopedDateEnvironment environment("UTC");
    const std::int64_t mine = 3600;
    const std::tm* record = GTimeUtils::OSLocalTime(&mine);
    const std::tm* other = nullptr;
    std::thread([&other] {
        const std::int64_t theirs = 7200;
        other = GTimeUtils::OSLocalTime(&theirs);
    }).join();
    EXPECT_NE(record, other);
    EXPECT_EQ(record->tm_hour, 1);  // the other thread's conversion left this one alone
}
}  // namespace InTimeUtilsTest
