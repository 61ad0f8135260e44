#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <vector>

#include "gx/GXDrawingContext.h"
#include "gx/GXQtPainting.h"
#include "objects/GStdObject.h"
#include "page/GPage.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InPageBackgroundDrawTest
{
// The page's own drawing, rendered at 72 dpi: one pixel a point, 72 to the logical unit.
namespace
{
const QColor kRed(255, 0, 0);

struct Canvas
{
    QImage image;
    QPainter painter;
    GXDrawingContext context;

    Canvas(int width, int height, ERenderDestination destination)
        : image(GXQt::MakeBitmapImage(width, height, Qt::white)), painter(&image)
    {
        GXQt::PreparePainter(painter, false);
        GXQt::BindContext(context, &painter, destination);
    }
    bool IsWhite(int x, int y) const { return image.pixelColor(x, y) == QColor(Qt::white); }
    // The first pixel of each run of ink along a row.
    std::vector<int> InkRunsAlongRow(int y) const
    {
        std::vector<int> starts;
        bool inInk = false;
        for (int x = 0; x < image.width(); ++x)
        {
            const bool ink = !IsWhite(x, y);
            if (ink && !inInk)
                starts.push_back(x);
            inInk = ink;
        }
        return starts;
    }
    std::vector<int> InkRunsAlongColumn(int x) const
    {
        std::vector<int> starts;
        bool inInk = false;
        for (int y = 0; y < image.height(); ++y)
        {
            const bool ink = !IsWhite(x, y);
            if (ink && !inInk)
                starts.push_back(y);
            inInk = ink;
        }
        return starts;
    }
};

class PageBackgroundDraw : public ::testing::Test
{
protected:
    PageBackgroundDraw()
    {
        page.SetXBounds(GRealRect(0, 0, 1, 1));
        page.SetPageColor(SColor(0xFFFF, 0, 0));
        page.SetGraphPaperLineColor(SColor(0, 0, 0));
    }
    GStdObject application{kApplicationBrainType, nullptr};
    GPage page{&application};
};

bool Near(int actual, int expected) { return actual >= expected - 2 && actual <= expected + 2; }

TEST_F(PageBackgroundDraw, GraphPaperLinesFallInsideThePageAtEachSpacing)
{
    struct Row
    {
        const char* what;
        double spacing;
        std::vector<int> expected;  // in points
    };
    const Row rows[] = {
        {"a quarter unit: three lines, none on an edge", 0.25, {18, 36, 54}},
        {"a third", 1.0 / 3.0, {24, 48}},
        {"no spacing: no lines", 0.0, {}},
        {"wider than the page: no lines", 1.5, {}},
    };
    for (const Row& row : rows)
    {
        // Printing leaves the paper white, so only the lines are ink; the canvas runs past the
        // page so that a line on its far edge would show.
        Canvas canvas(90, 90, kRenderToPrinter);
        page.SetGraphPaper(true);
        page.SetGraphPaperLineSpacing(row.spacing);
        page.XDraw(&canvas.context);
        const std::vector<int> across = canvas.InkRunsAlongRow(5);
        const std::vector<int> down = canvas.InkRunsAlongColumn(5);
        ASSERT_EQ(across.size(), row.expected.size()) << row.what;
        ASSERT_EQ(down.size(), row.expected.size()) << row.what;
        for (std::size_t i = 0; i < row.expected.size(); ++i)
        {
            EXPECT_TRUE(Near(across[i], row.expected[i])) << row.what << ": vertical line at " << across[i];
            EXPECT_TRUE(Near(down[i], row.expected[i])) << row.what << ": horizontal line at " << down[i];
        }
        // Lines stop at the page's edge.
        EXPECT_TRUE(canvas.IsWhite(80, 36)) << row.what;
    }
}

TEST_F(PageBackgroundDraw, TheScreenGetsThePageColourOverThePaintedPartAndPaperDoesNot)
{
    {
        Canvas canvas(90, 90, kRenderToScreen);
        page.XDraw(&canvas.context);
        EXPECT_EQ(canvas.image.pixelColor(36, 36), kRed);
        EXPECT_EQ(canvas.image.pixelColor(70, 70), kRed);
        EXPECT_TRUE(canvas.IsWhite(85, 85)) << "outside the page";
    }
    {
        Canvas canvas(90, 90, kRenderToScreen);
        canvas.context.SetPaintRect(GRealRect(0, 0, 0.5, 0.5));
        page.XDraw(&canvas.context);
        EXPECT_EQ(canvas.image.pixelColor(10, 10), kRed);
        EXPECT_TRUE(canvas.IsWhite(60, 60)) << "outside the part being painted";
    }
    {
        Canvas canvas(90, 90, kRenderToPrinter);
        page.XDraw(&canvas.context);
        EXPECT_TRUE(canvas.IsWhite(36, 36)) << "paper keeps its own colour";
    }
}
}  // namespace
}  // namespace InPageBackgroundDrawTest
