// The page object base: defaults, messages, selection and focus, in-place editing, moving and
// resizing, and what it answers off a page.

#include <functional>
#include <string>

#include "DiagnosticsHooks.h"
#include "PageHooks.h"
#include "UIObjectScene.h"
#include "gx/GDrawing.h"
#include "gx/GXDrawingContext.h"
#include "objects/GMsg.h"
#include "page/SPageHooks.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InUIObjectBaseTest
{
using UIObjectTest::CountingObject;

namespace
{
class UIObjectBase : public UIObjectTest::Scene
{
};

TEST_F(UIObjectBase, ANewObjectHasTheBaseDefaults)
{
    CountingObject& object = Add();
    EXPECT_FALSE(object.IsSelected());
    EXPECT_FALSE(object.IsFocused());
    EXPECT_FALSE(object.IsEditActive());
    EXPECT_FALSE(object.IsBackgroundTransparent());
    EXPECT_FALSE(object.XIsTransparent());
    const SColor background = object.GetBackgroundColor();
    EXPECT_EQ(background.red, 0xFFFF);
    EXPECT_EQ(background.green, 0xFFFF);
    EXPECT_EQ(background.blue, 0xFFFF);
    EXPECT_EQ(background.alpha, 0xFFFF);
    EXPECT_FALSE(object.IsAddNewData());
    EXPECT_FALSE(object.IsLocked());
    EXPECT_FALSE(object.IsAutoCreated());
    EXPECT_EQ(object.GetSubordinateToID(), 0u);
    EXPECT_FALSE(object.IsSubordinate());
    EXPECT_TRUE(object.GetXLinkIDs().empty());
    EXPECT_TRUE(object.GetYLinkIDs().empty());
    EXPECT_TRUE(object.GetTempSubordinateListPtr()->empty());
    EXPECT_TRUE(object.IsVisible());
    EXPECT_EQ(object.GetFontSpecPtr()->GetFontSize(), GFontSpec().GetFontSize());
    EXPECT_EQ(object.GetBestSize().x, 0.0);
    EXPECT_EQ(object.GetBestSize().y, 0.0);

    // The answers every kind starts from.
    const SRealPoint size = object.GetDefaultSize();
    EXPECT_EQ(size.x, 2.0);
    EXPECT_EQ(size.y, 1.0);
    EXPECT_TRUE(object.IsResizable());
    EXPECT_TRUE(object.IsCountForUnionBounds());
    EXPECT_FALSE(object.ConstraintAspectByDefault());
    EXPECT_TRUE(object.IsMoveSubordinateWithParent());
    EXPECT_FALSE(object.IsCopyText(1));
    EXPECT_TRUE(object.IsCopyBitmap(1));
    EXPECT_TRUE(object.GetSelectedTabText().empty());
    EXPECT_TRUE(object.IsDeactivateEditDuringUndo());
    EXPECT_FALSE(object.IsEmpty());
    EXPECT_TRUE(object.IsAutoarrangeable());
    EXPECT_FALSE(object.IsObjectBeingDragged());
    const GRealRect margins = object.IgnoreInConstraint();
    EXPECT_EQ(margins.left_ + margins.top_ + margins.right_ + margins.bottom_, 0.0);
    object.SetBestSize(SRealPoint(3, 4));
    EXPECT_EQ(object.RecalculateBestSize().y, 4.0);
    EXPECT_EQ(object.XGetLegalRectForArrowheads().right_, object.GetXBounds().right_);
}

TEST_F(UIObjectBase, MessagesReachTheirOperations)
{
    CountingObject& object = Add();
    CountingObject& other = Add();
    cppstring typed = L"x";
    struct Case
    {
        const char* what;
        GMsg::EMessage message;
        std::function<void()> prepare;
        void* data;
        std::function<bool()> check;
    };
    const Case cases[] = {
        {"select", GMsg::kSelectObject, [] {}, nullptr, [&] { return object.IsSelected(); }},
        {"the mark of a selected object clears", GMsg::kClearAutoCreated, [&] { object.SetAutoCreated(true); },
         nullptr, [&] { return !object.IsAutoCreated(); }},
        {"redraw", GMsg::kRefresh, [&] { object.refreshes = 0; }, nullptr, [&] { return object.refreshes == 1; }},
        {"edit with no text", GMsg::kResumeLocalEdit, [&] { object.activations.clear(); }, nullptr,
         [&] { return object.IsEditActive() && object.activations == std::vector<cppstring>{L""}; }},
        {"end the edit, kept", GMsg::kEndLocalEdit, [&] { object.deactivations.clear(); }, nullptr,
         [&] { return !object.IsEditActive() && object.deactivations == std::vector<bool>{true}; }},
        {"edit with a text", GMsg::kActivateUIObject, [&] { object.activations.clear(); }, &typed,
         [&] { return object.IsEditActive() && object.activations == std::vector<cppstring>{L"x"}; }},
        {"a null text does nothing", GMsg::kActivateUIObject,
         [&] {
             object.Deactivate(false);
             object.activations.clear();
         },
         nullptr, [&] { return !object.IsEditActive() && object.activations.empty(); }},
        {"another object took the focus", GMsg::kFocusTaken, [&] { object.SetFocused(true); }, &other,
         [&] { return !object.IsFocused(); }},
        {"the mouse position is forgotten", GMsg::kClearMousePosition, [&] { object.XSetMousePosition(1, 1); },
         nullptr, [&] { return object.XGetMousePosition().x == -1.0 && object.XGetMousePosition().y == -1.0; }},
        {"back onto the page", GMsg::kConstrainToPage, [&] { object.SetXBounds(GRealRect(9, 1, 11, 2)); }, nullptr,
         [&] { return object.GetXBounds().right_ == 10.0 && object.GetXBounds().left_ == 8.0; }},
        {"vanished owner and links are dropped", GMsg::kValidateObjectIDs,
         [&] {
             object.SetSubordinateToID(999999);
             object.SetXLinkIDs({other.GetID(), 999999, other.GetID()});
         },
         nullptr, [&] { return object.GetSubordinateToID() == 0 && object.GetXLinkIDs() == StdIDVector{other.GetID()}; }},
    };
    for (const Case& c : cases)
    {
        c.prepare();
        EXPECT_EQ(object.Message(c.message, c.data), 0) << c.what;
        EXPECT_TRUE(c.check()) << c.what;
    }
}

TEST_F(UIObjectBase, AnUnselectedObjectKeepsItsMadeByTheProgramMark)
{
    CountingObject& object = Add();
    object.SetAutoCreated(true);
    object.Message(GMsg::kClearAutoCreated, nullptr);
    EXPECT_TRUE(object.IsAutoCreated());
}

TEST_F(UIObjectBase, RenumberingFollowsTheOwnerAndTheLinks)
{
    CountingObject& object = Add();
    object.SetSubordinateToID(12);
    object.SetXLinkIDs({12, 7, 12});
    SStdIDPair pair(12, 40);
    object.Message(GMsg::kObjectIDChanged, &pair);
    EXPECT_EQ(object.GetSubordinateToID(), 40u);
    EXPECT_EQ(object.GetXLinkIDs(), (StdIDVector{40, 7, 40}));

    object.SetSubordinateToID(0);
    SStdIDPair fromNothing(0, 40);
    object.Message(GMsg::kObjectIDChanged, &fromNothing);
    EXPECT_EQ(object.GetSubordinateToID(), 0u);
}

TEST_F(UIObjectBase, DeleteSelfTakesTheObjectOffItsPage)
{
    CountingObject& object = Add();
    const StdIDT id = object.GetID();
    object.Message(GMsg::kDeleteSelf, nullptr);
    EXPECT_EQ(GStdObject::GetStdObjectPtr(id), nullptr);
    EXPECT_EQ(page.GetNumChildren(), 0u);
}

TEST_F(UIObjectBase, SelectingTheOnlySelectedObjectFocusesIt)
{
    CountingObject& first = Add();
    CountingObject& second = Add();
    CountingObject& third = Add();
    third.SetFocused(true);

    first.SetSelected(true);
    EXPECT_TRUE(first.IsFocused());
    EXPECT_FALSE(third.IsFocused()) << "the page's other objects lose the focus";

    second.SetSelected(true);
    EXPECT_TRUE(second.IsSelected());
    EXPECT_FALSE(second.IsFocused()) << "a second selection leaves the focus where it is";
    EXPECT_TRUE(first.IsFocused());
    EXPECT_EQ(page.GetSelectedObjectIDs(), (StdIDVector{first.GetID(), second.GetID()}));
}

TEST_F(UIObjectBase, SelectingASelectedObjectChangesNothing)
{
    CountingObject& object = Add();
    object.SetSelected(true);
    object.SetFocused(false);
    object.refreshes = 0;
    object.SetSelected(true);
    EXPECT_EQ(object.refreshes, 0);
    EXPECT_FALSE(object.IsFocused());
}

TEST_F(UIObjectBase, DeselectingAppliesTheOpenEditAndDropsTheFocus)
{
    CountingObject& object = Add();
    object.SetSelected(true);
    object.Activate(L"a");
    ASSERT_TRUE(object.IsEditActive());
    object.refreshes = 0;
    object.SetSelected(false);
    EXPECT_EQ(object.deactivations, std::vector<bool>{true});
    EXPECT_FALSE(object.IsEditActive());
    EXPECT_FALSE(object.IsFocused());
    EXPECT_EQ(object.refreshes, 1);
}

TEST_F(UIObjectBase, TheFocusMessageFromItselfKeepsTheFocus)
{
    CountingObject& object = Add();
    object.SetFocused(true);
    object.Message(GMsg::kFocusTaken, static_cast<GUIObject*>(&object));
    EXPECT_TRUE(object.IsFocused());
}

TEST_F(UIObjectBase, WithoutAPageOnShowFocusIsOnlyTheFlag)
{
    CountingObject& object = Add();
    CountingObject& other = Add();
    other.SetFocused(true);
    ShowPage(nullptr);
    object.SetFocused(true);
    EXPECT_TRUE(object.IsFocused());
    EXPECT_TRUE(other.IsFocused()) << "nobody was told";
}

TEST_F(UIObjectBase, AnEditTheElementRefusesStillFocuses)
{
    CountingObject& object = Add();
    object.acceptsEdit = false;
    object.Activate(L"q");
    EXPECT_TRUE(object.IsFocused());
    EXPECT_FALSE(object.IsEditActive());
    EXPECT_EQ(object.activations, std::vector<cppstring>{L"q"});

    // Ending an edit that is not open does not reach the element.
    object.Deactivate(false);
    EXPECT_TRUE(object.deactivations.empty());
    EXPECT_FALSE(object.IsEditActive());
}

TEST_F(UIObjectBase, VisibilityAndTransparencyChangeOnlyWhenTheyDiffer)
{
    CountingObject& object = Add();
    object.refreshes = 0;
    object.SetVisible(true);
    EXPECT_EQ(object.refreshes, 0);
    object.SetVisible(false);
    EXPECT_FALSE(object.IsVisible());
    EXPECT_EQ(object.refreshes, 1);
    bool visible = true;
    object.Message(GMsg::kSetVisible, &visible);
    EXPECT_TRUE(object.IsVisible());

    object.SetBackgroundTransparentChange(false);
    object.SetBackgroundTransparent(false);
    EXPECT_FALSE(object.IsBackgroundTransparentChange());
    object.SetBackgroundTransparent(true);
    EXPECT_TRUE(object.IsBackgroundTransparentChange());
    EXPECT_TRUE(object.XIsTransparent());
}

TEST_F(UIObjectBase, MoveAndResizeKeepTheTopLeftAndTheMinimum)
{
    CountingObject& object = Add();
    struct Case
    {
        const char* what;
        std::function<void()> act;
        GRealRect expected;
    };
    const Case cases[] = {
        {"move", [&] { object.Move(0.5, -0.25); }, GRealRect(1.5, 0.75, 3.5, 1.75)},
        {"resize", [&] { object.Resize(3, 2); }, GRealRect(1.5, 0.75, 4.5, 2.75)},
        {"below the minimum width", [&] { object.Resize(0.05, 5); }, GRealRect(1.5, 0.75, 1.6, 5.75)},
        {"below the minimum height", [&] { object.Resize(1, -3); }, GRealRect(1.5, 0.75, 2.5, 0.85)},
    };
    object.SetXBounds(GRealRect(1, 1, 3, 2));
    for (const Case& c : cases)
    {
        c.act();
        const GRealRect b = object.GetXBounds();
        EXPECT_DOUBLE_EQ(b.left_, c.expected.left_) << c.what;
        EXPECT_DOUBLE_EQ(b.top_, c.expected.top_) << c.what;
        EXPECT_DOUBLE_EQ(b.right_, c.expected.right_) << c.what;
        EXPECT_DOUBLE_EQ(b.bottom_, c.expected.bottom_) << c.what;
    }
}

TEST_F(UIObjectBase, RefittingScalesTheOffsetsOfAttachedSubordinates)
{
    CountingObject& owner = Add();
    auto* attached = new CountingObject(&page);
    owner.AddSubordinateObject(attached);
    attached->SetXSubordinateOffset(0.5, 0.2);
    // Names the owner but is not heard by it: not moved along.
    CountingObject& detached = Add();
    detached.SetSubordinateToID(owner.GetID());
    detached.SetXSubordinateOffset(0.5, 0.2);

    owner.ResizeInternalObjects(GRealRect(0, 0, 2, 1), GRealRect(1, 1, 5, 4));
    EXPECT_DOUBLE_EQ(attached->GetXSubordinateOffset().x, 1.0);
    EXPECT_DOUBLE_EQ(attached->GetXSubordinateOffset().y, 0.6);
    EXPECT_DOUBLE_EQ(detached.GetXSubordinateOffset().x, 0.5);
    EXPECT_DOUBLE_EQ(detached.GetXSubordinateOffset().y, 0.2);
}

TEST_F(UIObjectBase, ThisOrParentSelectedWalksUpThroughPageObjects)
{
    CountingObject& owner = Add();
    auto* inner = new CountingObject(&owner);
    owner.GetChildPtrList().push_back(inner);
    EXPECT_FALSE(inner->IsThisOrParentSelected());
    owner.SetSelected(true);
    EXPECT_TRUE(inner->IsThisOrParentSelected());
    EXPECT_EQ(inner->GetPage(), &page);
    EXPECT_TRUE(inner->IsOnCurrentPage());
}

TEST_F(UIObjectBase, AnObjectOnAnotherPageIsNotOnTheCurrentPage)
{
    GPage other{&application};
    CountingObject& object = Add(&other);
    EXPECT_EQ(object.GetPage(), &other);
    EXPECT_FALSE(object.IsOnCurrentPage());
    GStdObject::DeleteObject(&other, object.GetID());
}

TEST_F(UIObjectBase, CopyingIsRefusedForASubordinateWhoseOwnerExists)
{
    CountingObject& owner = Add();
    CountingObject& subordinate = Add();
    subordinate.SetSubordinateToID(owner.GetID());
    EXPECT_FALSE(subordinate.IsEnabledForMessage(GMsg::kCopy));
    // A vanished owner no longer stands in the way; the page decides.
    subordinate.SetSubordinateToID(999999);
    EXPECT_EQ(subordinate.IsEnabledForMessage(GMsg::kCopy), page.IsEnabledForMessage(GMsg::kCopy));
}

TEST_F(UIObjectBase, OffAPageNothingIsEnabled)
{
    CountingObject loose(&application);
    EXPECT_EQ(loose.GetPage(), nullptr);
    EXPECT_FALSE(loose.IsEnabledForMessage(GMsg::kCopy));
    EXPECT_FALSE(loose.IsEnabledForMessage(GMsg::kRefresh));
}

TEST_F(UIObjectBase, TheFontShrinksOnlyOnAPageDrawnLessThan400PointsHigh)
{
    CountingObject& object = Add();
    object.GetFontSpecPtr()->SetFontSize(12);
    GXDrawingContext context;
    struct Case
    {
        double pageHeightInPoints;
        int expectedSize;
    };
    for (const Case c : {Case{200, 6}, Case{400, 12}, Case{800, 12}, Case{180, 5}})
    {
        page.SetXBounds(GRealRect(0, 0, 10, c.pageHeightInPoints / 72.0));
        EXPECT_EQ(object.GetFontSpec(&context).GetFontSize(), c.expectedSize) << c.pageHeightInPoints;
    }
    EXPECT_EQ(object.GetFontSpec(nullptr).GetFontSize(), 12);
    EXPECT_EQ(object.GetFontSpecPtr()->GetFontSize(), 12) << "the object's own font stays";
}

TEST_F(UIObjectBase, WithoutAPageOnShowTheFontIsTheObjectsOwn)
{
    CountingObject& object = Add();
    object.GetFontSpecPtr()->SetFontSize(12);
    page.SetXBounds(GRealRect(0, 0, 10, 1));
    ShowPage(nullptr);
    GXDrawingContext context;
    EXPECT_EQ(object.GetFontSpec(&context).GetFontSize(), 12);
}

TEST_F(UIObjectBase, HandlesAreAtLeastSixPixels)
{
    CountingObject& object = Add();
    const double saved = GDrawing::gClientConverter;
    struct Case
    {
        double pixelsPerUnit;
        int expected;
    };
    for (const Case c : {Case{72, 6}, Case{85, 6}, Case{100, 7}, Case{300, 21}})
    {
        GDrawing::gClientConverter = c.pixelsPerUnit;
        EXPECT_EQ(object.GetHandleSizeInPixels(), c.expected) << c.pixelsPerUnit;
    }
    GDrawing::gClientConverter = saved;
}

TEST_F(UIObjectBase, ADoubleClickOpensTheOptionsOfTheSelectedObjectsOfItsKind)
{
    CountingObject& rectangle = Add();
    CountingObject& other = Add();
    CountingObject& text = Add(nullptr, kPageTextType);
    rectangle.SetSelected(true);
    other.SetSelected(true);
    text.SetSelected(true);
    std::vector<StdIDVector> opened;
    static std::vector<StdIDVector>* s_opened = nullptr;
    s_opened = &opened;
    {
        SOptionsDialogOpeners openers;
        openers.byKind[kPageRectangleType] = [](GPage&, const StdIDVector& ids, bool, bool) {
            s_opened->push_back(ids);
        };
        GraphoniTest::OptionsDialogOpenersScope dialogs(openers);
        rectangle.HandleDoubleClick(SXMouseState());
    }
    EXPECT_EQ(opened, (std::vector<StdIDVector>{{rectangle.GetID(), other.GetID()}}));

    // A kind without a dialog: nothing happens.
    text.HandleDoubleClick(SXMouseState());
    EXPECT_EQ(opened.size(), 1u);
}
TEST_F(UIObjectBase, ProgrammingErrorsAreReportedAndChangeNothing)
{
    CountingObject& object = Add();
    object.SetXBounds(GRealRect(1, 1, 3, 2));
    GStdObject notAPageObject(kPageType, nullptr);
    struct Case
    {
        const char* what;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"copy from nothing", [&] { object.Copy(nullptr); }},
        {"copy from an object that is no page object", [&] { object.Copy(&notAPageObject); }},
        {"renumbering without its pair", [&] { object.Message(GMsg::kObjectIDChanged, nullptr); }},
        {"a double click without a page on show",
         [&] {
             ShowPage(nullptr);
             object.HandleDoubleClick(SXMouseState());
             ShowPage(&page);
         }},
    };
    for (const Case& c : cases)
    {
        GraphoniTest::AssertionCapture assertions;
        c.act();
        EXPECT_EQ(GraphoniTest::AssertionCapture::Count(), 1u) << c.what;
        EXPECT_EQ(object.GetXBounds().right_, 3.0) << c.what;
    }
}
}  // namespace
}  // namespace InUIObjectBaseTest
