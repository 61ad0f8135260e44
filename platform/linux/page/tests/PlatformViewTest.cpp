#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include <memory>
#include <vector>

#include "Hooks.h"
#include "PageHooks.h"
#include "gx/GXColor.h"
#include "gx/GXDrawingContext.h"
#include "gx/GXQtPainting.h"
#include "page/GXAccessible.h"
#include "page/MCPage.h"
#include "page/MCView.h"
#include "page/tests/PageElementScene.h"
#include "page/GXQtPageHandles.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace PageElementTest
{
namespace InPlatformViewTest
{
namespace
{
const QColor kInk(200, 30, 40);

// Fills its bounds with one colour and counts its own drawings and the mouse events it gets.
class PaintedObject : public TestObject
{
public:
    using TestObject::TestObject;

    void XDrawSelf(GXDrawingContext* context) override
    {
        ++ownDrawings;
        const SSystemRect size = context->OSConvertRectToSystemRect(GetXBounds());
        GXQt::PainterOf(context)->fillRect(QRectF(0, 0, size.width, size.height), kInk);
    }
    void XMouseEvent(const SXMouseState& state) override { events.push_back(state); }
    cppstring GetContextualMenuString() override { return menuName; }

    std::vector<SXMouseState> events;
    cppstring menuName;
};

// A page object that describes itself to screen readers as one titled node.
class DescribedObject : public PaintedObject, public GAccessibleMixin
{
public:
    using PaintedObject::PaintedObject;

    GAccNode* AccRebuildTreeSelf() override
    {
        auto* node = new GAccNode;
        node->m_title = L"Readings";
        node->m_role = GAccNode::kRoleTable;
        return node;
    }
};

class PlatformView : public Scene
{
protected:
    PlatformView()
    {
        pageView.resize(612, 792);
        page.SetXOSUIObjectPtr(GXQt::ViewHandle(&pageView));
        page.SetXDrawingContextPtr(pageView.drawingContext());
    }
    ~PlatformView() override
    {
        page.SetXDrawingContextPtr(nullptr);
        // Views go with the event loop's deferred deletions.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A page object with its view, made as the page-object factory makes it: bounds first.
    PaintedObject& AddPainted(const GRealRect& bounds, GStdObject* viewOwner)
    {
        auto* object = new PaintedObject(&page);
        page.GetChildPtrList().push_back(object);
        object->SetXBounds(bounds);
        object->OS_XInitializeOSUIObject(viewOwner);
        return *object;
    }
    static MCView* ViewOf(const GXPageElement& element) { return qobject_cast<MCView*>(GXQt::Widget(element.GetOSUIObjectPtr())); }

    // Paints the view as a display pass would, into an image of its size (optionally one rectangle).
    static QImage Paint(MCView* view, const QRect& area = QRect())
    {
        QImage image = GXQt::MakeBitmapImage(view->width(), view->height(), Qt::white);
        if (area.isNull())
            view->render(&image);
        else
            view->render(&image, area.topLeft(), QRegion(area));
        return image;
    }

    MCPage pageView;
};

TEST_F(PlatformView, ScreenReadersSeeAnElementViewAsAGroupHoldingTheElementsTree)
{
    QAccessible::setActive(true);
    auto* plain = new PaintedObject(&page);
    page.GetChildPtrList().push_back(plain);
    plain->SetXBounds(GRealRect(0, 0, 1, 1));
    plain->OS_XInitializeOSUIObject(&page);
    auto* described = new DescribedObject(&page);
    page.GetChildPtrList().push_back(described);
    described->SetXBounds(GRealRect(1, 1, 3, 2));
    described->OS_XInitializeOSUIObject(&page);

    QAccessibleInterface* plainView = QAccessible::queryAccessibleInterface(ViewOf(*plain));
    ASSERT_NE(plainView, nullptr);
    EXPECT_EQ(plainView->role(), QAccessible::Grouping);
    EXPECT_EQ(plainView->childCount(), 0);

    described->AccRebuildTree();
    QAccessibleInterface* describedView = QAccessible::queryAccessibleInterface(ViewOf(*described));
    ASSERT_NE(describedView, nullptr);
    EXPECT_EQ(describedView->role(), QAccessible::Grouping);
    ASSERT_EQ(describedView->childCount(), 1);
    EXPECT_EQ(describedView->child(0)->text(QAccessible::Name), QStringLiteral("Readings"));
    EXPECT_EQ(describedView->child(0)->role(), QAccessible::Table);
    QAccessible::setActive(false);
}

TEST_F(PlatformView, FramesFollowBoundsAtSeventyTwoPointsPerInch)
{
    struct Row
    {
        const char* what;
        GRealRect created;
        bool onPage;
        QRect firstFrame;
        GRealRect placed;
        QRect placedFrame;
    };
    const Row rows[] = {
        {"on a page", GRealRect(1, 1, 3, 2), true, QRect(72, 72, 144, 72), GRealRect(0.5, 2, 1.5, 4),
         QRect(36, 144, 72, 144)},
        {"empty bounds", GRealRect(2, 2, 2, 3), true, QRect(0, 0, 10, 10), GRealRect(1, 1, 1, 1), QRect(72, 72, 10, 10)},
        {"no page yet", GRealRect(1, 1, 3, 2), false, QRect(0, 0, 10, 10), GRealRect(1, 1, 2, 2), QRect(72, 72, 72, 72)},
    };
    for (const Row& row : rows)
    {
        PaintedObject& object = AddPainted(row.created, row.onPage ? static_cast<GStdObject*>(&page) : nullptr);
        MCView* view = ViewOf(object);
        ASSERT_NE(view, nullptr) << row.what;
        EXPECT_EQ(view->geometry(), row.firstFrame) << row.what;
        EXPECT_EQ(view->parentWidget(), row.onPage ? &pageView : nullptr) << row.what;
        EXPECT_EQ(view->pageElement(), &object) << row.what;
        object.SetXBounds(row.placed);
        EXPECT_EQ(view->geometry(), row.placedFrame) << row.what;
        EXPECT_EQ(view->parentWidget(), &pageView) << row.what << ": placed on the object's page";
        EXPECT_EQ(view->page(), &pageView) << row.what;
    }
}

TEST_F(PlatformView, PlacingAViewAtTheFrameItHasRedrawsNothing)
{
    PaintedObject& object = AddPainted(GRealRect(1, 1, 3, 2), &page);
    pageView.show();
    GraphoniTest::PaintCounter counter(&pageView);
    counter.TakePaints();
    struct Step
    {
        const char* what;
        GRealRect bounds;  // empty: placed again at the bounds it has
        QRect frame;
        bool redrawn;
    };
    const Step steps[] = {
        {"the frame it has", GRealRect(), QRect(72, 72, 144, 72), false},
        {"moved", GRealRect(1.5, 1, 3.5, 2), QRect(108, 72, 144, 72), true},
        {"the frame it has after the move", GRealRect(), QRect(108, 72, 144, 72), false},
    };
    for (const Step& step : steps)
    {
        if (step.bounds.IsEmpty())
            object.OS_XSetXBounds(&page);
        else
            object.SetXBounds(step.bounds);
        EXPECT_EQ(ViewOf(object)->geometry(), step.frame) << step.what;
        EXPECT_EQ(counter.TakePaints() > 0, step.redrawn) << step.what;
    }
}

TEST_F(PlatformView, AGoneElementTakesItsViewOffThePage)
{
    PaintedObject& object = AddPainted(GRealRect(1, 1, 2, 2), &page);
    QPointer<MCView> view = ViewOf(object);
    ASSERT_EQ(view->parentWidget(), &pageView);
    page.GetChildPtrList().remove(&object);
    delete &object;
    EXPECT_TRUE(pageView.findChildren<MCView*>().isEmpty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(view.isNull());
}

TEST_F(PlatformView, TheCacheIsReusedWhileValidAndRedrawnWhenTheStateChanged)
{
    PaintedObject& object = AddPainted(GRealRect(1, 1, 3, 2), &page);
    MCView* view = ViewOf(object);
    struct Step
    {
        const char* what;
        std::function<void()> change;
        int drawings;       // the element's own drawings so far
        bool sameImage;     // the cache is the same pixmap as before the step
        QSize imageSize;    // in points
    };
    const std::shared_ptr<QPixmap> none;
    const Step steps[] = {
        {"first pass", [] {}, 1, false, QSize(144, 72)},
        {"nothing changed", [] {}, 1, true, QSize(144, 72)},
        {"refreshed", [&] { object.XRefresh(); }, 2, true, QSize(144, 72)},
        {"area invalidated", [&] { object.XInvalidateArea(kGXE_Move); }, 2, true, QSize(144, 72)},
        {"moved, same size", [&] { object.SetXBounds(GRealRect(2, 2, 4, 3)); }, 2, true, QSize(144, 72)},
        {"resized", [&] { object.SetXBounds(GRealRect(2, 2, 3, 3)); }, 3, false, QSize(72, 72)},
    };
    GXPlatformImageRef before;
    for (const Step& step : steps)
    {
        step.change();
        const QImage image = Paint(view);
        EXPECT_EQ(object.ownDrawings, step.drawings) << step.what;
        ASSERT_NE(object.GetCachedImage(), nullptr) << step.what;
        EXPECT_EQ(object.GetCachedImage() == before, step.sameImage) << step.what;
        EXPECT_EQ(GXQt::Pixmap(object.GetCachedImage())->deviceIndependentSize().toSize(), step.imageSize) << step.what;
        EXPECT_EQ(image.pixelColor(view->width() / 2, view->height() / 2), kInk) << step.what;
        before = object.GetCachedImage();
    }
}

TEST_F(PlatformView, APaintRectangleCompositesOnlyThatPartWithATwoPointMargin)
{
    // 100 points wide and high.
    PaintedObject& object = AddPainted(GRealRect(0, 0, 100.0 / 72, 100.0 / 72), &page);
    MCView* view = ViewOf(object);
    Paint(view);  // fills the cache
    const QImage image = Paint(view, QRect(10, 20, 30, 40));
    EXPECT_EQ(object.ownDrawings, 1);
    const QRgb white = QColor(Qt::white).rgb();
    // Qt clips the pass to the area asked for; the composite keeps within it and the margin.
    EXPECT_EQ(image.pixel(25, 40), kInk.rgb());
    EXPECT_EQ(image.pixel(10, 20), kInk.rgb());
    EXPECT_EQ(image.pixel(39, 59), kInk.rgb());
    EXPECT_EQ(image.pixel(5, 5), white);
    EXPECT_EQ(image.pixel(80, 80), white);
}

TEST_F(PlatformView, ElementsBelowAPointAndPrintingDrawWithoutACache)
{
    PaintedObject& thin = AddPainted(GRealRect(1, 1, 1 + 0.5 / 72, 2), &page);
    for (int pass = 1; pass <= 2; ++pass)
    {
        Paint(ViewOf(thin));
        EXPECT_EQ(thin.ownDrawings, pass);
        EXPECT_EQ(thin.GetCachedImage(), nullptr);
    }

    PaintedObject& printed = AddPainted(GRealRect(1, 1, 2, 2), &page);
    QImage sheet = GXQt::MakeBitmapImage(72, 72, Qt::white);
    QPainter painter(&sheet);
    GXDrawingContext context;
    GXQt::BindContext(context, &painter, kRenderToPrinter);
    for (int pass = 1; pass <= 2; ++pass)
    {
        printed.XDraw(&context);
        EXPECT_EQ(printed.ownDrawings, pass);
    }
    EXPECT_EQ(printed.GetCachedImage(), nullptr);
    painter.end();
    EXPECT_EQ(sheet.pixelColor(36, 36), kInk);
}

TEST_F(PlatformView, ASelectedObjectIsFramedOnTheScreenButNotInPrint)
{
    GXColor::InitializeColors();  // as the application does at start-up
    GXColor::OSInitSelectionColors();
    PaintedObject& object = AddPainted(GRealRect(1, 1, 3, 2), &page);
    object.selected = true;
    // The left band of the frame, beside the handles, covers the element's own drawing.
    EXPECT_NE(Paint(ViewOf(object)).pixelColor(2, 36), kInk);
    QImage sheet = GXQt::MakeBitmapImage(144, 72, Qt::white);
    {
        QPainter painter(&sheet);
        GXDrawingContext context;
        GXQt::BindContext(context, &painter, kRenderToPrinter);
        object.XDraw(&context);
    }
    EXPECT_EQ(sheet.pixelColor(2, 36), kInk);
}

TEST_F(PlatformView, VisibilityHidesTheViewAndSelectionLeavesItAsItIs)
{
    PaintedObject& object = AddPainted(GRealRect(1, 1, 3, 2), &page);
    MCView* view = ViewOf(object);
    ASSERT_FALSE(view->isHidden());
    object.OS_XSelectionStateChanged(true);
    EXPECT_FALSE(view->isHidden());
    object.OS_XVisibilityChanged(false);
    EXPECT_TRUE(view->isHidden());
    object.OS_XVisibilityChanged(true);
    EXPECT_FALSE(view->isHidden());
    object.OS_XHideOSUIObject();
    EXPECT_TRUE(view->isHidden());
    object.OS_XShowOSUIObject();
    EXPECT_FALSE(view->isHidden());
}

TEST_F(PlatformView, AViewThatCannotTakeTheFocusSaysSoInTheSystemLog)
{
    PaintedObject& object = AddPainted(GRealRect(1, 1, 3, 2), &page);
    for (const bool enabled : {true, false})
    {
        GraphoniTest::TraceCapture log;
        ViewOf(object)->setEnabled(enabled);
        object.OS_XSetFocused(true);
        EXPECT_EQ(log.Contains(L"Couldn't change first responder from GWorld action"), !enabled) << enabled;
    }
}

TEST_F(PlatformView, MouseEventsReachTheElementAsMouseRecords)
{
    PaintedObject& object = AddPainted(GRealRect(1, 1, 3, 2), &page);
    MCView* view = ViewOf(object);
    struct Step
    {
        const char* what;
        QEvent::Type type;
        Qt::MouseButton button;
        Qt::MouseButtons buttons;
        Qt::KeyboardModifiers modifiers;
        int recordButton;
        bool down;
        int clickCount;
    };
    const Step steps[] = {
        {"press", QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier, 1, true, 1},
        {"drag", QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, Qt::NoModifier, 0, true, 0},
        {"release", QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, Qt::NoModifier, 1, false, 1},
        {"double click", QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier, 1, true, 2},
        // Another button's second click right after a primary click is no double click.
        {"secondary double click after a primary one", QEvent::MouseButtonDblClick, Qt::RightButton,
         Qt::RightButton, Qt::NoModifier, 3, true, 1},
        {"secondary press", QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, Qt::ControlModifier, 3, true, 1},
    };
    const QPointF at(36, 18);
    for (const Step& step : steps)
    {
        QMouseEvent event(step.type, at, view->mapToGlobal(at), step.button, step.buttons, step.modifiers);
        QCoreApplication::sendEvent(view, &event);
    }
    ASSERT_EQ(object.events.size(), std::size(steps));
    for (std::size_t i = 0; i < std::size(steps); ++i)
    {
        const SXMouseState& state = object.events[i];
        const Step& step = steps[i];
        EXPECT_EQ(state.button, step.recordButton) << step.what;
        EXPECT_EQ(state.bButtonDown, step.down) << step.what;
        EXPECT_EQ(state.clickCount, step.clickCount) << step.what;
        EXPECT_DOUBLE_EQ(state.point.x, 0.5) << step.what;
        EXPECT_DOUBLE_EQ(state.point.y, 0.25) << step.what;
        EXPECT_EQ(state.target, &object) << step.what;
        EXPECT_EQ(state.bSelectContinuous, step.modifiers.testFlag(Qt::ShiftModifier)) << step.what;
        EXPECT_EQ(state.bSelectAlternate, step.modifiers.testFlag(Qt::ControlModifier)) << step.what;
        EXPECT_EQ(state.nativeEvent != nullptr, step.recordButton == 0) << step.what;
    }
    // A view that another holds the mouse for hears nothing.
    PaintedObject& other = AddPainted(GRealRect(4, 4, 5, 5), &page);
    other.OS_XCaptureMouse(true);
    EXPECT_EQ(MCView::exclusiveMouseView(), ViewOf(other));
    EXPECT_FALSE(other.IsMouseCapture()) << "the view holds the capture, not the element";
    QMouseEvent press(QEvent::MouseButtonPress, at, view->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view, &press);
    EXPECT_EQ(object.events.size(), std::size(steps));
    other.OS_XCaptureMouse(false);
    EXPECT_EQ(MCView::exclusiveMouseView(), nullptr);
    QCoreApplication::sendEvent(view, &press);
    EXPECT_EQ(object.events.size(), std::size(steps) + 1);
}

TEST_F(PlatformView, TheContextualMenuComesFromTheMenuModelByName)
{
    GraphoniTest::ContextMenuSourceScope source([](const cppstring& name) -> QMenu* {
        if (name != L"GraphContextMenu")
            return nullptr;
        auto* menu = new QMenu();
        menu->addAction(QStringLiteral("Autoscale"));
        return menu;
    });
    struct Row
    {
        const wchar_t* name;
        bool hasMenu;
    };
    for (const Row row : {Row{L"GraphContextMenu", true}, Row{L"NoSuchMenu", false}, Row{L"", false}})
    {
        auto* object = new PaintedObject(&page);
        page.GetChildPtrList().push_back(object);
        object->menuName = row.name;
        object->SetXBounds(GRealRect(1, 1, 2, 2));
        object->OS_XInitializeOSUIObject(&page);
        QMenu* menu = ViewOf(*object)->contextualMenu();
        EXPECT_EQ(menu != nullptr, row.hasMenu);
        if (menu != nullptr)
        {
            ASSERT_EQ(menu->actions().size(), 1);
            EXPECT_EQ(menu->actions().front()->text(), QStringLiteral("Autoscale"));
        }
    }
}
}  // namespace
}  // namespace InPlatformViewTest
}  // namespace PageElementTest
