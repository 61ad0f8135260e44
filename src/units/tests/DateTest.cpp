#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "ClockHooks.h"
#include "OutsideTools.h"
#include "text/GTextUtils.h"
#include "units/GTimeUtils.h"
#include "units/QLBDate.h"
#include "units/tests/DateTestEnvironment.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InDateTest
{
namespace
{
const char* const kZone = "America/New_York";

using GUTF8Text::Narrow;
using GUTF8Text::Wide;

std::vector<std::int64_t> Epochs(const std::vector<LocalDateTime>& times) { return LocalEpochs(kZone, times); }

// What GNU date makes of a date text, as seconds since 1970.
std::int64_t GnuDate(const std::string& text)
{
    const GraphoniTest::ToolRun run = GraphoniTest::RunTool({"/usr/bin/date", "-d", text, "+%s"});
    long long value = 0;
    const bool read = std::sscanf(run.output.c_str(), "%lld", &value) == 1;
    EXPECT_TRUE(read && run.Succeeded()) << "GNU date could not read " << text << ": " << run.errors;
    return value;
}

std::time_t s_now = 0;
std::time_t FixedClock() { return s_now; }
}  // namespace

TEST(Date, ReadsAUSEnglishDateWithItsZoneInAnyLocalZone)
{
    const std::string text = "February 11, 1985 02:47 PM PST";
    const std::int64_t expected = GnuDate(text);
    ASSERT_EQ(expected, 477010020);
    for (const char* zone : {"America/New_York", "Asia/Tokyo", "UTC", "America/Los_Angeles"})
    {
        ScopedDateEnvironment environment(zone);
        QLBDate date(12.0);
        EXPECT_TRUE(date.OSLocaleAssignFromString(Wide(text))) << zone;
        EXPECT_EQ(date.GetSeconds(), static_cast<double>(expected)) << zone;

        QLBDate copy(date), assigned;
        assigned = date;
        EXPECT_FALSE(copy != date);
        EXPECT_FALSE(assigned != date);
        QLBDate later(date), earlier(date);
        later.Increment(kTimeComponentSecond, 1);
        earlier.Increment(kTimeComponentSecond, -1);
        EXPECT_TRUE(later > date && later != date);
        EXPECT_TRUE(earlier < date && earlier != date);
    }
}

TEST(Date, UnreadableTextsGiveTheEpochAndTheWholeTextAsTheError)
{
    ScopedDateEnvironment environment(kZone);
    QLBDate date(500.0);
    std::uint64_t start = 99, length = 99;
    EXPECT_FALSE(date.OSLocaleAssignFromString(L"no date here", &start, &length));
    EXPECT_EQ(date.GetSeconds(), 0.0);
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(length, 12u);
    date.AssignSeconds(500.0);
    EXPECT_FALSE(date.OSLocaleAssignFromString(L"February 11, 1985 garbage"));
    EXPECT_EQ(date.GetSeconds(), 0.0);
}

TEST(Date, AlignsToCalendarBoundariesInTheLocalZone)
{
    ScopedDateEnvironment environment(kZone);
    struct Case
    {
        ETimeAlignmentType alignment;
        LocalDateTime from;
        double fraction;
        LocalDateTime to;
        double toFraction;
    };
    const Case cases[] = {
        {kAlignHalfHour, {2014, 6, 2, 10, 30, 0}, 0, {2014, 6, 2, 10, 30, 0}, 0},
        {kAlignHalfHour, {2014, 6, 2, 10, 30, 15}, 0, {2014, 6, 2, 11, 0, 0}, 0},
        {kAlignHalfHour, {2014, 6, 2, 10, 7, 0}, 0, {2014, 6, 2, 10, 30, 0}, 0},
        {kAlignQuarterHour, {2014, 6, 2, 10, 46, 0}, 0, {2014, 6, 2, 11, 0, 0}, 0},
        {kAlignHour, {2014, 6, 2, 10, 0, 0}, 0.25, {2014, 6, 2, 10, 0, 0}, 0.25},
        {kAlignHour, {2014, 6, 2, 10, 0, 1}, 0.25, {2014, 6, 2, 11, 0, 0}, 0},
        {kAlignHour, {2014, 6, 2, 23, 10, 0}, 0, {2014, 6, 3, 0, 0, 0}, 0},
        {kAlignWeek, {2014, 12, 17, 9, 0, 0}, 0, {2014, 12, 21, 0, 0, 0}, 0},  // Wednesday to Sunday
        {kAlignWeek, {2014, 12, 21, 0, 0, 0}, 0, {2014, 12, 21, 0, 0, 0}, 0},
        {kAlignWeek, {2014, 12, 21, 0, 0, 1}, 0, {2014, 12, 28, 0, 0, 0}, 0},
        {kAlignDay, {2014, 3, 8, 12, 0, 0}, 0, {2014, 3, 9, 0, 0, 0}, 0},  // the day before the change to DST
        {kAlignMonth, {2014, 12, 15, 8, 0, 0}, 0, {2015, 1, 1, 0, 0, 0}, 0},
        {kAlignYear, {2015, 1, 1, 0, 0, 0}, 0, {2015, 1, 1, 0, 0, 0}, 0},
        {kAlignYear, {2015, 1, 1, 0, 0, 1}, 0, {2016, 1, 1, 0, 0, 0}, 0},
        {kAlignMinute, {2014, 6, 2, 10, 59, 1}, 0.5, {2014, 6, 2, 11, 0, 0}, 0},
        {kAlignHalfMinute, {2014, 6, 2, 10, 59, 31}, 0, {2014, 6, 2, 11, 0, 0}, 0},
        {kAlignFiveSeconds, {2014, 6, 2, 10, 0, 11}, 0, {2014, 6, 2, 10, 0, 15}, 0},
    };
    std::vector<LocalDateTime> times;
    for (const Case& c : cases)
    {
        times.push_back(c.from);
        times.push_back(c.to);
    }
    const std::vector<std::int64_t> epochs = Epochs(times);
    for (std::size_t i = 0; i < std::size(cases); ++i)
    {
        SCOPED_TRACE(i);
        QLBDate date(static_cast<double>(epochs[2 * i]) + cases[i].fraction);
        date.Align(cases[i].alignment);
        EXPECT_DOUBLE_EQ(date.GetSeconds(), static_cast<double>(epochs[2 * i + 1]) + cases[i].toFraction);
    }
}

TEST(Date, AlignsSecondsAndTheirFractions)
{
    struct Case
    {
        ETimeAlignmentType alignment;
        double from, to;
    };
    for (const Case& c : {Case{kAlignSecond, 12.7, 12.0}, Case{kAlignSecond, -0.5, -1.0},
                          Case{kAlignFraction10, 12.34, 12.4}, Case{kAlignFraction10, 12.305, 12.305},
                          Case{kAlignFraction100, 12.345, 12.35}, Case{kAlignFraction1000, 1.0, 1.0}})
    {
        QLBDate date(c.from);
        date.Align(c.alignment);
        EXPECT_NEAR(date.GetSeconds(), c.to, 1e-9) << c.from;
    }
    EXPECT_DOUBLE_EQ(AlignFractionsOfSeconds(0.00123, 12), 0.00123);
    EXPECT_NEAR(AlignFractionsOfSeconds(0.5, 0), 1.0, 1e-12);
}

TEST(Date, StepsByFixedLengthsAndByCalendarMonthsAndYears)
{
    ScopedDateEnvironment environment(kZone);
    const std::vector<std::int64_t> t = Epochs({{2015, 1, 31, 10, 0, 0},
                                                {2015, 3, 3, 10, 0, 0},
                                                {2013, 1, 31, 10, 0, 0},
                                                {2014, 3, 8, 12, 0, 0}});
    QLBDate month(t[0] + 0.75);
    month.Increment(kTimeComponentMonth, 1.9);  // one month; 31 January runs over into March
    EXPECT_DOUBLE_EQ(month.GetSeconds(), t[1] + 0.75);
    QLBDate years(static_cast<double>(t[0]));
    years.Increment(kTimeComponentYear, -2.5);
    EXPECT_DOUBLE_EQ(years.GetSeconds(), static_cast<double>(t[2]));
    QLBDate day(static_cast<double>(t[3]));
    day.Increment(kTimeComponentDay, 1);  // across the change to daylight saving: still 86,400 s
    EXPECT_DOUBLE_EQ(day.GetSeconds(), t[3] + 86400.0);
    QLBDate ms(10.0);
    ms.Increment(kTimeComponentMillisecond, 250);
    EXPECT_DOUBLE_EQ(ms.GetSeconds(), 10.25);
    ms.Increment(kTimeComponentWeek, 1);
    EXPECT_DOUBLE_EQ(ms.GetSeconds(), 10.25 + 604800.0);
}

TEST(Date, ComponentsRoundTripAndCarryOverflow)
{
    ScopedDateEnvironment environment(kZone);
    const std::vector<std::int64_t> t = Epochs({{2014, 12, 17, 9, 5, 7}, {2015, 2, 1, 1, 0, 0}});
    const QLBDateComponents c = QLBDate(t[0] + 0.5).OSLocaleGetComponents();
    EXPECT_EQ(c.year, 2014);
    EXPECT_EQ(c.month, 12);
    EXPECT_EQ(c.day, 17);
    EXPECT_EQ(c.hour, 9);
    EXPECT_EQ(c.minute, 5);
    EXPECT_EQ(c.second, 7);
    EXPECT_EQ(c.weekday, 4);  // Wednesday
    EXPECT_DOUBLE_EQ(c.millisecond, 500.0);

    QLBDateComponents overflow;
    overflow.year = 2014;
    overflow.month = 13;
    overflow.day = 32;
    overflow.hour = 0;
    overflow.minute = 60;
    overflow.second = 0;
    QLBDate date;
    date.OSLocaleAssignFromComponents(overflow);
    EXPECT_DOUBLE_EQ(date.GetSeconds(), static_cast<double>(t[1]));
    const QLBDateComponents fresh;
    EXPECT_EQ(fresh.year, 2147483647);
    EXPECT_EQ(fresh.week, 2147483647);
    EXPECT_EQ(fresh.millisecond, 0.0);
}

TEST(Date, FormatTokensExpandToDatePatterns)
{
    ScopedDateEnvironment environment(kZone, "en_US.UTF-8");
    struct Case
    {
        const wchar_t* format;
        const char* pattern;
    };
    for (const Case& c : {Case{L"day_l, month_l day, year_4", "EEEE, MMMM dd, yyyy"}, Case{L"time24_s", "HH:mm"},
                          Case{L"sec_f3", "SSS"}, Case{L"date_s time24_s", "M/d/yy HH:mm"},
                          Case{L"hour_24:min:sec.sec_f2 ampm", "HH:mm:ss.SS a"}, Case{L"day_s day_m year_2 month_s month_m", "EEEEE EEE yy MMMMM MMM"}})
        EXPECT_EQ(Narrow(QLBDateFormat(c.format).OSGetLocaleFormat()), c.pattern) << Narrow(c.format);
    // time_s brings the locale's time with seconds.
    EXPECT_NE(QLBDateFormat(L"time_s").OSGetLocaleFormat().find(L"ss"), cppstring::npos);
}

TEST(Date, LocaleTextsNamesAndCanonicalTexts)
{
    ScopedDateEnvironment environment("Asia/Tokyo", "en_US.UTF-8");
    const QLBDate date(477010020.0);  // Tuesday 12 February 1985, 07:47 in Tokyo
    EXPECT_EQ(Narrow(date.OSLocaleGetDateStringWithFormat(QLBDateFormat(L"day_l, month_l day, year_4 time24_l"))),
              "Tuesday, February 12, 1985 07:47:00");
    EXPECT_EQ(Narrow(date.OSLocaleGetDayOfWeekString(kTimeComponentStyleLong)), "Tuesday");
    EXPECT_EQ(Narrow(date.OSLocaleGetDayOfWeekString(kTimeComponentStyleShort)), "Tue");
    EXPECT_EQ(Narrow(date.OSLocaleGetMonthString(kTimeComponentStyleMedium)), "Feb");
    EXPECT_EQ(Narrow(date.OSLocaleGetMonthString(kTimeComponentStyleLong)), "February");
    EXPECT_EQ(date.OSLocaleGetDayOfWeekString(static_cast<ETimeComponentStyle>(3)), L"");
    EXPECT_EQ(date.OSLocaleGetDateString(kTimeFormatStyleNone, kTimeFormatStyleNone), L"");
    EXPECT_EQ(Narrow(date.OSLocaleGetDateString(kTimeFormatStyleShort, kTimeFormatStyleNone)), "2/12/85");

    // The canonical form is US English in US Pacific time whatever the user's settings.
    ScopedDateEnvironment german("Europe/Berlin", "de_DE.UTF-8");
    EXPECT_EQ(Narrow(date.OSLocaleGetMonthString(kTimeComponentStyleLong)), "Februar");
    EXPECT_EQ(Narrow(date.OSCanonicalGetDateStringWithFormat(QLBDateFormat(L"month_l day year_4 time24_l"))),
              "February 11 1985 14:47:00");
    EXPECT_EQ(Narrow(date.OSCanonicalGetDateString(kTimeFormatStyleNone, kTimeFormatStyleNone)), "");
    QLBDate read(5.0);
    std::uint64_t start = 99, length = 99;
    EXPECT_FALSE(read.OSCanonicalAssignFromString(L"February 11, 1985", &start, &length));
    EXPECT_EQ(read.GetSeconds(), 0.0);
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(length, 17u);
}

TEST(Date, ZoneOffsetsWithAndWithoutDaylightSaving)
{
    GraphoniTest::WallClockScope clock(&FixedClock);
    struct Case
    {
        const char* zone;
        LocalDateTime when;
        double withDST, standard;
        const char* id;
    };
    for (const Case& c : {Case{"America/New_York", {2014, 7, 1, 12, 0, 0}, -14400, -18000, "America/New_York"},
                          Case{"America/New_York", {2014, 1, 1, 12, 0, 0}, -18000, -18000, "America/New_York"},
                          Case{"Australia/Sydney", {2014, 1, 1, 12, 0, 0}, 39600, 36000, "Australia/Sydney"},
                          Case{"Asia/Kolkata", {2014, 7, 1, 12, 0, 0}, 19800, 19800, "Asia/Kolkata"}})
    {
        SCOPED_TRACE(c.zone);
        ScopedDateEnvironment environment(c.zone);
        s_now = static_cast<std::time_t>(LocalEpochs(c.zone, {c.when})[0]);
        EXPECT_EQ(QLBDate::OSGetCurrentTimezoneOffsetFromGMTSeconds(true), c.withDST);
        EXPECT_EQ(QLBDate::OSGetCurrentTimezoneOffsetFromGMTSeconds(false), c.standard);
        EXPECT_EQ(Narrow(QLBDate::OSGetCurrentTimezoneID()), c.id);
        EXPECT_EQ(QLBDate().GetSeconds(), static_cast<double>(s_now));
    }
}
}  // namespace InDateTest
