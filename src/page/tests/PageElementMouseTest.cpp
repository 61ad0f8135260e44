#include <gtest/gtest.h>

#include <string>

#include "PageElementScene.h"
#include "dialogs/GXPlatformDlg.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace PageElementTest
{
namespace InPageElementMouseTest
{
namespace
{
void ExpectRect(const GRealRect& actual, const GRealRect& expected, const std::string& what)
{
    constexpr double kTolerance = 1e-9;
    EXPECT_NEAR(actual.left_, expected.left_, kTolerance) << what;
    EXPECT_NEAR(actual.top_, expected.top_, kTolerance) << what;
    EXPECT_NEAR(actual.right_, expected.right_, kTolerance) << what;
    EXPECT_NEAR(actual.bottom_, expected.bottom_, kTolerance) << what;
}

using MoveResizeTest = Scene;

TEST_F(MoveResizeTest, EachHandleKeepsItsOppositeSideWithinThePageAndAboveTheMinimum)
{
    struct Row
    {
        const char* what;
        GRealRect start;
        EActionToTake action;
        SRealPoint delta;
        bool keepAspect;
        GRealRect expected;
    };
    const GRealRect r(1, 1, 3, 2);
    const Row rows[] = {
        {"move", r, kActionMove, {0.5, -0.25}, false, {1.5, 0.75, 3.5, 1.75}},
        {"move past the left edge", r, kActionMove, {-2, 0}, false, {0, 1, 2, 2}},
        {"move past the bottom", r, kActionMove, {0, 9}, false, {1, 9, 3, 10}},
        {"bottom-right", r, kActionResizeBottomRight, {1, 1}, false, {1, 1, 4, 3}},
        {"top-left down to the minimum height", r, kActionResizeTopLeft, {1, 1}, false, {2, 1.9, 3, 2}},
        {"top-right", r, kActionResizeTopRight, {0.5, -0.5}, false, {1, 0.5, 3.5, 2}},
        {"top", r, kActionResizeTop, {3, -0.5}, false, {1, 0.5, 3, 2}},
        {"bottom-left", r, kActionResizeBottomLeft, {-0.5, 0.5}, false, {0.5, 1, 3, 2.5}},
        {"bottom", r, kActionResizeBottom, {3, 0.5}, false, {1, 1, 3, 2.5}},
        {"left", r, kActionResizeLeft, {-0.5, 3}, false, {0.5, 1, 3, 2}},
        {"right", r, kActionResizeRight, {1, 5}, false, {1, 1, 4, 2}},
        {"right keeping the aspect", r, kActionResizeRight, {1, 5}, true, {1, 0.75, 4, 2.25}},
        {"left past the minimum width", r, kActionResizeLeft, {5, 0}, false, {2.9, 1, 3, 2}},
        {"bottom-right keeping the aspect", r, kActionResizeBottomRight, {0, 0.5}, true, {1, 1, 4, 2.5}},
        // Across a page edge: clipped without the lock ...
        {"right past the page", r, kActionResizeRight, {6, 0}, false, {1, 1, 8, 2}},
        {"top-left past the page", r, kActionResizeTopLeft, {-2, -2}, false, {0, 0, 3, 2}},
        // ... pushed back whole with it, while it fits ...
        {"locked aspect, pushed back", {5, 1, 7, 2}, kActionResizeBottomRight, {0, 1}, true, {4, 1, 8, 3}},
        {"free aspect, clipped", {5, 1, 7, 2}, kActionResizeBottomRight, {2, 1}, false, {5, 1, 8, 3}},
        // ... and shrunk in proportion when it is higher or wider than the page.
        {"locked aspect, larger than the page", r, kActionResizeBottomRight, {10, 10}, true, {0, 5, 8, 9}},
        // Actions that move nothing still clip the element to the page.
        {"no action", {-1, 1, 1, 2}, kActionNone, {1, 1}, false, {0, 1, 1, 2}},
        {"own handling", r, kActionElementHandlesMouse, {1, 1}, false, r},
    };
    for (const Row& row : rows)
    {
        TestObject& element = Add(row.start);
        element.XMoveOrResizeInMouseEvent(row.action, row.delta, row.keepAspect);
        ExpectRect(element.GetXBounds(), row.expected, row.what);
        ASSERT_EQ(element.userChanges.size(), 1u) << row.what;
        EXPECT_EQ(element.userChanges[0].first, row.start) << row.what;
        EXPECT_EQ(element.userChanges[0].second, element.GetXBounds()) << row.what;
    }
}

TEST_F(MoveResizeTest, AFlatElementResizedWithTheAspectLockStaysFinite)
{
    TestObject& line = Add(GRealRect(1, 1, 3, 1));
    GraphoniTest::AssertionCapture assertions;
    line.XMoveOrResizeInMouseEvent(kActionResizeBottomRight, SRealPoint(0.5, 0.5), true);
    EXPECT_EQ(GraphoniTest::AssertionCapture::Count(), 0u);
    ExpectRect(line.GetXBounds(), GRealRect(1, 1, 3.5, 1.5), "flat, aspect lock");
}

TEST_F(MoveResizeTest, AMoveShiftsTheSubordinateOffsetAndKeepsTheCache)
{
    TestObject& element = Add(GRealRect(1, 1, 3, 2));
    element.SetXSubordinateOffset(0.25, 0.5);
    element.XMoveOrResizeInMouseEvent(kActionMove, SRealPoint(0.5, -0.25), false);
    EXPECT_DOUBLE_EQ(element.GetXSubordinateOffset().x, 0.75);
    EXPECT_DOUBLE_EQ(element.GetXSubordinateOffset().y, 0.25);

    GXDrawingContext context;
    page.SetXDrawingContextPtr(&context);
    element.SetStateChanged(false);
    element.XMoveOrResizeInMouseEvent(kActionMove, SRealPoint(1, 1), false);
    EXPECT_FALSE(element.IsStateChanged());
    element.XMoveOrResizeInMouseEvent(kActionResizeRight, SRealPoint(0, 0), false);
    EXPECT_TRUE(element.IsStateChanged()) << "every resize redraws the cache";
}

TEST_F(MoveResizeTest, ANonResizableObjectMovesButKeepsItsSizeAndStillAnnounces)
{
    TestObject& element = Add(GRealRect(1, 1, 3, 2), false);
    Listener listener;
    element.RegisterListener(listener.GetID());

    element.XMoveOrResizeInMouseEvent(kActionResizeBottomRight, SRealPoint(1, 1), false);
    EXPECT_EQ(element.GetXBounds(), GRealRect(1, 1, 3, 2));
    element.XMoveOrResizeInMouseEvent(kActionMove, SRealPoint(1, 1), false);
    EXPECT_EQ(element.GetXBounds(), GRealRect(2, 2, 4, 3));
    EXPECT_EQ(listener.movedIDs, (StdIDVector{element.GetID(), element.GetID()}));
}

TEST_F(MoveResizeTest, AnObjectsOwnMinimumAndAspectMarginsAreKept)
{
    TestObject& element = Add(GRealRect(1, 1, 3, 2));
    element.minimum = SRealPoint(0.5, 0.5);
    element.XMoveOrResizeInMouseEvent(kActionResizeBottomRight, SRealPoint(-1.9, -0.9), false);
    ExpectRect(element.GetXBounds(), GRealRect(1, 1, 1.5, 1.5), "own minimum");

    // A control bar of 0.5 under a 2 x 1 picture: the ratio holds for the picture alone.
    TestObject& movie = Add(GRealRect(1, 1, 3, 2.5));
    movie.margins = GRealRect(0, 0, 0, 0.5);  // the bottom margin
    movie.XMoveOrResizeInMouseEvent(kActionResizeRight, SRealPoint(2, 0), true);
    ExpectRect(movie.GetXBounds(), GRealRect(1, 0.5, 5, 3), "aspect without the bar");
}

// A dialog that hosts an element and takes every event, to see what the element handed on.
class RecordingDlg : public GXPlatformDlg
{
public:
    bool HandleHostedPageElementMouseEventBefore(const SXMouseState& state, GXPageElement*) override
    {
        seen.push_back(state);
        return true;
    }
    std::vector<SXMouseState> seen;
};

TEST_F(MoveResizeTest, TheElementCompletesEachEventFromTheAreaUnderTheMouse)
{
    struct Row
    {
        const char* what;
        SRealPoint point;
        bool control, command;
        int clickCount;
        cppstring key;
        EActionToTake action;
        ECursorType cursor;
        int clickCountSeen;
    };
    const Row rows[] = {
        {"handle", {1.95, 0.95}, false, false, 1, kGXE_ResizeBottomRight, kActionResizeBottomRight, kCursorResizeSE, 1},
        {"handle with Control", {1.95, 0.95}, true, false, 1, kGXE_Move, kActionMove, kCursorOpenHand, 1},
        {"handle with Command", {0.05, 0.05}, false, true, 1, kGXE_Move, kActionMove, kCursorOpenHand, 1},
        {"own area", {1.0, 0.5}, false, false, 2, L"GXE_Plot", kActionElementHandlesMouse, kCursorFromElement, 2},
        {"own area with Control", {1.0, 0.5}, true, false, 1, kGXE_Move, kActionMove, kCursorOpenHand, 1},
        {"no double click in the title", {1.0, 0.2}, false, false, 2, L"GXE_Title", kActionNone, kCursorArrow, 1},
        {"outside", {3, 3}, false, false, 1, kGXE_Background, kActionNone, kCursorArrow, 1},
    };
    RecordingDlg dialog;
    TestObject& element = Add(GRealRect(1, 1, 3, 2));
    element.SetHostXPlatformDlg(&dialog);
    element.AddArea(L"GXE_Plot", GRealRect(0.5, 0.4, 1.5, 0.6), kElementLayerDefault, kActionElementHandlesMouse);
    element.Area(L"GXE_Plot").SetCursorType(kCursorFromElement);
    element.AddArea(L"GXE_Title", GRealRect(0.5, 0.15, 1.5, 0.3), kElementLayerDefault, kActionNone);
    element.Area(L"GXE_Title").SetDoubleClickValid(false);
    for (const Row& row : rows)
    {
        dialog.seen.clear();
        SXMouseState state;
        state.point = row.point;
        state.bSelectAlternate = row.control;
        state.bSelectNonContinuous = row.command;
        state.clickCount = row.clickCount;
        state.bButtonDown = true;
        state.button = 1;
        element.XMouseEvent(state);
        ASSERT_EQ(dialog.seen.size(), 1u) << row.what;
        const SXMouseState& seen = dialog.seen[0];
        EXPECT_EQ(seen.areaKey, row.key) << row.what;
        EXPECT_EQ(seen.action, row.action) << row.what;
        EXPECT_EQ(seen.cursorType, row.cursor) << row.what;
        EXPECT_EQ(seen.clickCount, row.clickCountSeen) << row.what;
        EXPECT_EQ(seen.target, static_cast<GXMouseResponder*>(&element)) << row.what;
        EXPECT_EQ(seen.point.x, row.point.x) << row.what;
        // The page stored the position before the dialog saw the event.
        EXPECT_EQ(element.XGetMousePosition().x, row.point.x) << row.what;
    }
    EXPECT_FALSE(page.IsPressInProgress()) << "the dialog took every event";
}

// Drives the page as the platform view does: positions in the element's coordinates at the time.
class MouseDriver
{
public:
    explicit MouseDriver(TestObject& element) : m_element(element) {}
    void Event(const SRealPoint& pagePoint, int button, bool down, bool control = false)
    {
        SXMouseState state;
        state.point = m_element.XConvertPageToObjectPoint(pagePoint);
        state.button = button;
        state.bButtonDown = down;
        state.clickCount = button == 0 ? 0 : 1;
        state.bSelectAlternate = control;
        m_element.XMouseEvent(state);
    }
    void Press(const SRealPoint& p, bool control = false) { Event(p, 1, true, control); }
    void Drag(const SRealPoint& p, bool control = false) { Event(p, 0, true, control); }
    void Release(const SRealPoint& p, bool control = false) { Event(p, 1, false, control); }

private:
    TestObject& m_element;
};

TEST_F(MoveResizeTest, APressAndDragMovesTheSelectionWithOneUndoStep)
{
    TestObject& element = Add(GRealRect(1, 1, 3, 2));
    TestObject& other = Add(GRealRect(4, 4, 5, 5));
    TestObject& unselected = Add(GRealRect(6, 6, 7, 7));
    other.selected = true;
    MouseDriver mouse(element);
    mouse.Press(SRealPoint(1.5, 1.5));
    EXPECT_TRUE(page.IsPressInProgress());
    mouse.Drag(SRealPoint(2.0, 1.75));
    mouse.Drag(SRealPoint(2.0, 1.75));  // no movement: nothing happens
    mouse.Drag(SRealPoint(2.5, 2.0));
    mouse.Release(SRealPoint(2.5, 2.0));
    EXPECT_FALSE(page.IsPressInProgress());
    ExpectRect(element.GetXBounds(), GRealRect(2, 1.5, 4, 2.5), "pressed");
    ExpectRect(other.GetXBounds(), GRealRect(5, 4.5, 6, 5.5), "selected");
    ExpectRect(unselected.GetXBounds(), GRealRect(6, 6, 7, 7), "not selected");
    EXPECT_EQ(gUndoSteps, 1);
    // Two drag steps, and the release by its own (here empty) offset.
    EXPECT_EQ(element.userChanges.size(), 3u);
}

TEST_F(MoveResizeTest, ControlKeepsTheAspectAndLockedObjectsStay)
{
    TestObject& element = Add(GRealRect(1, 1, 3, 2));
    TestObject& locked = Add(GRealRect(4, 4, 5, 5));
    locked.selected = true;
    locked.locked = true;
    MouseDriver mouse(element);
    // Control turns the press into a move wherever it lands, so press first, then hold it.
    mouse.Press(SRealPoint(2.99, 1.99));
    mouse.Drag(SRealPoint(3.99, 2.49), true);
    mouse.Release(SRealPoint(3.99, 2.49), true);
    ExpectRect(element.GetXBounds(), GRealRect(1, 1, 4, 2.5), "bottom-right with the aspect kept");
    ExpectRect(locked.GetXBounds(), GRealRect(4, 4, 5, 5), "locked");
}

TEST_F(MoveResizeTest, AnAreaOfTheElementsOwnGetsThePressHooks)
{
    TestObject& element = Add(GRealRect(1, 1, 3, 2));
    element.AddArea(L"GXE_Plot", GRealRect(0.5, 0.25, 1.5, 0.75), kElementLayerDefault, kActionElementHandlesMouse);
    MouseDriver mouse(element);
    mouse.Press(SRealPoint(2, 1.5));
    mouse.Drag(SRealPoint(2.25, 1.5));
    mouse.Drag(SRealPoint(2.5, 1.5));
    mouse.Release(SRealPoint(2.5, 1.5));
    EXPECT_EQ(element.downs, 1);
    EXPECT_EQ(element.ups, 1);
    ASSERT_EQ(element.moves.size(), 2u);
    EXPECT_DOUBLE_EQ(element.moves[0].first.x, 2.25);
    EXPECT_DOUBLE_EQ(element.moves[0].second.x, 2.0);
    EXPECT_EQ(element.firstMoves, (std::vector<bool>{true, false}));
    EXPECT_EQ(element.GetXBounds(), GRealRect(1, 1, 3, 2));
    EXPECT_EQ(gUndoSteps, 0);

    // An element that answers a move from its own area moves after all.
    element.moveAnswer = kActionMove;
    mouse.Press(SRealPoint(2, 1.5));
    mouse.Drag(SRealPoint(2.5, 1.5));
    mouse.Release(SRealPoint(2.5, 1.5));
    ExpectRect(element.GetXBounds(), GRealRect(1.5, 1, 3.5, 2), "moved by its own answer");
}

TEST_F(MoveResizeTest, TheMousePositionIsStoredAndAnnounced)
{
    TestObject& element = Add(GRealRect(1, 1, 3, 2));
    element.XSetMousePosition(0.5, 0.25);
    EXPECT_EQ(element.XGetMousePosition().x, 0.5);
    EXPECT_EQ(element.XGetMousePosition().y, 0.25);
    EXPECT_EQ(element.positionChanges, 1);
}
}  // namespace
}  // namespace InPageElementMouseTest
}  // namespace PageElementTest
