// The embedded scroll bar on a real QScrollBar inside an element's view.
#include <gtest/gtest.h>

#include <QPainter>
#include <QImage>
#include <QPointer>
#include <QScrollBar>
#include <QWidget>

#include <vector>

#include "core/GRealRect.h"
#include "gx/GXDrawingContext.h"
#include "gx/GXQtPainting.h"
#include "gx/GXScrollBar.h"
#include "gx/GXScrollBarNative.h"
#include "gx/GXQtHandles.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InScrollBarTest
{
namespace
{
class Element : public GXScrollBarOwner
{
public:
    void* GetOSUIObjectPtr() override { return &view; }
    void OnXScroll(int id) override { scrolled.push_back({id, bar.OSGetScrollPosition()}); }

    QWidget view;
    GXScrollBar bar;
    std::vector<std::pair<int, unsigned long>> scrolled;
};

class ScrollBarTest : public ::testing::Test
{
protected:
    ScrollBarTest()
    {
        element.view.resize(400, 400);
        element.bar.OSCreate(&element, 100, true);
        element.bar.OSSetScrollRange(0, 99, 10);
        dc.SetRenderDestination(kRenderToScreen);
        element.bar.OSSetBounds(&dc, GRealRect(1, 0, 1.2, 4));  // left, top, right, bottom in inches
    }
    QScrollBar* Scroller() { return element.bar.GetNative()->Scroller(); }

    Element element;
    GXDrawingContext dc;
};

TEST_F(ScrollBarTest, MakesAVerticalScrollerInTheView)
{
    ASSERT_NE(Scroller(), nullptr);
    EXPECT_EQ(Scroller()->parentWidget(), &element.view);
    EXPECT_EQ(Scroller()->orientation(), Qt::Vertical);
    EXPECT_EQ(Scroller()->geometry().height(), 4 * 72 - 1);
}

TEST_F(ScrollBarTest, StepsWorkOnTheKnobsPosition)
{
    GXScrollBar& bar = element.bar;
    bar.OSSetScrollPosition(45);
    EXPECT_FLOAT_EQ(bar.OSGetProportionalScrollPosition(), 0.5f);
    EXPECT_EQ(bar.OSGetScrollPosition(), 45u);
    bar.OSSetScrollPosition(85);
    bar.OSIncrementPage();
    EXPECT_EQ(bar.GetStoredPosition(), 95u);
    EXPECT_FLOAT_EQ(bar.OSGetProportionalScrollPosition(), 1.0f);
    EXPECT_EQ(bar.OSGetScrollPosition(), 90u);
    bar.OSSetScrollPosition(0);
    bar.OSDecrement();
    EXPECT_EQ(bar.OSGetScrollPosition(), 0u);
    bar.OSSetScrollPosition(3);
    bar.OSScrollBy(-5);
    EXPECT_EQ(bar.OSGetScrollPosition(), 0u);
    bar.OSSetScrollPosition(5);
    bar.OSDecrementPage();
    EXPECT_EQ(bar.OSGetScrollPosition(), 0u);
}

TEST_F(ScrollBarTest, DisabledScrollerKeepsItsKnob)
{
    element.bar.OSSetScrollPosition(45);
    element.bar.OSEnable(false);
    element.bar.OSSetScrollPosition(60);
    EXPECT_EQ(element.bar.GetStoredPosition(), 60u);
    EXPECT_EQ(element.bar.OSGetScrollPosition(), 45u);
    EXPECT_FALSE(Scroller()->isEnabled());
}

TEST_F(ScrollBarTest, ClicksStepTheModelAndTellTheElement)
{
    element.bar.OSSetScrollPosition(45);
    Scroller()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    Scroller()->triggerAction(QAbstractSlider::SliderPageStepSub);
    const std::vector<std::pair<int, unsigned long>> expected{{100, 46}, {100, 36}};
    EXPECT_EQ(element.scrolled, expected);
    EXPECT_FLOAT_EQ(element.bar.OSGetProportionalScrollPosition(), 0.4f);
}

TEST_F(ScrollBarTest, DestroyingRemovesTheScrollerFromTheView)
{
    QPointer<QScrollBar> scroller = Scroller();
    element.bar.OSDestroy();
    EXPECT_TRUE(scroller.isNull());
    EXPECT_FALSE(element.bar.IsCreated());
    EXPECT_EQ(element.bar.OSGetScrollPosition(), 0u);
}

TEST_F(ScrollBarTest, PaintsAPictureOnlyWhenHidden)
{
    QImage image(400, 400, QImage::Format_ARGB32);
    const auto paint = [&] {
        image.fill(Qt::transparent);
        QPainter painter(&image);
        dc.SetPlatformContext(GXQt::PainterHandle(&painter));
        element.bar.OSDraw(&dc);
        dc.SetPlatformContext(nullptr);
    };
    const auto painted = [&] {
        const QRect frame = Scroller()->geometry();
        return image.pixelColor(frame.center()).alpha() != 0;
    };
    paint();
    EXPECT_FALSE(painted()) << "the live scroller shows itself";
    element.bar.SetIsHidden(true);
    EXPECT_FALSE(Scroller()->isVisibleTo(&element.view));
    paint();
    EXPECT_TRUE(painted());
}
}  // namespace
}  // namespace InScrollBarTest
