#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <limits>
#include <vector>

#include "Hooks.h"
#include "data/GXDrawing_Text.h"
#include "gx/GXDrawing.h"
#include "gx/GXQtPainting.h"
#include "gx/GXStTextPen.h"
#include "gx/MCDrawingUtils.h"
#include "text/QLBStringConversion.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InTextWidthTest
{
namespace
{
GFontSpec DejaVu(int size)
{
    GFontSpec font;
    font.SetFontName(L"DejaVu Sans");
    font.SetFontSize(size);
    return font;
}

QFont DejaVuFont(int size)
{
    return MCDrawingUtils::fontForGFontSpec(DejaVu(size));
}

std::uint32_t Width(const cppstring& text)
{
    return MCDrawingUtils::widthOfCPPString(&text, DejaVuFont(12));
}
}  // namespace

TEST(TextWidthTest, WidthsAreWholePointsAndGrowWithTheText)
{
    EXPECT_EQ(Width(L""), 0u);
    EXPECT_GT(Width(L"Temperature"), Width(L"Temp"));
    // Truncated, never rounded up.
    const double exact = QFontMetricsF(DejaVuFont(12)).size(0, QStringLiteral("Temperature")).width();
    EXPECT_EQ(Width(L"Temperature"), static_cast<std::uint32_t>(std::floor(exact)));
    EXPECT_EQ(MCDrawingUtils::widthOfCPPString(nullptr, DejaVuFont(12)), 0u);
}

TEST(TextWidthTest, RowWidthAddsSeparatorsBetweenNeighbours)
{
    const std::vector<cppstring> row{L"Time", L"Position", L"Velocity"};
    EXPECT_EQ(MCDrawingUtils::widthOfStringVector(&row, DejaVuFont(12), 5), Width(L"TimePositionVelocity") + 10);
    const std::vector<cppstring> one{L"Time"};
    EXPECT_EQ(MCDrawingUtils::widthOfStringVector(&one, DejaVuFont(12), 5), Width(L"Time"));
    const std::vector<cppstring> none;
    EXPECT_EQ(MCDrawingUtils::widthOfStringVector(&none, DejaVuFont(12), 5), 0u);
}

TEST(TextWidthTest, IdealStringVectorChoosesLongShortOrMixed)
{
    const std::vector<cppstring> longs{L"Temperature", L"Pressure", L"Light"};
    const std::vector<cppstring> shorts{L"T", L"P", L"L"};
    const QFont font = DejaVuFont(12);
    const unsigned long longTotal = MCDrawingUtils::widthOfStringVector(&longs, font, 5);
    const unsigned long shortTotal = MCDrawingUtils::widthOfStringVector(&shorts, font, 5);
    const unsigned long savingFirst = Width(L"Temperature") - Width(L"T");

    struct Case
    {
        unsigned long ideal;
        std::vector<cppstring> expected;
        unsigned long actual;
    };
    const std::vector<Case> cases{
        {std::numeric_limits<unsigned long>::max(), longs, longTotal},
        {longTotal, longs, longTotal},
        {shortTotal - 1, shorts, shortTotal},
        // Shortening the first saves enough for an excess of one point.
        {longTotal - 1, {L"T", L"Pressure", L"Light"}, longTotal - savingFirst},
        // One point more than the first can save: the second is shortened too.
        {longTotal - savingFirst - 1,
         {L"T", L"P", L"Light"},
         longTotal - savingFirst - (Width(L"Pressure") - Width(L"P"))},
    };
    for (const Case& c : cases)
    {
        unsigned long actual = 0;
        EXPECT_EQ(MCDrawingUtils::generateIdealStringVector(&shorts, &longs, font, shortTotal, longTotal, c.ideal,
                                                            &actual),
                  c.expected)
            << c.ideal;
        EXPECT_EQ(actual, c.actual) << c.ideal;
    }
}

TEST(TextWidthTest, LargestRectOfAnAspectRatio)
{
    struct Case
    {
        QRectF rect;
        float ratio;
        QRectF expected;
    };
    const std::vector<Case> cases{
        {QRectF(0, 0, 400, 300), 1.0f, QRectF(50, 0, 300, 300)},
        {QRectF(0, 0, 400, 300), 2.0f, QRectF(0, 50, 400, 200)},
        {QRectF(10, 20, 400, 300), 4.0f / 3.0f, QRectF(10, 20, 400, 300)},
        {QRectF(5, 5, 101, 50), 1.0f, QRectF(31, 5, 50, 50)},  // offset 25.5 rounds to 26
    };
    for (const Case& c : cases)
        EXPECT_EQ(MCDrawingUtils::largestRectInsideRect(c.rect, c.ratio), c.expected) << c.ratio;
}

namespace
{
// The bounding box of every pixel that is not white.
QRect InkBox(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                box |= QRect(x, y, 1, 1);
    return box;
}
}  // namespace

TEST(TextWidthTest, BestFitTextDrawsAtTheTruncatedScaledSize)
{
    QImage image = GXQt::MakeBitmapImage(400, 200, Qt::white);
    QPainter painter(&image);
    GXQt::PreparePainter(painter, false);
    GXDrawingContext context;
    GXQt::BindContext(context, &painter, kRenderToOffscreenBitmap);

    SRealPoint oneLine;
    {
        const GFontSpec font = DejaVu(12);
        GXStTextPen pen(&context, &font);
        oneLine = pen.OSGetDrawAtPointExtent(L"HHHH HH");
    }
    // Width is the tighter bound: 12 x 2.9 = 34.8, drawn at 34.
    const GRealRect rect(0, 0, oneLine.x * 2.9, oneLine.y * 3.2);
    EXPECT_EQ(GXDrawingText::XDrawBestFit2LinesText(&context, rect, L"HHHH", L"HH", DejaVu(12), kStackedTextOneLine),
              kStackedTextOneLine);
    painter.end();

    const QRect ink = InkBox(image.convertToFormat(QImage::Format_RGB32));
    ASSERT_FALSE(ink.isEmpty());
    const double at34 = QFontMetricsF(DejaVuFont(34)).tightBoundingRect(QStringLiteral("HHHH HH")).width();
    const double at35 = QFontMetricsF(DejaVuFont(35)).tightBoundingRect(QStringLiteral("HHHH HH")).width();
    EXPECT_NEAR(ink.width(), at34, 1.5);
    EXPECT_GT(std::fabs(ink.width() - at35), 1.5);
    // Centred across the rectangle.
    const SSystemRect system = context.OSConvertRectToSystemRect(rect);
    EXPECT_NEAR(ink.center().x(), system.x + system.width / 2.0, 2.0);
}
}  // namespace InTextWidthTest
