#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <string>
#include <vector>

#include "Hooks.h"
#include "core/GUtils.h"
#include "data/GColumn.h"
#include "text/GTextUtils.h"
#include "data/GAbsoluteTimeHelper.h"
#include "units/tests/DateTestEnvironment.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InAxisTickTest
{
namespace
{
using GUTF8Text::Narrow;

using GraphoniTest::TraceCapture;

// Local midnight of a day without a daylight-saving change.
std::int64_t LocalMidnight()
{
    std::tm parts{};
    parts.tm_year = 2017 - 1900;
    parts.tm_mon = 4;
    parts.tm_mday = 17;
    parts.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&parts));
}

// Every test starts from the table it sets and leaves the shipped one behind.
class AxisTicks : public ::testing::Test
{
protected:
    void TearDown() override { GAbsoluteTimeHelper::ReplaceIntervalTable({}); }
};

struct Ticks
{
    bool made = false;
    std::vector<double> values;
    std::vector<cppstring> labels;
    cppstring range;
    std::uint32_t minorCount = 0;
};

Ticks Generate(ETimeUnit unit, std::int64_t start, double low, double high)
{
    Ticks t;
    t.made = GAbsoluteTimeHelper::GenerateTickMarksAndLabelsForTimes(unit, start, low, high, &t.values, &t.labels,
                                                                     &t.range, &t.minorCount);
    return t;
}

const wchar_t* const kFiveMinutes =
    L"span='minute' spanx='1' maj='minute' majx='5' minorcount='4' align='fiveminutes' fmt='time24_s' "
    L"fmtx='time24_s'";
}  // namespace

TEST_F(AxisTicks, EntryTextsParseByTheGrammar)
{
    struct Case
    {
        const wchar_t* text;
        bool parsed;
        double span;
        ETimeComponentID majorUnit;
        double majorStep;
        std::int32_t minorCount;
        ETimeAlignmentType alignment;
        const wchar_t* tickFormat;
        const wchar_t* rangeFormat;
    };
    const Case cases[] = {
        {L"span='day' spanx='2' maj='hour' majx='6' minorcount='5' align='quarterhour' fmt='time24_s' fmtx='date_l'",
         true, 172800.0, kTimeComponentHour, 6.0, 5, kAlignQuarterHour, L"time24_s", L"date_l"},
        // Missing keys take their defaults: no span word leaves one second, whatever spanx says.
        {L"spanx='5'", true, 1.0, kTimeComponentYear, 1.0, 1, kAlignMinute, L"date_f", L"date_f"},
        {L"", true, 1.0, kTimeComponentYear, 1.0, 1, kAlignMinute, L"date_f", L"date_f"},
        // Unknown words fall back to hours; tabs and blanks between assignments are passed over.
        {L"\t maj='fortnight'\talign='decade'  span='eon'", true, 1.0, kTimeComponentHour, 1.0, 1, kAlignHour,
         L"date_f", L"date_f"},
        {L"maj='ms' majx='0.5' span='week' align='fraction1000000'", true, 604800.0, kTimeComponentMillisecond, 0.5,
         1, kAlignFraction1000000, L"date_f", L"date_f"},
        // A blank before "=" belongs to the key, which is then not recognised.
        {L"maj ='day' majx='3'", true, 1.0, kTimeComponentYear, 3.0, 1, kAlignMinute, L"date_f", L"date_f"},
        // Characters between "=" and the opening quote are ignored; a later assignment wins.
        {L"maj=x 'day' maj='month'", true, 1.0, kTimeComponentMonth, 1.0, 1, kAlignMinute, L"date_f", L"date_f"},
        // An escaped quote stays in the value with its backslash.
        {L"fmt='day_l \\'at\\' time24_s' fmtx=''", true, 1.0, kTimeComponentYear, 1.0, 1, kAlignMinute,
         L"day_l \\'at\\' time24_s", L""},
        // Broken texts keep the values from before parsing.
        {L"span='day' fmt='time24_s", false, 1.0, kTimeComponentHour, 1.0, 0, kAlignHour, L"", L""},
        {L"='day'", false, 1.0, kTimeComponentHour, 1.0, 0, kAlignHour, L"", L""},
        {L"'span'='day'", false, 1.0, kTimeComponentHour, 1.0, 0, kAlignHour, L"", L""},
        {L"span='day' maj", false, 1.0, kTimeComponentHour, 1.0, 0, kAlignHour, L"", L""},
        {L"span=", false, 1.0, kTimeComponentHour, 1.0, 0, kAlignHour, L"", L""},
        {L"IDSX_ILT_ENTRY99", false, 1.0, kTimeComponentHour, 1.0, 0, kAlignHour, L"", L""},
    };
    for (const Case& c : cases)
    {
        // The constructor parses; a text that breaks the grammar leaves the values before parsing.
        StIntervalLookupTableEntry fresh(c.text);
        EXPECT_EQ(StIntervalLookupTableEntry(L"").ParseEntryString(c.text), c.parsed) << Narrow(c.text);
        EXPECT_EQ(fresh.span, c.span) << Narrow(c.text);
        EXPECT_EQ(fresh.majorUnit, c.majorUnit) << Narrow(c.text);
        EXPECT_EQ(fresh.majorStep, c.majorStep) << Narrow(c.text);
        EXPECT_EQ(fresh.minorCount, c.minorCount) << Narrow(c.text);
        EXPECT_EQ(fresh.alignment, c.alignment) << Narrow(c.text);
        EXPECT_EQ(fresh.tickFormat, cppstring(c.tickFormat)) << Narrow(c.text);
        EXPECT_EQ(fresh.rangeFormat, cppstring(c.rangeFormat)) << Narrow(c.text);
    }
}

TEST_F(AxisTicks, TheFirstEntryBelowTheSpanIsChosen)
{
    GAbsoluteTimeHelper::ReplaceIntervalTable({L"span='day' fmt='D'", L"span='hour' fmt='H'", L"span='minute' fmt='M'"});
    struct Case
    {
        double span;
        const wchar_t* chosen;  // null: none
        const char* trace;
    };
    const Case cases[] = {
        {2.0 * 86400, L"D", nullptr},
        {7200.0, L"H", nullptr},
        {3600.0, L"M", nullptr},  // strictly below: an hour's span does not take the hour entry
        {61.0, L"M", nullptr},
        {30.0, nullptr, nullptr},
        {0.0, L"M", "got 0 span. Substituting 3600 seconds."},
        {-7200.0, L"H", "got negative span. Substituting absolute value."},
        {std::nan(""), nullptr, nullptr},
    };
    for (const Case& c : cases)
    {
        TraceCapture traces;
        const StIntervalLookupTableEntry* entry = GAbsoluteTimeHelper::DetermineIntervalsBasedOnSpan(c.span);
        if (c.chosen)
        {
            ASSERT_NE(entry, nullptr) << c.span;
            EXPECT_EQ(entry->tickFormat, cppstring(c.chosen)) << c.span;
        }
        else
        {
            EXPECT_EQ(entry, nullptr) << c.span;
        }
        if (c.trace)
        {
            EXPECT_TRUE(traces.Contains(std::string("*** DetermineIntervalsBasedOnSpan ") + c.trace)) << c.span;
        }
    }
}

TEST_F(AxisTicks, EntriesThatDoNotStepForwardAreRefusedAtLoad)
{
    TraceCapture traces;
    GAbsoluteTimeHelper::ReplaceIntervalTable({
        L"span='year' maj='day' majx='0' fmt='zero'",
        L"span='year' maj='hour' majx='-2' fmt='negative'",
        L"span='year' maj='minute' majx='many' fmt='unreadable'",
        L"span='year' maj='month' majx='0.5' fmt='half a month'",
        L"span='year' maj='year' majx='0.9' fmt='most of a year'",
        L"span='minute' maj='month' majx='1' fmt='good'",
    });
    const StIntervalLookupTableEntry* entry = GAbsoluteTimeHelper::DetermineIntervalsBasedOnSpan(10 * 31557600.0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->tickFormat, cppstring(L"good"));
    EXPECT_TRUE(traces.Contains("its major step does not move forward"));
}

TEST_F(AxisTicks, TicksRunFromTwoStepsBeforeTheFirstBoundaryToTheFirstBeyondTheEnd)
{
    GAbsoluteTimeHelper::ReplaceIntervalTable({kFiveMinutes});
    const std::int64_t midnight = LocalMidnight();
    const Ticks t = Generate(kTimeUnitSeconds, midnight, 10 * 3600 + 7 * 60, 10 * 3600 + 52 * 60);
    ASSERT_TRUE(t.made);
    ASSERT_EQ(t.values.size(), 12u);
    ASSERT_EQ(t.labels.size(), 12u);
    for (std::size_t i = 0; i < 12; ++i)
    {
        EXPECT_EQ(t.values[i], 10 * 3600.0 + 300.0 * static_cast<double>(i)) << i;
        char expected[8];
        std::snprintf(expected, sizeof expected, "10:%02zu", 5 * i);
        EXPECT_EQ(Narrow(t.labels[i]), expected) << i;
    }
    EXPECT_EQ(Narrow(t.range), "10:07");
    EXPECT_EQ(t.minorCount, 4u);
}

TEST_F(AxisTicks, ARangeOverMidnightIsLabelledWithBothEnds)
{
    GAbsoluteTimeHelper::ReplaceIntervalTable({L"span='hour' maj='minute' majx='30' align='halfhour' fmt='time24_s' "
                                               L"fmtx='time24_s'"});
    const Ticks t = Generate(kTimeUnitSeconds, LocalMidnight(), 23 * 3600.0, 25 * 3600.0);
    ASSERT_TRUE(t.made);
    EXPECT_EQ(Narrow(t.range), "23:00 - 01:00");
    EXPECT_EQ(Narrow(t.labels.front()), "22:00");
    EXPECT_EQ(Narrow(t.labels.back()), "01:30");
}

TEST_F(AxisTicks, ValuesAreInTheColumnsUnitAndCountFromItsStartTime)
{
    GAbsoluteTimeHelper::ReplaceIntervalTable({kFiveMinutes});
    GColumn column(nullptr);
    column.SetCollectionTimeUnit(kTimeUnitMinutes);
    column.SetStartTime(LocalMidnight() + 10 * 3600);  // values count from 10:00
    std::vector<double> values;
    std::vector<cppstring> labels;
    cppstring range;
    std::uint32_t minorCount = 0;
    ASSERT_TRUE(GAbsoluteTimeHelper::GenerateTickMarksAndLabels(column.GetID(), 7.0, 52.0, &values, &labels, &range,
                                                                &minorCount));
    ASSERT_EQ(values.size(), 12u);
    EXPECT_EQ(values.front(), 0.0);
    EXPECT_EQ(values.back(), 55.0);
    EXPECT_EQ(Narrow(labels.back()), "10:55");
    EXPECT_EQ(Narrow(range), "10:07");
}

TEST_F(AxisTicks, RefusalsLeaveTheCallersListsAlone)
{
    GAbsoluteTimeHelper::ReplaceIntervalTable({kFiveMinutes});
    GColumn column(nullptr);
    column.SetCollectionTimeUnit(kTimeUnitSeconds);
    GStdObject notAColumn(kColumnType, nullptr);

    std::vector<double> values{1.0, 2.0};
    std::vector<cppstring> labels{L"a"};
    cppstring range = L"r";
    std::uint32_t minorCount = 9;
    auto unchanged = [&] {
        EXPECT_EQ(values, (std::vector<double>{1.0, 2.0}));
        EXPECT_EQ(labels, (std::vector<cppstring>{L"a"}));
        EXPECT_EQ(range, cppstring(L"r"));
        EXPECT_EQ(minorCount, 9u);
    };
    const StdIDT id = column.GetID();
    EXPECT_FALSE(GAbsoluteTimeHelper::GenerateTickMarksAndLabels(id, 600, 600, &values, &labels, &range, &minorCount));
    unchanged();
    EXPECT_FALSE(GAbsoluteTimeHelper::GenerateTickMarksAndLabels(notAColumn.GetID(), 0, 600, &values, &labels, &range,
                                                                 &minorCount));
    unchanged();
    EXPECT_FALSE(GAbsoluteTimeHelper::GenerateTickMarksAndLabels(id + 100000, 0, 600, &values, &labels, &range,
                                                                 &minorCount));
    unchanged();
    EXPECT_FALSE(GAbsoluteTimeHelper::GenerateTickMarksAndLabels(id, 0, 600, nullptr, &labels, &range, &minorCount));
    EXPECT_FALSE(GAbsoluteTimeHelper::GenerateTickMarksAndLabels(id, 0, 600, &values, nullptr, &range, &minorCount));
    EXPECT_FALSE(GAbsoluteTimeHelper::GenerateTickMarksAndLabels(id, 0, 600, &values, &labels, nullptr, &minorCount));
    EXPECT_FALSE(GAbsoluteTimeHelper::GenerateTickMarksAndLabels(id, 0, 600, &values, &labels, &range, nullptr));
    unchanged();
    // A span no entry fits: numeric ticks instead.
    EXPECT_FALSE(GAbsoluteTimeHelper::GenerateTickMarksAndLabels(id, 0, 30, &values, &labels, &range, &minorCount));
    unchanged();
}

TEST_F(AxisTicks, TheTickCountIsCapped)
{
    // One millisecond steps across a whole day would be 86 million ticks.
    GAbsoluteTimeHelper::ReplaceIntervalTable({L"span='second' maj='ms' majx='1' align='fraction1000' fmt='sec'"});
    TraceCapture traces;
    const Ticks t = Generate(kTimeUnitSeconds, LocalMidnight(), 0.0, 86400.0);
    EXPECT_FALSE(t.made);
    EXPECT_TRUE(t.values.empty());
    EXPECT_TRUE(traces.Contains("ticks; using numeric ticks."));
    // An axis whose end is no number never reaches it either.
    GAbsoluteTimeHelper::ReplaceIntervalTable({kFiveMinutes});
    EXPECT_FALSE(Generate(kTimeUnitSeconds, LocalMidnight(), std::nan(""), 600.0).made);
}

// The shipped table gives every axis from a few milliseconds to decades a handful of ticks that
// cover it, in order.
void ExpectShippedTableCovers(std::int64_t start)
{
    GAbsoluteTimeHelper::ReplaceIntervalTable({});
    for (double span = 0.005; span < 60 * 31557600.0; span *= 1.37)
    {
        for (double offset : {0.0, 12345.678, 1.0e7 + 0.321})
        {
            const Ticks t = Generate(kTimeUnitSeconds, start, offset, offset + span);
            ASSERT_TRUE(t.made) << span;
            EXPECT_GE(t.values.size(), 5u) << span;  // two before, at least one inside, one beyond
            EXPECT_LE(t.values.size(), 17u) << span;
            EXPECT_LE(t.values[0], offset) << span;  // the start is covered
            EXPECT_GT(t.values.back(), offset + span) << span;
            for (std::size_t i = 1; i < t.values.size(); ++i)
                EXPECT_GT(t.values[i], t.values[i - 1]) << span;
            for (const cppstring& label : t.labels)
                EXPECT_FALSE(label.empty()) << span;
            EXPECT_FALSE(t.range.empty()) << span;
        }
    }
    // Below a few milliseconds no entry fits and the axis keeps numeric ticks.
    EXPECT_FALSE(Generate(kTimeUnitSeconds, start, 0.0, 0.003).made);
}

TEST_F(AxisTicks, TheShippedTableCoversSpansFromMillisecondsToDecades)
{
    ExpectShippedTableCovers(LocalMidnight());
}

TEST_F(AxisTicks, TheShippedTableCoversAxesAcrossADaylightSavingChange)
{
    ScopedDateEnvironment zone("America/Chicago");
    std::tm parts{};
    parts.tm_year = 2017 - 1900;
    parts.tm_mon = 2;
    parts.tm_mday = 11;  // clocks went forward early on 12 March 2017
    parts.tm_hour = 20;
    parts.tm_isdst = -1;
    ExpectShippedTableCovers(static_cast<std::int64_t>(std::mktime(&parts)));
}
}  // namespace InAxisTickTest
