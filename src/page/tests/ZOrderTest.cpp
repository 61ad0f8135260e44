// The page's drawing order: layering commands, moving named objects, and the order queries.

#include <gtest/gtest.h>

#include <vector>

#include "ObjectTree.h"
#include "SubordinateScene.h"
#include "text/QLBResourceStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace ZOrderTest
{
namespace InZOrderTest
{
namespace
{
using SubordinateTest::PlainObject;

// An object whose in-place edit opens, so that the tests see which commands end it.
class EditableObject : public PlainObject
{
public:
    using PlainObject::PlainObject;
    bool ActivateLocalEdit(cppstring) override { return true; }
};

class ZOrderScene : public SubordinateTest::Scene
{
protected:
    EditableObject& AddEditable()
    {
        auto* object = new EditableObject(kPageTextType, page);
        page->GetChildPtrList().push_back(object);
        object->SetXBounds(GRealRect(1, 1, 3, 2));
        return *object;
    }
    void Select(const std::vector<GUIObject*>& objects)
    {
        page->SelectAll(false);
        for (GUIObject* object : objects)
            object->SetSelected(true);
    }
};

class ZOrderOwnerScene : public SubordinateTest::OwnerScene
{
};

TEST_F(ZOrderScene, LayeringMovesSelectedRunsByWholeSteps)
{
    EditableObject& A = AddEditable();
    EditableObject& B = AddEditable();
    EditableObject& C = AddEditable();
    const StdIDT a = A.GetID(), b = B.GetID(), c = C.GetID();
    const struct
    {
        StdIDVector start;
        std::vector<GUIObject*> selected;
        GMsg::EMessage command;
        StdIDVector expected;
    } cases[] = {
        {{a, b, c}, {&A, &B}, GMsg::kBringForward, {c, a, b}},
        {{a, c, b}, {&A, &B}, GMsg::kBringForward, {c, a, b}},
        {{a, b, c}, {&B, &C}, GMsg::kSendBackward, {b, c, a}},
        {{a, b, c}, {&A, &B, &C}, GMsg::kBringToFront, {a, b, c}},
        {{a, b, c}, {&A, &B, &C}, GMsg::kSendToBack, {a, b, c}},
        {{a, b, c}, {&A, &B, &C}, GMsg::kBringForward, {a, b, c}},
        {{a, b, c}, {&A, &B, &C}, GMsg::kSendBackward, {a, b, c}},
        {{a, b, c}, {&A, &C}, GMsg::kBringToFront, {b, a, c}},
        {{a, b, c}, {&A, &C}, GMsg::kSendToBack, {a, c, b}},
        {{a, b, c}, {}, GMsg::kBringForward, {a, b, c}},
    };
    for (const auto& test : cases)
    {
        page->ReorderChildList(test.start);
        Select(test.selected);
        page->Message(test.command, nullptr);
        EXPECT_EQ(PageOrder(), test.expected) << "command " << test.command;
    }
    // Each user command is one undo step of its own name.
    ASSERT_EQ(SubordinateTest::gUndoTitles.size(), std::size(cases));
    EXPECT_EQ(SubordinateTest::gUndoTitles.front(), QLBResourceStrings::StringValueForKey(L"IDSX_LAYEROBJECTS"));
}

TEST_F(ZOrderScene, MovingBackEndsTheMovedObjectsEditsAndMovingForwardDoesNot)
{
    EditableObject& A = AddEditable();
    EditableObject& B = AddEditable();
    EditableObject& C = AddEditable();
    const struct
    {
        GMsg::EMessage command;
        bool editEnds;
    } cases[] = {
        {GMsg::kBringToFront, false},
        {GMsg::kBringForward, false},
        {GMsg::kSendBackward, true},
        {GMsg::kSendToBack, true},
    };
    for (const auto& test : cases)
    {
        page->ReorderChildList({A.GetID(), B.GetID(), C.GetID()});
        Select({&B, &C});
        B.Activate(L"");
        ASSERT_TRUE(B.IsEditActive());
        page->LayerObjects(test.command, false);
        EXPECT_EQ(B.IsEditActive(), !test.editEnds) << "command " << test.command;
        EXPECT_TRUE(B.IsSelected());
    }
    EXPECT_TRUE(SubordinateTest::gUndoTitles.empty());
}

TEST_F(ZOrderOwnerScene, LayeringWithNothingSelectedGathersEachOwnersBlock)
{
    PlainObject& X = Add(kPageRectangleType);
    // L stands apart from its owner, in front of X; A's owner T is behind L.
    page->ReorderChildList({G.GetID(), T.GetID(), X.GetID(), A.GetID(), L.GetID()});
    page->LayerObjects(GMsg::kBringForward, false);
    EXPECT_EQ(PageOrder(), (StdIDVector{G.GetID(), T.GetID(), A.GetID(), L.GetID(), X.GetID()}));
    for (GUIObject* object : {static_cast<GUIObject*>(&G), static_cast<GUIObject*>(&T)})
        EXPECT_TRUE(object->GetTempSubordinateListPtr()->empty());
}

TEST_F(ZOrderOwnerScene, OneStepMovesCarryWholeBlocks)
{
    PlainObject& X = Add(kPageRectangleType);
    PlainObject& Y = Add(kPageOvalType);
    const StdIDT x = X.GetID(), g = G.GetID(), l = L.GetID(), t = T.GetID(), a = A.GetID(), y = Y.GetID();
    const struct
    {
        std::vector<GUIObject*> selected;
        GMsg::EMessage command;
        StdIDVector expected;
    } cases[] = {
        // Start: X, G, L, T, A, Y.
        {{&G}, GMsg::kBringForward, {x, y, g, l, t, a}},
        {{&G}, GMsg::kSendBackward, {g, l, t, a, x, y}},
        {{&Y}, GMsg::kSendBackward, {x, y, g, l, t, a}},
        // A selected subordinate moves one step within its owner's block, with its own.
        {{&L}, GMsg::kBringForward, {x, g, t, a, l, y}},
        {{&T}, GMsg::kSendBackward, {x, g, t, a, l, y}},
        // A selected owner keeps its block as it was, whatever is selected inside it.
        {{&G, &T}, GMsg::kBringForward, {x, y, g, l, t, a}},
    };
    for (const auto& test : cases)
    {
        page->ReorderChildList({x, g, l, t, a, y});
        for (GUIObject* object : std::vector<GUIObject*>{&X, &G, &L, &T, &A, &Y})
            object->SetSelected(false);
        for (GUIObject* object : test.selected)
            object->SetSelected(true);
        page->LayerObjects(test.command, false);
        EXPECT_EQ(PageOrder(), test.expected) << "command " << test.command;
    }
}

TEST_F(ZOrderOwnerScene, MovingNamedObjectsKeepsTheSelectionAndLeavesSubordinatesBehind)
{
    PlainObject& X = Add(kPageRectangleType);
    X.SetSelected(true);
    page->MoveObjectsToFront({G.GetID()});
    EXPECT_EQ(PageOrder(), (StdIDVector{L.GetID(), T.GetID(), A.GetID(), X.GetID(), G.GetID()}));
    EXPECT_EQ(page->GetSelectedObjectIDs(), StdIDVector{X.GetID()});
    page->MoveObjectsToBack({X.GetID(), A.GetID()});
    EXPECT_EQ(PageOrder(), (StdIDVector{A.GetID(), X.GetID(), L.GetID(), T.GetID(), G.GetID()}));
    EXPECT_EQ(page->GetSelectedObjectIDs(), StdIDVector{X.GetID()});
    EXPECT_TRUE(SubordinateTest::gUndoTitles.empty());
}

TEST_F(ZOrderScene, AChildThatIsNoPageObjectYetKeepsItsPlaceAndIsNoAnswer)
{
    PlainObject& A = Add(kPageRectangleType);
    GStdObject* stored = GraphoniTest::AddChild(page, kPageGaugeType);
    PlainObject& B = Add(kPageOvalType);
    A.SetSelected(true);
    page->LayerObjects(GMsg::kBringToFront, false);
    EXPECT_EQ(PageOrder(), (StdIDVector{stored->GetID(), B.GetID(), A.GetID()}));
    page->SelectAll(false);
    page->LayerObjects(GMsg::kSendBackward, false);
    EXPECT_EQ(page->GetGUIObjectPtrVector(), (std::vector<GUIObject*>{&B, &A}));
    EXPECT_EQ(page->GetObjectIDsUnderPoint(SRealPoint(2, 2)), (StdIDVector{B.GetID(), A.GetID()}));
    page->SelectNextOrPreviousObject(true);
    EXPECT_EQ(page->GetSelectedObjectIDs(), StdIDVector{A.GetID()});
}

TEST_F(ZOrderScene, OrderQueries)
{
    EXPECT_EQ(page->GetFrontmostObject(), nullptr);
    PlainObject& A = Add(kPageRectangleType, GRealRect(1, 1, 2, 2));
    PlainObject& B = Add(kPageOvalType, GRealRect(3, 0.5, 4, 1.5));
    PlainObject& C = Add(kPageTextType, GRealRect(0, 4, 1, 5));
    EXPECT_EQ(page->GetGUIObjectPtrVector(), (std::vector<GUIObject*>{&A, &B, &C}));
    EXPECT_EQ(page->GetFrontmostObject(), &C);
    EXPECT_EQ(page->GetObjectsInFrontOf(&A), (std::vector<GUIObject*>{&B, &C}));
    EXPECT_TRUE(page->GetObjectsInFrontOf(&C).empty());

    EXPECT_EQ(GPage::GetBoundsOfGUIObjects({}), GRealRect(0, 0, 0, 0));
    EXPECT_EQ(GPage::GetBoundsOfGUIObjects({&A, &B}), GRealRect(1, 0.5, 4, 2));
    C.SetVisible(false);
    EXPECT_EQ(GPage::GetBoundsOfGUIObjects({&A, &C}), GRealRect(1, 1, 2, 2));
    EXPECT_EQ(GPage::GetBoundsOfGUIObjects({&C}), GRealRect(0, 0, 0, 0));
}
}  // namespace
}  // namespace InZOrderTest
}  // namespace ZOrderTest
