#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "DiagnosticsHooks.h"
#include "OutsideTools.h"
#include "text/GTextUtils.h"
#include "units/GTimeUtils.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InBuildDateTest
{
namespace
{
using GUTF8Text::Narrow;
using GUTF8Text::Wide;

using TraceCapture = GraphoniTest::DiagnosticTraceCapture;

struct Parts
{
    std::array<int, 6> values{};  // year, month, day, hour, minute, second
    bool valid = false;
};

Parts Split(const cppstring& text)
{
    Parts p;
    auto& v = p.values;
    p.valid = GTimeUtils::ConvertBuildDateTime(text, v[0], v[1], v[2], v[3], v[4], v[5]);
    return p;
}
}  // namespace

TEST(BuildDate, BuildTextsAndHandheldStampsSplitIntoTheirParts)
{
    struct Case
    {
        const char* text;
        std::array<int, 6> expected;
        bool valid;
    };
    const Case cases[] = {
        {"Aug 31 2017 10:16:28", {2017, 8, 31, 10, 16, 28}, true},
        {"Aug  1 2017 09:05:07", {2017, 8, 1, 9, 5, 7}, true},
        {"  Dec 24 2019 23:59:59", {2019, 12, 24, 23, 59, 59}, true},
        {"aug 31 2017 10:16:28", {2017, 0, 31, 10, 16, 28}, false},  // month names are case-sensitive
        {"Feb 31 2017 00:00:00", {2017, 2, 31, 0, 0, 0}, true},      // days are not checked against the month
        {"Jan 1 2000 00:00:00", {2000, 1, 1, 0, 0, 0}, false},
        {"Jan 1 2001 24:00:00", {2001, 1, 1, 24, 0, 0}, true},
        {"Jan 1 2001 12:60:00", {2001, 1, 1, 12, 60, 0}, false},
        {"Jan 1 2001 12:00:60", {2001, 1, 1, 12, 0, 60}, false},
        {"Jan 32 2001 12:00:00", {2001, 1, 32, 12, 0, 0}, false},
        {"Mar 5 2018 7:x:9", {2018, 3, 5, 7, 0, 0}, true},  // a bad field zeroes it and all later ones
        {"Mar x 2018 7:8:9", {0, 3, 0, 0, 0, 0}, false},
        {"Mar 5 2018", {2018, 3, 5, 0, 0, 0}, true},
        {"", {0, 0, 0, 0, 0, 0}, false},
        {"xsvn20170815y", {2017, 8, 15, 0, 0, 0}, true},
        {"1.2.3 svn20170815 svn20991231", {2017, 8, 15, 0, 0, 0}, true},  // the first stamp counts
        {"svn20171315", {2017, 13, 15, 0, 0, 0}, false},
        {"build svn2017", {2017, 0, 0, 0, 0, 0}, false},
        {"svn201708", {2017, 8, 0, 0, 0, 0}, false},
        {"svn", {0, 0, 0, 0, 0, 0}, false},
    };
    for (const Case& c : cases)
    {
        const Parts p = Split(Wide(c.text));
        EXPECT_EQ(p.values, c.expected) << c.text;
        EXPECT_EQ(p.valid, c.valid) << c.text;
    }
}

TEST(BuildDate, AnInvalidTextIsTracedWithoutAnyMessageBox)
{
    TraceCapture traces;
    EXPECT_FALSE(Split(L"aug 31 2017 10:16:28").valid);
    EXPECT_TRUE(traces.Contains("aug 31 2017 10:16:28 was NOT valid!"));
    const std::size_t before = traces.Count();
    EXPECT_TRUE(Split(L"Aug 31 2017 10:16:28").valid);
    EXPECT_EQ(traces.Count(), before);
}

TEST(BuildDate, TheRunningBuildsTextIsValidAndEqualsItself)
{
    const cppstring build = GTimeUtils::GetBuildDateTimeText();
    EXPECT_TRUE(Split(build).valid) << Narrow(build);
    EXPECT_EQ(GTimeUtils::CompareBuildDateTimes(build, build), 0);
    EXPECT_EQ(GTimeUtils::CompareBuildDateTimes(L"Jan 1 2001 00:00:00", build), -1);
}

TEST(BuildDate, ComparisonsOfKnownTexts)
{
    struct Case
    {
        const char* first;
        const char* second;
        int expected;
    };
    const Case cases[] = {
        {"Aug 31 2017 10:16:28", "Sep 1 2017 00:00:00", -1},
        {"Sep 1 2017 00:00:00", "Aug 31 2017 10:16:28", 1},
        {"Aug 31 2017 10:16:28", "Aug 31 2017 10:16:28", 0},
        {"Aug 31 2017 23:59:59", "svn20170831", 1},  // a stamp is midnight of its date
        {"Aug 31 2017 00:00:00", "svn20170831", 0},
        {"aug 31 2017 10:16:28", "Aug 31 2017 10:16:28", -1},
        {"Aug 31 2017 10:16:28", "aug 31 2017 10:16:28", -1},
        {"aug 31 2017 10:16:28", "aug 31 2017 10:16:28", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GTimeUtils::CompareBuildDateTimes(Wide(c.first), Wide(c.second)), c.expected)
            << c.first << " vs " << c.second;
}

// Python's datetime judges the order of random build texts and handheld stamps.
TEST(BuildDate, ComparisonsAgreeWithPythonOnRandomMoments)
{
    const char* script =
        "import random, datetime\n"
        "r = random.Random(20170831)\n"
        "base = datetime.datetime(2001, 1, 1)\n"
        "def moment():\n"
        "    d = base + datetime.timedelta(seconds=r.randrange(0, 30 * 365 * 86400))\n"
        "    if r.random() < 0.3:\n"
        "        d = d.replace(hour=0, minute=0, second=0)\n"
        "        return d, 'v1.%d svn%04d%02d%02d' % (r.randrange(9), d.year, d.month, d.day)\n"
        "    return d, '%s %2d %04d %02d:%02d:%02d' % (d.strftime('%b'), d.day, d.year, d.hour, d.minute, d.second)\n"
        "for i in range(300):\n"
        "    a, ta = moment()\n"
        "    b, tb = (a, ta) if r.random() < 0.1 else moment()\n"
        "    if r.random() < 0.2 and b.day <= 28:\n"
        "        b = b.replace(year=a.year, month=a.month)\n"
        "        tb = '%s %2d %04d %02d:%02d:%02d' % (b.strftime('%b'), b.day, b.year, b.hour, b.minute, b.second)\n"
        "    print('%s|%s|%d' % (ta, tb, (a > b) - (a < b)))\n";
    GraphoniTest::ToolOptions options;
    options.environment = {"LC_ALL=C"};
    const GraphoniTest::ToolRun run = GraphoniTest::RunTool({"/usr/bin/python3", "-c", script}, options);
    ASSERT_EQ(run.status, 0) << run.errors;
    const std::string& output = run.output;

    int lines = 0;
    std::size_t start = 0;
    while (start < output.size())
    {
        std::size_t end = output.find('\n', start);
        const std::string line = output.substr(start, end - start);
        start = end == std::string::npos ? output.size() : end + 1;
        const std::size_t bar1 = line.find('|');
        const std::size_t bar2 = line.rfind('|');
        ASSERT_NE(bar1, bar2) << line;
        const std::string first = line.substr(0, bar1);
        const std::string second = line.substr(bar1 + 1, bar2 - bar1 - 1);
        const int expected = std::stoi(line.substr(bar2 + 1));
        EXPECT_EQ(GTimeUtils::CompareBuildDateTimes(Wide(first), Wide(second)), expected) << line;
        ++lines;
    }
    EXPECT_EQ(lines, 300);
}

TEST(BuildDate, TextsWithoutAStampComeBackUnchanged)
{
    for (const wchar_t* text : {L"", L"Aug 31 2017 10:16:28", L"SVN20170815", L"version 2.1"})
        EXPECT_EQ(GTimeUtils::CleanUpNMBLDate(text), cppstring(text)) << Narrow(text);
}

TEST(BuildDate, HandheldStampsBecomeLocalizedDates)
{
    struct Case
    {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"svn20170805", "Aug 5, 2017"},  // the day without a leading zero
        {"1.4.2-svn20191231-release", "Dec 31, 2019"},
        {"xsvn20010115y", "Jan 15, 2001"},
        {"svn20171315", ""},  // month 13
        {"svn2017", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Narrow(GTimeUtils::CleanUpNMBLDate(Wide(c.text))), c.expected) << c.text;
}
}  // namespace InBuildDateTest
