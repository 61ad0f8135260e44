#include <gtest/gtest.h>

#include <limits>

#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"
#include "units/GTimeUtils.h"
#include "BasePreferences.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InElapsedTimeTest
{
namespace
{
using GUTF8Text::Narrow;

cppstring Key(const wchar_t* key) { return QLBResourceStrings::StringValueForKey(key); }
}  // namespace

TEST(ElapsedTime, SpansAreTruncatedAndShowOnlyTheirLargerParts)
{
    struct Case
    {
        double seconds;
        const char* allParts;   // milliseconds, seconds and minutes shown
        const char* noMinutes;  // minutes flag clear
        const char* noSeconds;  // minutes shown, seconds flag clear
    };
    const Case cases[] = {
        {0, "00.000", "", ""},
        {0.0009, "00.000", "", ""},
        {45, "45.000", "", ""},
        {59.95, "59.950", "", ""},
        {59.9999, "59.999", "", ""},
        {62.345, "01:02.345", "", "01:"},
        {3599.9996, "59:59.999", "", "59:"},
        {3600, "01:00:00.000", "01:", "01:00:"},
        {7322.25, "02:02:02.250", "02:", "02:02:"},
        {86400, "1:00:00:00.000", "1:00:", "1:00:00:"},
        {90061.5, "1:01:01:01.500", "1:01:", "1:01:01:"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(Narrow(GTimeUtils::ConvertAbsoluteSecondsToTimeFormat(c.seconds, false, true, true, true)), c.allParts);
        for (bool milliseconds : {false, true})
            for (bool showSeconds : {false, true})
                EXPECT_EQ(Narrow(GTimeUtils::ConvertAbsoluteSecondsToTimeFormat(c.seconds, false, milliseconds,
                                                                                 showSeconds, false)),
                          c.noMinutes);
        EXPECT_EQ(Narrow(GTimeUtils::ConvertAbsoluteSecondsToTimeFormat(c.seconds, false, true, false, true)),
                  c.noSeconds);
    }
}

TEST(ElapsedTime, AbbreviationsFollowEachPart)
{
    const cppstring days = Key(L"IDSX_DAYS_ABBREVIATION"), hours = Key(L"IDSX_HOURS_ABBREVIATION"),
                    minutes = Key(L"IDSX_MINUTES_ABBREVIATION_SHORT"), seconds = Key(L"IDSX_SECONDS_ABBREVIATION");
    EXPECT_EQ(GTimeUtils::ConvertAbsoluteSecondsToTimeFormat(90061.5, true, true, true, true),
              L"1" + days + L":01" + hours + L":01" + minutes + L":01.500" + seconds);
    EXPECT_EQ(GTimeUtils::ConvertAbsoluteSecondsToTimeFormat(62.345, true, false, true, true),
              L"01" + minutes + L":02" + seconds);
}

TEST(ElapsedTime, ValuesThatAreNoSpanReadAsZero)
{
    // Truncating these to an unsigned count would give absurd day counts.
    for (double bad : {-5.0, -1e300, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()})
        EXPECT_EQ(Narrow(GTimeUtils::ConvertAbsoluteSecondsToTimeFormat(bad, false, true, true, true)), "00.000");
}

TEST(ElapsedTime, PlainSecondsIgnoreTheFormatIndex)
{
    GraphoniTest::BasePreferencesScope prefs;  // numbers are written in the preferences' number locale
    for (int index : {0, 1, 7})
        EXPECT_EQ(Narrow(GTimeUtils::SecondsToTimeCPPString(12.3456, static_cast<ETimeFormatIndex>(index), 2)), "12.35");
}
}  // namespace InElapsedTimeTest
