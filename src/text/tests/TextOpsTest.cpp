#include <gtest/gtest.h>

#include <locale>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "BasePreferences.h"
#include "text/GTextRegex.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InTextOpsTest
{
namespace
{
class TextOps : public ::testing::Test
{
protected:
    static cppstring Text(const wchar_t* key) { return QLBResourceStrings::StringValueForKey(key); }

    GraphoniTest::BasePreferencesScope m_prefs;
};

TEST_F(TextOps, MatchSubStringTakesWhatStandsForThePlaceholder)
{
    const struct
    {
        const wchar_t* text;
        const wchar_t* pattern;
        const wchar_t* expected;
    } cases[] = {
        {L"Run 12", L"Run ^1", L"12"},
        {L"Run 7 Run 8", L"Run ^1", L"7 Run 8"},
        {L"Trial (4)", L"Trial (^1)", L"4"},
        {L"x(4)y(5)", L"(^1)", L"4)y(5"},
        {L"Run 12", L"Lap ^1", L""},       // prefix missing
        {L"Trial (4", L"Trial (^1)", L""},  // suffix missing
        {L"Run 12", L"Run", L""},           // no placeholder in the pattern
        {L"abc", L"^1", L"abc"},
        {L"ab)(cd", L"(^1)", L"cd"},  // the suffix only before the prefix's end
    };
    for (const auto& c : cases)
        EXPECT_EQ(GTextUtils::MatchSubString(c.text, c.pattern, L"^1"), cppstring(c.expected)) << c.text;
}

TEST_F(TextOps, CuttingTrimmingAndFiltering)
{
    cppstring version = L"3.4.1 (beta)";
    GTextUtils::UpTo(version, L" (");
    EXPECT_EQ(version, L"3.4.1");
    cppstring unchanged = L"abc";
    GTextUtils::UpTo(unchanged, L"");
    GTextUtils::UpTo(unchanged, L"xyz");
    EXPECT_EQ(unchanged, L"abc");

    const struct
    {
        const wchar_t* in;
        const wchar_t* out;
    } trims[] = {{L"xxabxx", L"ab"}, {L"xxxx", L""}, {L"", L""}, {L"axb", L"axb"}, {L"x", L""}, {L"ab x", L"ab "}};
    for (const auto& t : trims)
    {
        cppstring text = t.in;
        GTextUtils::TrimString(text, L'x');
        EXPECT_EQ(text, cppstring(t.out)) << t.in;
    }

    EXPECT_EQ(GTextUtils::FilterOutChars(L"a-b_c-d", L"-_"), L"abcd");
    EXPECT_EQ(GTextUtils::FilterOutChars(L"abc", L""), L"abc");
    EXPECT_EQ(GTextUtils::RestrictToVisibleASCII(L"a\tb\u00e9c~\u007f d\r"), L"abc~ d");
}

// A locale whose upper case also knows the accented letters of Latin-1.
struct LatinUpper : std::ctype<wchar_t>
{
    wchar_t do_toupper(wchar_t c) const override
    {
        if ((c >= L'a' && c <= L'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7))
            return static_cast<wchar_t>(c - 0x20);
        return c;
    }
    const wchar_t* do_toupper(wchar_t* begin, const wchar_t* end) const override
    {
        for (; begin < end; ++begin)
            *begin = do_toupper(*begin);
        return end;
    }
};

TEST_F(TextOps, UpperCaseByThePreferencesLocale)
{
    EXPECT_EQ(GTextUtils::ConvertToUppercase(L"abc xyz 123"), L"ABC XYZ 123");
    // The classic locale knows only the ASCII letters; the rest stay as they are.
    EXPECT_EQ(GTextUtils::ConvertToUppercase(L"\u00e9t\u00e9"), L"\u00e9T\u00e9");

    {
        GraphoniTest::BasePreferencesScope latin(std::locale(std::locale::classic(), new LatinUpper));
        EXPECT_EQ(GTextUtils::ConvertToUppercase(L"\u00e9t\u00e9 \u00f7"), L"\u00c9T\u00c9 \u00f7");
        EXPECT_TRUE(GTextUtils::StringsEqualIgnoringCase(L"\u00e9t\u00e9", L"\u00c9T\u00c9"));
    }

    EXPECT_TRUE(GTextUtils::StringsEqualIgnoringCase(L"Lat N", L"lat n"));
    EXPECT_FALSE(GTextUtils::StringsEqualIgnoringCase(L"lat", L"lat "));
    EXPECT_FALSE(GTextUtils::StringsEqualIgnoringCase(L"lat", L"lon"));
}

TEST_F(TextOps, Parentheses)
{
    EXPECT_EQ(GTextUtils::ParenthesizeString(L"cm"), L"(cm)");
    EXPECT_EQ(GTextUtils::ParenthesizeString(L""), L"");
    EXPECT_EQ(GTextUtils::ParenthesizeNarrowString("cm"), "(cm)");
    EXPECT_EQ(GTextUtils::ParenthesizeNarrowString(""), "");
}

TEST_F(TextOps, CommaSeparatedLists)
{
    EXPECT_EQ(GTextUtils::ConvertToCommaSeparatedString({L"a", L"b", L"c"}), L"a, b, c");
    EXPECT_EQ(GTextUtils::ConvertToCommaSeparatedString({L"a"}), L"a");
    EXPECT_EQ(GTextUtils::ConvertToCommaSeparatedString({}), L"");

    const struct
    {
        const wchar_t* text;
        std::vector<cppstring> items;
    } cases[] = {
        {L"a,,b", {L"a", L"", L"b"}},
        {L"", {L""}},
        {L"a,", {L"a", L""}},
        {L"a, b, c", {L"a", L" b", L" c"}},
        {L",", {L"", L""}},
    };
    for (const auto& c : cases)
    {
        std::vector<cppstring> items = {L"left over"};
        GTextUtils::ParseCommaSeparatedString(c.text, &items);
        EXPECT_EQ(items, c.items) << c.text;

        const std::wstring wide(c.text);
        std::vector<std::string> narrowItems = {"left over"};
        GTextUtils::ParseCommaSeparatedString(std::string(wide.begin(), wide.end()), &narrowItems);
        ASSERT_EQ(narrowItems.size(), c.items.size());
        for (std::size_t i = 0; i < c.items.size(); ++i)
            EXPECT_EQ(narrowItems[i], std::string(c.items[i].begin(), c.items[i].end()));
    }
    GTextUtils::ParseCommaSeparatedString(cppstring(L"a,b"), nullptr);
    GTextUtils::ParseCommaSeparatedString(std::string("a,b"), nullptr);
}

TEST_F(TextOps, BaseNamesAndTheirNumbers)
{
    const struct
    {
        const wchar_t* name;
        const wchar_t* base;
        int number;
    } cases[] = {
        {L"Run 12", L"Run", 12}, {L"Run 3a", L"Run", 3},          {L"Data Set", L"Data Set", 0},
        {L"Run 12 ", L"Run 12 ", 0}, {L"Temperature", L"Temperature", 0}, {L"My Run -2", L"My Run", -2},
        {L"Run 99999999999999999999", L"Run 99999999999999999999", 0},
    };
    for (const auto& c : cases)
    {
        int number = 77;
        EXPECT_EQ(GTextUtils::ExtractBaseName(c.name, &number), cppstring(c.base)) << c.name;
        EXPECT_EQ(number, c.number) << c.name;
        EXPECT_EQ(GTextUtils::ExtractBaseName(c.name, nullptr), cppstring(c.base));
    }
}

TEST_F(TextOps, VersionFromFileNames)
{
    EXPECT_DOUBLE_EQ(GTextUtils::GetVersionFromBaseName(L"base-dm0203.hex", L"base-dm*.hex", 100), 2.03);
    EXPECT_DOUBLE_EQ(GTextUtils::GetVersionFromBaseName(L"base-dm0203.hex", L"base-dm*.hex", 0), 203);
    EXPECT_DOUBLE_EQ(GTextUtils::GetVersionFromBaseName(L"base-dm0203.hex", L"base-dm*.hex", -5), 203);
    EXPECT_DOUBLE_EQ(GTextUtils::GetVersionFromBaseName(L"/fw/base-dm0310.hex", L"/x/base-dm*.hex", 100), 3.1);
    EXPECT_DOUBLE_EQ(GTextUtils::GetVersionFromBaseName(L"base.hex", L"base-dm*.hex", 100), 0.0);
    EXPECT_DOUBLE_EQ(GTextUtils::GetVersionFromBaseName(L"base-dm0203.hex", L"base-dm.hex", 100), 0.0);
}

TEST_F(TextOps, DataWorldNames)
{
    const cppstring separator = Text(L"IDSX_SEPARATOR");
    ASSERT_FALSE(separator.empty());
    const cppstring withSeparator = L"Run 1" + separator + L"Time";
    EXPECT_TRUE(GTextUtils::InvalidDataWorldName(withSeparator));
    EXPECT_EQ(GTextUtils::GetValidDataWorldName(withSeparator), L"Run 1Time");
    EXPECT_TRUE(GTextUtils::InvalidDataWorldName(L"say \"hi\""));
    EXPECT_EQ(GTextUtils::GetValidDataWorldName(L"say \"hi\""), L"say hi");
    EXPECT_FALSE(GTextUtils::InvalidDataWorldName(L"Temperature"));
    EXPECT_EQ(GTextUtils::GetValidDataWorldName(L"Temperature"), L"Temperature");
    EXPECT_EQ(GTextUtils::GetValidDataWorldName(L"\"\"\""), Text(L"IDSX_BLANK_NAME"));
    EXPECT_EQ(GTextUtils::GetValidDataWorldName(separator + L"\""), Text(L"IDSX_BLANK_NAME"));
    EXPECT_FALSE(GTextUtils::InvalidDataWorldName(GTextUtils::GetValidDataWorldName(L"a\"" + separator + L"b")));
}

TEST_F(TextOps, ShortUUIDs)
{
    const cppstring whole = GTextUtils::GenerateShortUUIDString(1000);
    EXPECT_EQ(whole.size(), 36u);
    const cppstring shortID = GTextUtils::GenerateShortUUIDString(6);
    ASSERT_EQ(shortID.size(), 6u);
    EXPECT_EQ(shortID.find_first_not_of(L"0123456789ABCDEFabcdef"), cppstring::npos);
    EXPECT_NE(GTextUtils::GenerateShortUUIDString(36), GTextUtils::GenerateShortUUIDString(36));
    EXPECT_EQ(GTextUtils::GenerateShortUUIDString(0), L"");
}

TEST_F(TextOps, RegularExpressionsSearchTheWholeText)
{
    const std::wregex sourceTag(L"RIR.*Source");
    EXPECT_TRUE(GTextRegex::qlb_regex_match(L"RIRFutureSource", sourceTag));
    EXPECT_TRUE(GTextRegex::qlb_regex_match(L"xxRIRyySourcezz", sourceTag));
    EXPECT_FALSE(GTextRegex::qlb_regex_match(L"SourceRIR", sourceTag));

    std::wsmatch results;
    const cppstring equation = L"X + 2.5";
    EXPECT_TRUE(GTextRegex::qlb_regex_match(equation, results, std::wregex(L"^X \\+ ([0-9.]+)(k)?$")));
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0].str(), L"X + 2.5");
    EXPECT_EQ(results[1].str(), L"2.5");
    EXPECT_EQ(results[2].str(), L"");
    EXPECT_FALSE(GTextRegex::qlb_regex_match(equation, results, std::wregex(L"^Y")));
    EXPECT_TRUE(results.empty());
}

// Tag names come from documents and may be of any length: the plain matcher walks them once,
// where the regular-expression engine would recurse once per character and can run out of stack.
TEST_F(TextOps, ContainsInOrderFindsPartsInOrderInNamesOfAnyLength)
{
    const struct
    {
        const wchar_t* text;
        bool found;
    } cases[] = {
        {L"RIRNexbenchSource", true}, {L"RIRSource", true},   {L"xRIRySourcez", true}, {L"SourceRIR", false},
        {L"RIRSourc", false},         {L"RISource", false},   {L"", false},            {L"RIRSourceRIR", true},
    };
    const std::wregex sourceTag(L"RIR.*Source");
    for (const auto& c : cases)
    {
        EXPECT_EQ(GTextUtils::ContainsInOrder(c.text, {L"RIR", L"Source"}), c.found) << c.text;
        // The same answer as the expression it stands in for.
        EXPECT_EQ(GTextRegex::qlb_regex_match(c.text, sourceTag), c.found) << c.text;
    }
    EXPECT_TRUE(GTextUtils::ContainsInOrder(L"anything", {}));
    EXPECT_FALSE(GTextUtils::ContainsInOrder(L"RIR", {L"RIR", L"RIR"}));  // parts do not overlap
    EXPECT_TRUE(GTextUtils::ContainsInOrder(L"RIRRIR", {L"RIR", L"RIR"}));

    const cppstring huge = L"RIR" + cppstring(std::wstring(2'000'000, L'x')) + L"Source";
    EXPECT_TRUE(GTextUtils::ContainsInOrder(huge, {L"RIR", L"Source"}));
    EXPECT_FALSE(GTextUtils::ContainsInOrder(huge.substr(0, huge.size() - 1), {L"RIR", L"Source"}));
}
}  // namespace
}  // namespace InTextOpsTest
