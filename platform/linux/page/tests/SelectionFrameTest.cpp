#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "MessageHooks.h"
#include "gx/GXColor.h"
#include "gx/GXDrawingContext.h"
#include "gx/GXQtPainting.h"
#include "page/GUIObject.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InSelectionFrameTest
{
namespace
{
class FramedObject : public GUIObject
{
public:
    FramedObject(bool resizable, bool locked)
        : GUIObject(kPageRectangleType, nullptr), m_resizable(resizable), m_locked(locked)
    {
    }
    bool IsResizable() override { return m_resizable; }
    bool IsLocked() override { return m_locked; }

private:
    bool m_resizable;
    bool m_locked;
};

QColor Standard(EColor color) { return GXQt::ToQColor(GXColor::GetStandardColor(color)); }

// The frame of a 2 x 1 inch element drawn alone into a white 144 x 72 point bitmap.
QImage DrawFrame(bool resizable, bool locked)
{
    GStdObject application(kApplicationBrainType, nullptr);
    GraphoniTest::ApplicationObjectScope scope(&application);
    FramedObject element(resizable, locked);
    element.SetXBounds(GRealRect(3, 2, 5, 3));
    element.ResizeElementAreas(nullptr);
    QImage image = GXQt::MakeBitmapImage(144, 72, Qt::white);
    QPainter painter(&image);
    GXQt::PreparePainter(painter, false);
    GXDrawingContext context;
    GXQt::BindContext(context, &painter, kRenderToOffscreenBitmap);
    element.XDrawBounds(&context);
    painter.end();
    return image;
}

TEST(SelectionFrame, BandsAndHandlesFollowResizingAndLock)
{
    GXColor::InitializeColors();  // as the application does at start-up
    GXColor::OSInitSelectionColors();
    const QRgb white = QColor(Qt::white).rgb();
    const QRgb gray = Standard(43).rgb();
    const QRgb handle = GXQt::ToQColor(GXColor::GetDarkSelectColor()).rgb();
    ASSERT_NE(gray, white);
    ASSERT_NE(gray, QColor(Qt::black).rgb());
    ASSERT_NE(handle, gray);
    struct Row
    {
        const char* what;
        bool resizable, locked;
        QRgb leftBand, topBand, interior, topLeftHandle, bottomRightCorner;
    };
    // Bands are 0.06 inch (4.32 points) wide, handles 0.12 inch (8.64 points) square.
    const Row rows[] = {
        {"resizable", true, false, gray, gray, white, handle, handle},
        {"locked", true, true, gray, gray, white, white, gray},
        {"not resizable", false, false, white, white, white, white, white},
    };
    for (const Row& row : rows)
    {
        const QImage image = DrawFrame(row.resizable, row.locked);
        EXPECT_EQ(image.pixel(2, 20), row.leftBand) << row.what;
        EXPECT_EQ(image.pixel(40, 2), row.topBand) << row.what;
        EXPECT_EQ(image.pixel(50, 36), row.interior) << row.what;
        EXPECT_EQ(image.pixel(5, 5), row.topLeftHandle) << row.what;
        EXPECT_EQ(image.pixel(141, 67), row.bottomRightCorner) << row.what;
        EXPECT_EQ(image.pixel(30, 6), white) << row.what << ": beside the band";
    }
}
}  // namespace
}  // namespace InSelectionFrameTest
