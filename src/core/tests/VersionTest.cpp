#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <tuple>
#include <vector>

#include "core/GVersion.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InVersionTest
{
namespace
{
struct ParseCase
{
    const wchar_t* input;
    std::uint32_t major, minor, build, revision;
    const wchar_t* keptText;
};

std::tuple<std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t> Parts(const GVersion& v)
{
    return {v.major, v.minor, v.build, v.revision};
}
}  // namespace

TEST(Version, ReadsFourPartsOrKeepsTheText)
{
    const ParseCase cases[] = {
        {L"2.1.0.0", 2, 1, 0, 0, L""},
        {L"3.5.1.12", 3, 5, 1, 12, L""},
        {L"1.2.3.4.5", 1, 2, 3, 4, L""},  // after the fourth number nothing counts
        {L"1.2", 1, 2, 0, 0, L"1.2"},
        {L"10.4", 10, 4, 0, 0, L"10.4"},
        {L"beta", 0, 0, 0, 0, L"beta"},
        {L"7.x.3.1", 7, 0, 0, 0, L"7.x.3.1"},
        {L"", 0, 0, 0, 0, L""},
        {L"4294967295.0.0.1", 4294967295u, 0, 0, 1, L""},
    };
    for (const ParseCase& c : cases)
    {
        GVersion v(cppstring(c.input));
        EXPECT_EQ(Parts(v), std::make_tuple(c.major, c.minor, c.build, c.revision)) << "input " << c.input;
        EXPECT_EQ(v.text, cppstring(c.keptText)) << "input " << c.input;
    }
}

TEST(Version, ReadingAgainForgetsAnEarlierUnreadableText)
{
    GVersion v(cppstring(L"10.4"));
    EXPECT_TRUE(v.SetString(L"2.0.1.0"));
    EXPECT_TRUE(v.text.empty());
    EXPECT_EQ(v.GetString(1), L"2.0.1.0");
}

TEST(Version, TextForms)
{
    struct Case
    {
        GVersion version;
        size_t width;
        const wchar_t* full;
        const wchar_t* truncated;
    };
    const Case cases[] = {
        {GVersion(1, 2, 3, 4), 2, L"1.02.03.04", L"1.02.03.04"},
        {GVersion(1, 2, 3, 4), 1, L"1.2.3.4", L"1.2.3.4"},
        {GVersion(cppstring(L"2.1.0.0")), 1, L"2.1.0.0", L"2.1"},
        {GVersion(cppstring(L"3.5.1.12")), 2, L"3.05.01.12", L"3.05.01.12"},
        {GVersion(cppstring(L"3.5.1.12")), 3, L"3.005.001.012", L"3.005.001.012"},
        {GVersion(1, 2, 3, 0), 2, L"1.02.03.00", L"1.02.03"},
        {GVersion(1, 0, 0, 5), 1, L"1.0.0.5", L"1.0.0.5"},  // a zero build keeps a later revision
        {GVersion(4, 0, 0, 0), 1, L"4.0.0.0", L"4.0"},
        {GVersion(123, 4567, 8, 9), 2, L"123.4567.08.09", L"123.4567.08.09"},
        {GVersion(1, 2, 3, 4), 0, L"1.2.3.4", L"1.2.3.4"},
        {GVersion(cppstring(L"")), 1, L"0.0.0.0", L"0.0"},
        // The kept text stands for the full form only.
        {GVersion(cppstring(L"10.4")), 3, L"10.4", L"10.004"},
        {GVersion(cppstring(L"10.4")), 1, L"10.4", L"10.4"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.version.GetString(c.width), c.full) << c.full;
        EXPECT_EQ(c.version.GetTruncatedString(c.width), c.truncated) << c.full;
    }
}

TEST(Version, AllZeroIsIgnored)
{
    EXPECT_TRUE(GVersion(cppstring(L"")).Ignore());
    EXPECT_TRUE(GVersion(cppstring(L"n/a")).Ignore());
    EXPECT_TRUE(GVersion().Ignore());
    EXPECT_FALSE(GVersion(0, 0, 0, 1).Ignore());
    EXPECT_FALSE(GVersion(cppstring(L"10.4")).Ignore());
}

TEST(Version, ComparisonsFollowThePartOrder)
{
    struct Case
    {
        GVersion a, b;
        int expected;  // -1 a < b, 0 equal, 1 a > b
    };
    const Case cases[] = {
        {GVersion(1, 2, 3, 4), GVersion(1, 2, 4, 0), -1},
        {GVersion(2, 0, 0, 0), GVersion(1, 9, 9, 9), 1},
        {GVersion(1, 2, 3, 4), GVersion(1, 2, 3, 4), 0},
        {GVersion(cppstring(L"10.4")), GVersion(10, 4, 0, 0), 0},  // the kept text is not compared
        {GVersion(cppstring(L"10.4")), GVersion(cppstring(L"10.4.0.0")), 0},
        {GVersion(4294967295u, 0, 0, 0), GVersion(4294967294u, 9, 9, 9), 1},
        {GVersion(1, 1, 1, 4294967295u), GVersion(1, 1, 1, 0), 1},
    };
    for (const Case& c : cases)
    {
        const std::wstring what = c.a.GetString(1) + L" vs " + c.b.GetString(1);
        EXPECT_EQ(c.a == c.b, c.expected == 0) << what;
        EXPECT_EQ(c.a < c.b, c.expected < 0) << what;
        EXPECT_EQ(c.a > c.b, c.expected > 0) << what;
        EXPECT_EQ(c.a <= c.b, c.expected <= 0) << what;
        EXPECT_EQ(c.a >= c.b, c.expected >= 0) << what;
    }
}

TEST(Version, ComparisonsAgreeWithTupleOrder)
{
    std::mt19937 random(20240611);
    // Small parts, so that equal leading parts are common.
    std::uniform_int_distribution<std::uint32_t> part(0, 2);
    for (int i = 0; i < 2000; ++i)
    {
        const GVersion a(part(random), part(random), part(random), part(random));
        const GVersion b(part(random), part(random), part(random), part(random));
        EXPECT_EQ(a == b, Parts(a) == Parts(b));
        EXPECT_EQ(a < b, Parts(a) < Parts(b));
        EXPECT_EQ(a > b, Parts(a) > Parts(b));
        EXPECT_EQ(a <= b, Parts(a) <= Parts(b));
        EXPECT_EQ(a >= b, Parts(a) >= Parts(b));
    }
}

TEST(Version, CopiesCarryTheKeptText)
{
    const GVersion original(cppstring(L"pre-release"));
    GVersion copy(original);
    EXPECT_EQ(copy.text, L"pre-release");
    GVersion assigned(1, 2, 3, 4);
    assigned = original;
    EXPECT_EQ(assigned.GetString(2), L"pre-release");
    EXPECT_TRUE(assigned == original);
}
}  // namespace InVersionTest
