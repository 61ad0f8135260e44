#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPointer>
#include <QRegularExpression>

#include <memory>
#include <vector>

#include "Hooks.h"
#include "PageHooks.h"
#include "gx/GXDrawingContext.h"
#include "page/MCPage.h"
#include "page/MCView.h"
#include "page/tests/PageElementScene.h"
#include "page/GXQtPageHandles.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace PageElementTest
{
namespace InPageViewTest
{
namespace
{
// A page object with a native view, which hears the keys and page commands that reach the page's
// objects.
class ViewedObject : public TestObject
{
public:
    using TestObject::TestObject;

    long Message(GMsg::EMessage message, void* data) override
    {
        if (message == GMsg::kKeyboardEvent && data != nullptr)
        {
            keys.push_back(*static_cast<std::int32_t*>(data));
            return takesKeys ? 1 : 0;
        }
        if (message == GMsg::kPageOptions)
            ++pageOptions;
        return TestObject::Message(message, data);
    }

    std::vector<std::int32_t> keys;
    bool takesKeys = true;
    int pageOptions = 0;
};

// A view of the page view's own kind, but of a class of its own.
class DerivedPageView : public MCPage
{
public:
    using MCPage::MCPage;
};

class PageView : public Scene
{
protected:
    ~PageView() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    MCPage* View() const { return qobject_cast<MCPage*>(GXQt::Widget(page.GetXOSUIObjectPtr())); }

    ViewedObject& AddViewed(const GRealRect& bounds)
    {
        auto* object = new ViewedObject(&page);
        page.GetChildPtrList().push_back(object);
        object->SetXBounds(bounds);
        object->OS_XInitializeOSUIObject(&page);
        return *object;
    }
    static MCView* ViewOf(const GXPageElement& element) { return qobject_cast<MCView*>(GXQt::Widget(element.GetOSUIObjectPtr())); }

    // The element views of the page view, back to front.
    std::vector<const GXPageElement*> StackedElements() const
    {
        std::vector<const GXPageElement*> elements;
        for (QObject* child : View()->children())
            if (auto* view = qobject_cast<MCView*>(child))
                elements.push_back(view->pageElement());
        return elements;
    }
};

TEST_F(PageView, APageMakesItsViewAtItsBoundsInPointsAndTheViewLetsGoOfThePageAndItsViewsWithIt)
{
    auto* own = new GPage(&application);
    QPointer<MCPage> view = qobject_cast<MCPage*>(GXQt::Widget(own->GetXOSUIObjectPtr()));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->gPage(), own);
    ASSERT_NE(own->GetXDrawingContextPtr(), nullptr);
    const GRealRect bounds = own->GetXBounds();
    EXPECT_EQ(view->geometry(), QRect(qRound(bounds.TopLeft().x * 72), qRound(bounds.TopLeft().y * 72), qRound(bounds.Width() * 72),
                                      qRound(bounds.Height() * 72)));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^<MCPage 0x[0-9a-f]+, GPage 0[0-9]+$"))
                    .match(view->description())
                    .hasMatch())
        << view->description().toStdString();

    auto* object = new TestObject(own);
    own->GetChildPtrList().push_back(object);
    object->SetXBounds(GRealRect(1, 1, 2, 2));
    object->OS_XInitializeOSUIObject(own);
    QPointer<QWidget> elementView = GXQt::Widget(object->GetOSUIObjectPtr());
    ASSERT_EQ(elementView->parentWidget(), view.data());

    delete own;
    // The view goes with the event loop; until then it holds neither the page nor the views.
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->gPage(), nullptr);
    EXPECT_TRUE(view->findChildren<MCView*>().isEmpty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(view, nullptr);
    EXPECT_EQ(elementView, nullptr);
}

TEST_F(PageView, ElementViewsFollowThePagesOrderAfterLayering)
{
    ViewedObject& a = AddViewed(GRealRect(0, 0, 2, 2));
    ViewedObject& b = AddViewed(GRealRect(1, 1, 3, 3));
    ViewedObject& c = AddViewed(GRealRect(2, 2, 4, 4));
    EXPECT_EQ(StackedElements(), (std::vector<const GXPageElement*>{&a, &b, &c}));

    // c to the back, a to the front.
    auto& children = page.GetChildPtrList();
    children.assign({&c, &b, &a});
    page.OSFinishLayering();
    EXPECT_EQ(StackedElements(), (std::vector<const GXPageElement*>{&c, &b, &a}));
    EXPECT_TRUE(View()->isTopSubview(ViewOf(a)));
    EXPECT_FALSE(View()->isTopSubview(ViewOf(c)));
}

TEST_F(PageView, AViewIsInFrontOfAnotherWhenItsObjectComesLaterOnThePage)
{
    ViewedObject& a = AddViewed(GRealRect(0, 0, 2, 2));
    ViewedObject& b = AddViewed(GRealRect(1, 1, 3, 3));
    // An object of no page, a second view of a, a view of no element and a plain widget.
    TestObject elsewhere(nullptr);
    elsewhere.SetXBounds(GRealRect(0, 0, 1, 1));
    elsewhere.OS_XInitializeOSUIObject(nullptr);
    MCView secondOfA(QRect(0, 0, 10, 10));
    secondOfA.setPageElement(&a);
    MCView noElement(QRect(0, 0, 10, 10));
    MCView otherNoElement(QRect(0, 0, 10, 10));
    QWidget plain;
    const std::vector<GUIObject*> objects = page.GetGUIObjectPtrVector();
    struct Row
    {
        const QWidget* a;
        const QWidget* b;
        bool inFront;
        const char* what;
    };
    const Row rows[] = {
        {ViewOf(b), ViewOf(a), true, "later object"},
        {ViewOf(a), ViewOf(b), false, "earlier object"},
        {&plain, ViewOf(a), true, "a view without element goes in front"},
        {ViewOf(a), &plain, false, "nothing is in front of a view without element"},
        {ViewOf(a), &secondOfA, false, "two views of one object"},
        {&secondOfA, ViewOf(a), false, "two views of one object, the other way"},
        {&noElement, &otherNoElement, false, "two views of no object"},
        {ViewOf(a), ViewOf(elsewhere), false, "b not on the page"},
        {ViewOf(elsewhere), ViewOf(a), false, "a not on the page"},
    };
    for (const Row& row : rows)
    {
        EXPECT_EQ(MCPage::IsInFrontOf(objects, row.a, row.b), row.inFront) << row.what;
        EXPECT_EQ(MCPage::SubviewSortFunction(row.a, row.b, &page), row.inFront ? 1 : -1) << row.what;
    }
    secondOfA.setPageElement(nullptr);
}

TEST_F(PageView, KnownKeysGoToThePageAsKeyboardEventsAndOthersDoNot)
{
    ViewedObject& listener = AddViewed(GRealRect(0, 0, 1, 1));
    // Keys go to the page's focused object: the first selected one.
    listener.SetSelected(true);
    struct Row
    {
        int key;
        Qt::KeyboardModifiers modifiers;
        std::int32_t code;  // 0: the page does not hear it
    };
    const Row rows[] = {
        {Qt::Key_Left, Qt::NoModifier, 1},   {Qt::Key_Down, Qt::NoModifier, 4},  {Qt::Key_Escape, Qt::NoModifier, 6},
        {Qt::Key_Return, Qt::NoModifier, 7}, {Qt::Key_Enter, Qt::KeypadModifier, 7},
        {Qt::Key_Tab, Qt::NoModifier, 8},    {Qt::Key_Space, Qt::NoModifier, 13}, {Qt::Key_D, Qt::NoModifier, 17},
        {Qt::Key_D, Qt::ShiftModifier, 18},  {Qt::Key_D, Qt::ControlModifier, 0}, {Qt::Key_F5, Qt::NoModifier, 0},
        {Qt::Key_Backspace, Qt::NoModifier, 5}, {Qt::Key_Delete, Qt::NoModifier, 5}, {Qt::Key_PageUp, Qt::NoModifier, 9},
        {Qt::Key_PageDown, Qt::NoModifier, 10}, {Qt::Key_Home, Qt::NoModifier, 11}, {Qt::Key_End, Qt::NoModifier, 12},
        {Qt::Key_Insert, Qt::NoModifier, 15},
    };
    for (const Row& row : rows)
    {
        listener.keys.clear();
        QKeyEvent event(QEvent::KeyPress, row.key, row.modifiers);
        const bool taken = View()->performKeyEquivalent(&event);
        EXPECT_EQ(taken, row.code != 0) << row.key;
        EXPECT_EQ(listener.keys, row.code == 0 ? std::vector<std::int32_t>{} : std::vector<std::int32_t>{row.code})
            << row.key;
    }
    // A key the page's objects leave alone is not taken.
    listener.takesKeys = false;
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    EXPECT_FALSE(View()->performKeyEquivalent(&escape));
}

TEST_F(PageView, APendingArrangementRunsOnceWhenThePageViewDraws)
{
    View()->resize(576, 720);
    page.AutoArrange();
    EXPECT_TRUE(page.IsAutoArrangeNextDraw());
    QImage image(View()->size(), QImage::Format_ARGB32);
    View()->render(&image);
    EXPECT_FALSE(page.IsAutoArrangeNextDraw());
    // The page's context is left as it was found: no painter, no paint rectangle.
    EXPECT_EQ(page.GetXDrawingContextPtr()->GetPlatformContext(), nullptr);
    EXPECT_FALSE(page.GetXDrawingContextPtr()->IsUsePaintRect());
}

TEST_F(PageView, APageViewRedrawsItselfAndAnyOtherViewRedrawsThroughItsParent)
{
    // Views on their own: only exactly a page view redraws without a parent.
    MCPage exact;
    exact.resize(100, 100);
    exact.show();
    DerivedPageView derived;
    derived.resize(100, 100);
    derived.show();
    GraphoniTest::PaintCounter exactPaints(&exact);
    GraphoniTest::PaintCounter derivedPaints(&derived);
    // The first display passes of the new windows go by first.
    for (int pass = 0; pass < 3; ++pass)
    {
        exactPaints.TakePaints();
        derivedPaints.TakePaints();
    }
    MCPage::requestDisplayForView(&exact, QRectF(10, 10, 20, 20));
    MCPage::requestDisplayForView(&derived);
    EXPECT_GE(exactPaints.TakePaints(), 1);
    EXPECT_EQ(derivedPaints.TakePaints(), 0);

    // Any other view marks its area on its parent, which redraws what lies there.
    QWidget window;
    window.resize(400, 400);
    auto* element = new QWidget(&window);
    element->setGeometry(200, 200, 100, 100);
    window.show();
    GraphoniTest::PaintCounter windowPaints(&window);
    windowPaints.TakePaints();
    MCPage::requestDisplayForView(element);
    EXPECT_GE(windowPaints.TakePaints(), 1);
    MCPage::requestDisplayForView(nullptr);
}

TEST_F(PageView, HidingTheElementsDisablesTheFrontmostAndHidesTheOthers)
{
    ViewedObject& back = AddViewed(GRealRect(0, 0, 2, 2));
    ViewedObject& front = AddViewed(GRealRect(1, 1, 3, 3));
    View()->setElementVisibility(false);
    EXPECT_TRUE(ViewOf(back)->isHidden());
    EXPECT_FALSE(ViewOf(front)->isHidden());
    EXPECT_FALSE(ViewOf(front)->isEnabled());
    View()->setElementVisibility(true);
    EXPECT_FALSE(ViewOf(back)->isHidden());
    EXPECT_TRUE(ViewOf(front)->isEnabled());
}

TEST_F(PageView, ThePointerIsPolledOnlyWhileThePageViewShows)
{
    EXPECT_FALSE(View()->isPolling());
    View()->show();
    EXPECT_TRUE(View()->isPolling());
    View()->hide();
    EXPECT_FALSE(View()->isPolling());
}

TEST_F(PageView, APaletteUnderThePointerIsNotedUntilThePointerIsBackOverAnElement)
{
    ViewedObject& object = AddViewed(GRealRect(0, 0, 2, 2));
    View()->show();
    QWidget palette;
    palette.setGeometry(View()->geometry().right() + 100, 0, 100, 100);
    palette.show();
    QCoreApplication::processEvents();
    View()->mouseOverTick(palette.frameGeometry().center(), false);
    EXPECT_TRUE(View()->isOverOtherWindow());
    View()->mouseOverTick(palette.frameGeometry().center() + QPoint(1, 1), false);
    EXPECT_TRUE(View()->isOverOtherWindow());
    View()->mouseOverTick(ViewOf(object)->mapToGlobal(QPoint(5, 5)), false);
    EXPECT_FALSE(View()->isOverOtherWindow());
    View()->hide();
}

TEST_F(PageView, ScreenReadersSeeAPageNumberedInItsDocumentWhoseTitleTheyCanSetAndWhosePressOpensItsOptions)
{
    QAccessible::setActive(true);
    // Two pages of a document (which owns and deletes them); the second is read.
    GStdObject document(kDocumentType, nullptr);
    document.GetChildPtrList().push_back(new GPage(&document));
    auto* second = new GPage(&document);
    document.GetChildPtrList().push_back(second);
    auto* listener = new ViewedObject(second);
    second->GetChildPtrList().push_back(listener);
    second->SetTitle(L"Motion");

    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(GXQt::Widget(second->GetXOSUIObjectPtr()));
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Grouping);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Motion"));
    EXPECT_EQ(accessible->text(QAccessible::Description), QStringLiteral("Page number 2"));
    EXPECT_EQ(accessible->text(QAccessible::Help), QStringLiteral("Page number 2. Motion."));
    second->SetTitle(L"");
    EXPECT_EQ(accessible->text(QAccessible::Help), QStringLiteral("Page number 2. ."));

    accessible->setText(QAccessible::Name, QStringLiteral("Velocity"));
    EXPECT_EQ(second->GetTitle(), L"Velocity");

    QAccessibleActionInterface* actions = accessible->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    EXPECT_EQ(actions->localizedActionDescription(QAccessibleActionInterface::pressAction()),
              QStringLiteral("View preferences for this page."));
    int optionsOpened = 0;
    GraphoniTest::PageOptionsEditorScope editor([&](GPage& page) { optionsOpened += &page == second ? 1 : 100; });
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(optionsOpened, 1) << "the page opens its own options";
    QAccessible::setActive(false);
}
}  // namespace
}  // namespace InPageViewTest
}  // namespace PageElementTest
