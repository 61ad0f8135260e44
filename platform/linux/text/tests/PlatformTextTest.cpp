#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "BasePreferences.h"
#include "DiagnosticsHooks.h"
#include "text/GTextUtils.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InPlatformTextTest
{
namespace
{
int NotImplementedTraces()
{
    return static_cast<int>(
        GraphoniTest::DiagnosticTraceCapture::CountContaining(L"*** Method/Function Not Implemented"));
}

class PlatformText : public ::testing::Test
{
protected:
    // The large-text answer is the test's own and goes back with the scope.
    GraphoniTest::BasePreferencesScope m_preferences;
    GraphoniTest::DiagnosticTraceCapture m_traces;
};

std::vector<std::pair<bool, std::wstring>> ReadLines(const std::wstring& text)
{
    std::wstringstream stream(text);
    std::vector<std::pair<bool, std::wstring>> lines;
    for (int i = 0; i < 20; ++i)
    {
        cppstring line = L"unchanged";
        const bool read = GTextUtils::OSGetLine(stream, line);
        lines.emplace_back(read, read ? line : std::wstring());
        if (!read)
            break;
    }
    return lines;
}

TEST_F(PlatformText, ReadsLinesEndedByCarriageReturns)
{
    using Lines = std::vector<std::pair<bool, std::wstring>>;
    EXPECT_EQ(ReadLines(L"ab\r\rc"), (Lines{{true, L"ab"}, {true, L""}, {true, L"c"}, {false, L""}}));
    EXPECT_EQ(ReadLines(L"ab\r\nc"), (Lines{{true, L"ab"}, {true, L"c"}, {false, L""}}));
    EXPECT_EQ(ReadLines(L"ab\r"), (Lines{{true, L"ab"}, {false, L""}}));
    EXPECT_EQ(ReadLines(L""), (Lines{{false, L""}}));
    // Line feeds alone do not end lines; they are dropped.
    EXPECT_EQ(ReadLines(L"a\nb\nc"), (Lines{{true, L"abc"}, {false, L""}}));
}

TEST_F(PlatformText, NormalisesLineEnds)
{
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"a\n\n\rb", L"a\rb"},   {L"a\r\nb", L"a\rb"},     {L"a\n\nb", L"a\r\rb"},
        {L"a\n\rb", L"a\r\rb"},   {L"a\rb", L"a\rb"},       {L"a\r\n\r\nb\n", L"a\r\rb\r"},
        {L"", L""},               {L"no ends", L"no ends"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(GTextUtils::OSConvertReturnLineFeed(text), expected) << ::testing::PrintToString(std::wstring(text));

    EXPECT_EQ(GTextUtils::OSReplace2CharReturnWith1Char(L"a\n\rb"), L"a\nb");
    EXPECT_EQ(GTextUtils::OSReplace2CharReturnWith1Char(L"a\r\nb"), L"a\r\nb");
    EXPECT_EQ(GTextUtils::OSReplace2CharReturnWith1Char(L"\n\r\n\r"), L"\n\n");

    cppstring text = L"unchanged";
    GTextUtils::OSMakeWideStringPCByteOrder(text);
    EXPECT_EQ(text, L"unchanged");
}

TEST_F(PlatformText, MakesNewUpperCaseUuids)
{
    const std::wregex form(L"[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}");
    std::set<cppstring> seen;
    for (int i = 0; i < 100; ++i)
    {
        const cppstring uuid = GTextUtils::OSGenerateUUIDString();
        EXPECT_TRUE(std::regex_match(uuid, form)) << ::testing::PrintToString(std::wstring(uuid));
        seen.insert(uuid);
    }
    EXPECT_EQ(seen.size(), 100u);
}

TEST_F(PlatformText, LargeTextMapsSizesOneStepUp)
{
    const std::pair<std::int16_t, std::int16_t> largeSizes[] = {
        {1, 8}, {6, 8}, {7, 9}, {8, 10}, {9, 12}, {10, 12}, {11, 14}, {12, 14}, {13, 16}, {14, 16}, {15, 15}, {20, 20},
    };
    m_preferences.SetLargeText(true);
    for (const auto& [size, expected] : largeSizes)
        EXPECT_EQ(GTextUtils::AdjustTextSizeByAppPref(size, false, nullptr), expected) << size;

    m_preferences.SetLargeText(false);
    for (const auto& [size, expected] : largeSizes)
        EXPECT_EQ(GTextUtils::AdjustTextSizeByAppPref(size, false, nullptr), size);
    EXPECT_EQ(NotImplementedTraces(), 0);

    // Applying the size reaches the control hook, which this platform does not implement.
    m_preferences.SetLargeText(true);
    EXPECT_EQ(GTextUtils::AdjustTextSizeByAppPref(12, true, nullptr), 14);
    EXPECT_EQ(NotImplementedTraces(), 1);
}

TEST_F(PlatformText, TextCannotBeMeasuredSoTheBoxIsEmpty)
{
    const GDeviceRect bounds(0, 0, 400, 300);
    for (const wchar_t* text : {L"", L"short", L"two\rlines\r", L"a much longer text without any line end at all"})
    {
        const GDeviceRect box = GTextUtils::GetBestRectForText(text, bounds, 14, 50);
        EXPECT_EQ(box.top_, 0);
        EXPECT_EQ(box.left_, 0);
        EXPECT_EQ(box.bottom_, 0);
        EXPECT_EQ(box.right_, 0);
    }
    EXPECT_GT(NotImplementedTraces(), 0);
    EXPECT_EQ(GTextUtils::OSGetTextLength(L"text"), 0);
    EXPECT_EQ(GTextUtils::OSApplyTextSize(12, nullptr), 0);
}
}  // namespace
}  // namespace InPlatformTextTest
