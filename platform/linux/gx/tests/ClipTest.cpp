#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "gx/GXDrawingContext.h"
#include "gx/GXQtPainting.h"
#include "gx/GXStClip.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InClipTest
{
namespace
{
// A 2 x 2 inch white bitmap (144 points square) with a context bound to it.
struct Canvas
{
    QImage image = GXQt::MakeBitmapImage(144, 144, Qt::white);
    QPainter painter{&image};
    GXDrawingContext context;

    Canvas()
    {
        GXQt::PreparePainter(painter, false);
        GXQt::BindContext(context, &painter, kRenderToOffscreenBitmap);
    }
    void FillAll() { painter.fillRect(QRectF(0, 0, 144, 144), Qt::black); }
    bool IsInk(int x, int y) const { return image.pixelColor(x, y) == QColor(Qt::black); }
    int InkCount() const
    {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += IsInk(x, y) ? 1 : 0;
        return count;
    }
};

TEST(Clip, LimitsDrawingToItsRectangle)
{
    Canvas canvas;
    {
        GXStClip clip(&canvas.context, GRealRect(0.5, 0.5, 1, 1), true);
        canvas.FillAll();
    }
    EXPECT_EQ(canvas.InkCount(), 36 * 36);
    EXPECT_TRUE(canvas.IsInk(36, 36));
    EXPECT_TRUE(canvas.IsInk(71, 71));
    EXPECT_FALSE(canvas.IsInk(72, 71));
    EXPECT_FALSE(canvas.IsInk(35, 40));
}

TEST(Clip, IntersectsWithThePaintRectangleOnlyWhenAsked)
{
    struct Case
    {
        GRealRect paint;
        bool intersect;
        int expectedInk;
    };
    const Case cases[] = {
        {GRealRect(1.5, 1.5, 2, 2), true, 0},         // the clip misses the paint rectangle
        {GRealRect(1.5, 1.5, 2, 2), false, 36 * 36},  // the clip alone
        {GRealRect(), true, 36 * 36},                 // no paint rectangle: the flag changes nothing
        {GRealRect(0.75, 0, 2, 2), true, 18 * 36},    // the overlap
    };
    for (const Case& c : cases)
    {
        Canvas canvas;
        canvas.context.SetPaintRect(c.paint);
        {
            GXStClip clip(&canvas.context, GRealRect(0.5, 0.5, 1, 1), c.intersect);
            canvas.FillAll();
        }
        EXPECT_EQ(canvas.InkCount(), c.expectedInk) << c.paint.left_ << " " << c.intersect;
    }
}

TEST(Clip, NestedClipsNarrowAndUnwindInOrder)
{
    Canvas canvas;
    {
        GXStClip outer(&canvas.context, GRealRect(0, 0, 1, 1), false);
        {
            // Reaches beyond the outer clip, which still holds.
            GXStClip inner(&canvas.context, GRealRect(0.5, 0.5, 2, 2), false);
            canvas.FillAll();
        }
        EXPECT_EQ(canvas.InkCount(), 36 * 36);
        canvas.painter.fillRect(QRectF(0, 0, 144, 144), Qt::red);
    }
    EXPECT_EQ(canvas.image.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(canvas.image.pixelColor(100, 100), QColor(Qt::white));
    EXPECT_FALSE(canvas.painter.hasClipping());
    canvas.FillAll();
    EXPECT_EQ(canvas.InkCount(), 144 * 144);
}
}  // namespace
}  // namespace InClipTest
