#include <gtest/gtest.h>

#include <vector>

#include "data/GXDrawing_Text.h"
#include "gx/GFontSpec.h"
#include "gx/GXDrawing.h"
#include "gx/GXDrawingContext.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InBestFitTextTest
{
namespace
{
GFontSpec DejaVu12()
{
    GFontSpec font;
    font.SetFontName(L"DejaVu Sans");
    font.SetFontSize(12);
    return font;
}
}  // namespace

TEST(BestFitText, LayoutFollowsTheRequestOrTheRectangleShape)
{
    GXDrawingContext context;
    struct Case
    {
        GRealRect rect;
        EStackedText request;
        EStackedText expected;
    };
    const std::vector<Case> cases{
        {GRealRect(0, 0, 1, 4), kStackedTextOneLine, kStackedTextOneLine},   // tall, but one line was asked
        {GRealRect(0, 0, 8, 0.5), kStackedTextTwoLines, kStackedTextTwoLines},
        {GRealRect(0, 0, 1, 4), kStackedTextBestFit, kStackedTextTwoLines},  // tall and narrow
        {GRealRect(0, 0, 8, 0.5), kStackedTextBestFit, kStackedTextOneLine}, // wide and low
    };
    for (const Case& c : cases)
        EXPECT_EQ(GXDrawingText::XDrawBestFit2LinesText(&context, c.rect, L"12.5", L"newtons", DejaVu12(), c.request),
                  c.expected);
}

TEST(BestFitText, IdealStringVectorShortensFromTheFront)
{
    const std::vector<cppstring> longs{L"Temperature", L"Pressure", L"Light"};
    const std::vector<double> longWidths{50, 40, 30};
    const std::vector<cppstring> shorts{L"T", L"P", L"L"};
    const std::vector<double> shortWidths{10, 10, 10};
    struct Case
    {
        double ideal;
        std::vector<cppstring> expected;
        double total;
    };
    // Separator 5 twice: long row 130, then 90, 60, 40.
    const std::vector<Case> cases{
        {130, {L"Temperature", L"Pressure", L"Light"}, 130},
        {129, {L"T", L"Pressure", L"Light"}, 90},
        {60, {L"T", L"P", L"Light"}, 60},
        {59, {L"T", L"P", L"L"}, 40},
        {1, {L"T", L"P", L"L"}, 40},
    };
    for (const Case& c : cases)
    {
        double total = -1;
        EXPECT_EQ(GXDrawingText::XFindIdealStringVector(longs, longWidths, shorts, shortWidths, 5, c.ideal, &total),
                  c.expected)
            << c.ideal;
        EXPECT_DOUBLE_EQ(total, c.total) << c.ideal;
        EXPECT_EQ(GXDrawingText::XFindIdealStringVector(longs, longWidths, shorts, shortWidths, 5, c.ideal, nullptr),
                  c.expected);
    }
    double untouched = 7;
    EXPECT_TRUE(GXDrawingText::XFindIdealStringVector({}, {}, {}, {}, 5, 0, &untouched).empty());
    EXPECT_EQ(untouched, 7);
}
}  // namespace InBestFitTextTest
