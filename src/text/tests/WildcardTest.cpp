#include <gtest/gtest.h>

#include <fnmatch.h>

#include <random>
#include <string>
#include <vector>

#include "text/GWildcard.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InWildcardTest
{
namespace
{
struct SMatchCase
{
    const wchar_t* pattern;
    const wchar_t* text;
    bool matches;
};

class WildcardCases : public ::testing::TestWithParam<SMatchCase>
{
};

TEST_P(WildcardCases, MatchesTheWholeText)
{
    const SMatchCase& c = GetParam();
    EXPECT_EQ(GWildcard::Match(c.pattern, c.text), c.matches)
        << "pattern " << ::testing::PrintToString(std::wstring(c.pattern)) << " text "
        << ::testing::PrintToString(std::wstring(c.text));
    EXPECT_EQ(GWildcard::wildcardfit(c.pattern, c.text), c.matches ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, WildcardCases,
    ::testing::Values(SMatchCase{L"*", L"", true}, SMatchCase{L"", L"", true}, SMatchCase{L"", L"a", false},
                      SMatchCase{L"?", L"", false}, SMatchCase{L"base-dm*.hex", L"base-dm0203.hex", true},
                      SMatchCase{L"base-dm*.hex", L"base-dm0203.HEX", false},
                      SMatchCase{L"base-dm*.hex", L"base-dm.hex", true},
                      SMatchCase{L"base-dm*.hex", L"base-dm0203.hex.bak", false}, SMatchCase{L"*??", L"a", false},
                      SMatchCase{L"*??", L"ab", true}, SMatchCase{L"*??", L"abc", true},
                      SMatchCase{L"[!a]", L"b", true}, SMatchCase{L"[!a]", L"a", false},
                      SMatchCase{L"[]]", L"]", true}, SMatchCase{L"[a-]", L"-", true}, SMatchCase{L"[a-]", L"a", true},
                      SMatchCase{L"[z-a]", L"z", true}, SMatchCase{L"[z-a]", L"-", true},
                      SMatchCase{L"[z-a]", L"a", true}, SMatchCase{L"[z-a]", L"m", false},
                      SMatchCase{L"[a-c]", L"b", true}, SMatchCase{L"[a-c]", L"-", false},
                      // Code points beyond the basic plane are single characters.
                      SMatchCase{L"?x", L"\U0001F600x", true},
                      // An unterminated set ends at the end of the pattern.
                      SMatchCase{L"a[bc", L"ab", true}, SMatchCase{L"a[bc", L"ad", false},
                      SMatchCase{L"a[", L"a", false}, SMatchCase{L"*[", L"x", false}));

// POSIX fnmatch without escapes is ordinary wildcard matching; it judges a table of patterns and
// names, and a large set of generated pairs.
bool PosixMatch(const std::wstring& pattern, const std::wstring& text)
{
    const std::string narrowPattern(pattern.begin(), pattern.end());
    const std::string narrowText(text.begin(), text.end());
    return ::fnmatch(narrowPattern.c_str(), narrowText.c_str(), FNM_NOESCAPE) == 0;
}

TEST(Wildcard, AgreesWithPosixOnATable)
{
    const std::vector<std::wstring> patterns = {
        L"*",         L"*.hex",       L"base-dm*.hex", L"b*e*x",   L"*a*a*",    L"a*",        L"*a",
        L"?",         L"??*",         L"a?c",          L"[abc]*",  L"*[!.]",    L"[!a-c]?",   L"*[0-9][0-9].hex",
        L"[]a]*",     L"[!]]*",       L"*-*",          L"[a-]?",   L"**a**",    L"*?*?*",     L"x*y*z",
        L"data_[0-9]*.txt", L"*.[ch]", L"[A-Z]*",      L"*s",      L"a[b-d]e",  L"*[]]",      L"?-?"};
    const std::vector<std::wstring> names = {
        L"",          L"a",           L"aa",           L"abc",     L"base-dm0203.hex", L"base-dm.hex", L"BASE-DM1.hex",
        L"x.hex",     L".hex",        L"bex",          L"banana",  L"a-b",      L"]",         L"]a",
        L"abcabc",    L"data_12.txt", L"data_.txt",    L"file.c",  L"file.h",   L"file.cc",   L"Zed",
        L"xyz",       L"xaybzc",      L"ace",          L"aee",     L"a.b.c",    L"12.hex",    L"9.hex"};
    for (const auto& pattern : patterns)
        for (const auto& name : names)
            EXPECT_EQ(GWildcard::Match(pattern, name), PosixMatch(pattern, name))
                << "pattern " << ::testing::PrintToString(pattern) << " name " << ::testing::PrintToString(name);
}

TEST(Wildcard, AgreesWithPosixOnGeneratedPairs)
{
    // Pieces whose meaning POSIX shares (no reversed ranges, every set closed).
    const std::vector<std::wstring> pieces = {L"a", L"b", L"-", L"]", L"?", L"*", L"[ab]", L"[!a]", L"[a-b]", L"[]a]", L"[a-]"};
    const std::wstring alphabet = L"ab-]c";
    std::mt19937 random(20240611u);
    int matches = 0;
    for (int i = 0; i < 20000; ++i)
    {
        std::wstring pattern;
        const int patternPieces = static_cast<int>(random() % 6);
        for (int p = 0; p < patternPieces; ++p)
            pattern += pieces[random() % pieces.size()];
        std::wstring name;
        const int nameLength = static_cast<int>(random() % 7);
        for (int n = 0; n < nameLength; ++n)
            name += alphabet[random() % alphabet.size()];
        const bool expected = PosixMatch(pattern, name);
        matches += expected ? 1 : 0;
        ASSERT_EQ(GWildcard::Match(pattern, name), expected)
            << "pattern " << ::testing::PrintToString(pattern) << " name " << ::testing::PrintToString(name);
    }
    // The generated pairs must exercise both outcomes.
    EXPECT_GT(matches, 1000);
    EXPECT_LT(matches, 19000);
}

TEST(Wildcard, ManyAsterisksOnALongName)
{
    // Patterns whose asterisks could each take any share of the name: the answer must not depend
    // on trying every way of sharing it out.
    const std::wstring sixtyA(60, L'a');
    std::wstring nineStars;
    for (int i = 0; i < 9; ++i)
        nineStars += L"*a";
    struct Case
    {
        std::wstring pattern;
        std::wstring name;
        bool matches;
    } const cases[] = {
        {nineStars + L"b", sixtyA, false},
        {nineStars + L"b", sixtyA + L"b", true},
        {nineStars + L"?", sixtyA, true},
        {nineStars + L"[!a]", sixtyA, false},
        {nineStars + L"[b-c]*", sixtyA + L"c", true},
        {nineStars, std::wstring(8, L'a'), false},
        {nineStars, std::wstring(9, L'a'), true},
        {std::wstring(200, L'*') + L"b", std::wstring(5000, L'a'), false},
        {L"*a*b*c*d*e*f*g*h*i*j*k", L"abcdefghij" + std::wstring(3000, L'x') + L"k", true},
        {L"*a*b*c*d*e*f*g*h*i*j*k", L"abcdefghij" + std::wstring(3000, L'x'), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GWildcard::Match(c.pattern, c.name), c.matches)
            << "pattern " << ::testing::PrintToString(c.pattern) << " name of " << c.name.size() << " characters";
}

TEST(Wildcard, SetAndAsteriskLeaveThePositions)
{
    const wchar_t* pattern = L"a-c]rest";
    const wchar_t* text = L"bz";
    EXPECT_EQ(GWildcard::set(&pattern, &text), 1);
    EXPECT_EQ(*pattern, L']');
    EXPECT_EQ(*text, L'z');

    const wchar_t* star = L"*.hex";
    const wchar_t* name = L"abc.hex";
    EXPECT_EQ(GWildcard::asterisk(&star, &name), 1);
    EXPECT_EQ(std::wstring(star), L".hex");
    EXPECT_EQ(std::wstring(name), L".hex");
}
}  // namespace
}  // namespace InWildcardTest
