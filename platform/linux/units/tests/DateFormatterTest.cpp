#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "ClockHooks.h"
#include "text/GTextUtils.h"
#include "units/GTimeUtils.h"
#include "units/MCDateCategories.h"
#include "units/QLBDate.h"
#include "units/tests/DateTestEnvironment.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InDateFormatterTest
{
namespace
{
using GUTF8Text::Narrow;

std::string ZoneID(const NSDateFormatterQLBDate& formatter)
{
    icu::UnicodeString id;
    formatter.GetTimeZone().getID(id);
    std::string text;
    return id.toUTF8String(text);
}

std::time_t s_now = 0;
std::time_t FixedClock() { return s_now; }
}  // namespace

TEST(DateFormatter, TheCachedFormatterLastsUntilTheSettingsChange)
{
    ScopedDateEnvironment first("Europe/Paris", "fr_FR.UTF-8");
    NSDateFormatterQLBDate* formatter = &NSDateFormatterQLBDate::LocaleAwareFormatter();
    EXPECT_EQ(formatter, &NSDateFormatterQLBDate::LocaleAwareFormatter());
    EXPECT_EQ(ZoneID(*formatter), "Europe/Paris");
    EXPECT_STREQ(formatter->GetLocale().getLanguage(), "fr");
    {
        ScopedDateEnvironment second("Asia/Tokyo", "ja_JP.UTF-8");  // drops the cached formatters
        NSDateFormatterQLBDate& renewed = NSDateFormatterQLBDate::LocaleAwareFormatter();
        EXPECT_EQ(ZoneID(renewed), "Asia/Tokyo");
        EXPECT_STREQ(renewed.GetLocale().getLanguage(), "ja");
    }
    EXPECT_EQ(ZoneID(NSDateFormatterQLBDate::LocaleAwareFormatter()), "Europe/Paris");
}

TEST(DateFormatter, StylesMapOneToOne)
{
    for (int style = 0; style <= 4; ++style)
    {
        EXPECT_EQ(NSDateFormatterQLBDate::FormatForQLBFormatStyle(static_cast<ETimeFormatStyle>(style)), style);
        EXPECT_EQ(NSDateFormatterQLBDate::QLBFormatStyleForFormat(style), static_cast<ETimeFormatStyle>(style));
    }
    EXPECT_EQ(NSDateFormatterQLBDate::FormatForQLBFormatStyle(static_cast<ETimeFormatStyle>(7)), 0);
    EXPECT_EQ(NSDateFormatterQLBDate::QLBFormatStyleForFormat(-1), kTimeFormatStyleNone);
    EXPECT_EQ(NSDateComponentsQLBDate::QLBUnitFlags(), 2044u);

    ScopedDateEnvironment environment("UTC", "en_US.UTF-8");
    // The pattern getters leave the shared formatter with the styles they asked for.
    EXPECT_EQ(Narrow(NSDateFormatterQLBDate::LocaleAwareDateString(kTimeFormatStyleShort)), "M/d/yy");
    NSDateFormatterQLBDate& formatter = NSDateFormatterQLBDate::LocaleAwareFormatter();
    EXPECT_EQ(formatter.QLBDateStyle(), kTimeFormatStyleShort);
    EXPECT_EQ(formatter.QLBTimeStyle(), kTimeFormatStyleNone);
    // The locale puts a narrow no-break space before the AM/PM marker.
    EXPECT_EQ(NSDateFormatterQLBDate::LocaleAwareTimeString(kTimeFormatStyleShort), L"h:mm\u202Fa");
    EXPECT_EQ(formatter.QLBDateStyle(), kTimeFormatStyleNone);
}

TEST(DateFormatter, ComponentsCarryNeitherMillisecondsNorWeekday)
{
    ScopedDateEnvironment environment("UTC", "en_US.UTF-8");
    QLBDateComponents components;
    components.year = 2020;
    components.month = 2;
    components.day = 29;
    components.hour = 13;
    components.minute = 14;
    components.second = 15;
    components.millisecond = 500;
    components.weekday = 3;
    icu::Calendar& calendar = NSDateFormatterQLBDate::LocaleAwareFormatter().GetCalendar();
    NSDateComponentsQLBDate::SetCalendarFromQLBDateComponents(calendar, components);
    UErrorCode status = U_ZERO_ERROR;
    const double seconds = calendar.getTime(status) / 1000.0;
    ASSERT_TRUE(U_SUCCESS(status));
    EXPECT_EQ(seconds, std::floor(seconds));
    EXPECT_EQ(static_cast<long long>(seconds), 1582982055LL);
    const QLBDateComponents back = NSDateComponentsQLBDate::QLBDateComponentsFromCalendar(calendar);
    EXPECT_EQ(back.weekday, 7);  // a Saturday, not the 3 that was given
    EXPECT_EQ(back.millisecond, 0.0);
}

TEST(DateFormatter, StyleSearchKeepsTheLastReadingAndLeavesFullStyles)
{
    ScopedDateEnvironment environment("UTC", "en_US.UTF-8");
    NSDateFormatterQLBDate& formatter = NSDateFormatterQLBDate::LocaleAwareFormatter();
    EXPECT_FALSE(formatter.IterativeDateFromString(L"not a date").has_value());
    EXPECT_EQ(formatter.QLBDateStyle(), kTimeFormatStyleFull);
    EXPECT_EQ(formatter.QLBTimeStyle(), kTimeFormatStyleFull);
    // A short date and a time: only the combinations with a time read all of it.
    const std::optional<double> date = formatter.IterativeDateFromString(L"3/5/24, 2:05 PM");
    ASSERT_TRUE(date.has_value());
    EXPECT_EQ(*date, 1709647500.0);
}

// Each thread has its own formatter, so the log thread's clock text and the main thread's texts
// never change each other's pattern in the middle of a use.
TEST(DateFormatter, ThreadsFormatWithTheirOwnFormatters)
{
    ScopedDateEnvironment environment("UTC", "en_US.UTF-8");
    s_now = 1709647500;  // 2024-03-05 14:05 UTC
    GraphoniTest::WallClockScope clock(&FixedClock);
    const NSDateFormatterQLBDate* mainFormatter = &NSDateFormatterQLBDate::LocaleAwareFormatter();
    std::atomic<int> wrong{0};
    std::atomic<bool> sameFormatter{false};
    auto run = [&](bool withDate, bool onMainThread) {
        if (!onMainThread && &NSDateFormatterQLBDate::LocaleAwareFormatter() == mainFormatter)
            sameFormatter = true;
        for (int i = 0; i < 400; ++i)
        {
            const std::string text = Narrow(withDate ? GTimeUtils::OSGetCurrentStdDateTimeText()
                                                     : GTimeUtils::OSGetCurrentStdTimeText());
            if (text != (withDate ? "3/5/24 14:05" : "14:05"))
                ++wrong;
            const QLBDateComponents c = QLBDate(1709647500.0).OSLocaleGetComponents();
            if (c.hour != 14 || c.minute != 5)
                ++wrong;
        }
    };
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i)
        threads.emplace_back(run, i % 2 == 0, false);
    run(false, true);
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(wrong.load(), 0);
    EXPECT_FALSE(sameFormatter.load());
}
}  // namespace InDateFormatterTest
