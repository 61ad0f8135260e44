#include <gtest/gtest.h>

#include "gx/GDrawing.h"
#include "gx/GXDrawing.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InPageMetricsTest
{
namespace
{
class PageMetrics : public ::testing::Test
{
protected:
    void SetUp() override { GDrawing::ResetToInitialValues(); }
    void TearDown() override { GDrawing::ResetToInitialValues(); }
};

TEST_F(PageMetrics, StartsAtTheInitialResolutions)
{
    EXPECT_EQ(GDrawing::GetPrinterDPI(), 300);
    EXPECT_EQ(GDrawing::GetMonitorDPI(), 72);
    EXPECT_DOUBLE_EQ(GDrawing::GetPrinterPixelSize(), 1.0 / 300);
    EXPECT_DOUBLE_EQ(GDrawing::GetArrowThickness(), 0.08);
    EXPECT_EQ(GDrawing::GetMainWindowScaleFactor(), 1.0);

    GDrawing::SetClientDefaults();
    EXPECT_EQ(GDrawing::GetPixelMonitorRect(), GDeviceRect(0, 0, 640, 480));
    EXPECT_EQ(GDrawing::gPixelMaxClientRect, GDeviceRect(0, 0, 640, 440));
    EXPECT_DOUBLE_EQ(GDrawing::gRealMaxClientRect.right_, 640.0 / 72);
    EXPECT_DOUBLE_EQ(GDrawing::GetRealMaxClientRect().bottom_, 440.0 / 72);
}

TEST_F(PageMetrics, ConvertsBetweenInchesAndClientPixels)
{
    GDrawing::SetClientPageXOffset(10);
    GDrawing::SetClientPageYOffset(20);
    EXPECT_EQ(GDrawing::ConvertRealPagePointToClient(SRealPoint(1, 1)), SDevicePoint(82, 92));
    EXPECT_EQ(GDrawing::ConvertRealPageRectToClient(GRealRect(0, 0, 1, 1)), GDeviceRect(10, 20, 82, 92));
    const SRealPoint back = GDrawing::ConvertClientPointToReal(SDevicePoint(82, 92));
    EXPECT_DOUBLE_EQ(back.x, 1);
    EXPECT_DOUBLE_EQ(back.y, 1);
    EXPECT_EQ(GDrawing::ConvertClientRectToReal(GDeviceRect(10, 20, 82, 92)), GRealRect(0, 0, 1, 1));
    EXPECT_DOUBLE_EQ(GDrawing::ConvertClientPositionToReal(46, true), 0.5);
    EXPECT_DOUBLE_EQ(GDrawing::ConvertClientPositionToReal(56, false), 0.5);

    // Where the offset is added decides the rounding of a small negative coordinate.
    const double x = -0.7 / 72;
    EXPECT_EQ(GDrawing::ConvertRealPagePointToClient(SRealPoint(x, 0)).x, 9);
    EXPECT_EQ(GDrawing::ConvertRealPagePositionToClient(x, true), 9);
    EXPECT_EQ(GDrawing::ConvertRealPageRectToClient(GRealRect(x, 0, 1, 1)).left_, 10);
    GDrawing::gPrinterPageXOffset = 10;
    EXPECT_EQ(GDrawing::ConvertRealPagePointToPrinter(SRealPoint(x, 0)).x, 10);
    EXPECT_EQ(GDrawing::ConvertRealPagePointToDevice(SRealPoint(x, 0), true).x, 10);
    EXPECT_EQ(GDrawing::ConvertRealPagePointToDevice(SRealPoint(x, 0), false).x, 9);

    EXPECT_EQ(GDrawing::ConvertRealPageDimensionToClient(0.5, false), 36);
    EXPECT_EQ(GDrawing::ConvertRealPageDimensionToClient(0.5, true), 36);
    EXPECT_EQ(GDrawing::ConvertRealPageDimension(0.5, true, true), 36);
    EXPECT_DOUBLE_EQ(GDrawing::ConvertDimensionToReal(36, true, false), 0.5);
}

TEST_F(PageMetrics, SetsUpALetterPageForThePrinter)
{
    GDrawing::SetPrinterDefaults();
    EXPECT_EQ(GDrawing::gPixelPaperRect, GDeviceRect(-36, -36, 756, 576));
    EXPECT_EQ(GDrawing::gRealPaperRect, GRealRect(-0.5, -0.5, 10.5, 8.0));

    GDrawing::InitializePrinter(nullptr);
    EXPECT_EQ(GDrawing::GetPrinterDPI(), 72);
    EXPECT_EQ(GDrawing::GetPixelPrinterRect(), GDeviceRect(0, 0, 540, 720));
    EXPECT_EQ(GDrawing::gPixelPaperRect, GDeviceRect(0, 0, 612, 792));
    EXPECT_EQ(GDrawing::GetRealPrinterRect(), GRealRect(0, 0, 7.5, 10));
    const std::int32_t margins[] = {0, 0, 72, 72};
    for (int side = 0; side < 4; ++side)
        EXPECT_EQ(GDrawing::GetPixelMargin(static_cast<ESide>(side)), margins[side]) << side;
    EXPECT_EQ(GDrawing::GetPixelMargin(static_cast<ESide>(4)), 0);
    const auto real = GDrawing::GetRealMargins();
    EXPECT_EQ(real[0], 0);
    EXPECT_EQ(real[3], 1);
    EXPECT_EQ(GDrawing::ConvertRealPageRectToPrinter(GRealRect(1, 1, 2, 2)), GDeviceRect(72, 72, 144, 144));
    EXPECT_EQ(GDrawing::ConvertEThicknessToPixels(0, true), 0);
    EXPECT_EQ(GDrawing::ConvertEThicknessToPixels(3, true), 3);
}

TEST_F(PageMetrics, ScalesRectanglesIntoFrames)
{
    EXPECT_EQ(GDrawing::GetFooterHeightInPixels(GDeviceRect(0, 0, 10, 79)), 1);
    EXPECT_EQ(GDrawing::GetDPIFromScreenSize(GDeviceRect(0, 0, 1, 1)), 96);

    GDeviceRect r(5, 5, 15, 10);
    GDrawing::ScaleToFitFrame(r, GDeviceRect(0, 0, 40, 40));
    EXPECT_EQ(r, GDeviceRect(0, 0, 40, 20));
    GDeviceRect wide(0, 0, 10, 10);
    GDrawing::ScaleToFitFrame(wide, GDeviceRect(100, 0, 140, 20));
    EXPECT_EQ(wide, GDeviceRect(100, 0, 120, 20));
    GDeviceRect same(0, 0, 1, 2);
    GDrawing::ScaleToFitFrame(same, GDeviceRect(3, 3, 8, 13));
    EXPECT_EQ(same, GDeviceRect(3, 3, 8, 13));
    GDeviceRect untouched(1, 1, 1, 9);
    GDrawing::ScaleToFitFrame(untouched, GDeviceRect(0, 0, 40, 40));
    EXPECT_EQ(untouched, GDeviceRect(1, 1, 1, 9));

    GDeviceRect half(0, 0, 10, 10);
    GDrawing::ScaleByProportion(half, 0.5, kAnchorCenter);
    EXPECT_EQ(half, GDeviceRect(2, 2, 8, 8));

    EXPECT_DOUBLE_EQ(GXDrawing::OSGetCellHeightForFontSize(12, nullptr), 0.25);
    EXPECT_EQ(GXDrawing::OSGetAdjustedCellRectForText(GRealRect(1, 0, 2, 1)), GRealRect(1.01, 0, 1.96, 1));
}

TEST(PageMetricsDeathTest, NeedsTheMainWindowForTheClient)
{
    EXPECT_DEATH(GDrawing::InitializeClient(), "");
}
}  // namespace
}  // namespace InPageMetricsTest
