// A page object's view follows the object's visibility.

#include <gtest/gtest.h>

#include <QApplication>

#include "page/MCPage.h"
#include "page/MCView.h"
#include "page/tests/PageElementScene.h"
#include "page/GXQtPageHandles.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace PageElementTest
{
namespace InUIObjectViewTest
{
namespace
{
class UIObjectView : public Scene
{
protected:
    UIObjectView()
    {
        pageView.resize(612, 792);
        page.SetXOSUIObjectPtr(GXQt::ViewHandle(&pageView));
        page.SetXDrawingContextPtr(pageView.drawingContext());
    }
    ~UIObjectView() override
    {
        page.SetXDrawingContextPtr(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    MCPage pageView;
};

TEST_F(UIObjectView, HidingThePageObjectHidesItsView)
{
    GUIObject& object = Add(GRealRect(1, 1, 2, 2));
    object.OS_XInitializeOSUIObject(&page);
    auto* view = qobject_cast<MCView*>(GXQt::Widget(object.GetOSUIObjectPtr()));
    ASSERT_NE(view, nullptr);
    ASSERT_FALSE(view->isHidden());

    object.SetVisible(false);
    EXPECT_TRUE(view->isHidden());
    bool visible = true;
    object.Message(GMsg::kSetVisible, &visible);
    EXPECT_FALSE(view->isHidden());
}
}  // namespace
}  // namespace InUIObjectViewTest
}  // namespace PageElementTest
