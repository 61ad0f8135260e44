#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PageElementScene.h"
#include "PageHooks.h"
#include "objects/GQLBTimer.h"
#include "text/QLBResourceStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InPageMouseTest
{
// The page's side of mouse events: selection on presses, drags of the selection, double clicks,
// close boxes, tooltips and hit-testing. Objects here keep the page object's own selection.
namespace PageMouseTest
{
namespace
{
struct SUndoStep
{
    cppstring label;
    bool includeData;
};
std::vector<SUndoStep> gUndoSteps;
void RecordUndo(const cppstring& label, bool includeData, bool) { gUndoSteps.push_back({label, includeData}); }

class Plain : public GUIObject
{
public:
    explicit Plain(GStdObject* parent) : GUIObject(kPageRectangleType, parent) { EnableBroadcasting(); }
    bool IsLocked() override { return locked; }
    void HandleDoubleClick(const SXMouseState&) override { ++doubleClicks; }
    cppstring GetXTooltipText(const SXMouseState&) override { return tooltip; }

    bool locked = false;
    int doubleClicks = 0;
    cppstring tooltip;
};

// Hears what the page tells the application.
class Application : public GStdObject
{
public:
    Application() : GStdObject(kApplicationBrainType, nullptr) {}
    long Message(GMsg::EMessage message, void* data) override
    {
        if (message == GMsg::kHelperObjectClosed && data != nullptr)
            closedHelpers.push_back(*static_cast<StdIDT*>(data));
        if (message == GMsg::kClearMousePosition)
            ++mousePositionsCleared;
        return GStdObject::Message(message, data);
    }
    StdIDVector closedHelpers;
    int mousePositionsCleared = 0;
};

StdIDT gPageID = 0;
StdIDT CurrentPage() { return gPageID; }

class PageMouse : public ::testing::Test
{
protected:
    PageMouse()
    {
        page.SetXBounds(GRealRect(0, 0, 8, 10));
        page.SetVisible(true);
        gPageID = page.GetID();
        gUndoSteps.clear();
        SDataApplicationServices services = m_services.Previous();
        services.currentPageID = &CurrentPage;
        services.recordComboUndo = &RecordUndo;
        m_services.Install(services);
    }
    ~PageMouse() override
    {
        gPageID = 0;
        GMessenger::DeleteAllPendingMessages();
    }

    Plain& Add(const GRealRect& bounds)
    {
        auto* object = new Plain(&page);
        page.GetChildPtrList().push_back(object);
        object->SetXBounds(bounds);
        object->ResizeElementAreas(nullptr);
        return *object;
    }

    // One event as an element view hands it on: the point in the target's own coordinates.
    void Event(GXMouseResponder* target, const SRealPoint& pagePoint, int button, bool down, int clicks = 1,
               bool shift = false, EActionToTake action = kActionMove)
    {
        SXMouseState state;
        state.target = target;
        auto* object = dynamic_cast<GUIObject*>(target);
        state.point = object ? object->XConvertPageToObjectPoint(pagePoint) : pagePoint;
        state.button = button;
        state.bButtonDown = down;
        state.clickCount = button == 0 ? 0 : clicks;
        state.bSelectContinuous = shift;
        state.action = action;
        state.cursorType = kCursorArrow;
        page.XMouseEvent(state);
    }
    void Press(Plain& object, const SRealPoint& p, bool shift = false) { Event(&object, p, 1, true, 1, shift); }

    StdIDVector Order() const
    {
        StdIDVector ids;
        for (GUIObject* object : page.GetGUIObjectPtrVector())
            ids.push_back(object->GetID());
        return ids;
    }

    Application application;
    GraphoniTest::ApplicationObjectScope m_application{&application};
    GraphoniTest::DataApplicationServicesScope m_services;
    GPage page{&application};
};

TEST_F(PageMouse, APressSelectsByShiftAndBringsANewlySelectedObjectToTheFront)
{
    struct Row
    {
        const char* what;
        bool aSelected, bSelected;  // before the press on a
        bool shift;
        int button;
        bool aAfter, bAfter;
        bool aInFront;
    };
    const Row rows[] = {
        {"unselected, no Shift", false, true, false, 1, true, false, true},
        // The selection comes to the front together, in page order.
        {"unselected, Shift adds it", false, true, true, 1, true, true, false},
        {"already selected, no Shift: the others go", true, true, false, 1, true, false, false},
        {"already selected, Shift: nothing changes", true, true, true, 1, true, true, false},
        {"a right press selects too", false, true, false, 3, true, false, true},
    };
    for (const Row& row : rows)
    {
        Plain& a = Add(GRealRect(1, 1, 3, 2));
        Plain& b = Add(GRealRect(4, 4, 5, 5));
        a.SetSelected(row.aSelected);
        b.SetSelected(row.bSelected);
        Event(&a, SRealPoint(1.5, 1.5), row.button, true, 1, row.shift);
        EXPECT_EQ(a.IsSelected(), row.aAfter) << row.what;
        EXPECT_EQ(b.IsSelected(), row.bAfter) << row.what;
        const StdIDVector order = Order();
        EXPECT_EQ(order.back() == a.GetID(), row.aInFront) << row.what;
        EXPECT_TRUE(gUndoSteps.empty()) << row.what << ": selecting records no undo step";
        Event(&a, SRealPoint(1.5, 1.5), row.button, false);
        page.DeleteGUIObjects(order);
    }
}

TEST_F(PageMouse, APressOnTheBackgroundDeselectsEverything)
{
    Plain& a = Add(GRealRect(1, 1, 3, 2));
    Plain& b = Add(GRealRect(4, 4, 5, 5));
    a.SetSelected(true);
    b.SetSelected(true);
    Event(&page, SRealPoint(6, 1), 1, true);
    EXPECT_FALSE(a.IsSelected());
    EXPECT_FALSE(b.IsSelected());
    EXPECT_FALSE(page.IsPressInProgress()) << "the background never starts a press";
    EXPECT_GE(application.mousePositionsCleared, 1);
}

TEST_F(PageMouse, TheFirstRealDragStepRecordsOneUndoStepAndMovesTheSelection)
{
    Plain& a = Add(GRealRect(1, 1, 3, 2));
    Plain& b = Add(GRealRect(4, 4, 5, 5));
    Plain& other = Add(GRealRect(6, 6, 7, 7));
    b.SetSelected(true);
    Press(a, SRealPoint(1.5, 1.5), true);
    ASSERT_TRUE(page.IsPressInProgress());
    Event(&a, SRealPoint(1.5, 1.5), 0, true);  // where the press was: nothing
    EXPECT_TRUE(gUndoSteps.empty());
    Event(&a, SRealPoint(2.0, 1.75), 0, true);
    Event(&a, SRealPoint(2.0, 1.75), 0, true);  // no movement since the last step
    Event(&a, SRealPoint(2.5, 2.0), 0, true);
    Event(&a, SRealPoint(2.75, 2.0), 1, false);  // the release moves by its own offset
    EXPECT_FALSE(page.IsPressInProgress());

    EXPECT_EQ(a.GetXBounds(), GRealRect(2.25, 1.5, 4.25, 2.5));
    EXPECT_EQ(b.GetXBounds(), GRealRect(5.25, 4.5, 6.25, 5.5));
    EXPECT_EQ(other.GetXBounds(), GRealRect(6, 6, 7, 7)) << "not selected";
    ASSERT_EQ(gUndoSteps.size(), 1u);
    EXPECT_EQ(gUndoSteps[0].label, QLBResourceStrings::StringValueForKey(L"IDSX_MOVEORRESIZE"));
    EXPECT_FALSE(gUndoSteps[0].includeData) << "a move snapshot holds no cells";
}

TEST_F(PageMouse, ALockedObjectStaysUnlessItIsASubordinateBeingMoved)
{
    struct Row
    {
        const char* what;
        bool subordinate;
        EActionToTake action;
        bool moves;
    };
    const Row rows[] = {
        {"locked, moved", false, kActionMove, false},
        {"locked subordinate, moved", true, kActionMove, true},
        {"locked subordinate, resized", true, kActionResizeBottomRight, false},
    };
    for (const Row& row : rows)
    {
        Plain& owner = Add(GRealRect(1, 1, 3, 2));
        Plain& locked = Add(GRealRect(4, 4, 5, 5));
        locked.locked = true;
        if (row.subordinate)
            locked.SetSubordinateToID(owner.GetID());
        page.XMoveOrResizeInMouseEvent(row.action, SRealPoint(1, 1), SRealPoint(0.5, 0.5),
                                       std::vector<GUIObject*>{&owner, &locked}, false, false);
        EXPECT_EQ(locked.GetXBounds() != GRealRect(4, 4, 5, 5), row.moves) << row.what;
        EXPECT_NE(owner.GetXBounds(), GRealRect(1, 1, 3, 2)) << row.what;
        locked.SetSubordinateToID(0);
        page.DeleteGUIObjects(Order());
    }
}

// Gauges, movies and pictures keep their aspect unless Control is held; others keep it with Control.
class AspectObject : public Plain
{
public:
    using Plain::Plain;
    bool ConstraintAspectByDefault() override { return byDefault; }
    bool byDefault = false;
};

TEST_F(PageMouse, ControlInvertsTheAspectLockOfObjectsThatKeepItByDefault)
{
    struct Row
    {
        const char* what;
        bool byDefault, control;
        bool aspectKept;
    };
    const Row rows[] = {
        {"plain object", false, false, false},
        {"plain object with Control", false, true, true},
        {"keeps its aspect by default", true, false, true},
        {"keeps its aspect, Control frees it", true, true, false},
    };
    for (const Row& row : rows)
    {
        auto* object = new AspectObject(&page);
        page.GetChildPtrList().push_back(object);
        object->byDefault = row.byDefault;
        object->SetXBounds(GRealRect(1, 1, 3, 2));
        page.XMoveOrResizeInMouseEvent(kActionResizeRight, SRealPoint(4, 1), SRealPoint(2, 1),
                                       std::vector<GUIObject*>{object}, row.control, false);
        const GRealRect r = object->GetXBounds();
        EXPECT_DOUBLE_EQ(r.Width(), 4.0) << row.what;
        EXPECT_EQ(r.Height() == 2.0, row.aspectKept) << row.what << ": height " << r.Height();
        page.DeleteGUIObjects(Order());
    }
}

TEST_F(PageMouse, ADoubleClickOpensTheObjectsOptionsOrOnTheBackgroundThePages)
{
    int pageOptions = 0;
    GraphoniTest::PageOptionsEditorScope editor([&](GPage& edited) {
        EXPECT_EQ(&edited, &page);
        EXPECT_FALSE(edited.IsFirstTime()) << "the first-time flag is cleared before the dialog";
        ++pageOptions;
    });
    Plain& a = Add(GRealRect(1, 1, 3, 2));
    Event(&a, SRealPoint(1.5, 1.5), 1, true, 2);
    EXPECT_EQ(a.doubleClicks, 1);
    EXPECT_EQ(pageOptions, 0);
    EXPECT_FALSE(page.IsPressInProgress()) << "a double click starts no press";
    Event(&page, SRealPoint(6, 8), 1, true, 2);
    EXPECT_EQ(pageOptions, 1);
    EXPECT_EQ(a.doubleClicks, 1);
}

TEST_F(PageMouse, AHelpersCloseBoxDeletesItWithOneUndoStep)
{
    Plain& graph = Add(GRealRect(1, 1, 5, 4));
    Plain& helper = Add(GRealRect(2, 2, 3, 3));
    const StdIDT helperID = helper.GetID();
    Event(&helper, SRealPoint(2.05, 2.05), 1, true, 1, false, kActionClose);
    EXPECT_EQ(GStdObject::GetStdObjectPtr(helperID), nullptr);
    EXPECT_EQ(page.GetNumObjects(), 1u);
    EXPECT_FALSE(page.IsPressInProgress());
    ASSERT_EQ(gUndoSteps.size(), 1u);
    EXPECT_EQ(gUndoSteps[0].label, QLBResourceStrings::StringValueForKey(L"IDSX_HELPEROBJECTCLOSED"));
    EXPECT_EQ(application.closedHelpers, StdIDVector{helperID});
    EXPECT_EQ(graph.GetXBounds(), GRealRect(1, 1, 5, 4));
}

TEST_F(PageMouse, ATooltipAskedForTwiceAtOnePointIsCancelled)
{
    Plain& a = Add(GRealRect(1, 1, 3, 2));
    a.tooltip = L"A tip";
    const int running = GQLBTimer::kTimerRunning;
    Event(&a, SRealPoint(1.5, 1.5), 0, false);
    EXPECT_EQ(page.GetTooltipInfo().timer.GetTimerStatus(), running);
    EXPECT_EQ(page.GetTooltipInfo().text, L"A tip");
    EXPECT_DOUBLE_EQ(page.GetTooltipInfo().point.x, 1.5) << "the point is in page coordinates";
    Event(&a, SRealPoint(1.5, 1.5), 0, false);
    EXPECT_NE(page.GetTooltipInfo().timer.GetTimerStatus(), running);

    // An empty text schedules nothing and keeps the text that was stored.
    page.SetXTooltipText(SRealPoint(5, 5), cppstring());
    EXPECT_NE(page.GetTooltipInfo().timer.GetTimerStatus(), running);
    EXPECT_EQ(page.GetTooltipInfo().text, L"A tip");
}

TEST_F(PageMouse, HitTestingFindsTheFrontmostVisibleObject)
{
    EXPECT_EQ(page.GetObjectUnderPoint(SRealPoint(1, 1)), nullptr) << "an empty page";
    Plain& back = Add(GRealRect(1, 1, 4, 4));
    Plain& front = Add(GRealRect(2, 2, 5, 5));
    Plain& hidden = Add(GRealRect(0, 0, 8, 10));
    hidden.SetVisible(false);
    struct Row
    {
        SRealPoint point;
        GUIObject* expected;
    };
    const Row rows[] = {
        {{1.5, 1.5}, &back}, {{3, 3}, &front}, {{4.5, 4.5}, &front}, {{7, 9}, nullptr}, {{1, 1}, &back},
    };
    for (const Row& row : rows)
        EXPECT_EQ(page.GetObjectUnderPoint(row.point), row.expected) << row.point.x << "," << row.point.y;
    EXPECT_EQ(page.GetObjectWithMouseCapture(), nullptr);
}
}  // namespace
}  // namespace PageMouseTest
}  // namespace InPageMouseTest
