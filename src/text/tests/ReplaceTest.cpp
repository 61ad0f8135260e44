#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "text/GTextUtils.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InReplaceTest
{
TEST(ReplaceString, BoundarySetsAndScanOrder)
{
    struct Case
    {
        const wchar_t* text;
        const wchar_t* pattern;
        const wchar_t* replacement;
        const wchar_t* before;
        const wchar_t* after;
        const wchar_t* expected;
    } const cases[] = {
        {L"aXa", L"a", L"b", L"", L"", L"bXb"},
        {L"aaa", L"a", L"aa", L"", L"", L"aaaaaa"},  // inserted text is not searched again
        {L"sin(x)+sin2+sin", L"sin", L"sine", L"", L"(", L"sine(x)+sin2+sine"},
        {L"aa", L"a", L"b", L"b", L"", L"bb"},  // the first replacement is the second's "before"
        {L"aaay", L"aa", L"x", L"", L"y", L"aaay"},  // a refused occurrence hides an overlapping one
        {L"IDSX_N_SUB runs", L"IDSX_N_SUB", L"12", L"", L"", L"12 runs"},
        {L"remove-me-here", L"-me", L"", L"", L"", L"remove-here"},
        {L"", L"a", L"b", L"", L"", L""},
        {L"abc", L"", L"x", L"", L"", L"abc"},
        {L"xa ya", L"a", L"b", L"y", L"", L"xa yb"},
        {L"abab", L"ab", L"", L"", L"", L""},
        {L"ababX", L"ab", L"", L"Q", L"", L"X"},  // after deleting, the next occurrence stands at 0
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(GTextUtils::StringReplace(cppstring(c.text), c.pattern, c.replacement, c.before, c.after),
                  c.expected)
            << "replacing in " << std::wstring(c.text).size() << "-character text";
        cppstring inPlace(c.text);
        const cppstring returned = GTextUtils::StringReplace(&inPlace, c.pattern, c.replacement, c.before, c.after);
        EXPECT_EQ(inPlace, c.expected);
        EXPECT_EQ(returned, c.expected);
    }
}

TEST(ReplaceString, AsciiReplacesEveryOccurrenceOnce)
{
    EXPECT_EQ(GTextUtils::AsciiStringReplace("aab", "ab", "b"), "ab");
    EXPECT_EQ(GTextUtils::AsciiStringReplace("x,y,z", ",", ";;"), "x;;y;;z");
    EXPECT_EQ(GTextUtils::AsciiStringReplace("", "a", "b"), "");
    EXPECT_EQ(GTextUtils::AsciiStringReplace("abc", "", "b"), "abc");
}

TEST(ReplaceIntegerTexts, DecimalAndHexadecimal)
{
    EXPECT_EQ(GTextUtils::LongToCPPString(-42), L"-42");
    EXPECT_EQ(GTextUtils::LongToCPPString(1234567), L"1234567");
    EXPECT_EQ(GTextUtils::LongToCPPString(LONG_MIN), L"-9223372036854775808");
    EXPECT_EQ(GTextUtils::Size_tToCPPString(0), L"0");
    EXPECT_EQ(GTextUtils::Size_tToCPPString(SIZE_MAX), L"18446744073709551615");
    EXPECT_EQ(GTextUtils::LongToString(-7), "-7");
    EXPECT_EQ(GTextUtils::Size_tToString(1000000), "1000000");

    EXPECT_EQ(GTextUtils::HexToCPPString(255), L"0xff");
    EXPECT_EQ(GTextUtils::HexToCPPString(0), L"0x0");
    EXPECT_EQ(GTextUtils::HexToCPPString(-1), L"0xffffffffffffffff");

    EXPECT_EQ(GTextUtils::Size_tToHex(9), L"9");
    EXPECT_EQ(GTextUtils::Size_tToHex(10), L"a");
    EXPECT_EQ(GTextUtils::Size_tToHex(15), L"f");
    EXPECT_EQ(GTextUtils::Size_tToHex(16), L"0");

    EXPECT_EQ(GTextUtils::LongToHex(255, true), L"ff");
    EXPECT_EQ(GTextUtils::LongToHex(10, true), L"0a");
    EXPECT_EQ(GTextUtils::LongToHex(0x1a2b, false), L"1a2b");
    EXPECT_EQ(GTextUtils::LongToHex(0x12345, false), L"0345");  // the top digit value 18 shows as 0
    EXPECT_EQ(GTextUtils::LongToHex(-1, false), L"0000");
}

TEST(ReplaceIntegerTexts, HexToLongAccumulatesUnsigned)
{
    struct Case
    {
        const wchar_t* text;
        long expected;
    } const cases[] = {
        {L"ff", 255},
        {L"FF", 255},
        {L"7fffffff", 2147483647L},
        {L"", 0},
        {L"80000000", 0x80000000L},             // one past the 32-bit range
        {L"123456789", 0x123456789L},           // more than 8 digits
        {L"7fffffffffffffff", LONG_MAX},
        {L"ffffffffffffffff", -1},              // the 64-bit pattern
        {L"1ffffffffffffffff", -1},             // longer texts keep the low 64 bits
        {L"1fz9", 0x1f},                        // reading stops at the first non-digit
    };
    for (const Case& c : cases)
        EXPECT_EQ(GTextUtils::HexToLong(c.text), c.expected) << std::wstring(c.text).size() << " digits";
}
}  // namespace InReplaceTest
