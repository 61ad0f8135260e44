// Mouse events from the element views reach the page: a press selects and raises, a drag moves.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>

#include "gx/MCDrawingUtils.h"
#include "page/MCPage.h"
#include "page/MCView.h"
#include "page/tests/PageElementScene.h"
#include "page/GXQtPageHandles.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace PageElementTest
{
namespace InPageMouseViewTest
{
namespace
{
class PageMouseView : public Scene
{
protected:
    PageMouseView()
    {
        pageView.resize(612, 792);
        page.SetXOSUIObjectPtr(GXQt::ViewHandle(&pageView));
        page.SetXDrawingContextPtr(pageView.drawingContext());
    }
    ~PageMouseView() override
    {
        page.SetXDrawingContextPtr(nullptr);
        page.SetXOSUIObjectPtr(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The page sets the application's cursor: later tests start from none.
        while (QGuiApplication::overrideCursor() != nullptr)
            QGuiApplication::restoreOverrideCursor();
    }

    TestObject& AddWithView(const GRealRect& bounds)
    {
        TestObject& object = Add(bounds);
        object.OS_XInitializeOSUIObject(&page);
        return object;
    }

    // A mouse event at a page position in points, sent to the object's view where it is now.
    static void Send(TestObject& object, QEvent::Type type, const QPoint& pagePoints, Qt::MouseButton button,
                     Qt::MouseButtons buttons)
    {
        QWidget* view = GXQt::Widget(object.GetOSUIObjectPtr());
        const QPoint local = view->mapFromParent(pagePoints);
        QMouseEvent event(type, local, view->mapToGlobal(local), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(view, &event);
    }

    MCPage pageView;
};

TEST_F(PageMouseView, APressOnAViewSelectsItsObjectAndADragMovesIt)
{
    TestObject& back = AddWithView(GRealRect(1, 1, 3, 3));
    TestObject& front = AddWithView(GRealRect(5, 5, 6, 6));
    front.SetSelected(true);

    // The middle of the back object, then one inch right and half an inch down.
    Send(back, QEvent::MouseButtonPress, QPoint(144, 144), Qt::LeftButton, Qt::LeftButton);
    EXPECT_TRUE(back.IsSelected());
    EXPECT_FALSE(front.IsSelected()) << "a press without Shift drops the rest";
    EXPECT_EQ(page.GetGUIObjectPtrVector().back(), &back) << "a newly selected object comes to the front";
    EXPECT_TRUE(page.IsPressInProgress());

    Send(back, QEvent::MouseMove, QPoint(180, 162), Qt::NoButton, Qt::LeftButton);
    Send(back, QEvent::MouseMove, QPoint(216, 180), Qt::NoButton, Qt::LeftButton);
    Send(back, QEvent::MouseButtonRelease, QPoint(216, 180), Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(page.IsPressInProgress());
    const GRealRect moved = back.GetXBounds();
    EXPECT_NEAR(moved.left_, 2.0, 1e-9);
    EXPECT_NEAR(moved.top_, 1.5, 1e-9);
    EXPECT_NEAR(moved.right_, 4.0, 1e-9);
    EXPECT_NEAR(moved.bottom_, 3.5, 1e-9);
    EXPECT_EQ(front.GetXBounds(), GRealRect(5, 5, 6, 6));
    EXPECT_EQ(gUndoSteps, 1);
    EXPECT_EQ(GXQt::Widget(back.GetOSUIObjectPtr())->geometry().topLeft(), QPoint(144, 108)) << "the view follows";
}
TEST_F(PageMouseView, TheCursorStaysAsItWasWhileAPressIsInProgress)
{
    TestObject& object = AddWithView(GRealRect(1, 1, 3, 3));
    object.locked = true;  // so that the handle stays under the mouse while it is dragged there
    const QPoint middle(144, 144);
    const QPoint handle(212, 212);  // the bottom-right resize handle
    Send(object, QEvent::MouseMove, handle, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(MCDrawingUtils::currentCursor().shape(), Qt::BitmapCursor) << "over the handle";
    Send(object, QEvent::MouseButtonPress, middle, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(MCDrawingUtils::currentCursor().shape(), Qt::OpenHandCursor) << "pressed in the middle";
    Send(object, QEvent::MouseMove, handle, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(MCDrawingUtils::currentCursor().shape(), Qt::OpenHandCursor) << "dragged over the handle";
    EXPECT_EQ(object.GetXBounds(), GRealRect(1, 1, 3, 3)) << "locked";
    Send(object, QEvent::MouseButtonRelease, handle, Qt::LeftButton, Qt::NoButton);
    Send(object, QEvent::MouseMove, handle, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(MCDrawingUtils::currentCursor().shape(), Qt::BitmapCursor) << "over the handle after the release";
}
}  // namespace
}  // namespace InPageMouseViewTest
}  // namespace PageElementTest
