#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <memory>

#include "gx/GXColor.h"
#include "gx/GXDrawing.h"
#include "gx/GXDrawingContext.h"
#include "gx/GXQtPainting.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InMarkerTest
{
namespace
{
constexpr double kPoint = 1.0 / 72.0;
const SColor kMarker(0, 0, 0xFFFF);
const QColor kMarkerQ(0, 0, 255);

struct Box
{
    int left = 0, top = 0, right = -1, bottom = -1;  // inclusive pixel bounds; right < left: empty
    bool operator==(const Box&) const = default;
    int Width() const { return right - left + 1; }
    int Height() const { return bottom - top + 1; }
};

std::ostream& operator<<(std::ostream& out, const Box& b)
{
    return out << "(" << b.left << ", " << b.top << ")-(" << b.right << ", " << b.bottom << ")";
}

struct Canvas
{
    QImage image = GXQt::MakeBitmapImage(144, 144, Qt::white);
    QPainter painter{&image};
    GXDrawingContext context;

    Canvas()
    {
        GXColor::InitializeColors();
        GXQt::PreparePainter(painter, false);
        GXQt::BindContext(context, &painter, kRenderToOffscreenBitmap);
    }
    QColor At(int x, int y) const { return image.pixelColor(x, y); }
    bool IsWhite(int x, int y) const { return At(x, y) == QColor(Qt::white); }
    Box InkBox(const QColor& color, int fromX = 0, int fromY = 0, int toX = 144, int toY = 144) const
    {
        Box box{toX, toY, -1, -1};
        for (int y = fromY; y < toY; ++y)
            for (int x = fromX; x < toX; ++x)
                if (At(x, y) == color)
                {
                    box.left = std::min(box.left, x);
                    box.top = std::min(box.top, y);
                    box.right = std::max(box.right, x);
                    box.bottom = std::max(box.bottom, y);
                }
        return box;
    }
    int NonWhite() const
    {
        int count = 0;
        for (int y = 0; y < 144; ++y)
            for (int x = 0; x < 144; ++x)
                count += IsWhite(x, y) ? 0 : 1;
        return count;
    }
};

QColor Standard(EColor color) { return GXQt::ToQColor(GXColor::GetStandardColor(color)); }

// A 20-point marker centred on (72, 72) points, line width 0 (one point on a bitmap).
std::unique_ptr<Canvas> DrawMarker(int style)
{
    auto canvas = std::make_unique<Canvas>();
    GXDrawing::XDrawPointProtector(&canvas->context, SRealPoint(1.0, 1.0), static_cast<EPointProtectorStyle>(style),
                                   kMarker, 20 * kPoint, 0.0);
    return canvas;
}

TEST(Marker, ShapesHaveTheirBoxes)
{
    struct Case
    {
        int style;
        int left, top, right, bottom;  // of the shape's outline, in points, before the stroke
    };
    // The square runs from 62 to 82; the triangles are lifted 2 points or lowered 1; the bars
    // and the plus sign reach one point further.
    const Case cases[] = {
        {1, 62, 62, 82, 82}, {2, 62, 62, 82, 82}, {3, 62, 60, 82, 80}, {4, 62, 62, 82, 82},
        {5, 67, 62, 78, 83}, {6, 62, 67, 83, 78}, {7, 62, 63, 82, 83}, {15, 61, 61, 83, 83},
    };
    for (const Case& c : cases)
    {
        const Box filled = DrawMarker(c.style)->InkBox(kMarkerQ);
        const Box hollow = DrawMarker(c.style == 15 ? 16 : c.style + 7)->InkBox(kMarkerQ);
        EXPECT_EQ(filled, hollow) << "style " << c.style;
        // A one-point stroke centred on the outline: the ink covers the outline's span give or
        // take the half point either side.
        EXPECT_NEAR(filled.left, c.left, 1) << "style " << c.style << " " << filled;
        EXPECT_NEAR(filled.top, c.top, 1) << "style " << c.style << " " << filled;
        EXPECT_NEAR(filled.right, c.right, 1) << "style " << c.style << " " << filled;
        EXPECT_NEAR(filled.bottom, c.bottom, 1) << "style " << c.style << " " << filled;
    }
    // The offsets between the shapes are exact.
    const Box square = DrawMarker(2)->InkBox(kMarkerQ);
    const Box up = DrawMarker(3)->InkBox(kMarkerQ);
    const Box down = DrawMarker(7)->InkBox(kMarkerQ);
    const Box upright = DrawMarker(5)->InkBox(kMarkerQ);
    const Box flat = DrawMarker(6)->InkBox(kMarkerQ);
    EXPECT_EQ(up.bottom, square.bottom - 2);
    EXPECT_EQ(down.top, square.top + 1);
    EXPECT_EQ(upright.bottom, square.bottom + 1);
    // Ink is the outline's span plus one point of stroke: the bars are half as wide, plus a point.
    EXPECT_EQ(upright.Width() - 1, (square.Width() - 1) / 2 + 1);
    EXPECT_EQ(flat.right, square.right + 1);
    EXPECT_EQ(flat.Height() - 1, (square.Height() - 1) / 2 + 1);
}

TEST(Marker, FilledStylesFillAndHollowOnesOnlyStroke)
{
    struct Case
    {
        int style;
        bool filled;
    };
    const Case cases[] = {{1, true},  {2, true},  {3, true},  {4, true},  {5, true},  {6, true},
                          {7, true},  {8, false}, {9, false}, {10, false}, {11, false}, {12, false},
                          {13, false}, {14, false}, {15, false}, {16, true}};
    for (const Case& c : cases)
    {
        const auto canvas = DrawMarker(c.style);
        // The centre of every shape lies inside it, away from its outline.
        EXPECT_EQ(canvas->At(72, 72) == kMarkerQ, c.filled) << "style " << c.style;
        EXPECT_GT(canvas->NonWhite(), 20) << "style " << c.style;
    }
}

TEST(Marker, StylesOutsideTheRangeDrawNothingAndLeaveThePainterAlone)
{
    for (int style : {0, 17, -1, 1000})
    {
        Canvas canvas;
        const QTransform transform = canvas.painter.transform();
        GXDrawing::XDrawPointProtector(&canvas.context, SRealPoint(1.0, 1.0),
                                       static_cast<EPointProtectorStyle>(style), kMarker, 20 * kPoint, 0.0);
        EXPECT_EQ(canvas.NonWhite(), 0) << style;
        EXPECT_EQ(canvas.painter.transform(), transform);
        EXPECT_FALSE(canvas.painter.hasClipping());
    }
}

TEST(Marker, BevelsSwapTheirLightAndDarkSidesWhenSunken)
{
    struct Case
    {
        bool sunken;
        EColor outerTopLeft, innerTopLeft, outerBottomRight, innerBottomRight;
    };
    const Case cases[] = {{false, kColorLightGray, kColorWhite, kColorBlack, kColorDarkGray},
                          {true, kColorDarkGray, kColorBlack, kColorWhite, kColorLightGray}};
    for (const Case& c : cases)
    {
        Canvas canvas;
        canvas.painter.fillRect(QRect(0, 0, 144, 144), Qt::red);
        // (36, 36) to (108, 108) points; p is one point.
        GXDrawing::XDraw3DRectangle(&canvas.context, GRealRect(0.5, 0.5, 1.5, 1.5), false, SColor(), c.sunken);
        EXPECT_EQ(canvas.At(36, 72), Standard(c.outerTopLeft)) << c.sunken;
        EXPECT_EQ(canvas.At(72, 36), Standard(c.outerTopLeft)) << c.sunken;
        EXPECT_EQ(canvas.At(37, 72), Standard(c.innerTopLeft)) << c.sunken;
        EXPECT_EQ(canvas.At(72, 37), Standard(c.innerTopLeft)) << c.sunken;
        EXPECT_EQ(canvas.At(108, 72), Standard(c.outerBottomRight)) << c.sunken;
        EXPECT_EQ(canvas.At(72, 108), Standard(c.outerBottomRight)) << c.sunken;
        EXPECT_EQ(canvas.At(107, 72), Standard(c.innerBottomRight)) << c.sunken;
        EXPECT_EQ(canvas.At(72, 107), Standard(c.innerBottomRight)) << c.sunken;
        // Without fill the inside stays as it was.
        EXPECT_EQ(canvas.At(72, 72), QColor(Qt::red));
    }

    Canvas filled;
    GXDrawing::XDraw3DRectangle(&filled.context, GRealRect(0.5, 0.5, 1.5, 1.5), true,
                                GXColor::GetStandardColor(kColorRed), false);
    EXPECT_EQ(filled.At(72, 72), Standard(kColorRed));
}

TEST(Marker, PressedSpinArrowsSinkOnePoint)
{
    for (bool up : {true, false})
    {
        Canvas released;
        Canvas pressed;
        const GRealRect face(0.5, 0.5, 1.5, 1.5);
        GXDrawing::XDrawSpin(&released.context, face, up, false);
        GXDrawing::XDrawSpin(&pressed.context, face, up, true);
        // The arrow is the black inside the bevel.
        const QColor black = Standard(kColorBlack);
        const Box a = released.InkBox(black, 40, 40, 104, 104);
        const Box b = pressed.InkBox(black, 40, 40, 104, 104);
        EXPECT_EQ(b.left, a.left + 1) << up;
        EXPECT_EQ(b.top, a.top + 1) << up;
        EXPECT_EQ(b.Width(), a.Width());
        // The arrow spans the middle third of the face, apex up or down.
        EXPECT_NEAR(a.left, 36 + 24, 1);
        EXPECT_NEAR(a.right, 36 + 48, 1);
        const int apexRow = up ? a.top : a.bottom;
        const int baseRow = up ? a.bottom : a.top;
        EXPECT_NEAR(apexRow, up ? 60 : 84, 1);
        int apexInk = 0, baseInk = 0;
        for (int x = 40; x < 104; ++x)
        {
            apexInk += released.At(x, apexRow) == black ? 1 : 0;
            baseInk += released.At(x, baseRow) == black ? 1 : 0;
        }
        EXPECT_LT(apexInk, baseInk);
        EXPECT_EQ(released.At(72, 72 + (up ? 6 : -6)), black);
        // The face is light grey; pressed, its bevel is sunken.
        EXPECT_EQ(released.At(45, 45), Standard(kColorLightGray));
        EXPECT_EQ(released.At(36, 72), Standard(kColorLightGray));
        EXPECT_EQ(pressed.At(36, 72), Standard(kColorDarkGray));
    }
}

TEST(Marker, ResizeHandlesIgnoreTheirFlag)
{
    GXColor::InitializeColors();
    GXColor::OSInitSelectionColors();
    Canvas a;
    Canvas b;
    GXDrawing::XDrawResizeHandle(&a.context, GRealRect(0.5, 0.5, 0.6, 0.6), false);
    GXDrawing::XDrawResizeHandle(&b.context, GRealRect(0.5, 0.5, 0.6, 0.6), true);
    EXPECT_EQ(a.image, b.image);
    // A graphite frame around the dark selection colour.
    EXPECT_EQ(a.At(36, 40), Standard(45));
    EXPECT_GT(a.NonWhite(), 40);
}
}  // namespace
}  // namespace InMarkerTest
