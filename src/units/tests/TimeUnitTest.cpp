#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include <locale>
#include <memory>

#include "CommaLocale.h"
#include "BasePreferences.h"
#include "text/GTextUtils.h"
#include "units/GTimeUtils.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InTimeUnitTest
{
namespace
{
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();
const ETimeUnit kBadUnits[] = {static_cast<ETimeUnit>(-1), static_cast<ETimeUnit>(4), static_cast<ETimeUnit>(99)};

using GUTF8Text::Narrow;

// Numbers are written in the installed preferences' number locale.
class TimeUnits : public ::testing::Test
{
protected:

    GraphoniTest::BasePreferencesScope m_prefs;
};
}  // namespace

TEST_F(TimeUnits, NamesFollowTheFlagsAndTheAbbreviationWinsOverPlural)
{
    struct Case
    {
        ETimeUnit unit;
        bool abbreviated, plural;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {kTimeUnitMinutes, true, false, L"min"},          {kTimeUnitMinutes, true, true, L"min"},
        {kTimeUnitMinutes, false, true, L"minutes"},      {kTimeUnitMinutes, false, false, L"minute"},
        {kTimeUnitMilliseconds, false, true, L"milliseconds"}, {kTimeUnitMilliseconds, true, true, L"ms"},
        {kTimeUnitSeconds, false, false, L"second"},      {kTimeUnitSeconds, true, false, L"s"},
        {kTimeUnitHours, false, true, L"hours"},          {kTimeUnitHours, true, true, L"h"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GTimeUtils::GetStringFromTimeUnit(c.unit, c.abbreviated, c.plural), cppstring(c.expected))
            << c.unit << c.abbreviated << c.plural;
    for (ETimeUnit bad : kBadUnits)
        EXPECT_EQ(GTimeUtils::GetStringFromTimeUnit(bad, false, true), cppstring()) << bad;
}

TEST_F(TimeUnits, UnitListsRunFromTheSmallestUnitUpToHours)
{
    using List = std::vector<cppstring>;
    EXPECT_EQ(GTimeUtils::GetTimeUnitStrings(false, true, kTimeUnitSeconds), (List{L"seconds", L"minutes", L"hours"}));
    EXPECT_EQ(GTimeUtils::GetTimeUnitStrings(false, true, kTimeUnitMilliseconds),
              (List{L"milliseconds", L"seconds", L"minutes", L"hours"}));
    EXPECT_EQ(GTimeUtils::GetTimeUnitStrings(true, false, static_cast<ETimeUnit>(-5)), (List{L"ms", L"s", L"min", L"h"}));
    EXPECT_EQ(GTimeUtils::GetTimeUnitStrings(false, false, kTimeUnitHours), (List{L"hour"}));
    EXPECT_TRUE(GTimeUtils::GetTimeUnitStrings(false, true, static_cast<ETimeUnit>(4)).empty());
}

TEST_F(TimeUnits, OnlyTheExactAbbreviationIsRecognisedAndAnythingElseMeansSeconds)
{
    struct Case
    {
        const wchar_t* text;
        ETimeUnit expected;
    };
    const Case cases[] = {
        {L"ms", kTimeUnitMilliseconds}, {L"s", kTimeUnitSeconds}, {L"min", kTimeUnitMinutes}, {L"h", kTimeUnitHours},
        {L"", kTimeUnitSeconds},        {L"hours", kTimeUnitSeconds}, {L"hour", kTimeUnitSeconds},
        {L"h ", kTimeUnitSeconds},      {L" h", kTimeUnitSeconds},    {L"H", kTimeUnitSeconds},
        {L"MIN", kTimeUnitSeconds},     {L"minutes", kTimeUnitSeconds},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(GTimeUtils::GetTimeUnitFromString(c.text, false), c.expected) << Narrow(c.text);
        EXPECT_EQ(GTimeUtils::GetTimeUnitFromString(c.text, true), c.expected) << Narrow(c.text);
    }
}

TEST_F(TimeUnits, TimeColumnHeaderCarriesTheUnitsAbbreviation)
{
    const SColumnHeader header = GTimeUtils::GetTimeColumnHeader(kTimeUnitMinutes);
    EXPECT_EQ(header.name, cppstring(L"Time"));
    EXPECT_EQ(header.shortName, cppstring(L"t"));
    EXPECT_EQ(header.units, cppstring(L"min"));
    EXPECT_EQ(GTimeUtils::GetTimeColumnHeader(kTimeUnitMilliseconds).units, cppstring(L"ms"));
    for (ETimeUnit bad : kBadUnits)
    {
        const SColumnHeader odd = GTimeUtils::GetTimeColumnHeader(bad);
        EXPECT_EQ(odd.name, cppstring(L"Time"));
        EXPECT_EQ(odd.units, cppstring());
    }
}

TEST_F(TimeUnits, TimesConvertBothWaysInEveryUnit)
{
    struct Case
    {
        double value;  // in the unit
        ETimeUnit unit;
        double seconds;
    };
    const Case cases[] = {
        {1.5, kTimeUnitMinutes, 90.0},   {250.0, kTimeUnitMilliseconds, 0.25}, {7.0, kTimeUnitSeconds, 7.0},
        {2.0, kTimeUnitHours, 7200.0},   {-3.0, kTimeUnitMinutes, -180.0},     {1.0, kTimeUnitMilliseconds, 0.001},
        {0.0, kTimeUnitHours, 0.0},
    };
    for (const Case& c : cases)
    {
        // Milliseconds divide and multiply by 1000 exactly, never by 0.001.
        EXPECT_EQ(GTimeUtils::ConvertTimeToSeconds(c.value, c.unit), c.seconds) << c.value << " " << c.unit;
        EXPECT_EQ(GTimeUtils::ConvertSecondsToTime(c.seconds, c.unit), c.value) << c.seconds << " " << c.unit;
    }
    for (ETimeUnit bad : kBadUnits)
    {
        EXPECT_EQ(GTimeUtils::ConvertTimeToSeconds(12.5, bad), 12.5);
        EXPECT_EQ(GTimeUtils::ConvertSecondsToTime(12.5, bad), 12.5);
        EXPECT_EQ(GTimeUtils::ConvertRateInSecondsToTime(12.5, bad), 12.5);
    }
}

TEST_F(TimeUnits, InvalidTimesPassThroughUnchanged)
{
    for (int u = kTimeUnitMilliseconds; u <= kTimeUnitHours; ++u)
    {
        const auto unit = static_cast<ETimeUnit>(u);
        EXPECT_TRUE(std::isnan(GTimeUtils::ConvertTimeToSeconds(kNaN, unit)));
        EXPECT_TRUE(std::isnan(GTimeUtils::ConvertSecondsToTime(kNaN, unit)));
        EXPECT_EQ(GTimeUtils::ConvertTimeToSeconds(kInf, unit), kInf);
        EXPECT_EQ(GTimeUtils::ConvertSecondsToTime(-kInf, unit), -kInf);
    }
}

TEST_F(TimeUnits, RatesPerSecondBecomeRatesPerUnit)
{
    EXPECT_EQ(GTimeUtils::ConvertRateInSecondsToTime(2.0, kTimeUnitMinutes), 120.0);
    EXPECT_EQ(GTimeUtils::ConvertRateInSecondsToTime(2.0, kTimeUnitMilliseconds), 0.002);
    EXPECT_EQ(GTimeUtils::ConvertRateInSecondsToTime(2.0, kTimeUnitSeconds), 2.0);
    EXPECT_EQ(GTimeUtils::ConvertRateInSecondsToTime(0.5, kTimeUnitHours), 1800.0);
    // No validity test here: the arithmetic runs on NaN and infinity as well.
    EXPECT_TRUE(std::isnan(GTimeUtils::ConvertRateInSecondsToTime(kNaN, kTimeUnitHours)));
    EXPECT_EQ(GTimeUtils::ConvertRateInSecondsToTime(-kInf, kTimeUnitMinutes), -kInf);
}

TEST_F(TimeUnits, TimeInUnitsTextIsTheNumberABlankAndTheName)
{
    struct Case
    {
        double seconds;
        ETimeUnit unit;
        bool abbreviated, plural;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {7200.0, kTimeUnitHours, false, true, L"2 hours"},
        {7200.0, kTimeUnitHours, false, false, L"2 hour"},  // the plural flag is not derived from the number
        {90.0, kTimeUnitMinutes, true, false, L"1.5 min"},
        {0.25, kTimeUnitMilliseconds, false, true, L"250 milliseconds"},
        {1.0 / 3.0, kTimeUnitSeconds, true, true, L"0.333333333333 s"},  // twelve significant digits
        {kNaN, kTimeUnitSeconds, false, true, L"NaN seconds"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Narrow(GTimeUtils::GetStringForTimeInUnitsFromSeconds(c.seconds, c.unit, c.abbreviated, c.plural)),
                  Narrow(c.expected));
}

TEST_F(TimeUnits, TimeInUnitsTextUsesThePreferencesDecimalMark)
{
    m_prefs.SetLocale(GraphoniTest::CommaLocale());
    EXPECT_EQ(Narrow(GTimeUtils::GetStringForTimeInUnitsFromSeconds(90.0, kTimeUnitMinutes, true, false)), "1,5 min");
}
}  // namespace InTimeUnitTest
