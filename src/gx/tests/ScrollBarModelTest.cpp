// The integer scrolling model and the knob it shows.
#include <gtest/gtest.h>

#include "gx/GXScrollBar.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InScrollBarModelTest
{
namespace
{
TEST(ScrollBarModelTest, KnobFollowsTheModel)
{
    struct Case
    {
        unsigned long position, minimum, maximum, page;
        float knob, proportion;
        unsigned long readBack;
    };
    const Case cases[] = {
        {45, 0, 99, 10, 0.5f, 0.1f, 45},
        {95, 0, 99, 10, 1.0f, 0.1f, 90},  // beyond the knob's end reads back as maximum - page + 1
        {3, 0, 4, 20, 0.0f, 1.0f, 0},     // everything fits
        {10, 10, 10, 0, 0.0f, 0.0f, 10},  // one position, no page
        {0, 5, 105, 1, 0.0f, 1.0f / 101, 5},  // below the minimum
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.position);
        const float knob = GXScrollBar::KnobValue(c.position, c.minimum, c.maximum, c.page);
        EXPECT_FLOAT_EQ(knob, c.knob);
        EXPECT_FLOAT_EQ(GXScrollBar::KnobProportion(c.minimum, c.maximum, c.page), c.proportion);
        EXPECT_EQ(GXScrollBar::PositionFromKnob(knob, c.minimum, c.maximum, c.page), c.readBack);
    }
}

TEST(ScrollBarModelTest, FramesFitTheSmallScroller)
{
    struct Case
    {
        SSystemRect frame;
        float width;
        SSystemRect adjusted;
    };
    const Case cases[] = {
        {{0, 0, 200, 10.8}, 11, {0, -2.2, 200, 11}},  // horizontal, too thin: moved up, made thick
        {{0, 50, 200, 15}, 11, {1, 48, 198, 15}},     // horizontal, thick enough
        {{100, 0, 8, 300}, 11, {95, 0, 11, 299}},      // vertical, too thin: moved left
        {{100, 0, 16, 300}, 11, {100, 0, 16, 299}},    // vertical, thick enough
    };
    for (const Case& c : cases)
    {
        const SSystemRect r = GXScrollBar::AdjustScrollerFrame(c.frame, c.width);
        EXPECT_NEAR(r.x, c.adjusted.x, 1e-9);
        EXPECT_NEAR(r.y, c.adjusted.y, 1e-9);
        EXPECT_NEAR(r.width, c.adjusted.width, 1e-9);
        EXPECT_NEAR(r.height, c.adjusted.height, 1e-9);
    }
}

TEST(ScrollBarModelTest, WithoutANativeScrollerOnlyTheModelIsStored)
{
    GXScrollBar bar;
    bar.OSCreate(nullptr, 100, true);
    EXPECT_FALSE(bar.IsCreated());
    bar.OSSetScrollRange(0, 99, 10);
    bar.OSSetScrollPosition(45);
    EXPECT_EQ(bar.GetStoredPosition(), 45u);
    EXPECT_EQ(bar.OSGetScrollPosition(), 0u);
}
}  // namespace
}  // namespace InScrollBarModelTest
