#include <gtest/gtest.h>

#include <QImage>

#include <vector>

#include "BasePreferences.h"
#include "gx/GXColor.h"
#include "gx/MCDrawingUtils.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InMarkerImageTest
{
namespace
{
const SColor kRed(0xFFFF, 0, 0);

bool IsRed(QRgb pixel)
{
    return qAlpha(pixel) == 255 && qRed(pixel) == 255 && qGreen(pixel) == 0 && qBlue(pixel) == 0;
}
}  // namespace

TEST(MarkerImageTest, SquareSizedFromTheWidthAndCentred)
{
    GraphoniTest::BasePreferencesScope preferences;
    const QImage image = MCDrawingUtils::imageForPointProtector(kPointProtectorSquare, 20, 12, kRed, false);
    ASSERT_EQ(image.size(), QSize(20, 12));
    // A 16-point square about (10, 6): columns 2 to 17, taller than the image.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < 12; ++y)
    {
        EXPECT_TRUE(IsRed(argb.pixel(3, y))) << y;
        EXPECT_TRUE(IsRed(argb.pixel(10, y))) << y;
        EXPECT_TRUE(IsRed(argb.pixel(16, y))) << y;
        EXPECT_EQ(qAlpha(argb.pixel(0, y)), 0) << y;
        EXPECT_EQ(qAlpha(argb.pixel(19, y)), 0) << y;
    }
}

TEST(MarkerImageTest, NoMarkerLeavesTheImageTransparent)
{
    GraphoniTest::BasePreferencesScope preferences;
    const QImage image =
        MCDrawingUtils::imageForPointProtector(kPointProtectorNone, 16, 16, kRed, false).convertToFormat(
            QImage::Format_ARGB32);
    ASSERT_EQ(image.size(), QSize(16, 16));
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(qAlpha(image.pixel(x, y)), 0) << x << "," << y;
}

TEST(MarkerImageTest, SwatchIsFilledAndFramedInBlack)
{
    const QImage swatch =
        MCDrawingUtils::swatchForColor(QColor(0, 128, 255), QSizeF(12, 8)).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(swatch.size(), QSize(12, 8));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 12; ++x)
        {
            const bool edge = x == 0 || y == 0 || x == 11 || y == 7;
            EXPECT_EQ(swatch.pixel(x, y), edge ? qRgb(0, 0, 0) : qRgb(0, 128, 255)) << x << "," << y;
        }
}
}  // namespace InMarkerImageTest
