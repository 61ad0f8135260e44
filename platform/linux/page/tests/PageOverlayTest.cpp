#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPointer>

#include <utility>
#include <vector>

#include "Hooks.h"
#include "PageHooks.h"
#include "page/MCOverlayView.h"
#include "page/MCPage.h"
#include "page/MCPageHolderView.h"
#include "page/MCPrinting.h"
#include "page/MCView.h"
#include "page/tests/PageElementScene.h"
#include "page/GXQtPageHandles.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace PageElementTest
{
namespace InPageOverlayTest
{
namespace
{
// A page object whose element draws through the overlay window, as a movie does.
class MovieObject : public TestObject
{
public:
    using TestObject::TestObject;
    bool XGetNeedsOverlayWindowDrawing() override { return true; }
};

// A page (8 x 10 inches) on show in a page holder: the holder's first fit draws it at scale 1.
class PageOverlay : public Scene
{
protected:
    PageOverlay()
    {
        holder.resize(592, 736);
        holder.show();
        holder.swapInPage(View());
    }
    ~PageOverlay() override
    {
        holder.swapInPage(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    MCPage* View() const { return qobject_cast<MCPage*>(GXQt::Widget(page.GetXOSUIObjectPtr())); }
    static MCView* ViewOf(const GXPageElement& element) { return qobject_cast<MCView*>(GXQt::Widget(element.GetOSUIObjectPtr())); }

    template <class Object = TestObject>
    Object& AddViewed(const GRealRect& bounds)
    {
        auto* object = new Object(&page);
        page.GetChildPtrList().push_back(object);
        object->SetXBounds(bounds);
        object->ResizeElementAreas(nullptr);
        object->OS_XInitializeOSUIObject(&page);
        return *object;
    }

    // A mouse event at a position of a widget.
    static void Send(QWidget* view, QEvent::Type type, const QPoint& local, Qt::MouseButton button,
                     Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, local, view->mapToGlobal(local), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(view, &event);
    }

    MCPageHolderView holder;
};

TEST_F(PageOverlay, ViewsOverlappingAMovieFromTheFrontArePushedIntoTwinsOverThemInTheOverlay)
{
    MovieObject& movie = AddViewed<MovieObject>(GRealRect(1, 1, 4, 4));
    TestObject& over = AddViewed(GRealRect(3, 3, 5, 5));
    TestObject& apart = AddViewed(GRealRect(6, 6, 7, 7));

    ASSERT_NE(holder.overlayWindowCreatingIfNeeded(false), nullptr) << "made for the first twin";
    QWidget* overlay = holder.overlayWindowCreatingIfNeeded(false);
    EXPECT_TRUE(ViewOf(over)->pushIntoOverlay());
    ASSERT_NE(ViewOf(over)->overlayView(), nullptr);
    EXPECT_EQ(ViewOf(over)->overlayView()->parentWidget(), overlay);
    EXPECT_EQ(ViewOf(over)->overlayView()->parallelView(), ViewOf(over));
    EXPECT_EQ(ViewOf(over)->overlayView()->geometry(), ViewOf(over)->geometry());
    EXPECT_TRUE(ViewOf(over)->overlayView()->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_FALSE(ViewOf(apart)->pushIntoOverlay());
    EXPECT_EQ(ViewOf(apart)->overlayView(), nullptr);
    // The movie's own view pushes others and is never pushed itself.
    EXPECT_TRUE(ViewOf(movie)->wantsPushOverlappingViews());
    EXPECT_FALSE(ViewOf(movie)->pushIntoOverlay());
    EXPECT_TRUE(ViewOf(movie)->overlappingOpaqueViews().isEmpty()) << "a pushed view is in neither list";

    // The twin follows its view at once.
    over.SetXBounds(GRealRect(2, 2, 4, 4));
    EXPECT_EQ(ViewOf(over)->overlayView()->geometry(), ViewOf(over)->geometry());
    EXPECT_EQ(ViewOf(over)->geometry(), QRect(144, 144, 144, 144));

    // A second request makes no second twin.
    MCOverlayView* twin = ViewOf(over)->overlayView();
    View()->installOverlayForView(ViewOf(over));
    EXPECT_EQ(ViewOf(over)->overlayView(), twin);
    View()->detectOverlap();
    EXPECT_EQ(ViewOf(over)->overlayView(), twin) << "a view staying pushed keeps its twin";
    EXPECT_EQ(overlay->findChildren<MCOverlayView*>().size(), 2) << "the movie's twin and the pushed view's";

    // The pushed content is drawn by the twin, not by the view below it.
    const int drawnBefore = over.ownDrawings;
    QImage image(ViewOf(over)->size(), QImage::Format_ARGB32);
    ViewOf(over)->render(&image);
    EXPECT_EQ(over.ownDrawings, drawnBefore);
    ViewOf(over)->overlayView()->render(&image);
    EXPECT_GT(over.ownDrawings, drawnBefore);

    // Moved clear of the movie, the view draws in itself again and its twin goes.
    over.SetXBounds(GRealRect(5, 5, 6, 6));
    View()->detectOverlap();
    EXPECT_FALSE(ViewOf(over)->pushIntoOverlay());
    EXPECT_EQ(ViewOf(over)->overlayView(), nullptr);
}

TEST_F(PageOverlay, ViewsInFrontOfAnOrdinaryViewAreToldAsOpaqueOrTransparentOverlaps)
{
    TestObject& back = AddViewed(GRealRect(1, 1, 4, 4));
    TestObject& opaque = AddViewed(GRealRect(3, 3, 5, 5));
    TestObject& clear = AddViewed(GRealRect(2, 2, 3, 3));
    clear.transparent = true;
    View()->detectOverlap();
    EXPECT_EQ(ViewOf(back)->overlappingOpaqueViews(), QList<QWidget*>{ViewOf(opaque)});
    EXPECT_EQ(ViewOf(back)->overlappingTransparentViews(), QList<QWidget*>{ViewOf(clear)});
    EXPECT_TRUE(ViewOf(opaque)->overlappingOpaqueViews().isEmpty()) << "only views in front count";
    EXPECT_EQ(holder.overlayWindowCreatingIfNeeded(false), nullptr) << "no movie, no overlay";

    // The pointer over the part the opaque view covers belongs to that view.
    const QPoint covered = ViewOf(back)->mapFromParent(QPoint(4 * 72 - 10, 4 * 72 - 10));
    const QPoint free = ViewOf(back)->mapFromParent(QPoint(72 + 10, 3 * 72 + 10));
    EXPECT_TRUE(ViewOf(back)->mouseInOverlap(covered));
    EXPECT_FALSE(ViewOf(back)->mouseInOverlap(free));
}

TEST_F(PageOverlay, APageViewOutsideAHolderMakesNoTwinsAndSwappingPagesTakesTheTwinsAlong)
{
    AddViewed<MovieObject>(GRealRect(1, 1, 4, 4));
    TestObject& over = AddViewed(GRealRect(3, 3, 5, 5));
    ASSERT_NE(ViewOf(over)->overlayView(), nullptr);

    holder.swapInPage(nullptr);
    EXPECT_EQ(ViewOf(over)->overlayView(), nullptr) << "the page leaving the holder uninstalls its twins";
    View()->installOverlayForView(ViewOf(over));
    EXPECT_EQ(ViewOf(over)->overlayView(), nullptr) << "no holder, no twin";

    holder.swapInPage(View());
    ASSERT_NE(ViewOf(over)->overlayView(), nullptr) << "shown again, the twins come back";
    EXPECT_EQ(ViewOf(over)->overlayView()->parentWidget(), holder.overlayWindowCreatingIfNeeded(false));
}

TEST_F(PageOverlay, ElementViewsAreScaledWithThePageAndTheirMouseIsTakenBackToThePagesPoints)
{
    TestObject& object = AddViewed(GRealRect(1, 1, 3, 3));
    EXPECT_EQ(ViewOf(object)->geometry(), QRect(72, 72, 144, 144)) << "scale 1 after the first fit";

    // Half the room: the page keeps its 576 x 720 points, drawn at half size.
    holder.resize(304, 376);
    ASSERT_EQ(View()->size(), QSize(288, 360));
    EXPECT_EQ(View()->boundsSize(), QSizeF(576, 720));
    EXPECT_EQ(ViewOf(object)->geometry(), QRect(36, 36, 72, 72));
    EXPECT_EQ(ViewOf(object)->frame(), QRect(72, 72, 144, 144)) << "the frame stays in the page's points";

    // A drag of 36 x 18 pixels at half size moves the object one inch by half an inch.
    // Positions in the page view, taken into the element view where it is at each event.
    const auto sendAt = [&](QEvent::Type type, const QPoint& inPage, Qt::MouseButton button, Qt::MouseButtons buttons) {
        Send(ViewOf(object), type, ViewOf(object)->mapFromParent(inPage), button, buttons);
    };
    sendAt(QEvent::MouseButtonPress, QPoint(72, 72), Qt::LeftButton, Qt::LeftButton);
    sendAt(QEvent::MouseMove, QPoint(90, 81), Qt::NoButton, Qt::LeftButton);
    sendAt(QEvent::MouseMove, QPoint(108, 90), Qt::NoButton, Qt::LeftButton);
    sendAt(QEvent::MouseButtonRelease, QPoint(108, 90), Qt::LeftButton, Qt::NoButton);
    const GRealRect moved = object.GetXBounds();
    EXPECT_NEAR(moved.left_, 2.0, 1e-9);
    EXPECT_NEAR(moved.top_, 1.5, 1e-9);
    EXPECT_EQ(ViewOf(object)->geometry(), QRect(72, 54, 72, 72));

    // The view draws the element at the same scale: its image fills the smaller view.
    QImage image(ViewOf(object)->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    ViewOf(object)->render(&image);
    EXPECT_GT(object.ownDrawings, 0);
}

// A page that notes each mouse record its view hands it.
class RecordingPage : public GPage
{
public:
    using GPage::GPage;
    void XMouseEvent(const SXMouseState& state) override
    {
        states.push_back(state);
        GPage::XMouseEvent(state);
    }
    std::vector<SXMouseState> states;
};

TEST_F(PageOverlay, TheMouseOnThePageBackgroundReachesThePageAsRecordsInItsOwnUnits)
{
    RecordingPage recording(&application);
    auto* view = qobject_cast<MCPage*>(GXQt::Widget(recording.GetXOSUIObjectPtr()));
    ASSERT_NE(view, nullptr);
    // Drawn at half size: 288 x 360 pixels for the page's 576 x 720 points.
    view->resize(288, 360);
    view->setBoundsSize(QSizeF(576, 720));
    struct Row
    {
        QEvent::Type type;
        Qt::MouseButtons buttons;
        QPoint widget;
        int button;
        bool down;
        int clicks;
        SRealPoint inches;
    };
    const Row rows[] = {
        {QEvent::MouseButtonPress, Qt::LeftButton, {36, 72}, 1, true, 1, {1.0, 2.0}},
        {QEvent::MouseMove, Qt::LeftButton, {72, 72}, 0, true, 0, {2.0, 2.0}},
        {QEvent::MouseButtonRelease, Qt::NoButton, {72, 90}, 1, false, 1, {2.0, 2.5}},
        {QEvent::MouseButtonDblClick, Qt::LeftButton, {144, 180}, 1, true, 2, {4.0, 5.0}},
    };
    for (const Row& row : rows)
    {
        recording.states.clear();
        Send(view, row.type, row.widget, row.type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, row.buttons);
        ASSERT_EQ(recording.states.size(), 1u) << row.type;
        const SXMouseState& state = recording.states.front();
        EXPECT_EQ(state.button, row.button) << row.type;
        EXPECT_EQ(state.bButtonDown, row.down) << row.type;
        EXPECT_EQ(state.clickCount, row.clicks) << row.type;
        EXPECT_EQ(state.target, static_cast<GXMouseResponder*>(&recording)) << row.type;
        EXPECT_NEAR(state.point.x, row.inches.x, 1e-9) << row.type;
        EXPECT_NEAR(state.point.y, row.inches.y, 1e-9) << row.type;
    }
    // A move without a button held is the hover polling's, not Qt's.
    recording.states.clear();
    Send(view, QEvent::MouseMove, QPoint(10, 10), Qt::NoButton, Qt::NoButton);
    EXPECT_TRUE(recording.states.empty());
}

TEST_F(PageOverlay, APressOnThePageBackgroundDeselectsEverything)
{
    TestObject& object = AddViewed(GRealRect(1, 1, 3, 3));
    object.SetSelected(true);
    holder.resize(304, 376);  // half size
    Send(View(), QEvent::MouseButtonPress, QPoint(200, 300), Qt::LeftButton, Qt::LeftButton);
    Send(View(), QEvent::MouseButtonRelease, QPoint(200, 300), Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(object.GUIObject::IsSelected());
}

TEST_F(PageOverlay, AnElementViewDrawingFirstRunsThePendingArrangementOnce)
{
    TestObject& object = AddViewed(GRealRect(1, 1, 3, 3));
    page.SetAutoArrangeNextDraw(true);
    QImage image(ViewOf(object)->size(), QImage::Format_ARGB32);
    ViewOf(object)->render(&image);
    EXPECT_FALSE(page.IsAutoArrangeNextDraw());
}

TEST_F(PageOverlay, AskingForAnArrangementRedrawsThePageViewEvenWithoutObjects)
{
    GraphoniTest::PaintCounter paints(View());
    paints.TakePaints();
    page.AutoArrange();
    EXPECT_GT(paints.TakePaints(), 0);
    EXPECT_FALSE(page.IsAutoArrangeNextDraw()) << "the redraw ran it";
}
}  // namespace
namespace
{
TEST_F(PageOverlay, PrintingClearsAViewsOverlapsAndTheEndOfPrintingWorksThemOutAgain)
{
    TestObject& back = AddViewed(GRealRect(1, 1, 4, 4));
    TestObject& front = AddViewed(GRealRect(3, 3, 5, 5));
    View()->detectOverlap();
    ASSERT_EQ(ViewOf(back)->overlappingOpaqueViews(), QList<QWidget*>{ViewOf(front)});

    MCPrinting::tellViews({ViewOf(back)}, true);
    EXPECT_TRUE(ViewOf(back)->willPrint());
    EXPECT_TRUE(ViewOf(back)->overlappingOpaqueViews().isEmpty());
    MCPrinting::tellViews({ViewOf(back)}, false);
    EXPECT_FALSE(ViewOf(back)->willPrint());
    EXPECT_EQ(ViewOf(back)->overlappingOpaqueViews(), QList<QWidget*>{ViewOf(front)});
}
}  // namespace
namespace
{
// The area of a widget's paints since the last call.
class PaintArea : public QObject
{
public:
    explicit PaintArea(QWidget* widget) { widget->installEventFilter(this); }
    QRect Take()
    {
        QCoreApplication::processEvents();
        return std::exchange(m_area, QRect());
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            m_area |= static_cast<QPaintEvent*>(event)->rect();
        return false;
    }

private:
    QRect m_area;
};

TEST_F(PageOverlay, AnElementRedrawingPartOfItselfMarksThatPartAtThePagesScale)
{
    TestObject& object = AddViewed(GRealRect(1, 1, 3, 3));
    holder.resize(304, 376);  // half size
    PaintArea painted(View());
    painted.Take();
    // The element's top-left inch: 36 pixels square at half size.
    object.OS_XInvalidateRect(GRealRect(0, 0, 1, 1));
    EXPECT_EQ(painted.Take(), QRect(36, 36, 36, 36));
}
}  // namespace
namespace
{
// The element views the overlay's twins stand for, back to front.
std::vector<const GXPageElement*> StackedTwins(QWidget* overlay)
{
    std::vector<const GXPageElement*> elements;
    for (QObject* child : overlay->children())
        if (auto* twin = qobject_cast<MCOverlayView*>(child); twin != nullptr && twin->parallelView() != nullptr)
            elements.push_back(twin->parallelView()->pageElement());
    return elements;
}

TEST_F(PageOverlay, TwinsInTheOverlayFollowThePagesOrder)
{
    MovieObject& movie = AddViewed<MovieObject>(GRealRect(1, 1, 5, 5));
    TestObject& a = AddViewed(GRealRect(2, 2, 3, 3));
    TestObject& b = AddViewed(GRealRect(2.5, 2.5, 4, 4));
    QWidget* overlay = holder.overlayWindowCreatingIfNeeded(false);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(StackedTwins(overlay), (std::vector<const GXPageElement*>{&movie, &a, &b}));

    page.GetChildPtrList().assign({&movie, &b, &a});
    page.OSFinishLayering();
    EXPECT_EQ(StackedTwins(overlay), (std::vector<const GXPageElement*>{&movie, &b, &a}));
    EXPECT_TRUE(MCPage::OverlaySubviewSortFunction(ViewOf(a)->overlayView(), ViewOf(b)->overlayView(), &page) == 1);
    EXPECT_TRUE(MCPage::OverlaySubviewSortFunction(ViewOf(b)->overlayView(), ViewOf(a)->overlayView(), &page) == -1);
}
}  // namespace
}  // namespace InPageOverlayTest
}  // namespace PageElementTest
