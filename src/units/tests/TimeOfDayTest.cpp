#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cwctype>
#include <sstream>
#include <string>
#include <vector>

#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"
#include "units/GTimeUtils.h"
#include "units/tests/DateTestEnvironment.h"
#include "BasePreferences.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InTimeOfDayTest
{
namespace
{
const char* const kZone = "America/New_York";

using GUTF8Text::Narrow;
cppstring Key(const wchar_t* key) { return QLBResourceStrings::StringValueForKey(key); }

// Template pieces from the string files, so the tests follow the marker texts.
struct Markers
{
    cppstring year = Key(L"IDSX_TIME_OF_DAY_FORMAT_YEAR_SUB"), month = Key(L"IDSX_TIME_OF_DAY_FORMAT_MONTH_SUB"),
              monthAbbr = Key(L"IDSX_TIME_OF_DAY_FORMAT_MONTH_ABBR_SUB"), day = Key(L"IDSX_TIME_OF_DAY_FORMAT_DAY_SUB"),
              hour = Key(L"IDSX_TIME_OF_DAY_FORMAT_HOUR_SUB"), minute = Key(L"IDSX_TIME_OF_DAY_FORMAT_MINUTE_SUB"),
              second = Key(L"IDSX_TIME_OF_DAY_FORMAT_SECOND_SUB");
    cppstring DateFirst() const { return month + L"/" + day + L"/" + year + L" " + hour + L":" + minute + L":" + second; }
    cppstring TimeFirst() const { return hour + L":" + minute + L":" + second + L" " + month + L"/" + day + L"/" + year; }
};

std::vector<std::int64_t> Epochs(const std::vector<LocalDateTime>& times) { return LocalEpochs(kZone, times); }

// The seconds from the reference; a text that does not read fails the calling test.
std::int64_t Parse(const cppstring& text, const cppstring& format, std::int64_t reference)
{
    GTimeUtils::ETimeOfDayParse result = GTimeUtils::kTimeOfDayNotATime;
    const cppstring seconds = GTimeUtils::ParseTimeOfDayText(text, format, reference, &result);
    EXPECT_EQ(result, GTimeUtils::kTimeOfDayParsed) << Narrow(text) << " / " << Narrow(format);
    EXPECT_FALSE(seconds.empty());
    return GTextUtils::CPPStringToLong(seconds);
}

// Why a text does not read; the result text must then be empty.
GTimeUtils::ETimeOfDayParse Refusal(const cppstring& text, const cppstring& format, std::int64_t reference)
{
    GTimeUtils::ETimeOfDayParse result = GTimeUtils::kTimeOfDayParsed;
    EXPECT_EQ(Narrow(GTimeUtils::ParseTimeOfDayText(text, format, reference, &result)), "") << Narrow(text);
    return result;
}
}  // namespace

class TimeOfDay : public ::testing::Test
{
protected:
    GraphoniTest::BasePreferencesScope m_prefs;  // case conversion follows the preferences' locale
    ScopedDateEnvironment m_zone{kZone};
    Markers m;
};

TEST_F(TimeOfDay, FormatsWithAndWithoutTheDate)
{
    const std::int64_t reference = Epochs({{2007, 3, 5, 4, 6, 8}})[0];
    EXPECT_EQ(Narrow(GTimeUtils::ConvertToTimeOfDayFormat(0, m.DateFirst(), reference, true)), "03/05/07 04:06:08");
    EXPECT_EQ(Narrow(GTimeUtils::ConvertToTimeOfDayFormat(0, m.DateFirst(), reference, false)), "04:06:08");
    // Seconds count from the reference; a negative sum shows the reference itself.
    EXPECT_EQ(Narrow(GTimeUtils::ConvertToTimeOfDayFormat(3600 * 24 + 61, m.DateFirst(), reference, true)),
              "03/06/07 04:07:09");
    EXPECT_EQ(Narrow(GTimeUtils::ConvertToTimeOfDayFormat(-reference - 10, m.DateFirst(), reference, true)),
              "03/05/07 04:06:08");
    const cppstring withName = m.day + L"-" + m.monthAbbr + L"-" + m.year;
    EXPECT_EQ(GTimeUtils::ConvertToTimeOfDayFormat(0, withName, reference, true),
              L"05-" + Key(L"IDSX_SHORT_MONTH_NAME2") + L"-07");
}

TEST_F(TimeOfDay, ParsesFieldsAndKeepsTheReferenceForTheRest)
{
    const std::vector<std::int64_t> t = Epochs({{2007, 3, 5, 4, 6, 8},
                                                {2007, 12, 31, 23, 59, 59},
                                                {2007, 12, 5, 4, 6, 8},
                                                {2007, 3, 31, 4, 6, 8},
                                                {2007, 3, 6, 0, 0, 0},
                                                {2007, 3, 5, 4, 7, 15},
                                                {2006, 12, 5, 4, 6, 8}});
    const std::int64_t reference = t[0];
    struct Case
    {
        const char* text;
        std::int64_t expected;
    };
    // December 31 is in standard time and the reference in daylight time: the parsed date's own
    // offset applies.
    for (const Case& c : {Case{"12/31/07 23:59:59", t[1]}, Case{"12/31", t[2]}, Case{"03/05/07 24:00:00", t[4]},
                          Case{"03/05/07 04:06:75", t[5]}, Case{"00/05/07 04:06:08", t[6]}, Case{"", reference}})
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Parse(GTextUtils::ConvertUTF8StringToUTF16WideString(c.text), m.DateFirst(), reference),
                  c.expected - reference);
    }
    // With "/" first in the delimiter list, a time-first template's first field runs up to the
    // first "/" and matches no marker: only the day and year are read.
    EXPECT_EQ(Parse(L"23:59:59 12/31/07", m.TimeFirst(), reference), t[3] - reference);
    EXPECT_EQ(Parse(L"", cppstring(), reference), 0);
    EXPECT_EQ(Refusal(L"anything", cppstring(), reference), GTimeUtils::kTimeOfDayNotATime);
}

TEST_F(TimeOfDay, TextsThatAreNoTimeOfDayAreRefusedWithoutAMessage)
{
    const std::int64_t reference = Epochs({{2007, 3, 5, 4, 6, 8}})[0];
    const cppstring timeOnly = m.hour + L":" + m.minute + L":" + m.second;
    struct Case
    {
        const char* text;
        cppstring format;
    } const cases[] = {
        {"hello", m.DateFirst()},
        {"hello", timeOnly},
        {"hello", m.hour},
        {"04:06:08 and more", timeOnly},
        {"4x:06:08", timeOnly},
        {"+4:06:08", timeOnly},
        {"100:06:08", timeOnly},
        // Near 2^31 a field used to overflow the broken-down time's arithmetic.
        {"2147483647", m.year},
        {"2147483648", m.year},
        {"2147483647/05/07 04:06:08", m.DateFirst()},
        {"03/4294967295/07 04:06:08", m.DateFirst()},
        {"03/05/99999999999999999999 04:06:08", m.DateFirst()},
        {"2007", m.year},
        {"Xyz", m.monthAbbr},
        {"Decx", m.monthAbbr},
    };
    // No message box may come up: the test main fails the test on any alert.
    for (const Case& c : cases)
        EXPECT_EQ(Refusal(GTextUtils::ConvertUTF8StringToUTF16WideString(c.text), c.format, reference),
                  GTimeUtils::kTimeOfDayNotATime)
            << c.text;
}

TEST_F(TimeOfDay, TwoDigitYearsAndMonthNames)
{
    const std::vector<std::int64_t> t = Epochs({{2007, 3, 5, 4, 6, 8},
                                                {2035, 3, 5, 4, 6, 8},
                                                {1970, 3, 5, 4, 6, 8},
                                                {1999, 3, 5, 4, 6, 8},
                                                {2007, 12, 5, 4, 6, 8}});
    const std::int64_t reference = t[0];
    const cppstring yearOnly = m.year;
    EXPECT_EQ(Parse(L"35", yearOnly, reference), t[1] - reference);
    EXPECT_EQ(Parse(L"70", yearOnly, reference), t[2] - reference);
    EXPECT_EQ(Parse(L"99", yearOnly, reference), t[3] - reference);

    // 36 to 69 are refused with their own reason, for the caller's message; the parser itself
    // shows none (the test main fails the test on any alert).
    for (const wchar_t* year : {L"36", L"50", L"69"})
        EXPECT_EQ(Refusal(year, yearOnly, reference), GTimeUtils::kTimeOfDayYearNotRead) << Narrow(year);
    EXPECT_EQ(Refusal(L"03/05/36 04:06:08", m.DateFirst(), reference), GTimeUtils::kTimeOfDayYearNotRead);
    EXPECT_FALSE(Key(L"IDSX_TIME_OF_DAY_INVALID_YEAR").empty());

    const cppstring december = Key(L"IDSX_SHORT_MONTH_NAME11");
    cppstring lower = december;
    for (wchar_t& c : lower)
        c = static_cast<wchar_t>(std::towlower(c));
    EXPECT_EQ(Parse(lower, m.monthAbbr, reference), t[4] - reference);
    EXPECT_EQ(Parse(GTextUtils::ConvertToUppercase(december), m.monthAbbr, reference), t[4] - reference);
    EXPECT_EQ(Refusal(L"Xyz", m.monthAbbr, reference), GTimeUtils::kTimeOfDayNotATime);
}
}  // namespace InTimeOfDayTest
