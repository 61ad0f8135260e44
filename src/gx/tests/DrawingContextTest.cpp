#include <gtest/gtest.h>

#include "gx/GXDrawingContext.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InDrawingContextTest
{
namespace
{
TEST(DrawingContext, StartsOnScreenWithNothingRecorded)
{
    GXDrawingContext context(true);
    EXPECT_TRUE(context.IsDrawingToScreen());
    EXPECT_FALSE(context.IsPrinting());
    EXPECT_EQ(context.GetPlatformContext(), nullptr);
    EXPECT_EQ(context.GetOSFlags(), 0u);
    EXPECT_FALSE(context.IsUsePaintRect());
    EXPECT_FALSE(context.IsEmbossingGraph());
    EXPECT_EQ(context.GetHorizontalScale(), 1.0);
    EXPECT_EQ(context.GetLogicalPage(), GRealRect());

    context.SetPaintRect(GRealRect(0, 1, 5, 1));
    EXPECT_FALSE(context.IsUsePaintRect());
    context.SetPaintRect(GRealRect(0, 0, 5, 1));
    EXPECT_TRUE(context.IsUsePaintRect());
}

TEST(DrawingContext, RoundsToWholePointsOnScreenOnly)
{
    GXDrawingContext context;
    const SSystemPoint onScreen = context.OSConvertPointToSystemPoint(SRealPoint(0.5 / 72, 1.5 / 72));
    EXPECT_EQ(onScreen.x, 0.0);
    EXPECT_EQ(onScreen.y, 2.0);
    EXPECT_EQ(context.OSConvertDistanceToSystemDistance(2.5 / 72), 2.0);
    EXPECT_EQ(context.OSConvertDistanceToSystemDistanceInPoints(3.5 / 72), 4.0);

    // The width is rounded from 1.5 points on its own, not taken from the rounded edges.
    const SSystemRect r = context.OSConvertRectToSystemRect(GRealRect(1.5 / 72, 0, 3.0 / 72, 1));
    EXPECT_EQ(r.x, 2.0);
    EXPECT_EQ(r.width, 2.0);
    EXPECT_EQ(r.height, 72.0);

    for (ERenderDestination destination : {kRenderToPrinter, kRenderToOffscreenBitmap})
    {
        context.SetRenderDestination(destination);
        const SSystemPoint p = context.OSConvertPointToSystemPointInPoints(SRealPoint(0.5 / 72, 1.5 / 72));
        EXPECT_DOUBLE_EQ(p.x, 0.5);
        EXPECT_DOUBLE_EQ(p.y, 1.5);
        EXPECT_DOUBLE_EQ(context.GetPixelWidth(), 1.0 / 72);
    }
    context.SetDrawingToScreen(true);
    EXPECT_DOUBLE_EQ(context.GetPixelWidth(), 1.0 / 72);

    // Not normalised: an inverted rectangle keeps a negative width.
    context.SetDrawingToScreen(false);
    const SSystemRect inverted = context.OSConvertRectToSystemRectInPoints(GRealRect(2, 0, 1, 1));
    EXPECT_DOUBLE_EQ(inverted.width, -72);
    const GRealRect asReal = context.OSConvertRectToSystemRectAsRealRect(GRealRect(2, 0, 1, 1));
    EXPECT_DOUBLE_EQ(asReal.left_, 144);
    EXPECT_DOUBLE_EQ(asReal.right_, 72);

    const SRealPoint back = context.OSConvertSystemPointToLogicalPoint(SSystemPoint{36, 9});
    EXPECT_DOUBLE_EQ(back.x, 0.5);
    EXPECT_DOUBLE_EQ(back.y, 0.125);
    const GRealRect backRect = context.OSConvertSystemRectToLogicalRect(SSystemRect{72, 36, 144, 18});
    EXPECT_EQ(backRect, GRealRect(1, 0.5, 3, 0.75));
    EXPECT_DOUBLE_EQ(context.OSConvertSystemDistanceToLogicalDistance(1), 1.0 / 72);

    EXPECT_TRUE(context.OSAreRectsSystemRectEqualSize(GRealRect(0, 0, 1, 1), GRealRect(2, 2, 3, 3)));
    EXPECT_FALSE(context.OSAreRectsSystemRectEqualSize(GRealRect(0, 0, 1, 1), GRealRect(0, 0, 1, 2)));
    // Half-point edges widen the integral rectangle by a point.
    EXPECT_FALSE(context.OSAreRectsSystemRectEqualSize(GRealRect(0, 0, 1, 1), GRealRect(0.5 / 72, 0, 1 + 0.5 / 72, 1)));
}

TEST(DrawingContext, SavesAndRestoresItsState)
{
    GXDrawingContext context;
    context.SetTransformation(GRealRect(0, 0, 10, 7.5), GRealRect(0, 0, 720, 540));
    EXPECT_DOUBLE_EQ(context.GetHorizontalScale(), 72);
    EXPECT_DOUBLE_EQ(context.GetVerticalScale(), 72);
    context.SetRenderDestination(kRenderToOffscreenBitmap);
    context.SetOSFlags(GXDrawingContext::kOSFlagFlipped);
    context.SetPaintRect(GRealRect(1, 1, 2, 2));
    context.SetDPI(300);
    const GXPlatformContext painter = reinterpret_cast<GXPlatformContext>(0x10);
    context.SetPlatformContext(painter);

    context.Save();
    context.SetTransformation(GRealRect(0, 0, 1, 1), GRealRect(0, 0, 2, 4));
    context.SetRenderDestination(kRenderToScreen);
    context.SetOSFlags(0);
    context.SetPaintRect(GRealRect());
    context.SetDPI(72);
    context.SetPlatformContext(nullptr);
    context.SetEmbossingGraph(true);
    EXPECT_EQ(context.GetSaveDepth(), 1u);

    context.Restore();
    EXPECT_EQ(context.GetSaveDepth(), 0u);
    EXPECT_EQ(context.GetLogicalPage(), GRealRect(0, 0, 10, 7.5));
    EXPECT_EQ(context.GetDevicePage(), GRealRect(0, 0, 720, 540));
    EXPECT_DOUBLE_EQ(context.GetVerticalScale(), 72);
    // Only "screen or not" is kept: the bitmap destination comes back as the printer.
    EXPECT_EQ(context.GetRenderDestination(), kRenderToPrinter);
    EXPECT_EQ(context.GetOSFlags(), GXDrawingContext::kOSFlagFlipped);
    EXPECT_EQ(context.GetPaintRect(), GRealRect(1, 1, 2, 2));
    EXPECT_EQ(context.GetDPI(), 300);
    EXPECT_EQ(context.GetPlatformContext(), painter);
    EXPECT_TRUE(context.IsEmbossingGraph());
}

TEST(DrawingContextDeathTest, RefusesEmptyPagesAndUnbalancedRestores)
{
    GXDrawingContext context;
    EXPECT_DEATH(context.SetTransformation(GRealRect(0, 0, 0, 1), GRealRect(0, 0, 1, 1)), "");
    EXPECT_DEATH(context.Restore(), "");
}
}  // namespace
}  // namespace InDrawingContextTest
