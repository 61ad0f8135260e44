#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Hooks.h"
#include "fileio/GFileIO.h"
#include "gx/GDrawing.h"
#include "gx/GStyledText.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InStyledTextTest
{
namespace
{
using Range = std::pair<std::uint64_t, std::uint64_t>;

GFontSpec FontOfSize(int size)
{
    GFontSpec font;
    font.SetFontSize(size);
    return font;
}

std::vector<Range> RangesOf(const GStyledText& text)
{
    std::vector<Range> ranges;
    for (const GStyleRun& run : text.GetStyleRuns())
        ranges.emplace_back(run.GetStart(), run.GetEnd());
    return ranges;
}

// The "StyleRun" blocks of the runs, as a document stores them after the text.
std::wstring StoredRuns(const std::vector<GStyleRun>& runs)
{
    std::wostringstream out;
    for (GStyleRun run : runs)
        run.WriteToXMBLStream(&out);
    return out.str();
}

// What a text object does when it reads a document: the text in its own font over all of it,
// then every stored run.
void ReadRunsInto(GStyledText* text, const std::wstring& stored)
{
    std::wistringstream stream(stored);
    GFileIO io(&stream, 0, L"runs");
    for (ETagType tag = io.GetNextTag(); tag != kEndOfStream; tag = io.GetNextTag())
        if (!text->ProcessTag(&io, tag))
            io.FlushTag(tag);
}

TEST(StyledText, ReadsStoredRunsOverTheTextsOwnRun)
{
    struct Case
    {
        const char* what;
        std::vector<Range> stored;
        std::vector<Range> expected;
        bool tracesOverrun;
    };
    const Case cases[] = {
        {"two runs replace the whole-text run", {{0, 5}, {5, 10}}, {{0, 5}, {5, 10}}, false},
        {"an overrun is clipped to the text", {{3, 20}}, {{3, 10}}, true},
        {"an empty run is dropped", {{7, 7}}, {}, false},
        {"a run before an earlier one replaces it", {{5, 10}, {0, 5}}, {{0, 5}}, false},
        {"a run starting past the text is dropped", {{12, 14}}, {{0, 10}}, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        GStyledText text;
        text.SetSingleRun(L"0123456789", FontOfSize(12));
        std::vector<GStyleRun> runs;
        for (const Range& r : c.stored)
            runs.emplace_back(r.first, r.second, FontOfSize(static_cast<int>(20 + r.first)));
        GraphoniTest::TraceCapture trace;
        ReadRunsInto(&text, StoredRuns(runs));
        EXPECT_EQ(RangesOf(text), c.expected);
        EXPECT_EQ(trace.Contains("Fixing a style run overrun"), c.tracesOverrun) << trace.All().size();
    }
}

TEST(StyledText, OverrunTraceNamesTheEndAndTheLength)
{
    GStyledText text;
    text.SetSingleRun(L"0123456789", FontOfSize(12));
    GraphoniTest::TraceCapture trace;
    ReadRunsInto(&text, StoredRuns({GStyleRun(3, 20, FontOfSize(14))}));
    EXPECT_TRUE(trace.Contains("Fixing a style run overrun -- style run end (20) beyond length of text (10)."));
    ASSERT_EQ(text.GetStyleRuns().size(), 1u);
    EXPECT_EQ(text.GetStyleRuns()[0].GetFontSize(), 14);
}

TEST(StyledText, StoredRunsReadBackEqual)
{
    GFontSpec bold = FontOfSize(18);
    SFontStyles styles;
    styles.bold = true;
    bold.SetFontStyles(styles);
    bold.SetFontName(L"Helvetica");
    bold.SetFontColor(SColor(0xFFFF, 0, 0));
    bold.SetFontJustification(kTextJustifyCenter);
    bold.SetFontRotation(90);

    GStyledText original;
    original.SetText(L"Velocity \U0001D463 (m/s)");
    original.GetStyleRunVectorPtr()->emplace_back(0, 9, FontOfSize(12));
    original.GetStyleRunVectorPtr()->emplace_back(9, 10, bold);
    original.GetStyleRunVectorPtr()->emplace_back(10, 16, FontOfSize(10));

    std::wostringstream out;
    original.WriteToXMBLStream(&out);
    EXPECT_NE(out.str().find(L"<Start> 9 </Start>"), std::wstring::npos) << out.str();

    GStyledText read;
    read.SetSingleRun(original.GetText(), GFontSpec());
    ReadRunsInto(&read, out.str());
    EXPECT_EQ(read, original);
    EXPECT_EQ(read.GetStyleRuns()[1].GetFontSpec().GetFontName(), L"Helvetica");
}

TEST(StyledText, MalformedRunNumbersNeverReachPastTheText)
{
    // A negative start or end is no position in the text.
    const std::wstring stored =
        L"<StyleRun>\n<Start> -4 </Start>\n<End> 3 </End>\n</StyleRun>\n"
        L"<StyleRun>\n<Start> 2 </Start>\n<End> -1 </End>\n</StyleRun>\n"
        L"<StyleRun>\n<Start> x </Start>\n<End> 2 </End>\n<Unknown>7</Unknown>\n</StyleRun>\n";
    GStyledText text;
    text.SetSingleRun(L"abcdef", FontOfSize(12));
    ReadRunsInto(&text, stored);
    for (const GStyleRun& run : text.GetStyleRuns())
    {
        EXPECT_LT(run.GetStart(), run.GetEnd());
        EXPECT_LE(run.GetEnd(), 6u);
    }
    EXPECT_EQ(RangesOf(text), (std::vector<Range>{{0, 2}}));
}

TEST(StyledText, SingleRunCoversTheTextInANamedFont)
{
    GStyledText text;
    GFontSpec unnamed = FontOfSize(16);
    unnamed.SetFontName(L"");
    text.SetSingleRun(L"", unnamed);
    ASSERT_EQ(RangesOf(text), (std::vector<Range>{{0, 0}}));
    EXPECT_EQ(text.GetStyleRuns()[0].GetFontSpec().GetFontName(), GDrawing::GetDefaultFontSpec(false)->GetFontName());
    EXPECT_EQ(text.GetStyleRuns()[0].GetFontSize(), 16);

    // Characters, not UTF-16 units: the clef above U+FFFF counts once.
    text.SetSingleRun(L"\U0001D11Eab", FontOfSize(12));
    EXPECT_EQ(RangesOf(text), (std::vector<Range>{{0, 3}}));
}

TEST(StyledText, FixupStretchesTheLastRunToTheEnd)
{
    GStyledText text;
    text.SetText(L"abcdefghijkl");
    text.FixupRTFLongWordError();
    EXPECT_TRUE(text.GetStyleRuns().empty());
    text.GetStyleRunVectorPtr()->emplace_back(0, 4, FontOfSize(12));
    text.GetStyleRunVectorPtr()->emplace_back(4, 8, FontOfSize(14));
    text.FixupRTFLongWordError();
    EXPECT_EQ(RangesOf(text), (std::vector<Range>{{0, 4}, {4, 12}}));
}

TEST(StyledText, RunLookupStretchesTheLastRunForCharactersPastIt)
{
    GStyledText text;
    EXPECT_EQ(text.GetStyleRunIndexForCharacterIndex(3), 0u);
    EXPECT_TRUE(text.GetStyleRuns().empty());

    text.SetText(L"0123456789abcdef");
    text.GetStyleRunVectorPtr()->emplace_back(0, 5, FontOfSize(12));
    text.GetStyleRunVectorPtr()->emplace_back(5, 10, FontOfSize(14));
    EXPECT_EQ(text.GetStyleRunIndexForCharacterIndex(0), 0u);
    EXPECT_EQ(text.GetStyleRunIndexForCharacterIndex(4), 0u);
    EXPECT_EQ(text.GetStyleRunIndexForCharacterIndex(5), 1u);
    EXPECT_EQ(RangesOf(text), (std::vector<Range>{{0, 5}, {5, 10}}));
    EXPECT_EQ(text.GetStyleRunIndexForCharacterIndex(15), 1u);
    EXPECT_EQ(RangesOf(text), (std::vector<Range>{{0, 5}, {5, 15}}));
}

TEST(StyledText, EqualityComparesTextAndEveryRunsFont)
{
    GStyledText a;
    a.SetSingleRun(L"Force", FontOfSize(12));
    GStyledText b(a);
    EXPECT_EQ(a, b);
    GFontSpec turned = FontOfSize(12);
    turned.SetFontRotation(45);
    b.GetStyleRunVectorPtr()->front() = GStyleRun(0, 5, turned);
    EXPECT_NE(a, b);
    b = a;
    EXPECT_EQ(a, b);
    b.SetText(L"force");
    EXPECT_NE(a, b);
    b = a;
    b.GetStyleRunVectorPtr()->emplace_back(5, 5, FontOfSize(12));
    EXPECT_NE(a, b);
    const GStyledText& same = b;
    b = same;
    EXPECT_EQ(b.GetStyleRuns().size(), 2u);
}

TEST(StyledText, RunsDelegateFontChangesToTheirFont)
{
    GStyleRun run;
    EXPECT_EQ(run.GetStart(), 0u);
    EXPECT_EQ(run.GetEnd(), 0u);
    EXPECT_EQ(run.GetFontSpec(), GFontSpec());
    run.SetFontSize(30);
    run.SetFontJustification(kTextJustifyRight);
    run.SetFontName(L"No Such Font Family 42");
    run.SetEnd(7);
    EXPECT_EQ(run.GetFontSize(), 30);
    EXPECT_EQ(run.GetFontSpec().GetFontJustification(), kTextJustifyRight);
    EXPECT_EQ(run.GetFontSpec().GetFontName(), GDrawing::OSDefaultFontName(false));
    EXPECT_EQ(run.GetEnd(), 7u);
}
}  // namespace
}  // namespace InStyledTextTest
