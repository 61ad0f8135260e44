#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InImportLayoutTest
{
namespace
{
std::wstring OwnMarker() { return QLBResourceStrings::StringValueForKey(L"IDSX_TALWICK_FORMAT2"); }
std::wstring ConfigurationMarker() { return QLBResourceStrings::StringValueForKey(L"IDSX_VM_CONFIGURATION"); }

std::wstring Upper(std::wstring text)
{
    for (auto& c : text)
        if (c >= L'a' && c <= L'z')
            c = static_cast<wchar_t>(c - L'a' + L'A');
    return text;
}

int Layout(const std::wstring& text)
{
    std::wstringstream stream(text);
    return GTextUtils::ParseImportFormat(&stream);
}

struct SLayoutCase
{
    std::wstring text;
    int layout;
};

TEST(ImportLayout, RecognisesTheLayoutFromTheFirstLines)
{
    ASSERT_FALSE(OwnMarker().empty());
    ASSERT_NE(OwnMarker(), ConfigurationMarker());
    ASSERT_NE(Upper(OwnMarker()), OwnMarker());

    const SLayoutCase cases[] = {
        {OwnMarker() + L"\nTime\tDistance\n", 1},
        {L"x " + OwnMarker() + L" and " + ConfigurationMarker() + L"\n1\n", 1},
        {L"header: " + ConfigurationMarker() + L" v2\r\n1,2\r\n", 3},
        {Upper(OwnMarker()) + L"\n", 4},
        {L"12,34\nTime,Distance\n", 2},
        {L"12\t34\r\n\r\n\r\nTime\t5\r\n", 2},
        {L"12\t34\n1\t2\n", 4},
        {L"12\t34\t56\nTime\n", 4},
        {L"12,-3\nTime\n", 4},
        {L"12,3.5\nTime\n", 4},
        {L"12,34", 4},
        {L"12,34\n", 4},
        {L"12,,34\nTime\n", 2},
        {L",12,34\nTime\n", 4},
        {L"\n" + OwnMarker() + L"\n", 4},
        {L"\r\n" + ConfigurationMarker() + L"\n", 4},
        {L"12,34\r1,x\r", 2},
        {L"", 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Layout(c.text), c.layout) << ::testing::PrintToString(c.text);
}

TEST(ImportLayout, LeavesTheReadPositionAfterTheLinesRead)
{
    std::wstringstream stream(L"12,34\n\nTime,Distance\n1,2\n");
    EXPECT_EQ(GTextUtils::ParseImportFormat(&stream), 2);
    std::wstring rest;
    std::getline(stream, rest);
    EXPECT_EQ(rest, L"1,2");

    std::wstringstream single(L"a\tb\nc\n");
    EXPECT_EQ(GTextUtils::ParseImportFormat(&single), 4);
    std::getline(single, rest);
    EXPECT_EQ(rest, L"c");
}

TEST(ImportLayout, CountsWordsAndPutsThePositionBack)
{
    const SLayoutCase cases[] = {
        {L"Time\tDistance\tVelocity\n1\t2\n", 3},
        {L"a,,b\n", 2},
        {L"\ta\tb\n", 0},
        {L"\n\na,b\n", 0},
        {L"", 0},
        {L"one", 1},
        {L"x,y\r\nz\r\n", 2},
    };
    for (const auto& c : cases)
    {
        std::wstringstream stream(c.text);
        EXPECT_EQ(GTextUtils::GetWordsPerLine(&stream), c.layout) << ::testing::PrintToString(c.text);
        EXPECT_EQ(stream.tellg(), std::streampos(0));
        EXPECT_TRUE(stream.good());
        std::wstring first;
        std::getline(stream, first);
        EXPECT_EQ(first, c.text.substr(0, c.text.find(L'\n')));
    }

    // From the middle of a text, too.
    std::wstringstream stream(L"a\tb\nc,d,e\nf\n");
    std::wstring line;
    std::getline(stream, line);
    const auto position = stream.tellg();
    EXPECT_EQ(GTextUtils::GetWordsPerLine(&stream), 3);
    EXPECT_EQ(stream.tellg(), position);
}
}  // namespace
}  // namespace InImportLayoutTest
