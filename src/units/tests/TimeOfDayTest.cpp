#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cwctype>
#include <sstream>
#include <string>
#include <vector>

#include "Hooks.h"
#include "core/GUtils.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"
#include "units/GTimeUtils.h"
#include "units/tests/DateTestEnvironment.h"
#include "TestSupport.h"

namespace
{
const char* const kZone = "America/New_York";

std::string Narrow(const cppstring& text) { return GTextUtils::ConvertUTF16WideStringToUTF8String(text); }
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

std::int64_t Parse(const cppstring& text, const cppstring& format, std::int64_t reference)
{
    return GTextUtils::CPPStringToLong(GTimeUtils::ParseTimeOfDayText(text, format, reference));
}

std::vector<cppstring> s_alerts;
int CountAlert(const GUtils::SAlertRequest& request)
{
    s_alerts.push_back(request.message + request.info);
    return 0;
}
}  // namespace

class TimeOfDay : public ::testing::Test
{
protected:
    GraphoniTest::BrainScope m_brain;  // case conversion follows the preferences' locale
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
    EXPECT_EQ(Parse(L"anything", cppstring(), reference), 0);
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

    s_alerts.clear();
    {
        GraphoniTest::AlertResponderScope counted(&CountAlert);
        EXPECT_EQ(Parse(L"36", yearOnly, reference), 0);
        EXPECT_EQ(Parse(L"69", yearOnly, reference), 0);
    }
    EXPECT_EQ(s_alerts.size(), 2u);

    const cppstring december = Key(L"IDSX_SHORT_MONTH_NAME11");
    cppstring lower = december;
    for (wchar_t& c : lower)
        c = static_cast<wchar_t>(std::towlower(c));
    EXPECT_EQ(Parse(lower, m.monthAbbr, reference), t[4] - reference);
    EXPECT_EQ(Parse(GTextUtils::ConvertToUppercase(december), m.monthAbbr, reference), t[4] - reference);
    EXPECT_EQ(Parse(L"Xyz", m.monthAbbr, reference), 0);
}
